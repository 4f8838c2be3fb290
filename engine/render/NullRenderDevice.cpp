/*
 * Hands out texture ids and keeps the counters in stats_ without touching any pixels.
 */
#include "engine/render/NullRenderDevice.h"

namespace engine {

TextureId NullRenderDevice::CreateTexture(const PixelBuffer&) {
    // Ids only count up, so a destroyed texture's id is not handed out again.
    TextureId id = next_++;
    live_.insert(id);
    stats_.texturesAlive = static_cast<int>(live_.size());
    return id;
}

void NullRenderDevice::DestroyTexture(TextureId texture) {
    // An unknown or already destroyed id changes nothing.
    live_.erase(texture);
    stats_.texturesAlive = static_cast<int>(live_.size());
}

void NullRenderDevice::BeginFrame(Color) {
    // frames runs on, while the other three counters start afresh with each frame.
    stats_.frames += 1;
    stats_.drawCalls = 0;
    stats_.triangles = 0;
    stats_.copies = 0;
}

void NullRenderDevice::DrawImage(const ImageCopy&) {
    stats_.drawCalls += 1;
    stats_.copies += 1;
}

void NullRenderDevice::DrawTriangles(TextureId, const Vertex*, int, const int*, int indexCount) {
    stats_.drawCalls += 1;
    stats_.triangles += indexCount / 3;
}

}  // namespace engine
