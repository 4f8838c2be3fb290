/*
 * Draws through an SDL renderer and, where the target is a software surface of known channel
 * order, writes pixels into it directly. On such a target each call is logged by Record and
 * compared in Step with the last frame and with a saved layer, a copy of the target after some
 * opening calls. Calls that match the layer are held back, and a full match restores its pixels;
 * otherwise Run decodes the log into the Run methods. Clears wait until something needs them.
 * BeginFrame starts the log, and Present or ReadPixels settles what is held or pending.
 */
#include "engine/render/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/core/Log.h"

namespace engine {

namespace {
SDL_Color ToSdl(Color c) {
    Rgba8 p = ToRgba8(c);
    return {p.r, p.g, p.b, p.a};
}

#ifdef __SSE2__
// x * y / 255 rounded, per 16-bit lane, for 0..255 operands: the same sum as the scalar form.
inline __m128i Mul255(__m128i x, __m128i y) {
    // 255 * 255 + 128 = 65153, and adding its high byte gives 65407, so no lane overflows. For 128
    // * 128 the steps are 16512, 16576 and then 64, the rounded value of 64.25.
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// n / 255 rounded, per 16-bit lane, for n <= 255 * 255.
inline __m128i Div255(__m128i n) {
    const __m128i t = _mm_add_epi16(n, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// memcpy keeps the four bytes in memory order and avoids reading the struct through a pointer of
// another type.
inline uint32_t Bits(Rgba8 p) {
    uint32_t v;
    std::memcpy(&v, &p, sizeof v);
    return v;
}
#endif
}  // namespace

// Names the order in which a 32-bit format stores its channels in memory. The two formats without
// alpha are laid out this way on little-endian machines only. None keeps the device off both the
// direct pixel loops and the call log, so a new format must be added here before they can serve
// it.
SdlRenderDevice::Order SdlRenderDevice::OrderOf(uint32_t format) {
    if (format == SDL_PIXELFORMAT_RGBA32) return Order::RedFirst;
    if (format == SDL_PIXELFORMAT_BGRA32) return Order::BlueFirst;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    if (format == SDL_PIXELFORMAT_BGR888) return Order::RedFirst;
    if (format == SDL_PIXELFORMAT_RGB888) return Order::BlueFirst;
#endif
    return Order::None;
}

// CreateTexture swaps red and blue of the stored texels for a blue-first target. With the colour
// swapped the same way, the pixel loops can work channel by channel without knowing the order.
Rgba8 SdlRenderDevice::InTargetOrder(Rgba8 c) const {
    return order_ == Order::BlueFirst ? Rgba8{c.b, c.g, c.r, c.a} : c;
}

// Draws into a surface that the device owns, with no window and no video subsystem. windowOrder
// selects a blue-first layout on little-endian machines, so the same paths run as on a window
// surface of that format. On failure null is returned and the destructor releases what was already
// made.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateHeadless(int width, int height, bool windowOrder) {
    std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice());
    device->surface_ = SDL_CreateRGBSurfaceWithFormat(
        0, width, height, 32, windowOrder ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGBA32);
    if (!device->surface_) {
        Log::Error(std::string("Cannot create the headless target: ") + SDL_GetError());
        return nullptr;
    }
    device->renderer_ = SDL_CreateSoftwareRenderer(device->surface_);
    if (!device->renderer_) {
        Log::Error(std::string("Cannot create the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(device->renderer_, SDL_BLENDMODE_BLEND);
    device->software_ = true;
    device->order_ = OrderOf(device->surface_->format->format);
    return device;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateWindow(const std::string& title, int width,
                                                               int height) {
    // The software renderer, presenting through the window system's framebuffer rather than a GL texture
    // (SDL's default, which costs more than the drawing and loads a GL library). Environment variables
    // of the same names override these.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No display: SDL video did not start: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice());
    // Set as soon as the subsystem is up, so that each early return below shuts it down again
    // through the destructor.
    device->videoInit_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // With no display SDL falls back to drivers that open nothing; a window there would be a pretence.
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        Log::Warning(std::string("No display: SDL chose the '") + (driver ? driver : "?") +
                     "' video driver, which shows no window");
        return nullptr;
    }
    device->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!device->window_) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    device->renderer_ = SDL_CreateRenderer(device->window_, -1, 0);
    if (!device->renderer_) {
        Log::Error(std::string("Cannot create a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(device->renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device->renderer_, &info);
    device->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The direct loops need the layout of the window's own surface, which SDL chooses. A renderer
    // that is not a software one has no such surface here.
    if (SDL_Surface* surface = device->Target()) device->order_ = OrderOf(surface->format->format);
    Log::Info(std::string("Window open (") + driver + ", renderer " + (info.name ? info.name : "?") + ")");
    return device;
}

// Releases in order of dependence: textures belong to the renderer, the renderer draws on the
// surface or window, and the window needs the video subsystem. Members that a failed creation left
// null are skipped.
SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t SdlRenderDevice::WindowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

int SdlRenderDevice::Width() const {
    int w = 0, h = 0;
    // Asks the renderer rather than the window, whose size may be in larger units on a
    // high-density display.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderDevice::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Stores the texels in a form that suits the renderer. A software device keeps them in memory, in
// target order, and makes an SDL texture only if a draw needs one; another device uploads at once
// and drops its copy. Returns 0 for an empty buffer or a failed upload.
TextureId SdlRenderDevice::CreateTexture(const PixelBuffer& pixels) {
    if (pixels.Empty()) return 0;
    TextureEntry entry;
    entry.width = pixels.Width();
    entry.height = pixels.Height();
    // Opaque holds only if each alpha is 255; the scan stops at the first that is not. Draws use
    // it to skip blending and to leave the area under a copy out of a clear.
    entry.opaque = true;
    const Rgba8* texel = pixels.Data();
    for (int i = 0, n = pixels.Width() * pixels.Height(); i < n && entry.opaque; ++i)
        entry.opaque = texel[i].a == 255;
    if (software_) {
        entry.pixels = pixels;
        if (order_ == Order::BlueFirst)
            for (int i = 0, n = entry.width * entry.height; i < n; ++i)
                std::swap(entry.pixels.Data()[i].r, entry.pixels.Data()[i].b);
    } else {
        entry.pixels = pixels;
        if (!SdlTexture(entry)) return 0;
        // Empty pixels are the sign by which RunImage and StretchOntoTarget know that there is
        // nothing to read directly.
        entry.pixels = PixelBuffer();
    }
    // Ids come from a counter and are not handed out again on destruction, so a new texture cannot
    // pass for an old one when logged calls are compared by their bytes.
    TextureId id = next_++;
    textures_[id] = std::move(entry);
    stats_.texturesAlive = static_cast<int>(textures_.size());
    return id;
}

// Makes the SDL texture on first need and returns the stored one afterwards. The format follows
// the order of the stored texels, so they are uploaded without conversion. Null means that
// creation failed or that no texels were there to upload.
SDL_Texture* SdlRenderDevice::SdlTexture(TextureEntry& entry) {
    if (entry.texture || entry.pixels.Empty()) return entry.texture;
    const bool blueFirst = order_ == Order::BlueFirst;
    entry.texture = SDL_CreateTexture(renderer_, blueFirst ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32,
                                      SDL_TEXTUREACCESS_STATIC, entry.width, entry.height);
    if (!entry.texture) {
        Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(entry.texture, nullptr, entry.pixels.Data(), entry.width * 4);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return entry.texture;
}

void SdlRenderDevice::DestroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    // Calls held back may use it.
    if (holding_) {
        // The held calls are run while the entry is still in the map. Holding is switched off
        // first, because from here on the frame is being drawn and no longer replaced by the
        // layer.
        holding_ = onLayer_ = false;
        CatchUp(frame_.Count());
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);

    stats_.texturesAlive = static_cast<int>(textures_.size());
}

// Only notes the colour. The fill is left to FlushClear, so a frame whose first image hides the
// whole target pays for no clear. The clip of the last frame is lifted and its list of covered
// areas dropped.
void SdlRenderDevice::RunBeginFrame(Color clear) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    pendingClear_ = clear;
    covered_.clear();
}

// Carries out a clear that is still waiting. Whatever reads, blends with or only partly covers the
// target has to call this first. If opaque copies were drawn ahead of the clear, only the pixels
// outside them are filled, since a full clear would wipe them out.
void SdlRenderDevice::FlushClear() {
    if (!pendingClear_) return;
    SDL_Color c = ToSdl(*pendingClear_);
    pendingClear_.reset();
    if (!covered_.empty()) {
        ClearUncovered(c);
        return;
    }
    // Blending is off so that the colour replaces what is there; it is switched back on because
    // other draws expect it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    // RenderClear ignores the clip rect.
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Without a clip this behaves like the clear of a new frame and replaces one that is still
// pending. With a clip the pending clear must come first, as the target outside the clip still
// needs its colour.
void SdlRenderDevice::RunClear(Color color) {
    SDL_Rect clip;
    if (!SDL_RenderIsClipEnabled(renderer_)) {
        // The whole target: what was drawn before is covered anyway.
        pendingClear_ = color;
        covered_.clear();
        return;
    }
    FlushClear();
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    // A filled rect honours the clip.
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_RenderFillRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderDevice::RunTriangles(TextureId texture, const Vertex* vertices, int vertexCount,
                                   const int* indices, int indexCount) {
    // Triangles may leave gaps or blend, so the background has to be in place before them.
    FlushClear();
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        auto it = textures_.find(texture);
        if (it == textures_.end()) return;
        // May create the SDL texture at this point, since a software device makes none when the
        // texture is registered.
        sdlTexture = SdlTexture(it->second);
        if (!sdlTexture) return;
        // Copies leave their colour and blending on the texture; triangles take theirs from the vertices.
        SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
    }
    // Kept between calls so that its memory is reused. SDL wants its own vertex type with 8-bit
    // colours.
    thread_local std::vector<SDL_Vertex> converted;
    converted.resize(size_t(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        converted[size_t(i)] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_, sdlTexture, converted.data(), vertexCount, indices,
                       indices ? indexCount : 0);
}

// Draws one copy by the cheapest path that gives the result: a direct loop into the target surface
// if there is one, else SDL. A flat colour ignores the angle, so a turned flat rectangle must come
// as triangles, as RenderContext::DrawRect sends it.
void SdlRenderDevice::RunImage(const ImageCopy& copy) {
    const SDL_Rect dst{copy.dst.x, copy.dst.y, copy.dst.w, copy.dst.h};
    const Rgba8 c = ToRgba8(copy.color);
    if (!copy.texture) {
        // An opaque fill over the whole unclipped target hides the background completely, so the
        // pending clear is dropped instead of run.
        if (pendingClear_ && c.a == 255 && !clip_ && Covers(dst)) {
            pendingClear_.reset();
            covered_.clear();
        } else
            FlushClear();
        // False means that nothing was written and SDL has to do the fill.
        if (c.a < 255 && BlendFillOntoTarget(dst, c)) return;
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &dst);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    auto it = textures_.find(copy.texture);
    if (it == textures_.end()) return;
    TextureEntry& entry = it->second;
    // The source part in whole texels.
    auto texel = [](float t, int size) {
        // On a texture 64 texels wide, 0.25 to 0.5 selects columns 16 to 31. The ends are put in
        // order first, so a reversed pair selects the same part, and mirroring comes from the
        // flags alone.
        return std::clamp(static_cast<int>(std::lround(t * static_cast<float>(size))), 0, size);
    };
    const int x0 = texel(std::min(copy.u0, copy.u1), entry.width),
              x1 = texel(std::max(copy.u0, copy.u1), entry.width);
    const int y0 = texel(std::min(copy.v0, copy.v1), entry.height),
              y1 = texel(std::max(copy.v0, copy.v1), entry.height);
    // A part that rounds to no texel draws nothing: 0.1 to 0.12 of 16 texels is 2 to 2. The
    // pending clear is left as it was.
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
    int flip = (copy.flipX ? SDL_FLIP_HORIZONTAL : 0) | (copy.flipY ? SDL_FLIP_VERTICAL : 0);
    if (pendingClear_) {
        SDL_Rect v;
        // True when the copy replaces each pixel that it touches, so what lies below cannot show
        // through. A turned copy does not fill its rectangle and is left out.
        const bool overwrites = entry.opaque && c.a == 255 && copy.angle == 0;
        if (overwrites && !clip_ && Covers(dst)) {
            pendingClear_.reset();
            covered_.clear();
        } else if (overwrites && !entry.pixels.Empty() && DirectTarget(dst, v)) {
            // The engine's loop writes every pixel of `v`: the clear is left for the others.
            if (v.w > 0 && v.h > 0) covered_.push_back({v.x, v.y, v.w, v.h});
            // Its cost grows with the square of the copies: a long list clears now, what it leaves.
            if (covered_.size() >= 32) FlushClear();
        } else {
            FlushClear();
        }
    }
    // The direct loop serves unturned copies only. On false nothing has been written, and the copy
    // goes through an SDL texture below.
    if (copy.angle == 0 && StretchOntoTarget(entry, src, dst, c, flip)) return;
    SDL_Texture* texture = SdlTexture(entry);
    if (!texture) return;
    // These settings stay on the texture after the draw, so each copy sets all of them again.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, entry.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (copy.angle == 0 && flip == 0)
        SDL_RenderCopy(renderer_, texture, &src, &dst);
    else
        SDL_RenderCopyEx(renderer_, texture, &src, &dst, copy.angle, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
}

// The clear's colour, as SDL's clear maps it, on every pixel outside the opaque copies drawn before it:
// bands of rows between the copies' top and bottom edges, each filled outside the copies that span it.
void SdlRenderDevice::ClearUncovered(SDL_Color c) {
    SDL_Surface* target = Target();
    std::vector<IntRect> rects;
    // Empties the member list at once, so the next frame or clear starts with no covered areas.
    rects.swap(covered_);
    if (!target) return;
    // The surface is written by hand below, so draws that SDL still has queued must land first.
    SDL_RenderFlush(renderer_);
    const uint32_t value = SDL_MapRGBA(target->format, c.r, c.g, c.b, 255);
    thread_local std::vector<int> edges;
    thread_local std::vector<std::pair<int, int>> spans;
    // For a target 100 wide and 50 high with one copy at {20, 10, 30, 20} the edges are 0, 10, 30
    // and 50. The first and last bands are filled whole, and the middle one from 0 to 20 and from
    // 50 to 100.
    edges.assign({0, target->h});
    for (const IntRect& r : rects) edges.push_back(r.y), edges.push_back(r.y + r.h);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    auto* base = static_cast<uint8_t*>(target->pixels);
    for (size_t k = 0; k + 1 < edges.size(); ++k) {
        const int y0 = std::max(edges[k], 0), y1 = std::min(edges[k + 1], target->h);
        if (y1 <= y0) continue;
        spans.clear();
        // No copy begins or ends inside a band, so each one either spans it completely or misses
        // it.
        for (const IntRect& r : rects)
            if (r.y <= y0 && r.y + r.h >= y1) spans.emplace_back(r.x, r.x + r.w);
        std::sort(spans.begin(), spans.end());
        // An empty span at the right border, so that the loop also fills the gap after the last
        // copy. The copies were cut to the target, so it still sorts last.
        spans.emplace_back(target->w, target->w);
        int x = 0;
        for (const auto& [from, to] : spans) {
            if (from > x)
                for (int y = y0; y < y1; ++y)
                    std::fill_n(reinterpret_cast<uint32_t*>(base + size_t(y) * size_t(target->pitch)) + x,
                                std::min(from, target->w) - x, value);
            // The maximum matters when copies overlap: a short span inside a longer one must not
            // move the fill position back.
            x = std::max(x, to);
            if (x >= target->w) break;
        }
    }
}

bool SdlRenderDevice::Covers(const SDL_Rect& dst) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= w && dst.y + dst.h >= h;
}

// The surface that the software renderer draws on: the device's own one when headless, else the
// window's. It is asked for anew each time, since SDL replaces a window's surface after a resize.
// Null on a renderer that is not a software one.
SDL_Surface* SdlRenderDevice::Target() const {
    if (!software_) return nullptr;
    return surface_ ? surface_ : SDL_GetWindowSurface(window_);
}

// Gives the target for direct writing and, in visible, the part of dst inside the target and the
// clip. Null, with visible left unset, when the surface is missing, needs locking or does not have
// the channel order in which the texels are stored.
SDL_Surface* SdlRenderDevice::DirectTarget(const SDL_Rect& dst, SDL_Rect& visible) {
    SDL_Surface* target = Target();
    if (!target || order_ == Order::None || OrderOf(target->format->format) != order_ || SDL_MUSTLOCK(target))
        return nullptr;
    // Earlier draws may still be queued.
    SDL_RenderFlush(renderer_);
    int cx0 = 0, cy0 = 0, cx1 = target->w, cy1 = target->h;
    if (clip_) {
        cx0 = std::max(cx0, clip_->x), cy0 = std::max(cy0, clip_->y);
        cx1 = std::min(cx1, clip_->x + clip_->w), cy1 = std::min(cy1, clip_->y + clip_->h);
    }
    const int x0 = std::max(dst.x, cx0), x1 = std::min(dst.x + dst.w, cx1);
    const int y0 = std::max(dst.y, cy0), y1 = std::min(dst.y + dst.h, cy1);
    // May have zero size, which callers take as nothing to draw. {-10, 5, 50, 50} on an unclipped
    // 100 x 100 target gives {0, 5, 40, 50}.
    visible = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    return target;
}

// Blends a flat colour over the visible part of dst. Returns false without touching the target
// when it cannot be written directly, and true otherwise, even if nothing was visible.
bool SdlRenderDevice::BlendFillOntoTarget(const SDL_Rect& dst, Rgba8 colour) {
    SDL_Rect v;
    SDL_Surface* target = DirectTarget(dst, v);
    if (!target) return false;
    const Rgba8 c = InTargetOrder(colour);
    // d = c a + d (1 - a) in 8-bit fixed point, as SDL blends.
    const unsigned a = c.a, keep = 255 - a;
    const unsigned r = c.r * a, g = c.g * a, b = c.b * a;
    auto* base = static_cast<uint8_t*>(target->pixels);
#ifdef __SSE2__
    // Alpha too is a sum over 255: a + d.a keep / 255 = (a 255 + d.a keep) / 255.
    const __m128i zero = _mm_setzero_si128(), keepv = _mm_set1_epi16(short(keep));
    // Values above 32767 turn negative as short, but their bits are kept, and the additions and
    // the logical shifts in Div255 treat them as unsigned.
    const __m128i source = _mm_setr_epi16(short(r), short(g), short(b), short(a * 255), short(r), short(g),
                                          short(b), short(a * 255));
#endif
    for (int y = v.y; y < v.y + v.h; ++y) {
        Rgba8* out = reinterpret_cast<Rgba8*>(base + size_t(y) * size_t(target->pitch)) + v.x;
        int i = 0;
#ifdef __SSE2__
        for (; i + 4 <= v.w; i += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
            const __m128i lo =
                Div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keepv), source));
            const __m128i hi =
                Div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keepv), source));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
        }
#endif
        // Does the last one to three pixels of a row, or the whole row without SSE2. Adding 127
        // before dividing by 255 rounds to nearest, as Div255 does, so a pixel's value does not
        // depend on which loop reached it.
        for (; i < v.w; ++i) {
            Rgba8& d = out[i];
            d = {uint8_t((r + d.r * keep + 127) / 255), uint8_t((g + d.g * keep + 127) / 255),
                 uint8_t((b + d.b * keep + 127) / 255), uint8_t(a + (d.a * keep + 127) / 255)};
        }
    }
    return true;
}

// Copies a part of a texture, scaled by nearest texel, tinted, mirrored and blended as needed,
// into the target. Returns false before writing anything if the texels or the target cannot be
// reached directly. A copy with no visible pixel counts as done.
bool SdlRenderDevice::StretchOntoTarget(const TextureEntry& entry, const SDL_Rect& src, const SDL_Rect& dst,
                                        Rgba8 colour, int flips) {
    if (entry.pixels.Empty()) return false;
    SDL_Rect v;
    SDL_Surface* target = DirectTarget(dst, v);
    if (!target) return false;
    const Rgba8 c = InTargetOrder(colour);
    const int x0 = v.x, x1 = v.x + v.w, y0 = v.y, y1 = v.y + v.h;
    // Beyond this point dst has a positive width and height, so the divisions that find the source
    // texel have no zero divisor.
    if (x1 <= x0 || y1 <= y0) return true;
    thread_local std::vector<int> columns;
    columns.resize(size_t(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        // Four texels over eight pixels give columns 0, 0, 1, 1, 2, 2, 3, 3, and mirrored 3, 3, 2,
        // 2, 1, 1, 0, 0. The offset is taken from dst.x and not from the visible edge, so clipping
        // does not shift the image. The 64-bit product avoids overflow.
        int sx = static_cast<int>(int64_t(x - dst.x) * src.w / dst.w);
        if (flips & SDL_FLIP_HORIZONTAL) sx = src.w - 1 - sx;
        columns[size_t(x - x0)] = src.x + sx;
    }
    // Opaque texels at full alpha replace the target, tinted or not. Either a clear texel or a
    // fading colour makes blending necessary.
    const bool blend = !(entry.opaque && c.a == 255);
    const bool tinted = c.r != 255 || c.g != 255 || c.b != 255;
    auto* base = static_cast<uint8_t*>(target->pixels);
    // x * y / 255, exact for 0..255 operands.
    auto mul = [](unsigned x, unsigned y) {
        const unsigned t = x * y + 128;
        return (t + (t >> 8)) >> 8;
    };
    const int n = x1 - x0;
    const int* column = columns.data();
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i tint = _mm_setr_epi16(c.r, c.g, c.b, c.a, c.r, c.g, c.b, c.a);
    const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
#endif
    // An opaque untinted copy is a plain copy of texels: runs of consecutive source columns go in one
    // memcpy (at an output scale near 1 a row is a few runs), runs of one column repeated (a stretched
    // middle) in one fill, and a row that shows the same source row as the one above copies that row.
    const bool plain = !blend && !tinted;
    // An unscaled copy that is not a plain one is what SDL would blit with its own blitters, whose sums
    // differ from those of its scaled copies: those sums are kept (BlendUnscaled, TintUnscaled).
    const bool unscaled = src.w == dst.w && src.h == dst.h && flips == 0 && !plain;
    struct Run {
        int first, length;  // output columns
        bool repeated;      // one source column throughout; else consecutive ones
    };
    thread_local std::vector<Run> runs;
    // The column table is the same for each row, so it is split into runs once. Columns 5, 5, 5,
    // 6, 7, 8 become a repeated run of three and a consecutive run of three.
    if (plain) {
        runs.clear();
        for (int i = 0; i < n;) {
            int j = i + 1;
            const bool repeated = j < n && column[j] == column[i];
            while (j < n && column[j] == (repeated ? column[i] : column[j - 1] + 1)) ++j;
            runs.push_back({i, j - i, repeated});
            i = j;
        }
    }
    // Matches no source row, so the first output row is always built from texels and the row above
    // it is never read.
    int lastRow = -1;
    for (int y = y0; y < y1; ++y) {
        int sy = static_cast<int>(int64_t(y - dst.y) * src.h / dst.h);
        if (flips & SDL_FLIP_VERTICAL) sy = src.h - 1 - sy;
        const Rgba8* row = &entry.pixels.At(0, src.y + sy);
        Rgba8* out = reinterpret_cast<Rgba8*>(base + size_t(y) * size_t(target->pitch)) + x0;
        if (plain) {
            if (sy == lastRow) {
                // Only valid because a plain copy has just written the row above in full from the
                // same source row.
                std::memcpy(out, reinterpret_cast<const uint8_t*>(out) - target->pitch, size_t(n) * 4);
            } else if (runs.size() * 4 <= size_t(n)) {
                // Used when runs average at least four pixels. A mirrored copy at full size has
                // descending columns, which makes every run one pixel long, and is cheaper one
                // pixel at a time.
                for (const Run& run : runs) {
                    if (run.repeated)
                        std::fill_n(out + run.first, run.length, row[column[run.first]]);
                    else
                        std::memcpy(out + run.first, row + column[run.first], size_t(run.length) * 4);
                }
            } else {
                for (int i = 0; i < n; ++i) out[i] = row[column[i]];
            }
            lastRow = sy;
            continue;
        }
        if (unscaled) {
            // With neither scaling nor mirroring the columns are consecutive, so column[0] is the
            // start of one unbroken stretch of n texels. An opaque tinted copy also comes to
            // TintUnscaled, with blend false.
            if (!tinted && c.a == 255)
                BlendUnscaled(row + column[0], out, n);
            else
                TintUnscaled(row + column[0], out, n, c, blend);
            continue;
        }
        int i = 0;
#ifdef __SSE2__
        // Two pixels at a time in 16-bit lanes; out = s a + d (1 - a) with s = (tinted rgb, 255) gives
        // the texel itself at a = 255 and leaves d at a = 0, as the scalar form below does.
        if (blend) {
            auto blendTwo = [&](int at, __m128i t, __m128i t2) {
                // Texel and tint are multiplied in all four lanes, so the alpha lane holds the
                // final alpha, which is then spread over the pixel's lanes as the weight.
                const __m128i tv = Mul255(_mm_unpacklo_epi64(t, t2), tint);
                const __m128i av = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tv, _MM_SHUFFLE(3, 3, 3, 3)),
                                                       _MM_SHUFFLE(3, 3, 3, 3));
                const __m128i sv = _mm_or_si128(_mm_and_si128(tv, colourLanes), alphaLanes);
                const __m128i d =
                    _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(out + at)), zero);
                const __m128i o = _mm_add_epi16(Mul255(sv, av), Mul255(d, _mm_sub_epi16(full, av)));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out + at), _mm_packus_epi16(o, o));
            };
            // Untinted at full alpha, four texels that are all opaque are the output as they stand, and
            // four that are all clear leave it: the sum gives exactly that.
            if (!tinted && c.a == 255) {
                const __m128i ones = _mm_set1_epi8(-1);
                for (; i + 4 <= n; i += 4) {
                    const __m128i t4 =
                        _mm_setr_epi32(int(Bits(row[column[i]])), int(Bits(row[column[i + 1]])),
                                       int(Bits(row[column[i + 2]])), int(Bits(row[column[i + 3]])));
                    const int alphas = 0x8888;  // the alpha bytes of the four
                    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(t4, ones)) & alphas) == alphas) {
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), t4);
                        continue;
                    }
                    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(t4, zero)) & alphas) == alphas) continue;
                    blendTwo(i, _mm_unpacklo_epi8(t4, zero), _mm_unpacklo_epi8(_mm_srli_si128(t4, 4), zero));
                    blendTwo(i + 2, _mm_unpacklo_epi8(_mm_srli_si128(t4, 8), zero),
                             _mm_unpacklo_epi8(_mm_srli_si128(t4, 12), zero));
                }
            }
            // Takes what the four-pixel loop left, or the whole row if the copy is tinted or
            // fading. A single last pixel goes to the scalar loop.
            for (; i + 2 <= n; i += 2)
                blendTwo(i, _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(Bits(row[column[i]]))), zero),
                         _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(Bits(row[column[i + 1]]))), zero));
        }
