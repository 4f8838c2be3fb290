/*
 * Reads keyframed values at a given time. Each Sample overload asks Locate for the key in force,
 * and those that blend also use the shaped fraction towards the next key. Keys must be sorted and
 * non-empty, because the search is binary and the returned index is used unchecked.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

namespace engine {

namespace {

float Shape(CurveType curve, float t) {
    switch (curve) {
        case CurveType::Stepped:
            return 0;
        case CurveType::Smooth:
            return t * t * (3 - 2 * t);
        case CurveType::Linear:
            break;
    }
    return t;
}

// The index of the last key at or before `time` (0 before the first), and the fraction towards the next.
template <typename Key>
size_t Locate(const std::vector<Key>& keys, float time, float& fraction) {
    fraction = 0;
    // Looking for the first later key means that, of several keys at the same time, the last one
    // wins.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& key) { return t < key.time; });
    if (after == keys.begin()) return 0;
    size_t i = static_cast<size_t>(after - keys.begin()) - 1;
    if (i + 1 >= keys.size()) return i;
    float span = keys[i + 1].time - keys[i].time;
    // Attachment keys have no curve, so their fraction stays 0 and names switch at the key's time.
    if constexpr (requires { keys[i].curve; }) {
        if (span > 0) fraction = Shape(keys[i].curve, Clamp01((time - keys[i].time) / span));
    }
    return i;
}

}  // namespace

bool Animation::HasEvent(const std::string& eventName) const {
    return std::any_of(events.begin(), events.end(), [&](const EventKey& e) { return e.name == eventName; });
}

float Animation::Sample(const std::vector<FloatKey>& keys, float time) {
    float f = 0;
    size_t i = Locate(keys, time, f);
    // The fraction is above 0 only when a next key exists, which keeps keys[i + 1] in range.
    return f > 0 ? Lerp(keys[i].value, keys[i + 1].value, f) : keys[i].value;
}

Vector2 Animation::Sample(const std::vector<Vector2Key>& keys, float time) {
    float f = 0;
    size_t i = Locate(keys, time, f);
    return f > 0 ? Vector2::Lerp(keys[i].value, keys[i + 1].value, f) : keys[i].value;
}

Color Animation::Sample(const std::vector<SlotColorKey>& keys, float time) {
    float f = 0;
    size_t i = Locate(keys, time, f);
    return f > 0 ? Color::Lerp(keys[i].color, keys[i + 1].color, f) : keys[i].color;
}

// The reference points into keys, so it lasts no longer than they do.
const std::string& Animation::Sample(const std::vector<AttachmentKey>& keys, float time) {
    float f = 0;
    return keys[Locate(keys, time, f)].name;
}

}  // namespace engine
