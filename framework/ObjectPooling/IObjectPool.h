#pragma once
// A pool as PoolService stores it, without its component type.
namespace engine {
class Component;
}

class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual void Despawn(engine::Component* instance) = 0;
};
