/*
 * Sets up and undoes the surroundings of a data test. The fixture installs its own store and clock
 * as the engine's current ones. The content root keeps an address-to-file map, writes it as
 * addresses.json and points the asset loader at the folder.
 */
#include "DataTestSupport.h"

#include <atomic>
#include <fstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "data/Services/DataGame.h"
#include "engine/assets/Assets.h"
#include "engine/store/KeyValueStore.h"
#include "framework/Services/ServiceLocator.h"

namespace data_test {

DataFixture::DataFixture() {
    engine::KeyValueStore::SetCurrent(&store);
    engine::WallClock::SetCurrent(&clock);
    DataGame::IsRemoveAds = false;
}

DataFixture::~DataFixture() {
    // Services go first, while the store and clock are still installed; both are members, so the
    // global pointers are cleared before they die.
    ServiceLocator::ClearAll();
    engine::Assets::Reset();
    DataGame::IsRemoveAds = false;
    engine::WallClock::SetCurrent(nullptr);
    engine::KeyValueStore::SetCurrent(nullptr);
}

TempContent::TempContent() {
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("fishing-data-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    WriteManifest();
    engine::Assets::SetContentRoot(root_);
}

TempContent::~TempContent() {
    engine::Assets::Reset();
    // The error_code overload does not throw on a failed removal, which would end the process from
    // a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void TempContent::Write(const std::string& address, const std::string& text) {
    const std::string file = "asset" + std::to_string(manifest_.size()) + ".json";
    // The temporary stream closes with this statement, so the file is complete before Map resets
    // the root.
    std::ofstream(root_ / file) << text;
    Map(address, file);
}

void TempContent::Map(const std::string& address, const std::string& file) {
    manifest_[address] = file;
    WriteManifest();
    // The manifest is read once per root; setting the root again makes the loader read it afresh.
    engine::Assets::SetContentRoot(root_);
}

void TempContent::WriteManifest() {
    nlohmann::json manifest = nlohmann::json::object();
    for (const auto& [address, file] : manifest_) manifest[address] = file;
    std::ofstream(root_ / "addresses.json") << manifest.dump(2);
}

}  // namespace data_test
