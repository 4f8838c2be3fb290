#pragma once
// Readable type names without namespaces, for messages ("Service not registered: IDataCoin").
#include <string>
#include <string_view>

namespace engine {

namespace detail {
std::string StripTypeName(std::string_view pretty);
template <typename T>
constexpr std::string_view PrettyName() {
    return __PRETTY_FUNCTION__;
}
}  // namespace detail

// The name of T as written in its declaration, without namespaces or enclosing classes' namespaces.
template <typename T>
const std::string& TypeName() {
    static const std::string name = detail::StripTypeName(detail::PrettyName<T>());
    return name;
}

}  // namespace engine