#endif
        for (; i < n; ++i) {
            Rgba8 t = row[column[i]];
            if (tinted) t = {uint8_t(mul(t.r, c.r)), uint8_t(mul(t.g, c.g)), uint8_t(mul(t.b, c.b)), t.a};
            // Without blending the weight is set to 255 and the texel goes straight to the output
            // with full alpha.
            const unsigned a = blend ? mul(t.a, c.a) : 255;
            if (a == 255) {
                out[i] = {t.r, t.g, t.b, 255};
                continue;
            }
            if (a == 0) continue;
            Rgba8& d = out[i];
            const unsigned keep = 255 - a;
            // The two rounded products cannot add up to more than 255, since for 255 over 255 they
            // are exactly a and keep. Colour 200 at a = 128 over 100 gives 100 + 50 = 150.
            d = {uint8_t(mul(t.r, a) + mul(d.r, keep)), uint8_t(mul(t.g, a) + mul(d.g, keep)),
                 uint8_t(mul(t.b, a) + mul(d.b, keep)), uint8_t(a + mul(d.a, keep))};
        }
    }
    return true;
}

// SDL's blitter for a see-through texture onto a 32-bit target of the same layout (SDL_blit_A.c's MMX
// pixel-alpha blit): each colour s a >> 8 + d (255 - a) >> 8, alpha a + d.a (255 - a) >> 8; a texel at
// alpha 0 leaves the pixel and one at 255 replaces it.
void SdlRenderDevice::BlendUnscaled(const Rgba8* src, Rgba8* out, int n) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi8(-1), full = _mm_set1_epi16(255);
    const __m128i alphaOne = _mm_setr_epi16(0, 0, 0, 1, 0, 0, 0, 1);
    auto blendTwo = [&](__m128i t, Rgba8* at) {
        const __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)), zero);
        const __m128i a =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        __m128i o = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(t, _mm_add_epi16(a, alphaOne)), 8),
                                  _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), 8));
        // The shifts divide by 256 and not by 255, so 255 * 255 >> 8 is 254. These masks put back
        // the exact texel at alpha 255 and the exact target at alpha 0, which the sum alone would
        // darken.
        const __m128i clear = _mm_cmpeq_epi16(a, zero), opaque = _mm_cmpeq_epi16(a, full);
        o = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, o));
        o = _mm_or_si128(_mm_and_si128(opaque, t), _mm_andnot_si128(opaque, o));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(at), _mm_packus_epi16(o, o));
    };
    const int alphas = 0x8888;  // the alpha bytes of four pixels
    for (; i + 4 <= n; i += 4) {
        const __m128i t4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // One compare marks the bytes equal to 255, and the mask looks at the alpha bytes only:
        // four opaque texels are stored as they are.
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(t4, ones)) & alphas) == alphas) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), t4);
            continue;
        }
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(t4, zero)) & alphas) == alphas) continue;
        blendTwo(_mm_unpacklo_epi8(t4, zero), out + i);
        blendTwo(_mm_unpackhi_epi8(t4, zero), out + i + 2);
    }
