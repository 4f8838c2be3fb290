#pragma once
#include <array>
#include <string>

#include "framework/Helpers/EnumUtils.h"

// The faces of the skeleton (skins under "face/"), by value name.
enum class TypeSkinFace : int {
    face = 0,
    face1 = 1,
    face2 = 2,
    face3 = 3,
    face4 = 4,
    face5 = 5,
};

template <>
struct EnumValues<TypeSkinFace> {
    static constexpr std::array Values{TypeSkinFace::face,  TypeSkinFace::face1, TypeSkinFace::face2,
                                       TypeSkinFace::face3, TypeSkinFace::face4, TypeSkinFace::face5};
};

// The value's name, or empty outside the enumeration.
std::string TypeSkinFaceName(TypeSkinFace value);
