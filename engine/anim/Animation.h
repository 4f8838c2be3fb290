#pragma once
// A named animation: keyframed bone and slot values and named events on one time line of `duration`
// seconds. Bone values are relative to the setup pose (rotation and translation add to it, scale
// multiplies it). Between two keys the value follows the first key's curve; before the first key it holds
// the first value, after the last key the last value.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class CurveType { Linear, Stepped, Smooth };

struct FloatKey {
    float time = 0;
    float value = 0;
    CurveType curve = CurveType::Linear;
};

struct Vector2Key {
    float time = 0;
    Vector2 value;
    CurveType curve = CurveType::Linear;
};

struct SlotColorKey {
    float time = 0;
    Color color = Color::White();
    CurveType curve = CurveType::Linear;
};

// An empty name hides the slot.
struct AttachmentKey {
    float time = 0;
    std::string name;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<Vector2Key> translate;
    std::vector<Vector2Key> scale;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<SlotColorKey> color;
};

struct EventKey {
    float time = 0;
    std::string name;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;  // sorted by time

    bool HasEvent(const std::string& eventName) const;

    // Sampling at `time` (keys sorted by time, none empty).
    static float Sample(const std::vector<FloatKey>& keys, float time);
    static Vector2 Sample(const std::vector<Vector2Key>& keys, float time);
    static Color Sample(const std::vector<SlotColorKey>& keys, float time);
    static const std::string& Sample(const std::vector<AttachmentKey>& keys, float time);
};

}  // namespace engine
