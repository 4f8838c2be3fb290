#pragma once
#include <cstdint>

// The kinds of screen transition.
enum class TypeLoading : int32_t {
    InitialLoading = 0,  // the start-up curtains
    LobbyToInGame = 1,   // the map-title panel
    InGameToLobby = 2,   // the curtains on the way back
};