#endif
    for (; i < n; ++i) {
        const Rgba8 t = src[i];
        const unsigned a = t.a, keep = 255 - a;
        if (a == 0) continue;
        Rgba8& d = out[i];
        if (a == 255) {
            d = t;
            continue;
        }
        // Both products are cut off separately: colour 200 at alpha 128 over 100 gives 100 + 49 =
        // 149, where the scaled path gives 150.
        d = {uint8_t(((t.r * a) >> 8) + ((d.r * keep) >> 8)), uint8_t(((t.g * a) >> 8) + ((d.g * keep) >> 8)),
             uint8_t(((t.b * a) >> 8) + ((d.b * keep) >> 8)), uint8_t(a + ((d.a * keep) >> 8))};
    }
}

// SDL's blitter for a tinted or fading copy (SDL_blit_auto.c), each product divided by 255 rounding down:
// s = texel colour x tint, a = texel alpha x tint alpha, then out = s a + d (255 - a) and out alpha
// a + d.a (255 - a); without blending (opaque texels at full alpha) out = s.
void SdlRenderDevice::TintUnscaled(const Rgba8* src, Rgba8* out, int n, Rgba8 c, bool blend) {
    auto div = [](unsigned x) { return x / 255; };
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), one = _mm_set1_epi16(1);
    const __m128i tint = _mm_setr_epi16(c.r, c.g, c.b, c.a, c.r, c.g, c.b, c.a);
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    // x / 255 rounded down, for x <= 255 * 255.
    auto floor255 = [&](__m128i x) {
        // Adding one first makes exact multiples come out whole: 255 gives 257 >> 8 = 1, while 254
        // gives 255 >> 8 = 0.
        x = _mm_add_epi16(x, one);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    auto two = [&](__m128i t, Rgba8* at) {
        const __m128i tm = floor255(_mm_mullo_epi16(t, tint));
        __m128i o;
        if (blend) {
            const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tm, _MM_SHUFFLE(3, 3, 3, 3)),
                                                  _MM_SHUFFLE(3, 3, 3, 3));
            // s a / 255 in the colour lanes, a itself (a 255 / 255) in the alpha lanes.
            const __m128i s2 =
                floor255(_mm_mullo_epi16(tm, _mm_or_si128(a, _mm_and_si128(alphaLanes, full))));
            const __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)), zero);
            o = _mm_add_epi16(s2, floor255(_mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
        } else {
            // Without blending the tinted colour is kept and the alpha lanes are set to 255.
            o = _mm_or_si128(_mm_andnot_si128(alphaLanes, tm), _mm_and_si128(alphaLanes, full));
        }
        _mm_storel_epi64(reinterpret_cast<__m128i*>(at), _mm_packus_epi16(o, o));
    };
    const int alphas = 0x8888;  // the alpha bytes of four pixels
    for (; i + 4 <= n; i += 4) {
        const __m128i t4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Clear texels leave the pixels as they are.
        if (blend && (_mm_movemask_epi8(_mm_cmpeq_epi8(t4, zero)) & alphas) == alphas) continue;
        two(_mm_unpacklo_epi8(t4, zero), out + i);
        two(_mm_unpackhi_epi8(t4, zero), out + i + 2);
    }
