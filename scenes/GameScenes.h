#pragma once
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"

// Registers the builders of every scene of the game by name.
void RegisterGameScenes(engine::SceneManager& scenes);

// The scenes the app can start in: "Loading" (the game), the block puzzle and the developer scenes.
const std::vector<std::string>& StartableScenes();
bool IsStartableScene(const std::string& name);
// Sets up, before the first load of `name`, the kept services that scene expects and the game's first
// scene would otherwise have made: the ad facade, both ad managers and the consent check for the ad test
// scenes.
void PrepareStartScene(const std::string& name);
