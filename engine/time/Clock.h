#pragma once
// Frame clocks: the app measures real deltas with SteadyClock; tests and headless runs use ManualClock.
#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double NowSeconds() const = 0;
};

class SteadyClock : public Clock {
public:
    SteadyClock() : start_(std::chrono::steady_clock::now()) {}
    double NowSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

class ManualClock : public Clock {
public:
    double NowSeconds() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

}  // namespace engine
