#pragma once
// Routines: tasks that belong to a component. The one way to start them is StartRoutine.
#include <functional>

#include "engine/task/CancelToken.h"
#include "engine/task/Task.h"

namespace engine {

class Component;

// Calls `factory` at once and runs the task it returns, forgotten, until it ends or until `owner` is disabled
// or destroyed or its GameObject is destroyed: then the routine's pending await throws TaskCanceled (at the
// scheduler's next phase) and it unwinds. The factory, with its captures, lives as long as the routine, so
// capturing `this` of the owner is safe up to the routine's next await after the owner goes. Tasks the
// routine starts inherit its token. Returns that token: cancelling it stops this routine alone. An owner that
// is not active and enabled starts nothing (a warning is logged); the token returned is cancelled.
CancelToken StartRoutine(Component* owner, std::function<Task<>()> factory);

}  // namespace engine
