/*
 * Plays animations on numbered tracks and poses a skeleton from them. SetAnimation puts a new
 * TrackEntry on a track, Update moves its time and raises its callbacks, and Apply writes bones
 * and slots from the resulting times without advancing them. Tracks apply in index order, so a
 * higher one overrides what it keys. Callbacks may replace or clear tracks during Update, so
 * entries are held by shared_ptr and checked again after each callback.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Passes walked in one update at most; a step longer than that skips the rest (and says so).
constexpr int kMaxPassesPerUpdate = 1000;

void ApplyBones(const Animation& animation, float time, const SkeletonData& data, std::vector<Bone>& bones) {
    for (const BoneTimeline& timeline : animation.bones) {
        const BoneData& setup = data.bones[static_cast<size_t>(timeline.bone)];
        Bone& bone = bones[static_cast<size_t>(timeline.bone)];
        // Values build on the setup pose, not the bone's current one, so a later track replaces an
        // earlier one instead of adding to it; channels without keys keep what they had.
        if (!timeline.rotate.empty())
            bone.rotation = setup.rotation + Animation::Sample(timeline.rotate, time);
        if (!timeline.translate.empty())
            bone.position = setup.position + Animation::Sample(timeline.translate, time);
        if (!timeline.scale.empty()) {
            Vector2 s = Animation::Sample(timeline.scale, time);
            bone.scale = {setup.scale.x * s.x, setup.scale.y * s.y};
        }
    }
}

void ApplySlots(const Animation& animation, float time, std::vector<Slot>& slots) {
    for (const SlotTimeline& timeline : animation.slots) {
        Slot& slot = slots[static_cast<size_t>(timeline.slot)];
        if (!timeline.attachment.empty()) slot.attachment = Animation::Sample(timeline.attachment, time);
        if (!timeline.color.empty()) slot.color = Animation::Sample(timeline.color, time);
    }
}

}  // namespace

float TrackEntry::AnimationTime() const {
    const double d = animation_->duration;
    if (d <= 0) return 0;
    // Times past the end clamp, so a finished animation holds its last pose. A 2 s loop at track
    // time 5 with two passes completed reads 1.
    const double t = trackTime_ - (loop_ ? completedPasses_ * d : 0.0);
    return static_cast<float>(std::clamp(t, 0.0, d));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    if (track < 0) {
        Log::Error("[Skeleton] " + data_->name + ": no track " + std::to_string(track));
        return nullptr;
    }
    const Animation* animation = data_->FindAnimation(name);
    if (!animation) {
        Log::Error("[Skeleton] " + data_->name + ": no animation named '" + name + "'");
        // An unknown name still yields an entry, playing empty_ without looping; null is returned
        // only for a negative track.
        animation = &empty_;
        loop = false;
    }
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    auto entry = std::make_shared<TrackEntry>();
    entry->animation_ = animation;
    entry->loop_ = loop;
    entry->track_ = track;
    // The old entry is only dropped, never cleared: one of its own callbacks may be running this.
    std::shared_ptr<TrackEntry>& slot = tracks_[static_cast<size_t>(track)];
    if (slot) {
        const float mix = data_->MixDuration(slot->Name(), animation->name);
        if (mix > 0) {
            entry->mixDuration_ = mix;
            entry->mixingFrom_ = slot;
            // Dropping the old entry's own source limits a fade to two animations and stops a
            // chain of past entries from building up.
            slot->mixingFrom_.reset();
        }
    }
    slot = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)];
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size())
        tracks_[static_cast<size_t>(track)].reset();
}

void AnimationState::ClearTracks() {
    tracks_.clear();
}

bool AnimationState::IsCurrent(const std::shared_ptr<TrackEntry>& entry) const {
    return GetCurrent(entry->track_) == entry;
}

void AnimationState::Update(float delta) {
    if (!(delta > 0)) delta = 0;
    // An index stays usable when a callback resizes or clears tracks_, where an iterator would
    // not.
    for (size_t i = 0; i < tracks_.size(); ++i) {
        std::shared_ptr<TrackEntry> entry = tracks_[i];  // a callback may replace it
        if (!entry) continue;
        // An entry's first update only arms it: its time and fade do not move, and no callback
        // runs until a later update.
        if (!entry->counting_) {
            entry->counting_ = true;
            continue;
        }
        UpdateEntry(entry, delta);
    }
}

void AnimationState::UpdateEntry(const std::shared_ptr<TrackEntry>& entry, double delta) {
    if (entry->mixingFrom_) {
        // The outgoing entry gains time but does not go through the event loop, so it raises no
        // callbacks while it fades.
        entry->mixingFrom_->trackTime_ += delta;
        entry->mixTime_ += static_cast<float>(delta);
        if (entry->mixTime_ >= entry->mixDuration_) entry->mixingFrom_.reset();
    }
    const double prev = entry->trackTime_;
    const double next = prev + delta;
    entry->trackTime_ = next;
    if (entry->finished_) return;
    const Animation& animation = *entry->animation_;
    const double d = animation.duration;

    // Each pass: the events in [from, to) of its time line, or up to and including its end when the pass
    // completes in this step, then the completion.
    for (int n = 0; n < kMaxPassesPerUpdate; ++n) {
        const double start = d > 0 ? entry->completedPasses_ * d : 0.0;
        // With a 1 s loop stepping from 0.8 to 1.3, the first pass covers 0.8 through 1 and
        // completes, then the second covers 0 up to but not including 0.3.
        const double from = d > 0 ? std::max(0.0, prev - start) : 0.0;
        const double to = next - start;
        const bool completes = to >= d;
        for (const EventKey& key : animation.events) {
            if (key.time < from) continue;
            // Leaving out an event at exactly `to` hands it to the next update, whose range starts
            // there, so it is not raised twice.
            if (completes ? key.time > d : key.time >= to) break;
            if (entry->onEvent) entry->onEvent(*entry, key.name);
            if (!IsCurrent(entry)) return;
        }
        if (!completes) return;
        ++entry->completedPasses_;
        if (entry->onComplete) entry->onComplete(*entry);
        if (!IsCurrent(entry)) return;
        // A zero-length loop completes once per update.
        if (!entry->loop_ || d <= 0) {
            entry->finished_ = !entry->loop_;
            return;
        }
    }
    Log::Warning("[Skeleton] " + data_->name + ": '" + animation.name + "' skipped passes of a long step");
    // Moves the count to the pass that next falls in, so AnimationTime and the next update carry
    // on from there instead of replaying the skipped passes.
    entry->completedPasses_ = static_cast<int>(next / d);
}

void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.SetBonesToSetupPose();
    std::vector<Bone>& bones = skeleton.Bones();
    for (const std::shared_ptr<TrackEntry>& entry : tracks_) {
        if (!entry) continue;
        const TrackEntry* from = entry->mixingFrom_.get();
        if (from && entry->mixDuration_ > 0) {
            // Both animations start from the same pose left by the lower tracks, so a bone keyed
            // by only one of them fades to or from that pose. At 0.05 s of a 0.2 s fade alpha is
            // 0.25, and a position going from 10 to 30 lands on 15.
            std::vector<Bone> start = bones;
            ApplyBones(*from->animation_, from->AnimationTime(), skeleton.Data(), start);
            ApplyBones(*entry->animation_, entry->AnimationTime(), skeleton.Data(), bones);
            const float alpha = Clamp01(entry->mixTime_ / entry->mixDuration_);
            for (size_t i = 0; i < bones.size(); ++i) {
                bones[i].position = Vector2::Lerp(start[i].position, bones[i].position, alpha);
                bones[i].rotation = Lerp(start[i].rotation, bones[i].rotation, alpha);
                bones[i].scale = Vector2::Lerp(start[i].scale, bones[i].scale, alpha);
            }
        } else {
            ApplyBones(*entry->animation_, entry->AnimationTime(), skeleton.Data(), bones);
        }
        // Slots take the new animation's values at once, even during a fade; those without keys
        // keep their current attachment and colour.
        ApplySlots(*entry->animation_, entry->AnimationTime(), skeleton.Slots());
    }
}

}  // namespace engine
