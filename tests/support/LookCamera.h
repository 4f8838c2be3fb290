#pragma once
// The look tests' camera: a headless display on SDL's software renderer (540 x 960 device pixels showing
// the 1080 x 1920 logical screen), a popup canvas over a backdrop of the lobby's beach, and checks that what
// a screen shows reads whole. With FISHING_LOOK_DIR set, Shoot also writes each frame there as a PNG, to look
// at by eye or to compare before and after a change.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Canvas;
class Display;
class GameObject;
class RectTransform;
class Transform;
class World;
}  // namespace engine

namespace testing_support {

// Reads the frame `display` drew last and, with FISHING_LOOK_DIR set, writes it there as `name`.png.
void SaveToLookDir(engine::Display& display, const std::string& name);

class LookCamera {
public:
    struct Options {
        bool backdrop = true;  // the lobby's beach under the popups, as players see them over the lobby
        int width = 540;       // device pixels; a tall phone: 444 x 962
        int height = 960;
        std::optional<engine::Color> clearColour = std::nullopt;  // a main camera clearing to it; none: none
    };
    LookCamera(engine::World& world, const Options& options);
    // `backdrop`: draws the lobby's beach under the popups, as players see them over the lobby. The output
    // is `width` x `height` device pixels (a tall phone: 444 x 962).
    explicit LookCamera(engine::World& world, bool backdrop = true, int width = 540, int height = 960);
    ~LookCamera();
    LookCamera(const LookCamera&) = delete;
    LookCamera& operator=(const LookCamera&) = delete;

    // Where popups go: a rect stretched over an overlay canvas, as the popup service's root.
    engine::Transform* PopupRoot() const;
    // Draws the world's current state and, with FISHING_LOOK_DIR set, writes it there as `name`.png.
    void Shoot(const std::string& name);

    // Every active, non-empty text under `root` fits its rect's height, shows no parameter placeholder and is
    // no bare term.
    static void ExpectTextsFit(const engine::GameObject* root);
    // Every text drawn under `root` shows all its characters, on as many lines as it takes. Returns how
    // many were drawn.
    static int ExpectTextsUncut(const engine::GameObject* root, const std::string& shot);
    // ExpectTextsUncut, each on one line unless its object's name is in `mayWrap`.
    static int ExpectTextsWhole(const engine::GameObject* root, const std::string& shot,
                                const std::set<std::string>& mayWrap = {});

private:
    std::unique_ptr<engine::Display> display_;
    engine::Canvas* canvas_ = nullptr;
    engine::RectTransform* root_ = nullptr;
};

}  // namespace testing_support
