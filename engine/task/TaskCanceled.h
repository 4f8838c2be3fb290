#pragma once
// Thrown by an await inside a task whose CancelToken was cancelled; it unwinds the task. A forgotten task
// that ends with it logs nothing, and a task awaiting a cancelled child receives it again.
#include <exception>

namespace engine {

class TaskCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "Task canceled"; }
};

}  // namespace engine
