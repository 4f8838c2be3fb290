#pragma once
// The frame loop and the owner of scenes, frame time, tasks and tweens. One World exists at a time;
// engine statics (Time, GameObject::Create, tasks) reach it through World::Current().
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace engine {

class Component;
class GameObject;
class SceneManager;
class TaskScheduler;
class TweenManager;

// Frame phases that subsystems outside the core plug into.
enum class WorldHook { Input, PhysicsStep, Animation, Cameras, Render };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    // Runs one frame with the given real delta (seconds). See the phase list in World.cpp.
    void Tick(float realDelta);

    TimeState& GetTime() { return time_; }
    SceneManager& Scenes() { return *scenes_; }
    TaskScheduler& Tasks() { return *tasks_; }
    TweenManager& Tweens() { return *tweens_; }

    // Adds a callback to a phase; several per hook run in the order added. Returns an id.
    int AddHook(WorldHook hook, std::function<void()> callback);
    void RemoveHook(int id);

    // Components of type T run before those with a higher order (default 0) within each phase.
    template <typename T>
    void SetExecutionOrder(int order) {
        executionOrder_[std::type_index(typeid(T))] = order;
    }

    // While a construction scope is open (scene builds, template instantiation), Awake and OnEnable
    // wait until the whole hierarchy exists, then run in creation order.
    class ConstructionScope {
    public:
        explicit ConstructionScope(World& world) : world_(world) { ++world_.constructing_; }
        ~ConstructionScope() { world_.EndConstruction(); }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        World& world_;
    };
    bool IsConstructing() const { return constructing_ > 0; }

    size_t ComponentCount() const;
    size_t PendingDestroyCount() const { return destroyQueue_.size(); }

    // Engine internals (called by GameObject, Component and SceneManager).
    void RegisterComponent(Component* component);
    void UnregisterComponent(Component* component);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void DeferActivation(Component* component);
    void DestroyObjectNow(GameObject* object);
    void FlushDestroys();

private:
    struct Entry {
        int order;
        uint64_t sequence;
        Component* component;
    };
    void EndConstruction();
    void InsertEntry(const Entry& entry);
    void FlushPendingEntries();
    template <typename F>
    void ForEachRunning(F&& call);
    void RunStarts();
    void RunFixedSteps();
    void RunHooks(WorldHook hook);
    void DestroyComponentNow(Component* component);

    static World* current_;

    TimeState time_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<TaskScheduler> tasks_;
    std::unique_ptr<TweenManager> tweens_;

    std::vector<Entry> entries_;         // creation order within execution order
    std::vector<Entry> pendingEntries_;  // added during a walk
    int walking_ = 0;
    bool entriesDirty_ = false;
    uint64_t nextSequence_ = 1;
    std::unordered_map<std::type_index, int> executionOrder_;
    std::vector<ObjectId> startQueue_;
    std::vector<ObjectId> destroyQueue_;
    int constructing_ = 0;
    std::vector<ObjectId> deferredActivation_;
    double fixedAccumulator_ = 0;

    struct Hook {
        int id;
        WorldHook hook;
        std::function<void()> callback;
    };
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
};

}  // namespace engine
