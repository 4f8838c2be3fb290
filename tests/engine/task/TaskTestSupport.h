#pragma once
// Shared by the task tests: a world whose probe component marks phases 5 (Update) and 9 (LateUpdate) in an
// event list, and Frames() marks each frame's end, so a test can tell in which frame and phase a task
// resumed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"
#include "support/WorldFixture.h"

namespace engine::tasktest {

class PhaseProbe : public Component {
public:
    std::vector<std::string>* events = nullptr;
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;

protected:
    void Update() override {
        events->push_back("U@" + std::to_string(Time::FrameCount()));
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        events->push_back("L@" + std::to_string(Time::FrameCount()));
        if (onLateUpdate) onLateUpdate();
    }
};

struct When {
    long frame;
    int phase;  // 0: outside a frame or before Update; 6: between Update and LateUpdate; 11: after LateUpdate
    friend bool operator==(const When&, const When&) = default;
    friend std::ostream& operator<<(std::ostream& out, const When& w) {
        return out << "frame " << w.frame << " phase " << w.phase;
    }
};

class TaskFixture : public testing_support::WorldFixture {
public:
    TaskFixture() {
        probe = GameObject::Create("probe")->AddComponent<PhaseProbe>();
        probe->events = &events;
    }

    TaskScheduler& tasks() { return world().Tasks(); }
    void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) {
            world().Tick(dt);
            events.push_back("E@" + std::to_string(Time::FrameCount()));
        }
    }
    void Mark(const std::string& name) { events.push_back(name + "@" + std::to_string(Time::FrameCount())); }
    bool Marked(const std::string& name) const { return IndexOf(name) >= 0; }

    // Frame and phase of the first mark `name`; frame -1 when it is absent.
    When WhenMarked(const std::string& name) const {
        int index = IndexOf(name);
        if (index < 0) return {-1, 0};
        const std::string& event = events[index];
        long frame = std::stol(event.substr(event.find('@') + 1));
        int phase = 0;
        for (int i = index - 1; i >= 0; --i) {
            const std::string& e = events[i];
            if (IsFrameEvent(e)) {
                if (std::stol(e.substr(2)) == frame) phase = e[0] == 'U' ? 6 : e[0] == 'L' ? 11 : 0;
                break;
            }
        }
        return {frame, phase};
    }

    std::vector<std::string> Marks() const {
        std::vector<std::string> out;
        for (auto& e : events)
            if (!IsFrameEvent(e)) out.push_back(e);
        return out;
    }

    std::vector<std::string> events;
    PhaseProbe* probe = nullptr;

private:
    static bool IsFrameEvent(const std::string& e) {
        return e.size() > 2 && (e[0] == 'U' || e[0] == 'L' || e[0] == 'E') && e[1] == '@';
    }
    int IndexOf(const std::string& name) const {
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i].compare(0, name.size() + 1, name + "@") == 0) return static_cast<int>(i);
        return -1;
    }
};

// Sets a flag when destroyed: shows that a frame's locals were destroyed.
struct DestroyFlag {
    bool* flag;
    ~DestroyFlag() { *flag = true; }
};

}  // namespace engine::tasktest
