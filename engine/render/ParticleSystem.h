#pragma once
// A small particle emitter: bursts and a steady rate, random lifetime, speed and size within ranges, a
// spread cone around the object's up direction, gravity, and colour and size over each particle's life.
// Particles live in world space (they stay where they were emitted when the emitter moves) unless
// simulateInWorldSpace is false. Steps on the scaled clock, or the real one with useUnscaledTime. Every
// random draw goes through Random::Global().
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};

struct ColorKey {
    float time = 0;  // 0..1 of a particle's life
    Color color = Color::White();
};

class ParticleSystem : public Renderer {
public:
    // Design-time settings.
    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    bool simulateInWorldSpace = true;
    bool useUnscaledTime = false;
    int maxParticles = 500;
    Vector2 startLifetime{1, 1};  // min, max seconds
    Vector2 startSpeed{2, 4};     // min, max units per second
    Vector2 startSize{0.2f, 0.3f};
    Color startColor = Color::White();
    float gravityModifier = 0;  // times 9.81 units/s^2 downwards
    float spreadAngle = 30;     // degrees either side of the object's up direction
    float shapeRadius = 0;      // particles start within this radius of the object
    float rateOverTime = 0;     // particles per second while playing
    std::vector<ParticleBurst> bursts;
    std::vector<ColorKey> colorOverLifetime;  // multiplies startColor; empty: constant
    Vector2 sizeOverLifetime{1, 1};           // size multiplier at birth and at death
    const Sprite* sprite = nullptr;           // null: a soft round dot

    void Play();
    // Stops emitting; live particles finish unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Advances by dt seconds (Update does this with the frame's delta).
    void Simulate(float dt);

    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
    };
    const std::vector<Particle>& Particles() const { return particles_; }

    void Draw(RenderContext& context, const Affine2D& worldToDevice) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Color ColorAt(float t) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0;        // seconds into the current cycle
    float emitCarry_ = 0;   // fractional particles owed by the rate
    size_t nextBurst_ = 0;  // first burst of this cycle not yet fired
};

}  // namespace engine
