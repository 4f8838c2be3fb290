#include "engine/core/TypeName.h"

namespace engine::detail {

// __PRETTY_FUNCTION__ reads "... PrettyName() [with T = ns::Outer::Name<int>; std::string_view = ...]".
std::string StripTypeName(std::string_view pretty) {
    auto start = pretty.find("T = ");
    if (start == std::string_view::npos) return std::string(pretty);
    start += 4;
    // The type ends at the first ';' or ']' outside template brackets.
    int depth = 0;
    size_t end = start;
    for (; end < pretty.size(); ++end) {
        char c = pretty[end];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && (c == ';' || c == ']')) break;
    }
    std::string_view full = pretty.substr(start, end - start);
    // Drop every qualifier "a::b::" that is outside template arguments.
    std::string out;
    depth = 0;
    size_t segment = 0;
    std::string current;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            current.clear();
            ++i;
            segment = i + 1;
            continue;
        }
        if (c == '<') ++depth;
        if (c == '>') --depth;
        current += c;
    }
    (void)segment;
    return current;
}

}  // namespace engine::detail
