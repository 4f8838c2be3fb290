#pragma once
// Keeps one text translated: writes the translation of its term, with the parameters of the
// LocalizeParams on its object, on enable, when the term or a parameter changes, and after every language
// change. Before writing, its localize listeners may change the translation (the text's own component,
// for one, appends a suffix). An unknown term leaves the text as it is, so a text set beforehand stays.
// Subscribed to language changes only while enabled.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/l10n/ListenerList.h"

namespace engine {

class Localize : public Component {
public:
    using TextSetter = std::function<void(const std::string&)>;
    using LocalizeListener = Delegate<void(std::string& translation)>;

    Localize() = default;
    explicit Localize(std::string term) : term_(std::move(term)) {}
    ~Localize() override;

    const std::string& GetTerm() const { return term_; }
    // Translates at once when active and enabled. An empty term stops translating.
    void SetTerm(std::string term);
    // Where the text goes; without one, the first ILocalizeTarget component of this object. Writes at
    // once when enabled.
    void SetTarget(TextSetter setter);

    int AddLocalizeListener(LocalizeListener listener) { return localizeListeners_.Add(std::move(listener)); }
    void RemoveLocalizeListener(int id) { localizeListeners_.Remove(id); }
    void RemoveLocalizeListener(const LocalizeListener& listener) { localizeListeners_.Remove(listener); }

    // Translates and writes now, when enabled (OnEnable has run) and the term is known. True when it wrote.
    bool Apply();
    // The last text written; empty before the first write.
    const std::string& LastTranslation() const { return lastTranslation_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleLanguageChanged();
    void Unsubscribe();

    std::string term_;
    TextSetter setter_;
    ListenerList<std::string&> localizeListeners_;
    std::string lastTranslation_;
    int languageListener_ = 0;  // set from OnEnable to OnDisable
    std::string warnedTerm_;    // a missing term is reported once
};

}  // namespace engine
