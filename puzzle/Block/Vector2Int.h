#pragma once
// An integer point: a cell of a shape or of the board.
struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr bool operator==(const Vector2Int&) const = default;
};
