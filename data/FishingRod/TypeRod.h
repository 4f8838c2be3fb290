#pragma once

// A rod's kind; each kind is one tab of the rod shop.
enum class TypeRod : int {
    Normal = 0,
    Limited = 1,
};
