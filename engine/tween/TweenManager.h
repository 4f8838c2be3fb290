#pragma once
// Owns and steps the top-level tweens (a sequence owns the tweens nested in it). Frame phase 7: each live,
// unpaused tween advances by the whole scaled or real delta of the frame; one whose target died is killed
// without callbacks. Tweens made during the walk get their first step in the next frame. Killed tweens are
// freed at the end of the walk, never while a callback of theirs may be running.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;
class SequenceTween;
class Tween;
class TweenHandle;

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the live world, or null.
    static TweenManager* Current() { return current_; }

    // Frame phase 7.
    void Update(float scaledDelta, float realDelta);
    // Drops every tween without callbacks.
    void Shutdown();

    // Kills the tweens whose target is `target`, nested ones included. complete: a top-level one first jumps
    // to its end and fires OnComplete.
    void KillAll(Object* target, bool complete = false);
    // Kills every tween without callbacks.
    void KillAll();
    // Top-level tweens alive; a sequence counts once.
    size_t ActiveCount() const { return liveRoots_; }

    // Internals for TweenHandle, Sequence and the Tweens helpers.
    static uint64_t NextId();
    TweenHandle Add(std::unique_ptr<Tween> tween);
    Tween* Find(uint64_t id) const;
    void Kill(Tween& tween, bool complete);
    // Takes a top-level tween out so that `sequence` can own it; null when it cannot be nested (dead, nested
    // already, or `sequence` itself or one inside it).
    std::unique_ptr<Tween> TakeForSequence(Tween& tween, SequenceTween& sequence);

private:
    void MarkKilled(Tween& tween);
    void Collect();

    static TweenManager* current_;

    std::vector<std::unique_ptr<Tween>> roots_;   // in order of creation; null or killed until collected
    std::unordered_map<uint64_t, Tween*> index_;  // every live tween, nested ones too
    size_t liveRoots_ = 0;
    bool updating_ = false;
};

}  // namespace engine
