/*
 * Creates scenes by running registered builders and destroys them through the World. LoadScene
 * activates a scene at once, while LoadSceneAsync queues an operation that ProcessLoads later
 * takes through the same Activate. A single load makes the new scene active, destroys the other
 * loaded ones and then runs the builder. The kept scene lives outside scenes_, so neither a load
 * nor an unload by name reaches it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

void SceneLoadOperation::OnCompleted(std::function<void()> callback) {
    // A callback added after completion runs at once, since ProcessLoads will not visit this
    // operation again.
    if (done_)
        callback();
    else
        completed_.push_back(std::move(callback));
}

SceneManager::SceneManager() {
    kept_ = std::make_unique<Scene>("DontDestroyOnLoad", nextHandle_++);
    scenes_.push_back(std::make_unique<Scene>("Untitled", nextHandle_++));
    active_ = scenes_.back().get();
}

SceneManager::~SceneManager() {
    World& world = World::Current();
    // Every object gets OnDisable/OnDestroy before any memory goes.
    std::vector<Scene*> all;
    for (auto& s : scenes_) all.push_back(s.get());
    all.push_back(kept_.get());
    for (Scene* scene : all) {
        auto roots = scene->Roots();
        std::vector<ObjectId> ids;
        for (GameObject* r : roots) ids.push_back(r->GetId());
        // Ids are resolved again one by one, because destroying one root may destroy others or
        // change the scene's root list.
        for (ObjectId id : ids)
            if (auto* o = static_cast<GameObject*>(Object::Resolve(id))) world.DestroyObjectNow(o);
    }
    world.FlushDestroys();
    scenes_.clear();
    kept_.reset();
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const {
    return builders_.count(name) > 0;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    // Names may repeat after additive loads; the earliest loaded match wins, and UnloadScene
    // removes that one.
    for (auto& s : scenes_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(kept_.get());
    return out;
}

Scene* SceneManager::TargetScene() const {
    return building_ ? building_ : active_;
}

void SceneManager::OnSceneLoaded(std::function<void(Scene&, LoadSceneMode)> callback) {
    loadedCallbacks_.push_back(std::move(callback));
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
        return nullptr;
    }
    return Activate(name, mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                                 LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName_ = name;
    op->mode_ = mode;
    op->requestFrame_ = World::Current().GetTime().frameCount;
    pending_.push_back(op);
    return op;
}

void SceneManager::UnloadScene(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) return;
    DestroyScene(scene);
}

void SceneManager::ProcessLoads(int64_t frame) {
    // In request order; a load held back by allowSceneActivation holds back the ones behind it.
    while (!pending_.empty()) {
        // This shared_ptr copy keeps the operation, and the name passed by reference to Activate,
        // alive after the erase.
        auto op = pending_.front();
        // A load requested in frame 10 is passed over at the end of frame 10 and reaches 0.9 at
        // the end of frame 11.
        if (frame <= op->requestFrame_) break;
        op->progress_ = std::max(op->progress_, 0.9f);
        if (!op->allowSceneActivation) break;
        // Taken off the queue before Activate, since a builder or callback may queue further
        // loads.
        pending_.erase(pending_.begin());
        Activate(op->sceneName_, op->mode_);
        op->progress_ = 1.0f;
        // Set before the callbacks run, so one that calls OnCompleted on this operation has its
        // new callback run immediately.
        op->done_ = true;
        auto callbacks = std::move(op->completed_);
        for (auto& cb : callbacks) cb();
    }
}

Scene* SceneManager::Activate(const std::string& name, LoadSceneMode mode) {
    World& world = World::Current();
    scenes_.push_back(std::make_unique<Scene>(name, nextHandle_++));
    Scene* scene = scenes_.back().get();
    // Must come before the old scenes are destroyed: DestroyScene would otherwise pick another
    // active scene, or create an "Untitled" one when none is left.
    if (mode == LoadSceneMode::Single || !active_) active_ = scene;
    if (mode == LoadSceneMode::Single) {
        // Listed first because DestroyScene erases from scenes_, which would invalidate a loop
        // over it.
        std::vector<Scene*> old;
        for (auto& s : scenes_)
            if (s.get() != scene) old.push_back(s.get());
        for (Scene* s : old) DestroyScene(s);
    }
    {
        World::ConstructionScope scope(world);
        // Saved so that a builder that loads another scene gets its own scene back as the target
        // for new objects.
        Scene* previous = building_;
        building_ = scene;
        try {
            builders_[name](*scene);
        } catch (const std::exception& e) {
            // After a failed build the scene stays loaded with whatever was built, and the loaded
            // callbacks still run.
            Log::Error("Building scene '" + name + "' failed: " + e.what());
        }
        building_ = previous;
    }
    // Iterates over a copy, so a callback may register another; that one is first called at the
    // next activation.
    for (auto& cb : std::vector(loadedCallbacks_)) cb(*scene, mode);
    return scene;
}

void SceneManager::DestroyScene(Scene* scene) {
    World& world = World::Current();
    std::vector<ObjectId> ids;
    for (GameObject* r : scene->Roots()) ids.push_back(r->GetId());
    for (ObjectId id : ids)
        if (auto* o = static_cast<GameObject*>(Object::Resolve(id))) world.DestroyObjectNow(o);
    // Pending destroys are finished while the scene that owns the objects still exists.
    world.FlushDestroys();
    scene->loaded_ = false;
    if (active_ == scene) active_ = nullptr;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
    if (it != scenes_.end()) scenes_.erase(it);
    // Unloading active B from A, B makes A active.
    if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
    if (!active_) {
        // There is always an active scene for new objects to go to.
        scenes_.push_back(std::make_unique<Scene>("Untitled", nextHandle_++));
        active_ = scenes_.back().get();
    }
}

}  // namespace engine
