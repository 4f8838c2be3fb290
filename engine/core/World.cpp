#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/TweenManager.h"

namespace engine {

World* World::current_ = nullptr;

namespace {
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr double kFixedEpsilon = 1e-9;

// A hook that throws is logged and the frame goes on, as an engine does with script errors.
template <typename F>
void Guarded(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + hook + " of " + c->GetName() + ": " + e.what());
    }
}
}  // namespace

World::World() {
    if (current_) throw std::logic_error("Only one World may exist at a time");
    current_ = this;
    scenes_ = std::make_unique<SceneManager>();
    tasks_ = std::make_unique<TaskScheduler>();
    tweens_ = std::make_unique<TweenManager>();
}

World::~World() {
    tasks_->Shutdown();
    tweens_->Shutdown();
    // Scenes go first, so their components can still reach the world while they are destroyed.
    scenes_.reset();
    tweens_.reset();
    tasks_.reset();
    current_ = nullptr;
}

World& World::Current() {
    if (!current_) throw std::logic_error("No World exists");
    return *current_;
}

World* World::TryCurrent() {
    return current_;
}

void World::Tick(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    // 1. time: real delta in, scaled delta = real delta x time scale, frame count + 1
    time_.unscaledDeltaTime = realDelta;
    time_.deltaTime = realDelta * time_.timeScale;
    time_.unscaledTime += realDelta;
    time_.time += time_.deltaTime;
    time_.frameCount += 1;
    // 2. input: keyboard and pointer state, pointer events routed to UI handlers
    RunHooks(WorldHook::Input);
    // 3. fixed steps of 0.02 s scaled time: FixedUpdate, physics step, contact callbacks
    RunFixedSteps();
    // 4. Start of components created before this frame
    RunStarts();
    // 5. Update
    ForEachRunning([](Component* c) { Guarded(c, "Update", [c] { c->Update(); }); });
    // 6. tasks and routines whose waits are over
    tasks_->Update();
    // 7. tweens and delayed calls
    tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
    // 8. skeletal animation
    RunHooks(WorldHook::Animation);
    // 9. LateUpdate, then cameras
    ForEachRunning([](Component* c) { Guarded(c, "LateUpdate", [c] { c->LateUpdate(); }); });
    RunHooks(WorldHook::Cameras);
    // 10. render
    RunHooks(WorldHook::Render);
    // 11. end of frame: end-of-frame waits, deferred destroys, scene activation and unloading
    tasks_->EndOfFrame();
    FlushDestroys();
    scenes_->ProcessLoads(time_.frameCount);
    FlushDestroys();
}

