/*
 * Gives an action's dynamic type a short readable name: GetClassName demangles it, then
 * StripQualifiers cuts what precedes the last top-level "::".
 */
#include "framework/FSM/FSMAction.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace Common::FSM {

namespace {

// "ns::(anonymous namespace)::Outer::Name<a::B>" reads "Name<a::B>": qualifiers inside template
// arguments stay.
std::string StripQualifiers(std::string_view full) {
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        // Only depth 0 counts: in "a::B<c::D>" start becomes 3, the inner "::" is skipped, and
        // "B<c::D>" remains.
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return std::string(full.substr(start));
}

}  // namespace

std::string FSMAction::GetClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free. On failure the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return StripQualifiers(status == 0 && demangled ? demangled.get() : mangled);
}

}  // namespace Common::FSM
