#pragma once
// The HUD's fishing state; its name is also the last part of the fishing button label's term.
#include <cstdint>
#include <string>

enum class FishingState : int32_t { CastOut = 0, LetOut = 1, ReelIn = 2 };

// "CastOut", "LetOut" or "ReelIn"; empty for any other value.
inline std::string FishingStateName(FishingState state) {
    switch (state) {
        case FishingState::CastOut:
            return "CastOut";
        case FishingState::LetOut:
            return "LetOut";
        case FishingState::ReelIn:
            return "ReelIn";
    }
    return {};
}
