/*
 * Turns a parsed JSON tree into a SkeletonData and answers lookups by name on it. FromJson reads
 * bones, slots, skins, events, mixes and then animations, because slots refer to bones, skins
 * refer to slots, and timelines refer to bones, slots and declared events. References to bones and
 * slots are stored as list indices, with the name checked at that moment. The readers in the
 * unnamed namespace report bad values through Fail, whose exception ends the load, so no partly
 * filled skeleton is returned.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/render/Palette.h"

namespace engine {

namespace {

using json = nlohmann::json;

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

// The fallback covers a missing key only. A key that is present with another type, null included,
// throws: with fallback 1, {} gives 1 while {"scaleX": "2"} fails.
float Number(const json& j, const char* key, float fallback) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) Fail(std::string("'") + key + "' is not a number");
    return j[key].get<float>();
}

std::string Text(const json& j, const char* key, const std::string& where) {
    if (!j.contains(key) || !j[key].is_string()) Fail(where + ": '" + key + "' is missing or not a text");
    return j[key].get<std::string>();
}

Color ColorOf(const json& j, const std::string& where) {
    if (!j.is_string()) Fail(where + ": a colour is not a text");
    auto c = Palette::Parse(j.get<std::string>());
    if (!c) Fail(where + ": bad colour '" + j.get<std::string>() + "'");
    return *c;
}

// A missing curve is linear, but one that is misspelt or not a text throws instead of quietly
// becoming linear.
CurveType CurveOf(const json& key, const std::string& where) {
    if (!key.contains("curve")) return CurveType::Linear;
    const std::string curve = key["curve"].is_string() ? key["curve"].get<std::string>() : "";
    if (curve == "linear") return CurveType::Linear;
    if (curve == "stepped") return CurveType::Stepped;
    if (curve == "smooth") return CurveType::Smooth;
    Fail(where + ": unknown curve '" + curve + "'");
}

// Returns a reference to the list inside j, or to one static empty list when the key is absent, so
// callers can loop without testing for it.
const json& ArrayAt(const json& j, const char* key, const std::string& where) {
    static const json empty = json::array();
    if (!j.contains(key)) return empty;
    if (!j[key].is_array()) Fail(where + ": '" + key + "' is not a list");
    return j[key];
}

// The static fallback matters here: items() refers to the object it walks, so that object must
// outlive the caller's whole loop.
const json& ObjectAt(const json& j, const char* key, const std::string& where) {
    static const json empty = json::object();
    if (!j.contains(key)) return empty;
    if (!j[key].is_object()) Fail(where + ": '" + key + "' is not an object");
    return j[key];
}

// Reads the keys of one timeline, checks their times and widens the animation's duration.
template <typename Key, typename Read>
std::vector<Key> Keys(const json& list, const std::string& where, float& duration, Read read) {
    std::vector<Key> keys;
    for (const json& k : list) {
        if (!k.is_object()) Fail(where + ": a key is not an object");
        Key key;
        key.time = Number(k, "time", 0);
        if (key.time < 0) Fail(where + ": a key has a negative time");
        // Equal times pass: 0, 0.5, 0.5 is accepted, while 0.5, 0.4 throws.
        if (!keys.empty() && key.time < keys.back().time) Fail(where + ": keys are not in time order");
        read(k, key);
        // duration belongs to the caller and is shared by all timelines of one animation, so it
        // ends up as the latest key time among them.
        duration = std::max(duration, key.time);
        keys.push_back(std::move(key));
    }
    return keys;
}

std::vector<Vector2Key> VectorKeys(const json& list, const std::string& where, float& duration,
                                   float fallback) {
    // One fallback serves both axes. Translate passes 0 and scale passes 1, so a scale key holding
    // just "x": 2 reads as (2, 1) and leaves y unscaled.
    return Keys<Vector2Key>(list, where, duration, [&](const json& k, Vector2Key& key) {
        key.value = {Number(k, "x", fallback), Number(k, "y", fallback)};
        key.curve = CurveOf(k, where);
    });
}

// Needs the bones, slots and events of data to be filled already, since it resolves names against
// them and throws on an unknown one.
Animation ReadAnimation(const SkeletonData& data, const std::string& name, const json& j) {
    const std::string where = "animation '" + name + "'";
    if (!j.is_object()) Fail(where + " is not an object");
    Animation animation;
    animation.name = name;
    float duration = 0;
    for (const auto& [boneName, timelines] : ObjectAt(j, "bones", where).items()) {
        const std::string at = where + ", bone '" + boneName + "'";
        BoneTimeline timeline;
        timeline.bone = data.FindBone(boneName);
        if (timeline.bone < 0) Fail(at + ": no such bone");
        timeline.rotate =
            Keys<FloatKey>(ArrayAt(timelines, "rotate", at), at, duration, [&](const json& k, FloatKey& key) {
                key.value = Number(k, "value", 0);
                key.curve = CurveOf(k, at);
            });
        timeline.translate = VectorKeys(ArrayAt(timelines, "translate", at), at, duration, 0);
        timeline.scale = VectorKeys(ArrayAt(timelines, "scale", at), at, duration, 1);
        animation.bones.push_back(std::move(timeline));
    }
    for (const auto& [slotName, timelines] : ObjectAt(j, "slots", where).items()) {
        const std::string at = where + ", slot '" + slotName + "'";
        SlotTimeline timeline;
        timeline.slot = data.FindSlot(slotName);
        if (timeline.slot < 0) Fail(at + ": no such slot");
        timeline.attachment = Keys<AttachmentKey>(ArrayAt(timelines, "attachment", at), at, duration,
                                                  [&](const json& k, AttachmentKey& key) {
                                                      // A missing or null name leaves the key's name
                                                      // unset, which is how the format hides the slot; any
                                                      // other value must be a text.
                                                      if (k.contains("name") && !k["name"].is_null())
                                                          key.name = Text(k, "name", at);
                                                  });
        timeline.color = Keys<SlotColorKey>(ArrayAt(timelines, "color", at), at, duration,
                                            [&](const json& k, SlotColorKey& key) {
                                                // A key without a colour means white. The default is
                                                // wrapped as JSON so that it goes through the same
                                                // parsing as a written colour.
                                                key.color = ColorOf(k.value("color", json("#FFFFFF")), at);
                                                key.curve = CurveOf(k, at);
                                            });
        animation.slots.push_back(std::move(timeline));
    }
    animation.events =
        Keys<EventKey>(ArrayAt(j, "events", where), where, duration, [&](const json& k, EventKey& key) {
            key.name = Text(k, "name", where + ", an event key");
            if (!data.HasEvent(key.name)) Fail(where + ": event '" + key.name + "' is not declared");
        });
    // The file may state a duration longer than the keys need, to hold the end, but not a shorter
    // one. With the last key at 0.8, leaving it out gives 0.8, stating 1.0 gives 1.0, and stating
    // 0.6 throws.
    animation.duration = Number(j, "duration", duration);
    if (animation.duration < duration) Fail(where + ": keys lie past its duration");
    return animation;
}

}  // namespace

SkeletonData SkeletonData::FromJson(const json& j) {
    if (!j.is_object()) Fail("a skeleton is not an object");
    SkeletonData data;
    data.name = j.value("name", std::string("skeleton"));
    data.pixelsPerUnit = Number(j, "pixelsPerUnit", 100);
    // SkeletonAnimation divides by this value, so zero must not get through.
    if (data.pixelsPerUnit <= 0) Fail("'pixelsPerUnit' must be positive");
    data.defaultMix = std::max(0.0f, Number(j, "defaultMix", 0));

    for (const json& b : ArrayAt(j, "bones", "skeleton")) {
        BoneData bone;
        bone.name = Text(b, "name", "a bone");
        if (data.FindBone(bone.name) >= 0) Fail("bone '" + bone.name + "' is declared twice");
        if (b.contains("parent")) {
            // The bone itself is not in the list yet, so naming itself or a later bone fails. Each
            // parent index is therefore smaller than its child's, which rules out cycles and lets
            // Skeleton::UpdateWorldTransform work in a single pass. A bone without a parent keeps
            // -1 and is a root.
            bone.parent = data.FindBone(Text(b, "parent", "bone '" + bone.name + "'"));
            if (bone.parent < 0) Fail("bone '" + bone.name + "': its parent must come before it");
        }
        bone.position = {Number(b, "x", 0), Number(b, "y", 0)};
        bone.rotation = Number(b, "rotation", 0);
        bone.scale = {Number(b, "scaleX", 1), Number(b, "scaleY", 1)};
        data.bones.push_back(std::move(bone));
    }
    if (data.bones.empty()) Fail("a skeleton needs at least one bone");

    for (const json& s : ArrayAt(j, "slots", "skeleton")) {
        SlotData slot;
        slot.name = Text(s, "name", "a slot");
        if (data.FindSlot(slot.name) >= 0) Fail("slot '" + slot.name + "' is declared twice");
        slot.bone = data.FindBone(Text(s, "bone", "slot '" + slot.name + "'"));
        if (slot.bone < 0) Fail("slot '" + slot.name + "': no such bone");
        // Null is accepted like a missing key: the slot starts out showing nothing.
        if (s.contains("attachment") && !s["attachment"].is_null())
            slot.attachment = Text(s, "attachment", "slot '" + slot.name + "'");
        if (s.contains("color")) slot.color = ColorOf(s["color"], "slot '" + slot.name + "'");
        data.slots.push_back(std::move(slot));
    }

    // Skin names are object keys, which nlohmann::json walks in sorted order, so skins are stored
    // by name and not in the order of the file.
    for (const auto& [skinName, slots] : ObjectAt(j, "skins", "skeleton").items()) {
        const std::string where = "skin '" + skinName + "'";
        if (!slots.is_object()) Fail(where + " is not an object");
        Skin skin(skinName);
        for (const auto& [slotName, attachments] : slots.items()) {
            int slot = data.FindSlot(slotName);
            if (slot < 0) Fail(where + ": no slot '" + slotName + "'");
            if (!attachments.is_object()) Fail(where + ", slot '" + slotName + "' is not an object");
            for (const auto& [attachmentName, a] : attachments.items()) {
                const std::string at = where + ", attachment '" + attachmentName + "'";
                if (!a.is_object()) Fail(at + " is not an object");
                Attachment attachment;
                attachment.sprite = Text(a, "sprite", at);
                attachment.position = {Number(a, "x", 0), Number(a, "y", 0)};
                attachment.rotation = Number(a, "rotation", 0);
                attachment.scale = {Number(a, "scaleX", 1), Number(a, "scaleY", 1)};
                skin.SetAttachment(slot, attachmentName, std::move(attachment));
            }
        }
        data.skins.push_back(std::move(skin));
    }

    for (const json& e : ArrayAt(j, "events", "skeleton")) {
        if (!e.is_string()) Fail("an event name is not a text");
        data.events.push_back(e.get<std::string>());
    }

    for (const json& m : ArrayAt(j, "mixes", "skeleton")) {
        const std::string from = Text(m, "from", "a mix"), to = Text(m, "to", "a mix");
        // The pair is ordered: a mix from Idle to Move says nothing about Move to Idle. A later
        // entry for the same pair replaces the earlier one, and a negative duration becomes 0. The
        // animation names are not checked against the data.
        data.mixes[{from, to}] = std::max(0.0f, Number(m, "duration", 0));
    }

    for (const auto& [name, animation] : ObjectAt(j, "animations", "skeleton").items())
        data.animations.push_back(ReadAnimation(data, name, animation));
    return data;
}

// A linear search for the first match. FromJson also calls it on the half-built list to detect
// duplicates and to resolve parents.
int SkeletonData::FindBone(const std::string& boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& slotName) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slotName) return static_cast<int>(i);
    return -1;
}

// The pointer goes into the skins list, so it holds only while this object lives and that list is
// not changed.
const Skin* SkeletonData::FindSkin(const std::string& skinName) const {
    for (const Skin& skin : skins)
        if (skin.Name() == skinName) return &skin;
    return nullptr;
}

// As with FindSkin, the result points into the list; whoever keeps it must also keep the data
// alive.
const Animation* SkeletonData::FindAnimation(const std::string& animationName) const {
    for (const Animation& animation : animations)
        if (animation.name == animationName) return &animation;
    return nullptr;
}

bool SkeletonData::HasEvent(const std::string& eventName) const {
    return std::find(events.begin(), events.end(), eventName) != events.end();
}

// A pair listed with duration 0 switches at once even when defaultMix is positive, since
// defaultMix applies to unlisted pairs alone.
float SkeletonData::MixDuration(const std::string& from, const std::string& to) const {
    auto it = mixes.find({from, to});
    return it == mixes.end() ? defaultMix : it->second;
}

}  // namespace engine
