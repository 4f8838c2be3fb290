#pragma once
// A timeline of nested tweens and callbacks, driven by the sequence's own time: each nested tween is moved to
// "sequence time minus its start", so time left over when one ends is already the next one's time. Items are
// walked in start order going forwards and in reverse going backwards (yoyo); a Restart cycle rewinds every
// item to its start. The timeline is fixed once the sequence has started.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceTween final : public Tween {
public:
    explicit SequenceTween(uint64_t id) : Tween(id) {}

    double CycleDuration() const override { return duration_; }
    // A nested sequence is fixed too: its parent laid out its span when it was added.
    bool CanEdit() const { return !IsStarted() && Time() == 0 && !Parent(); }

    // Adds after everything so far.
    void Append(std::unique_ptr<Tween> tween);
    // Adds at the start of the last item added.
    void Join(std::unique_ptr<Tween> tween);
    void Insert(double atTime, std::unique_ptr<Tween> tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double atTime, std::function<void()> callback);

    template <typename F>
    void ForEachNested(F&& f) {
        for (auto& item : items_)
            if (item.tween) f(*item.tween);
    }

protected:
    void Render(double cycleTime, int64_t cycle) override;

private:
    struct Item {
        double start = 0;
        double span = 0;
        std::unique_ptr<Tween> tween;    // or
        std::function<void()> callback;  // fired when the timeline passes `start`, either way
        bool fired = false;
    };
    void Place(Item item);
    bool CycleForward(int64_t cycle) const { return !(loopType == LoopType::Yoyo && cycle % 2 == 1); }
    void MoveTimeline(double to);
    void Rewind();
    // A nested tween whose target died is killed silently; true when it may be moved.
    bool Alive(Tween& tween);

    std::vector<Item> items_;  // by start, then in the order added
    double duration_ = 0;
    double lastStart_ = 0;
    int64_t cycle_ = 0;
    double local_ = 0;  // where the nested items are, on the timeline
};

}  // namespace engine
