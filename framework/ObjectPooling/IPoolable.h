#pragma once
// Optional interface of a pooled component: the pool calls OnSpawn after the copy is activated and
// OnDespawn before it is put away, so a copy can reset itself for its next use.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};
