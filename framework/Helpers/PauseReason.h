#pragma once
// The reasons the game pauses for, each held and released by its own owner through
// engine::Time::HoldPause: time runs only while none of them holds.
namespace PauseReason {
inline constexpr const char* Hud = "Hud";                // the HUD's pause event (the settings popup)
inline constexpr const char* TakeABreak = "TakeABreak";  // the break before an automatic interstitial
inline constexpr const char* NoInternet = "NoInternet";  // the no-internet popup
inline constexpr const char* Social = "Social";          // the social SDK hides the game
}  // namespace PauseReason