#endif
    for (; i < n; ++i) {
        const Rgba8 t = src[i];
        // Texel 200 under tint 128 gives 100. If the texel is opaque and the tint alpha is 128
        // too, it adds 100 * 128 / 255 = 50 to 100 * 127 / 255 = 49 from a target of 100, and the
        // result is 99.
        unsigned r = div(t.r * c.r), g = div(t.g * c.g), b = div(t.b * c.b);
        Rgba8& d = out[i];
        if (!blend) {
            d = {uint8_t(r), uint8_t(g), uint8_t(b), 255};
            continue;
        }
        const unsigned a = div(t.a * c.a), keep = 255 - a;
        if (a < 255) r = div(r * a), g = div(g * a), b = div(b * a);
        d = {uint8_t(r + div(keep * d.r)), uint8_t(g + div(keep * d.g)), uint8_t(b + div(keep * d.b)),
             uint8_t(a + div(keep * d.a))};
    }
}

// Keeps a copy of the clip beside SDL's own. The direct loops bypass SDL and cut their rectangles
// with clip_, so the two must change together.
void SdlRenderDevice::RunClip(std::optional<IntRect> clip) {
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Draws everything still held back or pending before reading, so the result shows all calls made
// so far. Returns false with out untouched when the output has no size; after a failed read out is
// a blank buffer of the right size.
bool SdlRenderDevice::ReadPixels(PixelBuffer& out) {
    int w = Width(), h = Height();
    if (w <= 0 || h <= 0) return false;
    EndOfCalls();
    FlushClear();
    out = PixelBuffer(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.Data(), w * 4) != 0) {
        Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    // The target has no meaningful alpha: a screenshot is opaque.
    for (int i = 0; i < w * h; ++i) out.Data()[i].a = 255;
    return true;
}

// Compares one call with the call at the same position in the other log, byte by byte. It says
// nothing of the calls before it, so Step has to go through them in order. Numbers that are equal
// but stored differently, such as 0 and -0, count as a difference and only cost a redraw.
bool SdlRenderDevice::CallLog::Same(size_t i, const CallLog& other) const {
    if (i >= other.Count()) return false;
    const size_t a0 = i ? ends[i - 1] : 0, b0 = i ? other.ends[i - 1] : 0;
    const size_t n = ends[i] - a0;
    return other.ends[i] - b0 == n && std::memcmp(bytes.data() + a0, other.bytes.data() + b0, n) == 0;
}

void SdlRenderDevice::BeginFrame(Color clear) {
    stats_.frames += 1;
    stats_.drawCalls = 0;
    stats_.triangles = 0;
    stats_.copies = 0;
    SDL_Surface* target = Target();
    // The conditions are those of DirectTarget. On any other target calls run at once and no layer
    // is used.
    recording_ =
        target && order_ != Order::None && OrderOf(target->format->format) == order_ && !SDL_MUSTLOCK(target);
    // The last frame's log becomes the one to compare with, and the older one is emptied and
    // filled again.
    std::swap(previous_, frame_);
    frame_.Reset();
    drawn_ = 0;
    likePrevious_ = true;
    // With a usable layer nothing is drawn at first: calls are held for as long as they repeat the
    // layer's.
    holding_ = onLayer_ = recording_ && layerCalls_.Count() > 0 && LayerUsable();
    if (!recording_) {
        // An unlogged frame leaves nothing to compare with, so the old log and the layer's calls
        // are dropped and cannot match a later frame.
        previous_.Reset();
        layerCalls_.Reset();
        RunBeginFrame(clear);
        return;
    }
    Record(Op::Begin, &clear, sizeof clear, nullptr, 0, int64_t(target->w) * target->h);
}

void SdlRenderDevice::Clear(Color color) {
    if (!recording_) return RunClear(color);
    // Pixel counts estimate the cost of the calls, from which MaybeKeepLayer decides whether a
    // layer pays.
    const int64_t pixels =
        clip_ ? int64_t(clip_->w) * clip_->h : 0;  // a whole clear waits for the first draw
    Record(Op::Clear, &color, sizeof color, nullptr, 0, pixels);
}

void SdlRenderDevice::DrawTriangles(TextureId texture, const Vertex* vertices, int vertexCount,
                                    const int* indices, int indexCount) {
    if (vertexCount <= 0) return;
    // A call with an unknown texture is neither counted nor logged.
    if (texture && !textures_.count(texture)) return;
    stats_.drawCalls += 1;
    stats_.triangles += (indices ? indexCount : vertexCount) / 3;
    if (!recording_) return RunTriangles(texture, vertices, vertexCount, indices, indexCount);
    // The bounding boxes of the triangles: what SDL scans.
    int64_t pixels = 0;
    const int corners = indices ? indexCount : vertexCount;
    for (int t = 0; t + 3 <= corners; t += 3) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int k = 0; k < 3; ++k) {
            const int at = indices ? indices[t + k] : t + k;
            // Indices outside the vertex array are left out of the estimate. A triangle with no
            // valid corner keeps its inverted start box and adds nothing.
            if (at < 0 || at >= vertexCount) continue;
            const Vector2 p = vertices[at].position;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        if (x1 > x0 && y1 > y0) pixels += int64_t((x1 - x0 + 1) * (y1 - y0 + 1));
    }
    // -1 stands for no index list, which differs from a list of length 0; Run turns it back into a
    // null pointer.
    const int32_t head[3] = {int32_t(texture), vertexCount, indices ? indexCount : -1};
    Record(Op::Triangles, head, sizeof head, vertices, sizeof(Vertex) * size_t(vertexCount), pixels);
    if (indices) {
        // Indices follow the vertices in the same call.
        const auto* b = reinterpret_cast<const uint8_t*>(indices);
        // The call grows after Record has closed it, so its end is moved too. This is why Record
        // leaves Step to this method for triangles: comparing or running the call earlier would
        // miss the indices.
        frame_.bytes.insert(frame_.bytes.end(), b, b + sizeof(int) * size_t(indexCount));
        frame_.ends.back() = frame_.bytes.size();
    }
    Step();
}

