#pragma once
// Ref<T>: a handle to a game object or component that resolves afresh at each use and reads empty once
// the object is destroyed. Hold Refs across frames; hold raw pointers only within one call.
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? AsObject(object)->GetId() : ObjectId{}) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The live object, or null.
    T* Get() const {
        Object* object = Object::Resolve(id_);
        return object ? static_cast<T*>(object) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.IsAlive(); }

private:
    static const Object* AsObject(const T* object) { return static_cast<const Object*>(object); }
    ObjectId id_;
};

// True when the object behind a raw pointer taken earlier in this call is still alive.
inline bool IsAlive(ObjectId id) {
    return Object::Resolve(id) != nullptr;
}

}  // namespace engine
