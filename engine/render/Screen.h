#pragma once
// The logical screen: the 1080-wide portrait reference frame (1080 x 1920 at the reference aspect) in which
// UI, pointer positions and cameras work, with y up from the bottom-left corner. PixelScale maps it to
// device pixels. The display sets it; without one it stays at the reference size.
#include <optional>

#include "engine/render/Rect.h"

namespace engine {

class Screen {
public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    static float Width();
    static float Height();
    // Device pixels per logical unit.
    static float PixelScale();
    // Sets the logical size from an output of width x height device pixels: the width maps to 1080.
    static void SetOutputSize(int width, int height);
    static void ResetToReference();
    // Goes up by one with every change of the logical size or of the safe area, so that what fits itself
    // to the screen can tell that the shape changed (a resized window).
    static int Revision();

    // The part of the screen clear of notches and rounded corners, in logical units. The full screen unless
    // an override is set (tests, a device profile).
    static Rect SafeArea();
    static void SetSafeAreaOverride(std::optional<Rect> safeArea);
};

}  // namespace engine
