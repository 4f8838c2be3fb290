#pragma once
// A template (prefab): a named builder that fills a fresh root object. Instantiate builds a copy;
// Awake/OnEnable of the copy run once the whole hierarchy exists.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

class Transform;

class Template {
public:
    using Builder = std::function<void(GameObject& root)>;
    // The transform a copy's root gets: plain, or a RectTransform for pieces of UI.
    enum class Root { Plain, Rect };

    Template(std::string name, Builder builder, Root root = Root::Plain);

    const std::string& Name() const { return name_; }
    // Unique per template, never reused (keys pools of copies).
    int GetInstanceID() const { return instanceId_; }

    // Builds a copy named after the template, under `parent` (or as a root of the active scene).
    // The builder may deactivate the root; the copy then stays inactive.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    template <typename T>
    T* Instantiate(Transform* parent = nullptr) const {
        GameObject* root = Instantiate(parent);
        return root ? root->GetComponent<T>() : nullptr;
    }

private:
    std::string name_;
    Builder builder_;
    Root root_;
    int instanceId_;
};

using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace engine
