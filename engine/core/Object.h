#pragma once
// Base of everything a scene owns (game objects and components). Each live object has a generational
// id in a process-wide table, so handles (Ref<T>) can tell a live object from a destroyed one.
#include <cstdint>
#include <string>

namespace engine {

struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 means null
    bool IsNull() const { return generation == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetId() const { return id_; }
    // A process-unique integer, never reused (the engine's "instance id").
    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& GetName() const = 0;

    // Resolves an id to its live object, or null once that object is gone.
    static Object* Resolve(ObjectId id);
    static size_t LiveCount();

private:
    ObjectId id_;
    int instanceId_;
};

}  // namespace engine
