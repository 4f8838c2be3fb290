#pragma once
// A cell key, so that a cell shared by a row and a column is drawn once.
struct axis {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const axis&) const = default;
};
