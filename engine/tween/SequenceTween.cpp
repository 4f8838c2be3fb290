/*
 * Holds a sorted list of tweens and callbacks and plays it by moving one position, local_, along
 * the timeline. Additions all set duration_ and lastStart_, which decide where the next Append or
 * Join lands. Render turns a cycle number and time into timeline moves, finishing each cycle
 * passed on the way, and MoveTimeline passes the new position on to the items. A callback or
 * nested tween may kill the sequence, so the walks check for that after each item.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-6;
}  // namespace

void SequenceTween::Place(Item item) {
    // upper_bound places an item after those with an equal start, which keeps the order they were
    // added.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double start, const Item& other) { return start < other.start; });
    lastStart_ = item.start;
    // The length only grows: an item at 1 with span 2 makes it 3, and a later one at 0 with span 1
    // leaves it at 3 while moving lastStart_ to 0.
    duration_ = std::max(duration_, item.start + item.span);
    items_.insert(at, std::move(item));
}

void SequenceTween::Append(std::unique_ptr<Tween> tween) {
    Insert(duration_, std::move(tween));
}

void SequenceTween::Join(std::unique_ptr<Tween> tween) {
    Insert(lastStart_, std::move(tween));
}

void SequenceTween::Insert(double atTime, std::unique_ptr<Tween> tween) {
    tween->parent_ = this;
    Item item;
    item.start = std::max(0.0, atTime);
    // The span is copied once here, and the layout and all later clamping rely on this copy.
    item.span = tween->Span();
    item.tween = std::move(tween);
    Place(std::move(item));
}

void SequenceTween::AppendInterval(double seconds) {
    // An interval stores no item, only a longer duration, but a following Join still lands at its
    // start.
    lastStart_ = duration_;
    duration_ += std::max(0.0, seconds);
}

void SequenceTween::AppendCallback(std::function<void()> callback) {
    InsertCallback(duration_, std::move(callback));
}

void SequenceTween::InsertCallback(double atTime, std::function<void()> callback) {
    Item item;
    item.start = std::max(0.0, atTime);
    item.callback = std::move(callback);
    Place(std::move(item));
}

bool SequenceTween::Alive(Tween& tween) {
    if (tween.killed_) return false;
    if (tween.TargetDead()) {
        manager_->Kill(tween, false);
        return false;
    }
    return true;
}

void SequenceTween::Render(double cycleTime, int64_t cycle) {
    // One large step can cover several cycles. Each is played to its end so that no callback is
    // skipped: going from cycle 0 to 2 finishes 0 and 1 before the final move into 2.
    while (cycle_ < cycle && !IsKilled()) {
        MoveTimeline(CycleForward(cycle_) ? duration_ : 0);
        ++cycle_;
        if (loopType == LoopType::Restart) Rewind();
    }
    // Only a yoyo parent moves a nested sequence back across its cycles.
    while (cycle_ > cycle && !IsKilled()) {
        MoveTimeline(CycleForward(cycle_) ? 0 : duration_);
        --cycle_;
        if (loopType == LoopType::Restart) MoveTimeline(duration_);
    }
    if (IsKilled()) return;
    // In a backward yoyo cycle, time runs from the end: with duration 2, cycle time 0.5 is
    // position 1.5.
    MoveTimeline(CycleForward(cycle) ? cycleTime : duration_ - cycleTime);
}

void SequenceTween::MoveTimeline(double to) {
    const double from = local_;
    local_ = to;
    // Callbacks run inside this walk but cannot edit the timeline (it is fixed once started), so items_ stays
    // put.
    if (to >= from) {
        for (Item& item : items_) {
            // Items are sorted by start, so nothing after this one is due either. The tolerance
            // lets an item at the very end start despite rounding.
            if (item.start > to + kEpsilon) break;
            if (item.tween) {
                // An item at 1 with span 2 is moved to 1.5 when the timeline reaches 2.5, and to
                // its end at 2 once the timeline is at 3 or later.
                if (Alive(*item.tween) && !item.tween->completed_)
                    item.tween->GoTo(std::clamp(to - item.start, 0.0, item.span));
            } else if (!item.fired) {
                item.fired = true;
                Fire(item.callback);
            }
            if (IsKilled()) return;
        }
    } else {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            Item& item = *it;
            if (item.tween) {
                // Items already where they belong stay untouched, so an earlier item does not overwrite a
                // later one animating the same value.
                const double itemTime = std::clamp(to - item.start, 0.0, item.span);
                if (Alive(*item.tween) && item.tween->started_ && item.tween->time_ != itemTime)
                    item.tween->GoTo(itemTime);
            } else if (item.fired && to <= item.start + kEpsilon) {
                item.fired = false;
                Fire(item.callback);
            }
            if (IsKilled()) return;
        }
    }
}

void SequenceTween::Rewind() {
    // Goes from last to first so that, where several items animate the same value, the earliest
    // one writes its start value last.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->tween) {
            it->fired = false;
            continue;
        }
        Tween& tween = *it->tween;
        // A zero-span item would complete again at 0; it only needs to be able to.
        if (tween.started_ && it->span > 0 && Alive(tween)) tween.GoTo(0);
        tween.completed_ = false;
    }
    // Set directly rather than through MoveTimeline, so rewinding fires no callbacks.
    local_ = 0;
}

}  // namespace engine
