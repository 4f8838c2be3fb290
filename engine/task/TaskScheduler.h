#pragma once
// Resumes waiting coroutines from the frame loop. (Filled in by the task module.)
namespace engine {

class TaskScheduler {
public:
    TaskScheduler();
    ~TaskScheduler();
    // Frame phase 6: resume tasks whose waits are over.
    void Update();
    // Frame phase 11: resume end-of-frame waits.
    void EndOfFrame();
    // Destroys every suspended coroutine; called before the world's scenes go.
    void Shutdown();
};

}  // namespace engine
