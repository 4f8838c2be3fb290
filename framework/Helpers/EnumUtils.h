#pragma once
// Random draws over an enumeration's values. C++ cannot list an enumeration's values by itself, so each
// enumeration used here specialises EnumValues with its values in declaration order:
//   template <> struct EnumValues<Face> { static constexpr std::array Values{Face::A, Face::B, Face::C}; };
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Random.h"

template <typename T>
struct EnumValues;

template <typename T>
concept EnumWithValues = std::is_enum_v<T> && requires {
    { EnumValues<T>::Values.size() } -> std::convertible_to<std::size_t>;
};

class EnumUtils {
public:
    // A value of T drawn uniformly from all its values except those in `ignore`; throws runtime_error
    // "No enum values left to random" when none is left.
    template <EnumWithValues T>
    static T RandomExcept(std::span<const T> ignore) {
        constexpr auto& all = EnumValues<T>::Values;
        std::array<T, all.size()> left{};
        std::size_t count = 0;
        for (T value : all) {
            if (std::find(ignore.begin(), ignore.end(), value) == ignore.end()) left[count++] = value;
        }
        if (count == 0) throw std::runtime_error("No enum values left to random");
        int r = engine::Random::Global().Range(0, static_cast<int>(count));
        return left[static_cast<std::size_t>(r)];
    }

    template <EnumWithValues T>
    static T RandomExcept(std::initializer_list<T> ignore) {
        return RandomExcept<T>(std::span<const T>(ignore.begin(), ignore.size()));
    }
};
