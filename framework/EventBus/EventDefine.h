/*
 * Groups the IEventParam types a typed chain can carry; all but OnPause hold no data.
 */
#pragma once
// The EventDispatcher's records.
#include "framework/EventBus/IEventParam.h"

struct EventDefine {
    struct OnUpdateCanvasButton : IEventParam {};
    struct OnUpdateCurrency : IEventParam {};
    struct OnScratchCharacter : IEventParam {};
    struct OnHoldObject : IEventParam {};
    struct OnStartGame : IEventParam {};
    struct OnWin : IEventParam {};
    struct OnLose : IEventParam {};
    struct OnRevive : IEventParam {};

    // Unrelated to GameEvent::OnPause: the dispatcher keys its chains by exact type.
    struct OnPause : IEventParam {
        bool IsPause = false;
        OnPause() = default;
        explicit OnPause(bool isPause) : IsPause(isPause) {}
    };
};
