#pragma once
// A placeholder component of the puzzle that nothing creates.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameManager;

class GameEventManager : public engine::Component {
public:
    engine::Ref<GameManager> gameManager;

    void Init() {}

protected:
    void OnDestroy() override {}
};
