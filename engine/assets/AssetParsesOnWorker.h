#pragma once
#include <type_traits>

namespace engine {

// True for asset types whose JSON parse is a pure function of the JSON (no registry, no shared state
// beyond the thread-safe log): Assets builds those on its loading worker instead of the main thread.
template <typename T>
struct AssetParsesOnWorker : std::false_type {};

}  // namespace engine
