/*
 * Loads sprites by name into a process-wide map and makes their pixels on demand. Get reads a
 * description once and hands its text to FromJsonText, which fills the object already registered
 * under that name. Pixels() then compares the scale it last used with the shared raster scale and
 * rasterises again when they differ. Replacing or reloading a sprite refills the same object and
 * keeps its version counting upwards, so a holder of the pointer can tell that the picture
 * changed.
 */
#include "engine/render/Sprites.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct State {
    // Held by unique_ptr so that a sprite's address survives rehashing of the map; callers keep
    // these pointers.
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
    std::optional<std::filesystem::path> artRoot;
    float rasterScale = 1;
};
State& S() {
    static State state;
    return state;
}

PixelBuffer PlaceholderPixels(int w, int h) {
    PixelBuffer p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool edge = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            // Dark within two rows of either diagonal, tested without dividing: in a 64x64 picture
            // (10, 11) gives |640 - 704| = 64, under 128.
            bool cross = std::abs(x * h - y * w) < w * 2 || std::abs((w - 1 - x) * h - y * w) < w * 2;
            p.At(x, y) = (edge || cross) ? Rgba8{60, 0, 60, 255} : Rgba8{255, 0, 255, 255};
        }
    return p;
}
}  // namespace

const PixelBuffer& Sprite::Pixels() const {
    float scale = fixed_ ? 1.0f : Sprites::RasterScale();
    if (pixelsScale_ == scale && !pixels_.Empty()) return pixels_;
    // Pixels freed and made again at an unchanged scale are the same picture, so the version stays
    // and a texture built from them remains valid.
    const bool again = released_ && pixelsScale_ == scale;
    if (fixed_) {
        pixels_ = *fixed_;
    } else if (art_) {
        pixels_ = art_->Rasterize(scale);
    } else {
        int w = std::max(1, int(size_.x * scale)), h = std::max(1, int(size_.y * scale));
        pixels_ = PlaceholderPixels(w, h);
    }
    pixelsScale_ = scale;
    if (!again) ++version_;
    released_ = false;
    return pixels_;
}

bool Sprite::PixelsCurrent() const {
    // Released pixels still count as current: after ReleasePixels the buffer is empty, but the
    // scale it was made at is remembered.
    return pixelsScale_ == (fixed_ ? 1.0f : Sprites::RasterScale()) && (released_ || !pixels_.Empty());
}

void Sprite::ReleasePixels() const {
    if (pixels_.Empty()) return;
    pixels_ = PixelBuffer();
    released_ = true;
}

const Sprite* Sprites::Get(const std::string& name) {
    State& s = S();
    auto it = s.sprites.find(name);
    if (it != s.sprites.end()) return it->second.get();
    auto sprite = std::make_unique<Sprite>();
    Sprite* raw = sprite.get();
    // Registered before the file is read, so a missing file is tried and logged once, and
    // FromJsonText below refills this same object instead of making another.
    s.sprites.emplace(name, std::move(sprite));
    std::filesystem::path path = ArtRoot() / (name.ends_with(".json") ? name : name + ".json");
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in) {
        std::stringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    }
    // An empty file passes this test, because reading through rdbuf leaves the stream's own flags
    // alone; the parse then rejects it.
    if (!in) {
        Log::Error("Sprite '" + name + "': cannot read " + path.string() + "; showing a placeholder");
        raw->name_ = name;
        raw->placeholder_ = true;
        return raw;
    }
    return FromJsonText(name, text);
}

bool Sprites::Exists(const std::string& name) {
    return !Get(name)->IsPlaceholder();
}

const Sprite* Sprites::FromPixels(const std::string& name, const PixelBuffer& pixels, Vector2 pivot,
                                  float pixelsPerUnit) {
    State& s = S();
    auto& slot = s.sprites[name];
    if (!slot) slot = std::make_unique<Sprite>();
    Sprite& sprite = *slot;
    // The version outlives the reset. The reset also sets pixelsScale_ to 0, so the next Pixels()
    // makes a new picture and moves the version on, say from 3 to 4.
    uint64_t version = sprite.version_;
    sprite = Sprite();
    sprite.version_ = version;
    sprite.name_ = name;
    sprite.pivot_ = pivot;
    sprite.pixelsPerUnit_ = pixelsPerUnit;
    if (pixels.Empty()) {
        sprite.size_ = {64, 64};
    } else {
        sprite.size_ = {float(pixels.Width()), float(pixels.Height())};
        sprite.fixed_ = pixels;
    }
    return &sprite;
}

const Sprite* Sprites::FromJsonText(const std::string& name, const std::string& jsonText) {
    State& s = S();
    auto& slot = s.sprites[name];
    if (!slot) slot = std::make_unique<Sprite>();
    Sprite& sprite = *slot;
    uint64_t version = sprite.version_;
    sprite = Sprite();
    sprite.version_ = version;
    sprite.name_ = name;
    try {
        nlohmann::json json = nlohmann::json::parse(jsonText);
        VectorArt art = VectorArt::FromJson(json);
        sprite.size_ = art.size;
        sprite.pivot_ = art.pivot;
        sprite.pixelsPerUnit_ = art.pixelsPerUnit;
        for (int i = 0; i < 4; ++i) sprite.border_[i] = art.border[i];
        // Moved last, after the fields above were read from it. When parsing throws, art_ stays
        // empty and Pixels() draws the placeholder.
        sprite.art_ = std::move(art);
    } catch (const std::exception& e) {
        Log::Error("Sprite '" + name + "': " + e.what() + "; showing a placeholder");
        sprite.placeholder_ = true;
        sprite.size_ = {64, 64};
    }
    return &sprite;
}

void Sprites::SetRasterScale(float scale) {
    // Zero, negative and NaN scales are ignored. Sprites are not touched here; each one notices
    // the change at its next Pixels().
    if (scale > 0) S().rasterScale = scale;
}
float Sprites::RasterScale() {
    return S().rasterScale;
}

void Sprites::SetArtRoot(std::filesystem::path root) {
    S().artRoot = std::move(root);
}

std::filesystem::path Sprites::ArtRoot() {
    const State& s = S();
    return s.artRoot ? *s.artRoot : Assets::ContentRoot() / "art";
}

void Sprites::ReloadAll() {
    State& s = S();
    // Names are collected first because the second loop erases and inserts entries, which would
    // upset an iteration over the map. Sprites made from pixels have no description to read and
    // are left out.
    std::vector<std::string> names;
    for (auto& [name, sprite] : s.sprites)
        if (!sprite->fixed_) names.push_back(name);
    for (const auto& name : names) {
        // With the entry gone, Get misses and reads the file again, while the old object stays
        // alive here at its old address.
        auto owned = std::move(s.sprites[name]);
        s.sprites.erase(name);
        const Sprite* fresh = Get(name);
        // Move the fresh contents into the old object so outstanding pointers see them.
        uint64_t version = owned->version_ + 1;
        *owned = *fresh;
        owned->version_ = version;
        // No raster scale is 0, so the next Pixels() is sure to rebuild.
        owned->pixelsScale_ = 0;
        // Puts the old object back and destroys the temporary one that fresh points to.
        s.sprites[name] = std::move(owned);
    }
}

size_t Sprites::Count() {
    return S().sprites.size();
}

}  // namespace engine
