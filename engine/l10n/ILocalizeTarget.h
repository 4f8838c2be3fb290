#pragma once
// A component that shows text a Localize can write into (the UI text, for one). A Localize without an
// explicit setter writes into the first such component of its own object.
#include <string>

namespace engine {

class ILocalizeTarget {
public:
    virtual ~ILocalizeTarget() = default;
    virtual void SetLocalizedText(const std::string& text) = 0;
};

}  // namespace engine
