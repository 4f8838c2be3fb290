/*
 * Keeps a process-wide table that maps ids to live objects. Construction takes a slot and
 * destruction frees it with a new generation, so an id held from before stops resolving even when
 * its slot is used again.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct ObjectTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used so a zero id stays null
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
    int nextInstanceId = 1;
};
// Objects are created and destroyed on the main thread only.
ObjectTable& Table() {
    static ObjectTable table;
    return table;
}
}  // namespace

Object::Object() {
    auto& t = Table();
    uint32_t slot;
    if (!t.freeSlots.empty()) {
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[slot].object = this;
    // The first object gets {1, 1}. Once it is destroyed, the next one reuses slot 1 as {1, 2},
    // and {1, 1} resolves to null.
    id_ = ObjectId{slot, t.slots[slot].generation};
    instanceId_ = t.nextInstanceId++;
    ++t.live;
}

Object::~Object() {
    auto& t = Table();
    Slot& s = t.slots[id_.slot];
    s.object = nullptr;
    // On wrap-around generation 0 is skipped, because it marks a null id.
    if (++s.generation == 0) s.generation = 1;
    t.freeSlots.push_back(id_.slot);
    --t.live;
}

Object* Object::Resolve(ObjectId id) {
    if (id.IsNull()) return nullptr;
    auto& t = Table();
    if (id.slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t Object::LiveCount() {
    return Table().live;
}

}  // namespace engine
