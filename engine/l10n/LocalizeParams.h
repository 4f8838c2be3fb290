#pragma once
// Named parameters for the Localize on the same object: each {[NAME]} of its translation becomes the
// parameter's value. A value flagged for translation that is a known term is replaced by that term's
// translation. Changing a value, or enabling or disabling this component, re-applies the Localize.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/l10n/Localization.h"

namespace engine {

class LocalizeParams : public Component {
public:
    struct Parameter {
        std::string Name;
        std::string Value;
        bool Translate = true;
    };

    // Adds the parameter or replaces its value.
    void SetParameterValue(const std::string& name, std::string value, bool translate = true);
    // The value as set (untranslated); empty when absent.
    std::string GetParameterValue(const std::string& name) const;
    bool HasParameter(const std::string& name) const;
    const std::vector<Parameter>& Parameters() const { return parameters_; }

    // Appends the parameters as the Localize applies them, values translated where flagged.
    void AppendResolved(Localization::Parameters& out) const;

protected:
    void OnEnable() override { Reapply(); }
    void OnDisable() override { Reapply(); }

private:
    void Reapply();

    std::vector<Parameter> parameters_;
};

}  // namespace engine
