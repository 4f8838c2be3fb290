#pragma once
// The ordered list of sorting layer names; earlier layers draw first. "Default" always exists.
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static constexpr const char* kDefault = "Default";

    // Replaces the list (Default is kept, in its given place, or first when missing).
    static void Set(const std::vector<std::string>& names);
    // Appends a layer unless it exists; returns its index.
    static int Add(const std::string& name);
    // The index of a layer; an unknown name warns once and sorts as Default.
    static int IndexOf(const std::string& name);
    static bool Has(const std::string& name);
    static const std::vector<std::string>& Names();
    static void Reset();
};

}  // namespace engine
