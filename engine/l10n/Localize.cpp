/*
 * Keeps the text shown by one object in step with the current language. OnEnable subscribes to
 * Localization, and language changes, loads, new terms and new setters then all lead to Apply,
 * which looks up the term, fills in parameters and passes the result on. languageListener_ is both
 * the subscription id and the sign of being enabled: while it is 0, Apply does nothing.
 */
#include "engine/l10n/Localize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/l10n/ILocalizeTarget.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LocalizeParams.h"

namespace engine {

Localize::~Localize() {
    // OnDisable normally unsubscribed already; this covers a component freed without it.
    Unsubscribe();
}

void Localize::SetTerm(std::string term) {
    // Setting the same term again still refreshes the text but keeps the record of a warning
    // already given.
    if (term == term_) {
        Apply();
        return;
    }
    term_ = std::move(term);
    warnedTerm_.clear();
    Apply();
}

void Localize::SetTarget(TextSetter setter) {
    setter_ = std::move(setter);
    Apply();
}

bool Localize::Apply() {
    // Only between OnEnable and OnDisable: inside a construction scope the object may be active before
    // its components have woken.
    if (term_.empty() || !languageListener_ || GetGameObject()->IsDestroying()) return false;
    std::string translation;
    if (!Localization::TryGetTranslation(term_, translation)) {
        // Apply runs on each language change, so a missing term is logged once and not every time.
        if (warnedTerm_ != term_) {
            warnedTerm_ = term_;
            Log::Warning("[Localize] Missing term '" + term_ + "' on " + GetName());
        }
        return false;
    }
    Localization::Parameters parameters;
    // ApplyParameters uses the first pair with a given name, so the order of this list matters.
    for (const LocalizeParams* params : GetGameObject()->GetComponents<LocalizeParams>())
        if (params->IsEnabled()) params->AppendResolved(parameters);
    translation = Localization::ApplyParameters(translation, parameters);
    // Listeners run before the text is written, and lastTranslation_ still holds the previous text
    // until both are done.
    localizeListeners_.Invoke(translation);
    if (setter_) {
        setter_(translation);
    } else if (auto* target = GetGameObject()->GetComponent<ILocalizeTarget>()) {
        target->SetLocalizedText(translation);
    }
    lastTranslation_ = std::move(translation);
    return true;
}

void Localize::OnEnable() {
    // The guard prevents a second subscription, whose id would overwrite the first and leave that
    // one impossible to remove by id.
    if (!languageListener_)
        languageListener_ =
            Localization::AddLanguageChangedListener(Action::Bind(this, &Localize::HandleLanguageChanged));
    Apply();
}

void Localize::HandleLanguageChanged() {
    Apply();
}

void Localize::OnDisable() {
    Unsubscribe();
}

void Localize::Unsubscribe() {
    if (!languageListener_) return;
    Localization::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
}

}  // namespace engine
