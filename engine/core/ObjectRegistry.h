#pragma once
// The ids of the live objects of one kind, in the order they were added: a handle list that outlives none
// of its objects (a destroyed object resolves to nothing and is skipped, and dropped by DropDead).
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class ObjectRegistry {
public:
    // The process's registry of T.
    static ObjectRegistry& Global() {
        static ObjectRegistry registry;
        return registry;
    }

    void Add(const Object& object) { ids_.push_back(object.GetId()); }
    // Adds the object unless it is listed already; drops the dead first.
    void AddOnce(const Object& object) {
        DropDead();
        const ObjectId id = object.GetId();
        if (std::find(ids_.begin(), ids_.end(), id) == ids_.end()) ids_.push_back(id);
    }
    void Remove(const Object& object) { std::erase(ids_, object.GetId()); }
    void DropDead() {
        std::erase_if(ids_, [](ObjectId id) { return Object::Resolve(id) == nullptr; });
    }
    size_t Size() const { return ids_.size(); }
    // The live objects, in the order they were added.
    std::vector<T*> Objects() const {
        std::vector<T*> out;
        out.reserve(ids_.size());
        for (ObjectId id : ids_)
            if (Object* object = Object::Resolve(id)) out.push_back(static_cast<T*>(object));
        return out;
    }

private:
    std::vector<ObjectId> ids_;
};

}  // namespace engine
