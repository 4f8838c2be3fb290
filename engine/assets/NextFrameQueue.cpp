#include "engine/assets/NextFrameQueue.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/task/WorkerPool.h"

namespace engine {

namespace {
bool& WaitForWorkers() {
    static bool wait = true;
    return wait;
}

struct Queue {
    struct Item {
        int64_t frame;  // the frame it was posted in
        std::function<void()> callback;
        std::shared_ptr<WorkerJob> job;  // run first, when set
    };
    World* world = nullptr;
    std::vector<Item> items;

    void Run() {
        const int64_t frame = world->GetTime().frameCount;
        // Callbacks may post more; those carry this frame and wait for the next one.
        std::vector<Item> due;
        std::vector<Item> later;
        for (auto& item : items) {
            bool ready = item.frame < frame;
            if (ready && item.job && !item.job->Done()) {
                if (WaitForWorkers())
                    while (!item.job->Done()) std::this_thread::yield();
                else
                    ready = false;
            }
            (ready ? due : later).push_back(std::move(item));
        }
        items = std::move(later);
        for (auto& item : due) {
            try {
                item.callback();
            } catch (const std::exception& e) {
                Log::Error(std::string("Exception in a next-frame callback: ") + e.what());
            }
        }
    }
};

// The World's hook owns the queue, so the queue dies with its World; this only watches it.
std::weak_ptr<Queue>& Current() {
    static std::weak_ptr<Queue> current;
    return current;
}

std::shared_ptr<Queue> QueueOf(World& world) {
    std::shared_ptr<Queue> queue = Current().lock();
    if (queue && queue->world == &world) return queue;
    queue = std::make_shared<Queue>();
    queue->world = &world;
    // Phase 2 of the next frame: results are in place before that frame's Start and Update.
    world.AddHook(WorldHook::Input, [queue] { queue->Run(); });
    Current() = queue;
    return queue;
}
}  // namespace

void NextFrameQueue::Post(std::function<void()> callback) {
    World& world = World::Current();
    QueueOf(world)->items.push_back({world.GetTime().frameCount, std::move(callback), nullptr});
}

void NextFrameQueue::PostWhenDone(std::shared_ptr<WorkerJob> job, std::function<void()> callback) {
    World& world = World::Current();
    QueueOf(world)->items.push_back({world.GetTime().frameCount, std::move(callback), std::move(job)});
}

void NextFrameQueue::SetWaitForWorkers(bool wait) {
    WaitForWorkers() = wait;
}

bool NextFrameQueue::WaitsForWorkers() {
    return WaitForWorkers();
}

size_t NextFrameQueue::PendingCount() {
    World* world = World::TryCurrent();
    std::shared_ptr<Queue> queue = Current().lock();
    return world && queue && queue->world == world ? queue->items.size() : 0;
}

}  // namespace engine
