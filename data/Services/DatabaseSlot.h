#pragma once
// The database of a content service and its load by address. At most one load runs at a time: a call
// made during a load joins it and completes with it. A load that fails (unknown address, missing or
// broken file) is logged, leaves no database and clears the loading flag, so a later call tries again;
// no caller is told that a load succeeded while no database is held.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Task.h"

template <typename TDatabase>
class DatabaseSlot {
public:
    DatabaseSlot(std::string address, std::string owner)
        : state_(std::make_shared<State>()), address_(std::move(address)), owner_(std::move(owner)) {}

    // The loaded, indexed database, or null.
    const TDatabase* Get() const { return state_->database.get(); }
    bool IsLoading() const { return state_->isLoading; }
    const std::string& Address() const { return address_; }

    // Completes with true once the database is held and indexed (at once when it already is), or fails
    // with the load's error; awaiting it yields false then. Loading completes on a later frame.
    engine::AsyncOperation<bool> Load() {
        if (state_->database) {
            auto done = engine::AsyncOperation<bool>::Start(address_);
            done.Succeed(true);
            return done;
        }
        if (state_->isLoading) return state_->pending;
        state_->isLoading = true;
        auto pending = engine::AsyncOperation<bool>::Start(address_);
        state_->pending = pending;
        std::weak_ptr<State> weak = state_;
        auto load = engine::Assets::LoadAssetAsync<TDatabase>(address_);
        // The pending operation is held by value too: its waiters resume even if the service is gone.
        load.OnCompleted([weak, pending, owner = owner_,
                          address = address_](const engine::AssetHandle<TDatabase>& result) {
            std::shared_ptr<State> state = weak.lock();
            std::shared_ptr<TDatabase> database = result.Succeeded() ? result.Result() : nullptr;
            if (state) {
                state->isLoading = false;
                state->pending = {};
            }
            if (!database) {
                const std::string error =
                    "[" + owner + "] Cannot load the database \"" + address + "\": " + result.Error();
                engine::Log::Error(error);
                pending.Fail(error);
                return;
            }
            if (state) {
                database->Init();
                state->database = std::move(database);
            }
            pending.Succeed(state != nullptr);
        });
        return pending;
    }

    // Load() as a task: at once when the database is held, else it resumes in the frame loop once the load
    // has completed. Yields whether the database is held.
    engine::Task<bool> LoadTask() { return Await(Load()); }

private:
    static engine::Task<bool> Await(engine::AsyncOperation<bool> load) {
        // Named, not a temporary of the co_await expression: g++ 12 destroys such a closure twice.
        std::function<bool()> done = [load] { return load.IsDone(); };
        if (!load.IsDone()) co_await engine::WaitUntil(done);
        co_return load.Succeeded() && load.Result();
    }

    struct State {
        std::shared_ptr<TDatabase> database;
        bool isLoading = false;
        engine::AsyncOperation<bool> pending;  // the running load, shared by every caller during it
    };

    std::shared_ptr<State> state_;
    std::string address_;
    std::string owner_;
};
