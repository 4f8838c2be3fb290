#include "engine/tween/TweenManager.h"

namespace engine {
TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;
void TweenManager::Update(float, float) {}
void TweenManager::Shutdown() {}
}  // namespace engine
