#pragma once
// The sprite library: vector descriptions under <content root>/art, by name ("ui/button_green" reads
// art/ui/button_green.json), parsed on first request and kept. A missing or malformed description logs one
// error and yields a magenta placeholder under that name, so the game goes on and the gap is visible.
// Main thread only.
#include <filesystem>
#include <string>

#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"

namespace engine {

class Sprites {
public:
    // Never null.
    static const Sprite* Get(const std::string& name);
    // True when the name resolves to a real (non-placeholder) sprite.
    static bool Exists(const std::string& name);
    // Registers a sprite made from pixels (1 pixel = 1 drawing pixel); replaces a sprite of that name in
    // place.
    static const Sprite* FromPixels(const std::string& name, const PixelBuffer& pixels,
                                    Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // Registers a sprite from an in-memory description; a malformed one logs and gives the placeholder.
    static const Sprite* FromJsonText(const std::string& name, const std::string& jsonText);

    // Device pixels per drawing pixel used when rasterising (the display sets its pixel scale).
    static void SetRasterScale(float scale);
    static float RasterScale();

    // Where descriptions are read from; defaults to <Assets content root>/art.
    static void SetArtRoot(std::filesystem::path root);
    static std::filesystem::path ArtRoot();
    // Reads every known description again, in place (pointers stay valid).
    static void ReloadAll();
    static size_t Count();
};

}  // namespace engine