void SdlRenderDevice::DrawImage(const ImageCopy& copy) {
    // Copies without area and fully transparent ones are dropped before they are counted or
    // logged, so they cannot make two frames differ.
    if (copy.dst.w <= 0 || copy.dst.h <= 0) return;
    if (ToRgba8(copy.color).a == 0) return;
    stats_.drawCalls += 1;
    stats_.copies += 1;
    if (!recording_) return RunImage(copy);
    // Field by field: the struct has padding.
    uint8_t bytes[64];
    size_t n = 0;
    auto put = [&](const auto& field) {
        std::memcpy(bytes + n, &field, sizeof field);
        n += sizeof field;
    };
    // Run reads the fields back in this same order. A new field must be added in both places and
    // still fit the 64-byte buffer.
    put(copy.texture), put(copy.color), put(copy.u0), put(copy.v0), put(copy.u1), put(copy.v1);
    put(copy.dst), put(copy.angle), put(copy.flipX), put(copy.flipY);
    // Only the part on the target counts, without regard to the clip or a turn.
    const int64_t w = std::min(copy.dst.x + copy.dst.w, Width()) - std::max(copy.dst.x, 0);
    const int64_t h = std::min(copy.dst.y + copy.dst.h, Height()) - std::max(copy.dst.y, 0);
    Record(Op::Image, bytes, n, nullptr, 0, w > 0 && h > 0 ? w * h : 0);
}

