#pragma once
// Runs callbacks on a later frame than the one they were posted in, never inside the posting call.
// Loads and instantiations complete through it, so a caller can always attach its callbacks first.
// The queue belongs to the current World: a new World starts empty, and callbacks still queued when a
// World goes are dropped without running.
#include <functional>
#include <memory>

namespace engine {

class WorkerJob;

class NextFrameQueue {
public:
    // Queues `callback` for the next frame of World::Current() (which must exist).
    static void Post(std::function<void()> callback);
    // Queues `callback` for the first frame after this one at which `job` has run. With
    // SetWaitForWorkers(true) that is always the next frame: it waits there for the job (deterministic
    // frame counts for tests and headless runs); otherwise a frame never waits.
    static void PostWhenDone(std::shared_ptr<WorkerJob> job, std::function<void()> callback);
    static void SetWaitForWorkers(bool wait);
    static bool WaitsForWorkers();
    // Callbacks waiting in the current World.
    static size_t PendingCount();
};

}  // namespace engine