void World::RunFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    while (fixedAccumulator_ + kFixedEpsilon >= time_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        ForEachRunning([](Component* c) { Guarded(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
        RunHooks(WorldHook::PhysicsStep);
        time_.inFixedStep = false;
        ++steps;
    }
    // A long stall drops the backlog instead of spiralling.
    if (steps == kMaxFixedStepsPerFrame && fixedAccumulator_ > time_.fixedDeltaTime) fixedAccumulator_ = 0;
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

void World::RunStarts() {
    if (startQueue_.empty()) return;
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    std::vector<ObjectId> keep;
    for (ObjectId id : queue) {
        auto* c = static_cast<Component*>(Object::Resolve(id));
        if (!c || c->started_ || c->destroyed_) continue;
        if (c->createdFrame_ >= time_.frameCount || !c->live_ || !c->IsActiveAndEnabled()) {
            keep.push_back(id);
            continue;
        }
        c->started_ = true;
        Guarded(c, "Start", [c] { c->Start(); });
    }
    // Components created during these Start calls were queued meanwhile; the waiting ones go first.
    keep.insert(keep.end(), startQueue_.begin(), startQueue_.end());
    startQueue_ = std::move(keep);
}

template <typename F>
void World::ForEachRunning(F&& call) {
    FlushPendingEntries();
    // Hooks may add components (deferred to pendingEntries_) or destroy them (deferred to the end of
    // the frame), so indices stay valid during the walk; an unregistered slot reads null.
    ++walking_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = entries_[i].component;
        if (c && c->started_ && c->live_ && !c->destroying_) call(c);
    }
    --walking_;
    FlushPendingEntries();
}

void World::InsertEntry(const Entry& entry) {
    auto it = std::upper_bound(entries_.begin(), entries_.end(), entry, [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    entries_.insert(it, entry);
}

void World::FlushPendingEntries() {
    if (walking_) return;
    if (entriesDirty_) {
        std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
        entriesDirty_ = false;
    }
    for (const Entry& e : pendingEntries_)
        if (e.component) InsertEntry(e);
    pendingEntries_.clear();
}

void World::RegisterComponent(Component* component) {
    component->sequence_ = nextSequence_++;
    component->createdFrame_ = time_.frameCount;
    int order = 0;
    if (auto it = executionOrder_.find(std::type_index(typeid(*component))); it != executionOrder_.end())
        order = it->second;
    Entry entry{order, component->sequence_, component};
    if (walking_)
        pendingEntries_.push_back(entry);
    else
        InsertEntry(entry);
    startQueue_.push_back(component->GetId());
}

void World::UnregisterComponent(Component* component) {
    for (auto* list : {&pendingEntries_, &entries_}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if (it->component == component) {
                it->component = nullptr;
                entriesDirty_ = true;
                return;
            }
        }
    }
}

size_t World::ComponentCount() const {
    size_t n = 0;
    for (auto& e : entries_) n += e.component != nullptr;
    for (auto& e : pendingEntries_) n += e.component != nullptr;
    return n;
}

void World::DeferActivation(Component* component) {
    deferredActivation_.push_back(component->GetId());
}

void World::EndConstruction() {
    if (--constructing_ > 0) return;
    auto deferred = std::move(deferredActivation_);
    deferredActivation_.clear();
    for (ObjectId id : deferred) {
        auto* c = static_cast<Component*>(Object::Resolve(id));
        if (!c || c->destroying_ || !c->GetGameObject()->ActiveInHierarchy()) continue;
        c->RunAwake();
        if (c->IsEnabled()) c->RunEnable();
    }
}

void World::QueueDestroy(GameObject* object) {
    object->destroying_ = true;
    destroyQueue_.push_back(object->GetId());
}

void World::QueueDestroy(Component* component) {
    component->destroying_ = true;
    destroyQueue_.push_back(component->GetId());
}

void World::FlushDestroys() {
    // OnDestroy may destroy more: loop until the queue stays empty.
    for (int round = 0; !destroyQueue_.empty() && round < 64; ++round) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (ObjectId id : batch) {
            Object* object = Object::Resolve(id);
            if (!object) continue;
            if (auto* go = dynamic_cast<GameObject*>(object))
                DestroyObjectNow(go);
            else if (auto* c = dynamic_cast<Component*>(object))
                DestroyComponentNow(c);
        }
    }
}

void World::DestroyObjectNow(GameObject* object) {
    std::vector<GameObject*> subtree;
    object->CollectSubtree(subtree);
    std::vector<ObjectId> ids;
    for (GameObject* o : subtree) {
        o->destroying_ = true;
        ids.push_back(o->GetId());
    }
    // OnDisable of every component first, then OnDestroy, each in hierarchy and component order.
    for (int pass = 0; pass < 2; ++pass) {
        for (ObjectId id : ids) {
            auto* o = static_cast<GameObject*>(Object::Resolve(id));
            if (!o) continue;
            std::vector<ObjectId> components;
            for (auto& c : o->components_) components.push_back(c->GetId());
            for (ObjectId cid : components) {
                auto* c = static_cast<Component*>(Object::Resolve(cid));
                if (!c) continue;
                c->destroying_ = true;
                if (pass == 0)
                    Guarded(c, "OnDisable", [c] { c->RunDisable(); });
                else
                    Guarded(c, "OnDestroy", [c] { c->RunDestroy(); });
            }
        }
    }
    if (!Object::Resolve(ids.front())) return;
    object->destroyToken_.Cancel();
    Scene* scene = object->GetScene();
    object->GetTransform()->DetachFromParent();
    // Hooks above may have re-parented objects: gather the subtree again before releasing it.
    subtree.clear();
    object->CollectSubtree(subtree);
    std::vector<std::unique_ptr<GameObject>> owned;
    for (GameObject* o : subtree) {
        o->destroyToken_.Cancel();
        if (auto p = o->GetScene()->ReleaseObject(o)) owned.push_back(std::move(p));
    }
    (void)scene;
    // Children first.
    while (!owned.empty()) owned.pop_back();
}

void World::DestroyComponentNow(Component* component) {
    GameObject* owner = component->GetGameObject();
    Guarded(component, "OnDestroy", [component] { component->RunDestroy(); });
    if (!Object::Resolve(owner->GetId())) return;
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
    if (it != list.end()) list.erase(it);
}

int World::AddHook(WorldHook hook, std::function<void()> callback) {
    int id = nextHookId_++;
    hooks_.push_back({id, hook, std::move(callback)});
    return id;
}

void World::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void World::RunHooks(WorldHook hook) {
    // Snapshot: a hook may add or remove hooks.
    std::vector<std::function<void()>> calls;
    for (auto& h : hooks_)
        if (h.hook == hook) calls.push_back(h.callback);
    for (auto& call : calls) {
        try {
            call();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a frame hook: ") + e.what());
        }
    }
}

}  // namespace engine
