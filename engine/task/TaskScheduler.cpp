#include "engine/task/TaskScheduler.h"

namespace engine {
TaskScheduler::TaskScheduler() = default;
TaskScheduler::~TaskScheduler() = default;
void TaskScheduler::Update() {}
void TaskScheduler::EndOfFrame() {}
void TaskScheduler::Shutdown() {}
}  // namespace engine
