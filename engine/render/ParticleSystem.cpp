/*
 * Simulates particles on the CPU and draws them all as one mesh of quads. Play starts a cycle, and
 * Update passes the frame's time to Simulate, which ages and moves the live particles before it
 * emits new ones through Emit. The cycle state, made up of time_, nextBurst_ and emitCarry_, is
 * shared by Play and Simulate. Stopping ends emission only, so Simulate must keep running for the
 * remaining particles to finish.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Sprites.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;

// Built on the first call and shared by all systems without a sprite of their own.
const Sprite* DefaultDot() {
    static const Sprite* dot = [] {
        constexpr int n = 32;
        PixelBuffer p(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                // Opaque out to two thirds of the radius, then fading to nothing at the rim: d =
                // 5/6 gives an alpha of 0.5.
                float a = Clamp01((1.0f - d) * 3.0f);
                p.At(x, y) = {255, 255, 255, static_cast<uint8_t>(a * 255)};
            }
        return Sprites::FromPixels("builtin/particle_dot", p, {0.5f, 0.5f}, 32);
    }();
    return dot;
}
}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    emitCarry_ = 0;
    nextBurst_ = 0;
    // nextBurst_ walks the list once per cycle and stops at the first burst not yet due, so the
    // times must ascend. They are sorted only here.
    std::stable_sort(bursts.begin(), bursts.end(),
                     [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    // Bursts at time 0 fire at once, so a one-shot effect shows on the frame it is played.
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= 0) Emit(bursts[nextBurst_++].count);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    Random& random = Random::Global();
    const Transform* t = GetTransform();
    // In local space particles start around zero, and Draw applies the object's transform instead.
    Vector3 origin = simulateInWorldSpace ? t->Position() : Vector3{};
    // Angles are measured from the x axis, so 90 degrees makes an unrotated object emit upwards.
    float baseAngle = (simulateInWorldSpace ? t->EulerZ() : 0) + 90;
    // Particles beyond maxParticles are dropped, not queued for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        float angle = (baseAngle + random.Range(-spreadAngle, spreadAngle)) * std::numbers::pi_v<float> / 180;
        Vector2 dir{std::cos(angle), std::sin(angle)};
        float speed = random.Range(startSpeed.x, startSpeed.y);
        p.position = {origin.x, origin.y};
        if (shapeRadius > 0) {
            // The square root evens out the density, as outer rings have more area: a draw of 0.25
            // lands at half the radius.
            float r = shapeRadius * std::sqrt(random.Value());
            p.position += dir * r;
        }
        p.velocity = dir * speed;
        // The floor keeps the lifetime above zero, as Draw divides by it.
        p.lifetime = std::max(0.01f, random.Range(startLifetime.x, startLifetime.y));
        p.size = random.Range(startSize.x, startSize.y);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= kGravity * gravityModifier * dt;
        p.position += p.velocity * dt;
    }
    // Dead particles go before emission, so their places under maxParticles are free in this same
    // step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;

    float remaining = dt;
    while (remaining > 0 && playing_) {
        // Splits the time at the end of a cycle: with duration 1, time_ 0.9 and dt 0.3, it steps
        // 0.1, wraps, then steps 0.2. The inner max avoids a negative step if duration was
        // shortened while playing.
        float step = std::min(remaining, std::max(duration - time_, 0.0f));
        float end = time_ + step;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= end) Emit(bursts[nextBurst_++].count);
        emitCarry_ += rateOverTime * step;
        // Only whole particles are emitted and the fraction is kept: a rate of 90 at 60 steps a
        // second owes 1.5 each, so it emits 1, then 2.
        int whole = static_cast<int>(emitCarry_);
        if (whole > 0) {
            Emit(whole);
            emitCarry_ -= whole;
        }
        time_ = end;
        remaining -= step;
        if (time_ >= duration) {
            if (!looping) {
                playing_ = false;
                break;
            }
            time_ = 0;
            nextBurst_ = 0;
            // A cycle without length uses up no time, so looping on would never end.
            if (duration <= 0) break;
        }
    }
}

// Before the first key its colour holds, and after the last key that one's does. Between keys the
// colours are blended, so keys at 0 and 0.5 are mixed half and half at t = 0.25. The keys must be
// in ascending time order, as they are not sorted here.
Color ParticleSystem::ColorAt(float t) const {
    if (colorOverLifetime.empty()) return startColor;
    Color k = colorOverLifetime.front().color;
    if (t >= colorOverLifetime.back().time) {
        k = colorOverLifetime.back().color;
    } else {
        for (size_t i = 1; i < colorOverLifetime.size(); ++i) {
            const ColorKey& a = colorOverLifetime[i - 1];
            const ColorKey& b = colorOverLifetime[i];
            if (t <= b.time) {
                float span = b.time - a.time;
                k = t <= a.time ? a.color : Color::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1);
                break;
            }
        }
    }
    return {startColor.r * k.r, startColor.g * k.g, startColor.b * k.b, startColor.a * k.a};
}

void ParticleSystem::Draw(RenderContext& context, const Affine2D& worldToDevice) {
    if (particles_.empty()) return;
    const Sprite* s = sprite ? sprite : DefaultDot();
    TextureId texture = context.SpriteTexture(s, material.GrayscaleAmount());
    Affine2D toDevice =
        simulateInWorldSpace ? worldToDevice : worldToDevice * Affine2D::WorldOf(GetTransform());
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(particles_.size() * 4);
    indices.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        // Stays below 1 after a Simulate step, since particles that reached their lifetime were
        // erased there.
        float t = p.age / p.lifetime;
        float half = p.size * Lerp(sizeOverLifetime.x, sizeOverLifetime.y, t) * 0.5f;
        Color c = ColorAt(t);
        int base = static_cast<int>(vertices.size());
        // Corners run from bottom left through bottom right and top right to top left. World y
        // points up while v grows down the image, so the bottom corners take v = 1.
        vertices.push_back({toDevice.Apply({p.position.x - half, p.position.y - half}), c, {0, 1}});
        vertices.push_back({toDevice.Apply({p.position.x + half, p.position.y - half}), c, {1, 1}});
        vertices.push_back({toDevice.Apply({p.position.x + half, p.position.y + half}), c, {1, 0}});
        vertices.push_back({toDevice.Apply({p.position.x - half, p.position.y + half}), c, {0, 0}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    context.DrawMesh(texture, vertices, indices);
}

}  // namespace engine
