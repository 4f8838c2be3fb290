#pragma once
// A picture with a size in drawing pixels, a pivot, a pixels-per-unit for world use and a 9-slice border.
// Its pixels are rasterised on first use at the current raster scale (device pixels per drawing pixel) and
// again when that scale changes. Sprites live as long as the process (Sprites owns them), so a Sprite*
// may be kept anywhere.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/VectorArt.h"

namespace engine {

class Sprite {
public:
    const std::string& Name() const { return name_; }
    // Size in drawing pixels (the UI's native size).
    Vector2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // left, bottom, right, top in drawing pixels; all zero when the sprite does not slice.
    const float* Border() const { return border_; }
    bool HasBorder() const { return border_[0] > 0 || border_[1] > 0 || border_[2] > 0 || border_[3] > 0; }
    // True for the stand-in of a missing or broken description.
    bool IsPlaceholder() const { return placeholder_; }

    // The pixels at the current raster scale. Bumps Version() whenever they are made anew (not when the
    // same pixels are made again after ReleasePixels).
    const PixelBuffer& Pixels() const;
    uint64_t Version() const { return version_; }
    // True when the pixels last made (kept or released) are those of the current raster scale.
    bool PixelsCurrent() const;
    // Frees the pixels once a texture holds them; Pixels() makes the same ones again when asked.
    void ReleasePixels() const;

private:
    friend class Sprites;

    std::string name_;
    Vector2 size_{64, 64};
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
    float border_[4] = {0, 0, 0, 0};
    bool placeholder_ = false;
    std::optional<VectorArt> art_;      // vector sprites
    std::optional<PixelBuffer> fixed_;  // sprites made from pixels; never re-rasterised
    mutable PixelBuffer pixels_;
    mutable float pixelsScale_ = 0;
    mutable uint64_t version_ = 0;
    mutable bool released_ = false;
};

}  // namespace engine
