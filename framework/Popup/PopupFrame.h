#pragma once
// The frame every popup template starts with: a dimmed backdrop that blocks the presses behind, a wooden
// panel, its localised title and its close button; and the way every popup ends: drawn on top of the
// others, fading and scaling in on real time and playing the same animation backwards to hide.
//   PopupFrame frame = BuildPopupFrame(root, {.panelSize = {880, 1000}, .titleTerm = "..."});
//   ... the popup's own content under frame.panel ...
//   FinishPopupFrame(*root.AddComponent<MyPopup>(), root, frame);
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
class Transform;
class UiStepAnimation;
}  // namespace engine

class UiCanvas;

struct PopupFrameLook {
    engine::Vector2 panelSize{880, 1000};
    engine::Color dimColor{0, 0, 0, 0.6f};  // of the backdrop
    std::string titleTerm = "";             // the title's term; empty: a title that the popup writes itself
    std::string titleText = "";  // shown until the term is translated; no title when both are empty
    int titleFontSize = 76;
    engine::Vector2 titleSize{700, 120};
    float titleTop = 50;                    // from the panel's top edge to the title's
    std::string closeName = "BtnClose";     // empty: no close button
    engine::Vector2 closeOffset{-50, -50};  // the close button's centre from the panel's top-right corner
};

struct PopupFrame {
    engine::CanvasGroup* group = nullptr;  // on the root: fades the whole popup
    engine::Transform* panel = nullptr;
    engine::Text* title = nullptr;
    engine::Button* close = nullptr;
};

// The frame under `root`. A rect root is stretched over its parent and so is its backdrop; a plain root gets
// a backdrop larger than any screen.
PopupFrame BuildPopupFrame(engine::GameObject& root, const PopupFrameLook& look);
// Sorts the popup last, marks it a popup and gives it the show animation, played backwards to hide.
void FinishPopupFrame(UiCanvas& popup, engine::GameObject& root, const PopupFrame& frame);
// Fades the popup's group in and scales its panel up from 0.8, on real time, as one step list on a child of
// `root` named "TweenShow"; popups play it backwards to hide.
engine::UiStepAnimation* CreatePopupShowAnimation(engine::Transform* root, engine::CanvasGroup* group,
                                                  engine::Transform* panel);
