#pragma once
// Plays an InputScript: each frame the app passes the real time since launch, and every event due by then
// is injected into Input, in order; app lines set Application's pause state. Screenshot and quit events go
// to the callbacks instead.
#include <functional>
#include <string>

#include "engine/input/InputScript.h"

namespace engine {

class InputScriptPlayer {
public:
    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

    std::function<void(const std::string& path)> onScreenshot;
    std::function<void()> onQuit;

    void Update(double realSeconds);
    bool Finished() const { return next_ >= script_.Events().size(); }
    size_t EventsPlayed() const { return next_; }

private:
    InputScript script_;
    size_t next_ = 0;
};

}  // namespace engine
