#pragma once
#include "engine/core/Scene.h"

namespace engine {
class Canvas;
}  // namespace engine

// One builder per scene; each creates the scene's objects with their design-time settings.
void BuildLoadingScene(engine::Scene& scene);
void BuildLobbyScene(engine::Scene& scene);
void BuildMainGameScene(engine::Scene& scene);
void BuildPuzzleScene(engine::Scene& scene);
void BuildDemoAdsCountdownScene(engine::Scene& scene);
void BuildDemoAdsScene(engine::Scene& scene);
// The ad test scenes' canvas: the developer backdrop and the "Ad test" title, `titleY` above the centre.
engine::Canvas* BuildAdTestCanvas(const char* name, float titleY);
void BuildNativeAdsSampleScene(engine::Scene& scene);
