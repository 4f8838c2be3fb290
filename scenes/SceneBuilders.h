#pragma once
#include "engine/core/Scene.h"

// One builder per scene; each creates the scene's objects with their design-time settings.
void BuildLoadingScene(engine::Scene& scene);
void BuildLobbyScene(engine::Scene& scene);
void BuildMainGameScene(engine::Scene& scene);
void BuildPuzzleScene(engine::Scene& scene);
void BuildDemoAdsCountdownScene(engine::Scene& scene);
void BuildDemoAdsScene(engine::Scene& scene);
void BuildNativeAdsSampleScene(engine::Scene& scene);
