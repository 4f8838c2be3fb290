#pragma once
// Named float parameters read when drawing. The one the renderer acts on is the grey-scale amount
// (0: full colour, 1: grey); other names are kept for game code that sets and reads them.
#include <map>
#include <string>

namespace engine {

class Material {
public:
    static constexpr const char* kGrayscaleAmount = "_GrayscaleAmount";

    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    // 0 for a parameter never set.
    float GetFloat(const std::string& property) const {
        auto it = floats_.find(property);
        return it == floats_.end() ? 0.0f : it->second;
    }
    bool HasProperty(const std::string& property) const { return floats_.contains(property); }
    float GrayscaleAmount() const { return GetFloat(kGrayscaleAmount); }

private:
    std::string name_ = "Sprites-Default";
    std::map<std::string, float> floats_;
};

}  // namespace engine
