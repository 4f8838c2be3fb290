#pragma once
// Scenes by name: builders registered at start-up, loaded at once or asynchronously (single or
// additive) with held-back activation. The kept scene holds objects that survive scene loads.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous scene load. The load itself completes at the end of the frame after the
// request (progress 0.9); activation follows at the end of the first frame on which
// allowSceneActivation is true (progress 1, isDone). Operations activate in request order.
class SceneLoadOperation {
public:
    bool allowSceneActivation = true;
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    const std::string& SceneName() const { return sceneName_; }
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    std::string sceneName_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    int64_t requestFrame_ = 0;
    float progress_ = 0;
    bool done_ = false;
    std::vector<std::function<void()>> completed_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void RegisterScene(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const;

    // Builds the scene now (Awake/OnEnable of its objects run after the whole build).
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (and an error logged) for an unknown name.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(const std::string& name);

    Scene* GetActiveScene() const { return active_; }
    void SetActiveScene(Scene* scene) { active_ = scene; }
    Scene* GetSceneByName(const std::string& name) const;
    Scene* KeptScene() const { return kept_.get(); }
    // Loaded scenes in load order, the kept scene last.
    std::vector<Scene*> LoadedScenes() const;
    // The scene new objects go into: the one being built, else the active one.
    Scene* TargetScene() const;
    bool HasPendingLoads() const { return !pending_.empty(); }

    // Called with each scene after it was activated.
    void OnSceneLoaded(std::function<void(Scene&, LoadSceneMode)> callback);

private:
    friend class World;
    // End of frame: finish loads and activate those allowed to.
    void ProcessLoads(int64_t frame);
    Scene* Activate(const std::string& name, LoadSceneMode mode);
    void DestroyScene(Scene* scene);

    std::map<std::string, Builder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    int nextHandle_ = 1;
    std::vector<std::shared_ptr<SceneLoadOperation>> pending_;
    std::vector<std::function<void(Scene&, LoadSceneMode)>> loadedCallbacks_;
};

}  // namespace engine