void SdlRenderDevice::SetClip(std::optional<IntRect> clip) {
    if (!recording_) return RunClip(clip);
    // The bytes stay zero when there is no clip, so two lifted clips compare equal and Run can
    // read the same length in both cases.
    uint8_t bytes[1 + sizeof(IntRect)] = {uint8_t(clip ? 1 : 0)};
    if (clip) std::memcpy(bytes + 1, &*clip, sizeof(IntRect));
    Record(Op::Clip, bytes, sizeof bytes);
}

// Appends one call as an op byte followed by up to two blocks of data. ends holds the offset after
// each call, and pixels a running total: costs of 100 and 50 are stored as 100 and 150, so the
// cost of any opening stretch is a single lookup.
void SdlRenderDevice::Record(Op op, const void* a, size_t na, const void* b, size_t nb, int64_t pixels) {
    frame_.bytes.push_back(uint8_t(op));
    const auto* pa = static_cast<const uint8_t*>(a);
    frame_.bytes.insert(frame_.bytes.end(), pa, pa + na);
    if (b) {
        const auto* pb = static_cast<const uint8_t*>(b);
        frame_.bytes.insert(frame_.bytes.end(), pb, pb + nb);
    }
    frame_.ends.push_back(frame_.bytes.size());
    frame_.pixels.push_back((frame_.pixels.empty() ? 0 : frame_.pixels.back()) + pixels);
    if (op != Op::Triangles) Step();
}

