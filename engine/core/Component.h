#pragma once
// Base of every behaviour attached to a GameObject. The World calls the lifecycle hooks:
// Awake when the object first becomes active, OnEnable/OnDisable on activation changes, Start once before
// the first Update (on the frame after creation), Update/LateUpdate/FixedUpdate while active and enabled,
// OnDestroy at the end of the frame in which Destroy was called.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/task/CancelToken.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;
    const std::string& GetName() const override;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return destroying_; }
    // Cancelled when this component is disabled or destroyed; routines started by it wait on this token.
    const CancelToken& RoutineToken() const { return routineToken_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    // Lifecycle bookkeeping, driven by GameObject and World.
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;        // OnEnable ran without a matching OnDisable
    bool destroying_ = false;  // Destroy was called; removal happens at the end of the frame
    bool destroyed_ = false;   // OnDestroy ran
    int64_t createdFrame_ = 0;
    uint64_t sequence_ = 0;  // creation order
    CancelToken routineToken_;
};

}  // namespace engine

// Component's template members are defined at the end of GameObject.h.
#include "engine/core/GameObject.h"
