/*
 * Keeps one process-wide list of layer names in which a name's position is its draw order. The
 * calls share the single State behind S(), built on first use. Each way of changing the list
 * leaves Default in it, which the fallback in IndexOf relies on to find a real index.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct State {
    std::vector<std::string> names{SortingLayers::kDefault};
    std::set<std::string> warned;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void SortingLayers::Set(const std::vector<std::string>& names) {
    State& s = S();
    s.names.clear();
    // A repeated name keeps its first place, so {A, B, A} ends as Default, A, B.
    for (const auto& n : names)
        if (std::find(s.names.begin(), s.names.end(), n) == s.names.end()) s.names.push_back(n);
    if (std::find(s.names.begin(), s.names.end(), kDefault) == s.names.end())
        s.names.insert(s.names.begin(), kDefault);
}

int SortingLayers::Add(const std::string& name) {
    State& s = S();
    auto it = std::find(s.names.begin(), s.names.end(), name);
    if (it != s.names.end()) return static_cast<int>(it - s.names.begin());
    // Appending leaves the indices handed out earlier unchanged.
    s.names.push_back(name);
    return static_cast<int>(s.names.size()) - 1;
}

int SortingLayers::IndexOf(const std::string& name) {
    State& s = S();
    auto it = std::find(s.names.begin(), s.names.end(), name);
    if (it != s.names.end()) return static_cast<int>(it - s.names.begin());
    // insert() reports whether the name was new, so a lookup repeated every frame logs once.
    if (s.warned.insert(name).second) Log::Warning("Unknown sorting layer '" + name + "'; drawn as Default");
    return static_cast<int>(std::find(s.names.begin(), s.names.end(), kDefault) - s.names.begin());
}

bool SortingLayers::Has(const std::string& name) {
    const auto& n = S().names;
    return std::find(n.begin(), n.end(), name) != n.end();
}

const std::vector<std::string>& SortingLayers::Names() {
    return S().names;
}

void SortingLayers::Reset() {
    S().names = {kDefault};
    S().warned.clear();
}

}  // namespace engine
