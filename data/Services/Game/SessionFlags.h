#pragma once
// The run's flags, in memory (the first load of the game play, a cast under way), and the stored
// first-time flags: the first session, the first day (24 hours from the first query, whose instant is
// stored then) and the first fish.
#include "data/Services/Game/DataGamePart.h"

class SessionFlags : public DataGamePart {
public:
    static constexpr const char* KEY_FIRST_TIME_GOT_FISH = "FirstTimeGotFish";
    static constexpr const char* KEY_FIRST_SESSION_PLAY = "FirstSessionPlay";
    static constexpr const char* KEY_FIRST_DAY_PLAY = "FirstDayPlay";

    bool IsInitialLoadGamePlay() const { return isInitialLoadGamePlay_; }
    void SetIsInitialLoadGamePlay(bool value) { isInitialLoadGamePlay_ = value; }
    bool GetIsFishing() const { return isFishing; }
    void SetIsFishing(bool value) { isFishing = value; }

    void MarkFirstSessionPlay() { SaveDataInt(KEY_FIRST_SESSION_PLAY, 0); }
    bool IsFirstSessionPlay() { return LoadDataInt(KEY_FIRST_SESSION_PLAY, 1) == 1; }
    bool IsFirstDayPlay();
    void MarkFirstTimeGetFish() { SaveDataInt(KEY_FIRST_TIME_GOT_FISH, 0); }
    bool GetIsFirstTimeGotFish() { return LoadDataInt(KEY_FIRST_TIME_GOT_FISH, 1) == 1; }

private:
    bool isInitialLoadGamePlay_ = false;
    bool isFishing = false;
};
