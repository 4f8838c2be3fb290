#pragma once

// The avatar's movement modes; the avatar's flags carry them.
enum class PlayerMoveState : int {
    FreeMove = 0,
    MoveToFishing = 1,
    Fishing = 2,
};
