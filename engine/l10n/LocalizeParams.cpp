/*
 * Keeps the parameters in a list searched by exact name, hands them out resolved for a
 * translation, and has each Localize on the object write its text again after a set, an enable or
 * a disable.
 */
#include "engine/l10n/LocalizeParams.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"

namespace engine {

void LocalizeParams::SetParameterValue(const std::string& name, std::string value, bool translate) {
    auto it = std::find_if(parameters_.begin(), parameters_.end(),
                           [&](const Parameter& p) { return p.Name == name; });
    if (it == parameters_.end()) {
        parameters_.push_back({name, std::move(value), translate});
    } else {
        it->Value = std::move(value);
        it->Translate = translate;
    }
    Reapply();
}

std::string LocalizeParams::GetParameterValue(const std::string& name) const {
    auto it = std::find_if(parameters_.begin(), parameters_.end(),
                           [&](const Parameter& p) { return p.Name == name; });
    return it == parameters_.end() ? std::string() : it->Value;
}

bool LocalizeParams::HasParameter(const std::string& name) const {
    return std::any_of(parameters_.begin(), parameters_.end(),
                       [&](const Parameter& p) { return p.Name == name; });
}

void LocalizeParams::AppendResolved(Localization::Parameters& out) const {
    for (const Parameter& p : parameters_) {
        std::string value = p.Value;
        // The result is not checked: value already holds the raw text, and that goes out when the
        // lookup writes nothing.
        if (p.Translate) Localization::TryGetTranslation(p.Value, value);
        out.emplace_back(p.Name, std::move(value));
    }
}

void LocalizeParams::Reapply() {
    GameObject* owner = GetGameObject();
    // OnDisable also leads here, possibly while the object is being torn down, so a missing or
    // dying owner ends the call before its components are touched.
    if (!owner || owner->IsDestroying()) return;
    for (Localize* localize : owner->GetComponents<Localize>()) localize->Apply();
}

}  // namespace engine
