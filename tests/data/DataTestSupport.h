#pragma once
// Shared pieces of the data tests: a world with a memory store and a manual wall clock installed, and
// a throw-away content root whose assets are written by address.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/store/MemoryStore.h"
#include "engine/task/Task.h"
#include "engine/time/WallClock.h"
#include "support/WorldFixture.h"

namespace data_test {

class DataFixture : public testing_support::WorldFixture {
protected:
    DataFixture();
    ~DataFixture() override;

    // Steps frames until the task is done (at most maxFrames) and returns its result.
    template <typename T>
    T Run(engine::Task<T>& task, int maxFrames = 20) {
        for (int i = 0; i < maxFrames && !task.IsDone(); ++i) StepFrames(1);
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    engine::MemoryStore store;
    engine::ManualWallClock clock;
};

// A content root in a fresh temporary folder; the asset loader reads from it while the object lives.
class TempContent {
public:
    TempContent();
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    // Writes `text` as the file behind `address` and lists it in the manifest.
    void Write(const std::string& address, const std::string& text);
    // Lists the address without writing its file.
    void Map(const std::string& address, const std::string& file);
    const std::filesystem::path& Root() const { return root_; }

private:
    void WriteManifest();

    std::filesystem::path root_;
    std::map<std::string, std::string> manifest_;
};

}  // namespace data_test
