/*
 * Holds one shared logical screen size, its scale to device pixels and an optional safe area. The
 * setters raise a revision that readers can compare with the one they last saw.
 */
#include "engine/render/Screen.h"

#include <cmath>

namespace engine {

namespace {
struct State {
    float width = Screen::kReferenceWidth;
    float height = Screen::kReferenceHeight;
    float pixelScale = 1;
    std::optional<Rect> safeArea;
    int revision = 0;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

float Screen::Width() {
    return S().width;
}
float Screen::Height() {
    return S().height;
}
float Screen::PixelScale() {
    return S().pixelScale;
}

void Screen::SetOutputSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    State& s = S();
    const float before = s.height;
    s.pixelScale = static_cast<float>(width) / kReferenceWidth;
    s.width = kReferenceWidth;
    // An output of 540 x 1170 gives scale 0.5 and a logical height of 2340. The logical width is
    // fixed, so the height alone tells whether the shape changed.
    s.height = std::round(static_cast<float>(height) / s.pixelScale);
    if (s.height != before) ++s.revision;
}

void Screen::ResetToReference() {
    State& s = S();
    s.width = kReferenceWidth;
    s.height = kReferenceHeight;
    s.pixelScale = 1;
    s.safeArea.reset();
    ++s.revision;
}

int Screen::Revision() {
    return S().revision;
}

Rect Screen::SafeArea() {
    const State& s = S();
    return s.safeArea ? *s.safeArea : Rect{0, 0, s.width, s.height};
}

void Screen::SetSafeAreaOverride(std::optional<Rect> safeArea) {
    S().safeArea = safeArea;
    ++S().revision;
}

}  // namespace engine
