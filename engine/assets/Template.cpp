/*
 * Builds a copy of a template by creating a root object with the chosen kind of transform and
 * letting the builder fill it inside a construction scope of the current World.
 */
#include "engine/assets/Template.h"

#include <atomic>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Template ids share no space with object instance ids; negative keeps them apart.
std::atomic<int> nextTemplateId{-1};
}  // namespace

// Post-decrement hands out the old value: the first template gets -1, the second -2.
Template::Template(std::string name, Builder builder, Root root)
    : name_(std::move(name)), builder_(std::move(builder)), root_(root), instanceId_(nextTemplateId--) {}

GameObject* Template::Instantiate(Transform* parent) const {
    World& world = World::Current();
    GameObject* root = nullptr;
    {
        World::ConstructionScope scope(world);
        root = root_ == Root::Rect ? GameObject::CreateWith<RectTransform>(name_, parent)
                                   : GameObject::Create(name_, parent);
        try {
            if (builder_) builder_(*root);
        } catch (const std::exception& e) {
            // The root is still returned, holding whatever the builder had added before it threw.
            Log::Error("Building template '" + name_ + "' failed: " + e.what());
        }
    }
    return root;
}

}  // namespace engine
