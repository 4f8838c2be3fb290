#include "data/Services/DataGame.h"

// The selection's events follow the store write (or the trial's change in memory).

void DataGame::SaveCurrentCharacter(int idCharacter) {
    selection_.SaveCurrentCharacter(idCharacter);
    OnChangeCharacter.Invoke();
}

void DataGame::SaveCurrentRod(int idRod) {
    selection_.SaveCurrentRod(idRod);
    OnChangeRod.Invoke();
}

void DataGame::SetTryUseRod(int idRod) {
    selection_.SetTryUseRod(idRod);
    OnChangeRod.Invoke();
}

void DataGame::CancelTryUseRod() {
    selection_.CancelTryUseRod();
    OnChangeRod.Invoke();
}

void DataGame::MarkRemoveAds() {
    pacing_.MarkRemoveAds();
    IsRemoveAds = true;
}
