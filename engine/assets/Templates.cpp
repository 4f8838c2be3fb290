/*
 * Keeps a registry of templates by reference and serves it directly or through operations that
 * complete from NextFrameQueue. Both asynchronous calls do their lookup inside the queued
 * callback, so what counts is the registry at completion, not at the call: a template registered
 * in between is still found.
 */
#include "engine/assets/Templates.h"

#include <map>
#include <stdexcept>

#include "engine/assets/NextFrameQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
std::map<std::string, TemplatePtr, std::less<>>& Registry() {
    static std::map<std::string, TemplatePtr, std::less<>> registry;
    return registry;
}

std::string UnknownReference(const std::string& reference) {
    return "[Templates] Unknown template reference '" + reference + "'";
}
}  // namespace

void Templates::Register(const std::string& reference, TemplatePtr value) {
    if (!value) throw std::invalid_argument("Templates::Register: null template for '" + reference + "'");
    auto [it, inserted] = Registry().insert_or_assign(reference, std::move(value));
    if (!inserted)
        Log::Warning("[Templates] Template reference '" + reference + "' registered again; replaced");
}

void Templates::Unregister(const std::string& reference) {
    // Only the registry's share is dropped; a caller that holds a TemplatePtr can go on using it.
    Registry().erase(reference);
}

void Templates::Clear() {
    Registry().clear();
}

bool Templates::Contains(const std::string& reference) {
    return Registry().contains(reference);
}

TemplatePtr Templates::Find(const std::string& reference) {
    auto& registry = Registry();
    auto it = registry.find(reference);
    if (it != registry.end()) return it->second;
    Log::Error(UnknownReference(reference));
    return nullptr;
}

AsyncOperation<TemplatePtr> Templates::LoadTemplateAsync(const std::string& reference) {
    auto op = AsyncOperation<TemplatePtr>::Start(reference);
    NextFrameQueue::Post([op, reference] {
        if (TemplatePtr found = Find(reference))
            op.Succeed(std::move(found));
        else
            op.Fail(UnknownReference(reference));
    });
    return op;
}

AsyncOperation<Ref<GameObject>> Templates::InstantiateAsync(const std::string& reference, Transform* parent) {
    auto op = AsyncOperation<Ref<GameObject>>::Start(reference);
    // Remembered apart from the reference, because a destroyed parent and no parent both read as
    // null later. Without it, a copy whose parent has gone would be built as a root of the active
    // scene.
    const bool hasParent = parent != nullptr;
    Ref<Transform> parentRef(parent);
    NextFrameQueue::Post([op, reference, hasParent, parentRef] {
        TemplatePtr found = Find(reference);
        if (!found) {
            // Find has already logged this text, so it is only passed on to the operation here.
            op.Fail(UnknownReference(reference));
            return;
        }
        // The parent may be destroyed between the call and this callback, so it is fetched again
        // through the Ref instead of being kept as a raw pointer.
        Transform* under = parentRef.Get();
        if (hasParent && !under) {
            std::string error =
                "[Templates] Parent of '" + reference + "' was destroyed before instantiation";
            Log::Error(error);
            op.Fail(std::move(error));
            return;
        }
        op.Succeed(Ref<GameObject>(found->Instantiate(under)));
    });
    return op;
}

}  // namespace engine
