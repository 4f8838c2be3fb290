#pragma once
// What a lost game reports; the puzzle keeps no score.
struct DataEndGame {
    int score = 0;
    int level = 1;
    DataEndGame(int score_, int level_) : score(score_), level(level_) {}
};
