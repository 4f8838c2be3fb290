/*
 * Passes each wait on to a task scheduler and returns its bool as the answer of await_suspend:
 * true leaves the task suspended, false lets it go on at once.
 */
#include "engine/task/Awaitables.h"

#include <stdexcept>

#include "engine/task/TaskScheduler.h"

namespace engine::detail {

namespace {
// The current scheduler serves only promises linked to none. The throw leaves await_suspend, so it
// surfaces at the task's co_await.
TaskScheduler& SchedulerFor(PromiseBase& promise) {
    if (promise.scheduler) return *promise.scheduler;
    if (TaskScheduler* current = TaskScheduler::Current()) return *current;
    throw std::logic_error("No World exists to wait in");
}
}  // namespace

bool SuspendDelay(PromiseBase& promise, float seconds, bool realtime) {
    return SchedulerFor(promise).SuspendDelay(promise, seconds, realtime);
}

bool SuspendNextFrame(PromiseBase& promise) {
    return SchedulerFor(promise).SuspendNextFrame(promise);
}

bool SuspendEndOfFrame(PromiseBase& promise) {
    return SchedulerFor(promise).SuspendEndOfFrame(promise);
}

bool SuspendUntil(PromiseBase& promise, std::function<bool()> predicate) {
    return SchedulerFor(promise).SuspendUntil(promise, std::move(predicate));
}

bool SuspendOnWorker(PromiseBase& promise, std::shared_ptr<WorkerJob> job) {
    return SchedulerFor(promise).SuspendOnWorker(promise, std::move(job));
}

}  // namespace engine::detail
