#pragma once
// The shared, read-only description of a skeleton, loaded from JSON by address (Assets::LoadAssetNow or
// LoadAssetAsync of SkeletonData). Coordinates are drawing pixels, y up, rotations in degrees
// counter-clockwise. The form:
//   { "name": "fisher", "pixelsPerUnit": 100, "defaultMix": 0.1,
//     "bones":  [ { "name": "root" }, { "name": "body", "parent": "root", "x": 0, "y": 40,
//                 "rotation": 0, "scaleX": 1, "scaleY": 1 } ],               parents come first
//     "slots":  [ { "name": "body", "bone": "body", "attachment": "body", "color": "#FFFFFF" } ],
//                                                                           draw order, bottom first
//     "skins":  { "default": { SLOT: { ATTACHMENT: { "sprite": "chars/body", "x", "y", "rotation",
//                                                    "scaleX", "scaleY" } } }, "face/smile": { ... } },
//     "events": [ "attack" ],
//     "mixes":  [ { "from": "Idle", "to": "Move", "duration": 0.2 } ],
//     "animations": { NAME: {
//        "bones":  { BONE: { "rotate": [ { "time", "value", "curve" } ],
//                            "translate" | "scale": [ { "time", "x", "y", "curve" } ] } },
//        "slots":  { SLOT: { "attachment": [ { "time", "name" (null hides) } ],
//                            "color": [ { "time", "color", "curve" } ] } },
//        "events": [ { "time", "name" } ] } } }
// A curve is "linear" (the default), "stepped" or "smooth". An animation lasts until its last key.
// Attachments a skin lacks are looked up in the skin named "default". Malformed data throws
// std::runtime_error with the reason (Assets logs it with the address).
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/Skin.h"
#include "engine/core/Math.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;
    Vector2 position;
    float rotation = 0;
    Vector2 scale{1, 1};
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; empty: nothing
    Color color = Color::White();
};

class SkeletonData {
public:
    std::string name;
    float pixelsPerUnit = 100;
    float defaultMix = 0;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    std::vector<std::string> events;
    std::vector<Animation> animations;
    std::map<std::pair<std::string, std::string>, float> mixes;  // (from, to) -> seconds

    static SkeletonData FromJson(const nlohmann::json& json);

    // -1 or null when absent.
    int FindBone(const std::string& boneName) const;
    int FindSlot(const std::string& slotName) const;
    const Skin* FindSkin(const std::string& skinName) const;
    const Skin* DefaultSkin() const { return FindSkin("default"); }
    const Animation* FindAnimation(const std::string& animationName) const;
    bool HasEvent(const std::string& eventName) const;
    // The mix set for the pair, else defaultMix.
    float MixDuration(const std::string& from, const std::string& to) const;
};

}  // namespace engine
