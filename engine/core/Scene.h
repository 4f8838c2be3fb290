#pragma once
// A loaded scene: owns its GameObjects (roots and descendants alike) and keeps the order of its roots.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int Handle() const { return handle_; }
    bool IsLoaded() const { return loaded_; }
    const std::vector<GameObject*>& Roots() const { return roots_; }
    size_t ObjectCount() const { return objects_.size(); }
    GameObject* FindObject(const std::string& name) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class World;
    friend void DontDestroyOnLoad(GameObject* object);

    void AdoptObject(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> ReleaseObject(GameObject* object);
    void AddRoot(GameObject* object);
    void RemoveRoot(GameObject* object);
    void SetRootIndex(GameObject* object, int index);
    // Moves `root` and its descendants into `target`; as a root there when `asRoot`.
    void MoveSubtreeTo(GameObject* root, Scene* target, bool asRoot);

    std::string name_;
    int handle_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
