#pragma once
// The game's event records. Each is a plain value: every listener gets its own copy, while a field that
// refers to something (the interaction action) refers to the same thing for all of them.
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "framework/EventBus/IGameEvent.h"
#include "framework/EventBus/TypeShakeScreen.h"

struct GameEvent {
    struct OnShowInteractedButton : IGameEvent {
        bool IsShow = false;
        engine::Action OnInteract;  // empty when IsShow is false
        OnShowInteractedButton() = default;
        OnShowInteractedButton(bool isShow, engine::Action onInteract)
            : IsShow(isShow), OnInteract(std::move(onInteract)) {}
    };

    struct OnPlayerFishing : IGameEvent {
        bool IsFishing = false;
        OnPlayerFishing() = default;
        explicit OnPlayerFishing(bool isFishing) : IsFishing(isFishing) {}
    };

    // The avatar has reached the fishing spot it was sent to, before it casts.
    struct OnPlayerReachedFishingSpot : IGameEvent {};

    struct OnBrokeRope : IGameEvent {};
    struct OnPlayerRespawn : IGameEvent {};
    struct OnPlayerDead : IGameEvent {};
    struct OnCatchedFish : IGameEvent {};
    struct OnFishBiteHook : IGameEvent {};
    struct OnSelectedMap : IGameEvent {};

    struct OnShakeScreenEvent : IGameEvent {
        // The field is named after its type; the type is spelt ::TypeShakeScreen inside this record.
        ::TypeShakeScreen TypeShakeScreen = ::TypeShakeScreen::Short;
        OnShakeScreenEvent() = default;
        explicit OnShakeScreenEvent(::TypeShakeScreen typeShakeScreen) : TypeShakeScreen(typeShakeScreen) {}
    };

    struct OnPause : IGameEvent {
        bool IsPause = false;
        OnPause() = default;
        explicit OnPause(bool isPause) : IsPause(isPause) {}
    };

    struct OnStartSkillUse : IGameEvent {
        int CharacterID = 0;
        int SkillID = 0;
        OnStartSkillUse() = default;
        OnStartSkillUse(int characterID, int skillID) : CharacterID(characterID), SkillID(skillID) {}
    };

    // NameEvent is one of "car_drop", "03_skill_01", "02_skill_03", "attack_vfx", "05_skill_03".
    struct OnEventSkill : IGameEvent {
        int CharacterID = 0;
        int SkillID = 0;
        std::string NameEvent;
        OnEventSkill() = default;
        OnEventSkill(int characterID, int skillID, std::string nameEvent)
            : CharacterID(characterID), SkillID(skillID), NameEvent(std::move(nameEvent)) {}
    };

    struct OnCompleteSkill : IGameEvent {
        int CharacterID = 0;
        int SkillID = 0;
        OnCompleteSkill() = default;
        OnCompleteSkill(int characterID, int skillID) : CharacterID(characterID), SkillID(skillID) {}
    };

    struct OnRemovedAds : IGameEvent {};
    struct OnUpdateDaily : IGameEvent {};

    struct OnMutantFishBite : IGameEvent {
        bool Bited = false;
        OnMutantFishBite() = default;
        explicit OnMutantFishBite(bool bited) : Bited(bited) {}
    };

    // Coins paid with the fly effect (AddCoin with hasEffect) fly from WorldPos to the coin counter.
    struct OnRewardCoinFly : IGameEvent {
        engine::Vector3 WorldPos;
        int CoinAmount = 0;  // pictures in the burst
        OnRewardCoinFly() = default;
        OnRewardCoinFly(engine::Vector3 worldPos, int coinAmount)
            : WorldPos(worldPos), CoinAmount(coinAmount) {}
    };
    // The first coin of such a burst has landed: the counter counts the oldest change that waits for it.
    struct OnRewardCoinLanded : IGameEvent {};
};
