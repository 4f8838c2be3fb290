#pragma once
#include <cstdint>

// The game's scenes; each value's name is the name the scene is loaded under.
enum class TypeScene : int32_t {
    Loading = 0,
    Lobby = 1,
    MainGame = 2,
};

// "Loading", "Lobby" or "MainGame"; empty for a value outside the enumeration.
inline const char* SceneNameOf(TypeScene typeScene) {
    switch (typeScene) {
        case TypeScene::Loading:
            return "Loading";
        case TypeScene::Lobby:
            return "Lobby";
        case TypeScene::MainGame:
            return "MainGame";
    }
    return "";
}
