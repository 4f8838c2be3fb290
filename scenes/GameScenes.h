#pragma once
#include "engine/core/SceneManager.h"

// Registers the builders of every scene of the game by name.
void RegisterGameScenes(engine::SceneManager& scenes);