// Decides what happens to the call just logged: hold it, restore the layer, or draw. Say the last
// frame and this one share their first 40 calls. At the 41st the target shows exactly those 40 and
// may be saved; the next frame holds its calls and, once 40 have matched, copies the saved pixels
// instead of drawing.
void SdlRenderDevice::Step() {
    const size_t i = frame_.Count() - 1;
    if (holding_) {
        if (frame_.Same(i, layerCalls_)) {
            // The comparison with the last frame goes on during holding, so a difference found
            // here means that no longer layer is taken from this frame.
            if (likePrevious_ && !frame_.Same(i, previous_)) likePrevious_ = false;
            if (i + 1 == layerCalls_.Count()) RestoreLayer();
            return;
        }
        holding_ = onLayer_ = false;
        // The calls before this one were held and not drawn. They must reach the target before
        // this one is run below.
        CatchUp(i);
    }
    if (likePrevious_ && !frame_.Same(i, previous_)) {
        likePrevious_ = false;
        // Has to come before Run, while the target still holds only the calls common to both
        // frames.
        MaybeKeepLayer(i);
    }
    Run(i);
    drawn_ = i + 1;
}

// Decodes one logged call and runs it. Fields are copied out with memcpy because the byte log
// gives no alignment, and in the order in which the recording methods wrote them.
void SdlRenderDevice::Run(size_t call) {
    const uint8_t* p = frame_.bytes.data() + (call ? frame_.ends[call - 1] : 0);
    const Op op = Op(*p++);
    auto get = [&p](auto& field) {
        std::memcpy(&field, p, sizeof field);
        p += sizeof field;
    };
    switch (op) {
        case Op::Begin:
        case Op::Clear: {
            Color c;
            get(c);
            return op == Op::Begin ? RunBeginFrame(c) : RunClear(c);
        }
        case Op::Clip: {
            uint8_t has = 0;
            IntRect r;
            get(has), get(r);
            return RunClip(has ? std::optional<IntRect>(r) : std::nullopt);
        }
        case Op::Image: {
            ImageCopy c;
            get(c.texture), get(c.color), get(c.u0), get(c.v0), get(c.u1), get(c.v1);
            get(c.dst), get(c.angle), get(c.flipX), get(c.flipY);
            return RunImage(c);
        }
        case Op::Triangles: {
            int32_t head[3];
            get(head);
            thread_local std::vector<Vertex> vertices;
            thread_local std::vector<int> indices;
            vertices.resize(size_t(head[1]));
            // Vertices, and below them the indices, are copied into typed vectors that keep their
            // memory between calls.
            std::memcpy(vertices.data(), p, sizeof(Vertex) * vertices.size());
            p += sizeof(Vertex) * vertices.size();
            if (head[2] >= 0) {
                indices.resize(size_t(head[2]));
                std::memcpy(indices.data(), p, sizeof(int) * indices.size());
            }
            return RunTriangles(TextureId(head[0]), vertices.data(), head[1],
                                head[2] >= 0 ? indices.data() : nullptr, std::max(head[2], 0));
        }
    }
}

