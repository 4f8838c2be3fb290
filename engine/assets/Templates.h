#pragma once
// Templates by reference. Scene builders and game code register the templates they provide at start-up;
// a reference is any text (an asset address or GUID). Looking up an unknown reference logs an error.
// Asynchronous forms complete on a later frame, never inside the call. Main thread only.
#include <string>

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

class Templates {
public:
    // Registering a reference again replaces its template (with a warning). A null template throws.
    static void Register(const std::string& reference, TemplatePtr value);
    static void Unregister(const std::string& reference);
    static void Clear();

    static bool Contains(const std::string& reference);
    // The registered template, or null with a logged error.
    static TemplatePtr Find(const std::string& reference);

    static AsyncOperation<TemplatePtr> LoadTemplateAsync(const std::string& reference);
    // Completes with the new root under `parent` (or a root of the active scene). Fails with a logged
    // error for an unknown reference, or when the given parent is gone by then.
    static AsyncOperation<Ref<GameObject>> InstantiateAsync(const std::string& reference,
                                                            Transform* parent = nullptr);
};

}  // namespace engine
