// Key-value store costs: SqliteStore sets (one committed transaction each) and cached gets, and the
// MemoryStore for comparison.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"

namespace {

// Operation i uses key i % 64, so set 64 returns to key0 and the sets from there on overwrite
// existing keys instead of growing the store.
constexpr int kKeys = 64;

// A SqliteStore in a fresh temporary folder, removed afterwards.
class BenchSqlite {
public:
    // If the folder can't be made, dir_ stays empty and store_ stays null, which is why each
    // benchmark checks Store() before its loop.
    BenchSqlite() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fishing-bench-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs the string's writable buffer, and
        // pattern holds the real folder name afterwards.
        if (mkdtemp(pattern.data())) {
            dir_ = pattern;
            store_ = engine::SqliteStore::Open((dir_ / "bench.db").string());
        }
    }
    ~BenchSqlite() {
        // The store has to go before its folder. Left to member destruction, it would be released
        // only after this body, when remove_all had already run.
        store_.reset();
        std::error_code error;
        // With an error_code, a failed removal is reported through the argument, not by a
        // filesystem_error thrown out of the destructor.
        if (!dir_.empty()) std::filesystem::remove_all(dir_, error);
    }
    // Borrowed pointer, valid while this object lives; null when the setup failed.
    engine::SqliteStore* Store() const { return store_.get(); }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::SqliteStore> store_;
};

// Built before the timed loops so that putting the key strings together isn't measured.
std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("key" + std::to_string(i));
    return keys;
}

void BM_SqliteSetInt(benchmark::State& state) {
    BenchSqlite bench;
    if (!bench.Store()) return state.SkipWithError("cannot open the store");
    const auto keys = Keys();
    int32_t i = 0;
    for (auto _ : state) {
        // The rising i gives a key a new value on each visit: key0 receives 0, then 64, then 128.
        bench.Store()->SetInt(keys[static_cast<size_t>(i) % kKeys], i);
        ++i;
        if (i % 4096 == 0) {  // keep the WAL as the game would, checkpointed now and then
            state.PauseTiming();
            bench.Store()->Save();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetInt);

void BM_SqliteGetIntCached(benchmark::State& state) {
    BenchSqlite bench;
    if (!bench.Store()) return state.SkipWithError("cannot open the store");
    const auto keys = Keys();
    // Every key is set beforehand, so each timed get asks for a key that exists.
    for (int i = 0; i < kKeys; ++i) bench.Store()->SetInt(keys[static_cast<size_t>(i)], i);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Store()->GetInt(keys[i % kKeys]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetIntCached);

void BM_SqliteSetString(benchmark::State& state) {
    BenchSqlite bench;
    if (!bench.Store()) return state.SkipWithError("cannot open the store");
    const auto keys = Keys();
    // The value changes at each set: SQLite writes nothing for an update to identical bytes.
    std::string value(static_cast<size_t>(state.range(0)), 's');
    size_t i = 0;
    for (auto _ : state) {
        // One byte changes per set, moving along the string. With 16 bytes, set 0 writes 'a' at
        // position 0 and set 16 comes back there with 'q'. The modulo needs a non-empty value, so
        // the Arg sizes must stay above zero.
        value[i % value.size()] = static_cast<char>('a' + i % 26);
        bench.Store()->SetString(keys[i % kKeys], value);
        ++i;
        if (i % 4096 == 0) {
            state.PauseTiming();
            bench.Store()->Save();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    // Counts the value bytes alone; the keys are left out.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SqliteSetString)->Arg(16)->Arg(1024);

void BM_SqliteSave(benchmark::State& state) {
    BenchSqlite bench;
    if (!bench.Store()) return state.SkipWithError("cannot open the store");
    const auto keys = Keys();
    int32_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The sets run with the clock stopped, leaving only Save() in the measurement. i carries
        // on between iterations, so four of them go once round the 64 keys.
        for (int j = 0; j < 16; ++j, ++i) bench.Store()->SetInt(keys[static_cast<size_t>(i) % kKeys], i);
        state.ResumeTiming();
        bench.Store()->Save();  // asks for a checkpoint of 16 sets, with its sync
    }
}
// The caller's cost of Save(): the checkpoint itself runs on the store's own thread.
BENCHMARK(BM_SqliteSave)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_MemorySetInt(benchmark::State& state) {
    engine::MemoryStore store;
    const auto keys = Keys();
    int32_t i = 0;
    for (auto _ : state) {
        store.SetInt(keys[static_cast<size_t>(i) % kKeys], i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MemorySetInt);

void BM_MemoryGetInt(benchmark::State& state) {
    engine::MemoryStore store;
    const auto keys = Keys();
    // Filled first, as in the SQLite get benchmark, so that both measure lookups of existing keys.
    for (int i = 0; i < kKeys; ++i) store.SetInt(keys[static_cast<size_t>(i)], i);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt(keys[i % kKeys]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MemoryGetInt);

}  // namespace
