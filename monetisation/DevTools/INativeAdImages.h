#pragma once
// The large image textures of a native ad. The SDK seam's INativeAd does not list them yet, so an ad
// that has them implements this beside it; an ad without it has no images. Textures live as long as the
// ad.
#include <vector>

namespace engine {
class PixelBuffer;
}

class INativeAdImages {
public:
    virtual ~INativeAdImages() = default;
    virtual std::vector<const engine::PixelBuffer*> GetImageTextures() const = 0;
};
