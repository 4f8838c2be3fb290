#pragma once
// The rate-us prompt: whether the player rated, the first and the last display (the prompt may show for
// three days from the first, never before the last), and whether it showed in this run (memory only).
// A display date that cannot be read counts as now.
#include "data/Services/Game/DataGamePart.h"
#include "engine/time/DateTime.h"

class RateUsState : public DataGamePart {
public:
    static constexpr const char* KEY_RATE_US = "RateUs";
    static constexpr const char* KEY_FIRST_SHOW_RATE_US = "FirstShowRateUs";
    static constexpr const char* KEY_LAST_TIME_SHOW_RATE_US = "KEY_LAST_TIME_SHOW_RATE_US";
    static constexpr const char* KEY_FIRST_LAST_TIME_SHOW_RATE_US = "KEY_FIRST_LAST_TIME_SHOW_RATE_US";

    void MarkRated();
    bool IsRatedUs();
    void MarkLastTimeShowRateUs();
    engine::DateTime GetLastestTimeShowRateUs();
    bool CanShowRateUs();
    bool HasShowPopupRate() const { return hasShowPopupRate; }

    bool isFirstTimeShowRateUs();
    void MarkFistTimeShowPopupRate();
    void SaveFirstTimeShowRate(const engine::DateTime& now);
    engine::DateTime GetFirstTimeShowRate();

private:
    bool hasShowPopupRate = false;
};
