/*
 * Tells a game without a result from a lost one.
 */
#pragma once
#include <cstdint>

enum class GameState : int32_t { None = 0, Lose = 1 };
