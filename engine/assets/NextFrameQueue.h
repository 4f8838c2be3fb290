#pragma once
// Runs callbacks on a later frame than the one they were posted in, never inside the posting call.
// Loads and instantiations complete through it, so a caller can always attach its callbacks first.
// The queue belongs to the current World: a new World starts empty, and callbacks still queued when a
// World goes are dropped without running.
#include <functional>

namespace engine {

class NextFrameQueue {
public:
    // Queues `callback` for the next frame of World::Current() (which must exist).
    static void Post(std::function<void()> callback);
    // Callbacks waiting in the current World.
    static size_t PendingCount();
};

}  // namespace engine