// Runs logged calls in order up to the given count. drawn_ is the number of calls whose effect is
// already on the target, so none is run twice.
void SdlRenderDevice::CatchUp(size_t calls) {
    for (; drawn_ < calls; ++drawn_) Run(drawn_);
}

// Settles the log when the pixels are needed. A frame that ended before the layer's last call has
// shown nothing yet and is drawn now. A frame that matched the last one throughout may be saved
// whole, so that a still picture costs one copy from then on.
void SdlRenderDevice::EndOfCalls() {
    if (!recording_) return;
    if (holding_) {
        holding_ = onLayer_ = false;
        CatchUp(frame_.Count());
    }
    if (likePrevious_) {
        likePrevious_ = false;
        MaybeKeepLayer(frame_.Count());
    }
}

// The saved bytes fit only the surface they were taken from. After a resize the pointer, size or
// pitch differs and the layer is passed over.
bool SdlRenderDevice::LayerUsable() const {
    const SDL_Surface* target = Target();
    return target && target == layerTarget_ && target->w == layerW_ && target->h == layerH_ &&
           target->pitch == layerPitch_ && layerPixels_.size() == size_t(layerPitch_) * size_t(layerH_);
}

// Saves the target as the layer for the first calls of this frame. It works only if exactly those
// calls have been drawn, since one more or one less would tie the pixels to the wrong log.
void SdlRenderDevice::MaybeKeepLayer(size_t calls) {
    SDL_Surface* target = Target();
    if (!target || calls == 0 || drawn_ != calls) return;
    // Worth a copy in and out: more than a clear and one screen of copies.
    if (frame_.pixels[calls - 1] < 2 * int64_t(target->w) * target->h) return;
    // A frame that came from the layer replaces it only with a longer one. A frame that left the
    // layer may replace it with a shorter one.
    if (onLayer_ && calls <= layerCalls_.Count()) return;
    // The saved pixels have to include the background and whatever SDL still has queued.
    FlushClear();
    SDL_RenderFlush(renderer_);
    layerW_ = target->w, layerH_ = target->h, layerPitch_ = target->pitch, layerTarget_ = target;
    const size_t size = size_t(target->pitch) * size_t(target->h);
    layerPixels_.resize(size);
    std::memcpy(layerPixels_.data(), target->pixels, size);
    // The clip in force after these calls is part of their effect, so it is saved with the pixels.
    layerClip_ = clip_;
    const size_t end = frame_.ends[calls - 1];
    layerCalls_.bytes.assign(frame_.bytes.begin(), frame_.bytes.begin() + std::ptrdiff_t(end));
    layerCalls_.ends.assign(frame_.ends.begin(), frame_.ends.begin() + std::ptrdiff_t(calls));
    layerCalls_.pixels.assign(frame_.pixels.begin(), frame_.pixels.begin() + std::ptrdiff_t(calls));
    onLayer_ = true;
}

// Puts the saved pixels in place of the held calls once all of the layer's calls have matched. If
// the surface has changed since the frame began, the calls are drawn instead.
void SdlRenderDevice::RestoreLayer() {
    holding_ = false;
    if (!LayerUsable()) {
        onLayer_ = false;
        CatchUp(frame_.Count());
        return;
    }
    SDL_Surface* target = Target();
    SDL_RenderFlush(renderer_);
    std::memcpy(target->pixels, layerPixels_.data(), layerPixels_.size());
    // The saved image already contains its clear. One still pending would later paint over it.
    pendingClear_.reset();
    covered_.clear();
    // The held clip calls were not run, so the clip they would have left is set here for the calls
    // that follow.
    RunClip(layerClip_);
    drawn_ = frame_.Count();
    framesFromLayer_ += 1;
}

// Finishes the frame: held calls first, then a clear that no draw has triggered, so that a frame
// with nothing but a clear still shows its colour. A headless device has no window to present to.
void SdlRenderDevice::Present() {
    EndOfCalls();
    FlushClear();
    if (window_) SDL_RenderPresent(renderer_);
}

}  // namespace engine
