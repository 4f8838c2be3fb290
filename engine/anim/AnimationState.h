#pragma once
// Plays animations on numbered tracks and poses a skeleton from them. A track holds one entry at a time;
// setting another replaces it at once (its callbacks are not called again) and, for the mix duration the
// data sets for the pair, its bone pose blends from the old animation's to the new one's. Higher tracks
// override the bones and slots they key.
//
// Update(delta) advances each track and delivers its callbacks in time order: every event whose time a
// pass crosses fires once in that pass, then the pass's completion. A looping entry completes at the end
// of every pass, a single one once, after which it holds its last pose. A large step walks every pass it
// spans. An entry set since the last Update starts counting with the next one, so its first frame shows
// time 0. A callback may set another animation: the rest of the replaced entry's step is dropped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

class Skeleton;

class TrackEntry {
public:
    const Animation& GetAnimation() const { return *animation_; }
    const std::string& Name() const { return animation_->name; }
    bool Loop() const { return loop_; }
    int Track() const { return track_; }
    // Seconds played since the entry started counting.
    double TrackTime() const { return trackTime_; }
    // Where the pose is on the animation's time line.
    float AnimationTime() const;
    int CompletedPasses() const { return completedPasses_; }
    float MixDuration() const { return mixDuration_; }

    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&, const std::string& eventName)> onEvent;

private:
    friend class AnimationState;
    const Animation* animation_ = nullptr;
    bool loop_ = false;
    int track_ = 0;
    double trackTime_ = 0;
    bool counting_ = false;
    bool finished_ = false;  // a single pass that has completed
    int completedPasses_ = 0;
    float mixDuration_ = 0;
    float mixTime_ = 0;
    std::shared_ptr<TrackEntry> mixingFrom_;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Plays the named animation on `track`. A name the data lacks is logged as an error and plays an empty,
    // single animation instead, so a caller waiting for its completion still gets it at the next Update.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Null when the track is empty.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    void Update(float delta);
    // Poses the bones (from the setup pose) and the keyed slots.
    void Apply(Skeleton& skeleton) const;

private:
    void UpdateEntry(const std::shared_ptr<TrackEntry>& entry, double delta);
    bool IsCurrent(const std::shared_ptr<TrackEntry>& entry) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    Animation empty_;
};

}  // namespace engine
