/*
 * Exercises the asset loader against a temporary content folder whose manifest maps addresses to
 * files. Asynchronous loads wait in a next-frame queue; stepping a frame completes them, runs
 * their callbacks and resumes the tasks awaiting them. The immediate forms answer on the spot and
 * share the same cache. The loader's state is static, so the fixture resets it after each test,
 * and a parse counter tells a cached result from a new parse. Some tests also replace the world to
 * drop pending loads, or check which thread did the parsing.
 */
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/task/Task.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {

using engine::Assets;
using engine::LogLevel;

const std::string kCharacters = "Assets/Data/Character Database.asset";
const std::string kNumbers = "Assets/Data/Numbers.asset";
const std::string kBroken = "Assets/Data/Broken.asset";
// Listed in the manifest, but its file is not written. An address absent from the manifest fails
// earlier, with a different reason.
const std::string kMissing = "Assets/Data/Missing.asset";

// A plain int is enough because Character is not marked for worker parsing, so its FromJson runs
// on the main thread.
int characterParses = 0;

struct Character {
    std::string name;
    int level = 0;
};
// `at` throws when the key is absent or the JSON is not an object, which is how the array in the
// numbers file becomes a failed load. The counter goes up first, so failed parses count too.
void FromJson(const nlohmann::json& json, Character& out) {
    ++characterParses;
    out.name = json.at("name").get<std::string>();
    out.level = json.at("level").get<int>();
}

// A static FromJson that returns the record by value, in place of the free function that fills an
// existing one.
struct StaticRecord {
    std::string name;
    static StaticRecord FromJson(const nlohmann::json& json) { return {json.at("name").get<std::string>()}; }
};

// A member FromJson that fills a default-constructed record.
struct MemberRecord {
    int level = 0;
    void FromJson(const nlohmann::json& json) { level = json.at("level").get<int>(); }
};

// A record whose parse may run on the loading worker; it notes the thread it ran on.
struct WorkerRecord {
    std::string name;
    std::thread::id parsedOn;
};
void FromJson(const nlohmann::json& json, WorkerRecord& out) {
    out.name = json.at("name").get<std::string>();
    out.parsedOn = std::this_thread::get_id();
}

}  // namespace

// The specialisation has to sit outside the unnamed namespace and come before the first load of
// WorkerRecord, because a template cannot be specialised after it has been used. Opting in is
// sound here because the parse touches nothing but its own arguments.
template <>
struct engine::AssetParsesOnWorker<WorkerRecord> : std::true_type {};

namespace {

class AssetsTest : public testing_support::WorldFixture {
protected:
    AssetsTest() {
        // The counter is a global that outlives each test, so it starts again from zero here.
        characterParses = 0;
        // The raw string is closed and reopened around each constant, so the manifest's keys are
        // the same strings the tests ask for.
        content_.Write("addresses.json", R"({
            ")" + kCharacters + R"(": "data/characters.json",
            ")" + kNumbers + R"(": "data/numbers.json",
            ")" + kBroken + R"(": "data/broken.json",
            ")" + kMissing + R"(": "data/missing.json"
        })");
        content_.Write("data/characters.json", R"({"name": "Ann", "level": 3})");
        content_.Write("data/numbers.json", "[1, 2, 3]");
        // Cut off after the comma, so the file can be read but not parsed.
        content_.Write("data/broken.json", R"({"name": "Ann", )");
        Assets::SetContentRoot(content_.Path());
    }
    // Runs before `content_` is destroyed, so the loader drops its root while the folder is still
    // there.
    ~AssetsTest() override { Assets::Reset(); }

    // True when one error line holds every fragment.
    bool ErrorMentions(const std::vector<std::string>& fragments) const {
        for (const auto& line : log_->Lines()) {
            if (line.level != LogLevel::Error) continue;
            // The fragments must meet in a single line; an address from one error and a reason
            // from another do not count as a match.
            bool all = true;
            for (const auto& f : fragments) all = all && line.text.find(f) != std::string::npos;
            if (all) return true;
        }
        return false;
    }

    testing_support::TempDir content_;
};

TEST_F(AssetsTest, LoadsTheManifestsFileOnTheNextFrame) {
    auto op = Assets::LoadJsonAsync(kCharacters);
    EXPECT_FALSE(op.IsDone());
    EXPECT_EQ(op.Key(), kCharacters);
    EXPECT_FALSE(Assets::IsLoaded(kCharacters));

    StepFrames(1);
    ASSERT_TRUE(op.Succeeded());
    ASSERT_NE(op.Result(), nullptr);
    EXPECT_EQ((*op.Result())["name"], "Ann");
    EXPECT_TRUE(Assets::IsLoaded(kCharacters));
    EXPECT_EQ(Assets::PathOf(kCharacters), content_.Path() / "data/characters.json");
    EXPECT_FALSE(log().Contains(LogLevel::Error, "[Assets]"));
}

TEST_F(AssetsTest, EachFailureCompletesOnTheNextFrameWithTheAddressAndReasonLogged) {
    struct Case {
        std::string address;
        std::string reason;
    };
    // One case for each stage of a load: finding the address in the manifest, opening the file and
    // parsing its text.
    const Case cases[] = {
        {"Assets/Data/Nowhere.asset", "Unknown address"},
        {kMissing, "Missing file"},
        {kBroken, "Malformed JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        log().Clear();
        auto json = Assets::LoadJsonAsync(c.address);
        auto typed = Assets::LoadAssetAsync<Character>(c.address);
        EXPECT_FALSE(json.IsDone());
        EXPECT_FALSE(typed.IsDone());
        // Even an unknown address stays silent until the frame runs, so a caller has time to
        // attach a callback before the failure is reported.
        EXPECT_FALSE(log().Contains(c.address));

        StepFrames(1);
        EXPECT_TRUE(json.Failed());
        EXPECT_TRUE(typed.Failed());
        EXPECT_EQ(json.Result(), nullptr);
        EXPECT_EQ(typed.Result(), nullptr);
        EXPECT_NE(json.Error().find(c.reason), std::string::npos) << json.Error();
        EXPECT_NE(typed.Error().find(c.address), std::string::npos) << typed.Error();
        EXPECT_TRUE(ErrorMentions({c.address, c.reason}));
        EXPECT_FALSE(Assets::IsLoaded(c.address));
    }
}

TEST_F(AssetsTest, ReadsTypedAssetsThroughEachFromJsonForm) {
    auto character = Assets::LoadAssetAsync<Character>(kCharacters);
    // Three types read one address, and each gets an object of its own.
    auto byStatic = Assets::LoadAssetAsync<StaticRecord>(kCharacters);
    auto byMember = Assets::LoadAssetAsync<MemberRecord>(kCharacters);
    // std::vector<int> has no FromJson; nlohmann's own conversion handles it.
    auto numbers = Assets::LoadAssetAsync<std::vector<int>>(kNumbers);
    EXPECT_FALSE(character.IsDone());
    EXPECT_FALSE(numbers.IsDone());

    StepFrames(1);
    ASSERT_TRUE(character.Succeeded());
    EXPECT_EQ(character.Result()->name, "Ann");
    EXPECT_EQ(character.Result()->level, 3);
    ASSERT_TRUE(byStatic.Succeeded());
    EXPECT_EQ(byStatic.Result()->name, "Ann");
    ASSERT_TRUE(byMember.Succeeded());
    EXPECT_EQ(byMember.Result()->level, 3);
    ASSERT_TRUE(numbers.Succeeded());
    EXPECT_EQ(*numbers.Result(), (std::vector<int>{1, 2, 3}));
}

TEST_F(AssetsTest, TypedParseFailureIsLoggedWithTheTypeAndSpoilsNoOtherType) {
    auto wrong = Assets::LoadAssetAsync<Character>(kNumbers);
    EXPECT_FALSE(wrong.IsDone());
    StepFrames(1);
    EXPECT_TRUE(wrong.Failed());
    EXPECT_EQ(wrong.Result(), nullptr);
    EXPECT_TRUE(ErrorMentions({kNumbers, "Character"}));

    // The file is valid JSON and only its reading as a Character failed, so the same address still
    // loads as a list of numbers.
    auto right = Assets::LoadAssetAsync<std::vector<int>>(kNumbers);
    StepFrames(1);
    ASSERT_TRUE(right.Succeeded());
    EXPECT_EQ(right.Result()->size(), 3u);
}

TEST_F(AssetsTest, LoadingAgainGivesTheSameObjectStillOnALaterFrame) {
    auto first = Assets::LoadJsonAsync(kCharacters);
    auto firstTyped = Assets::LoadAssetAsync<Character>(kCharacters);
    StepFrames(1);
    ASSERT_TRUE(first.Succeeded());

    // The cache, not the disk, answers now.
    content_.Write("data/characters.json", R"({"name": "Bob", "level": 9})");
    auto second = Assets::LoadJsonAsync(kCharacters);
    auto secondTyped = Assets::LoadAssetAsync<Character>(kCharacters);
    // A cached asset also waits for the next frame, so callers see the same timing whether or not
    // the file was loaded before.
    EXPECT_FALSE(second.IsDone());
    EXPECT_FALSE(secondTyped.IsDone());
    StepFrames(1);
    // Pointers are compared, so an equal copy would not pass. "Ann" and a single parse then show
    // that the rewritten file was not read.
    EXPECT_EQ(second.Result(), first.Result());
    EXPECT_EQ(secondTyped.Result(), firstTyped.Result());
    EXPECT_EQ(secondTyped.Result()->name, "Ann");
    EXPECT_EQ(characterParses, 1);
}

TEST_F(AssetsTest, LoadsInOneFrameShareOneParse) {
    // Both requests are made before either has been parsed, so sharing cannot come from a finished
    // cache entry.
    auto a = Assets::LoadAssetAsync<Character>(kCharacters);
    auto b = Assets::LoadAssetAsync<Character>(kCharacters);
    StepFrames(1);
    ASSERT_TRUE(a.Succeeded());
    EXPECT_EQ(a.Result(), b.Result());
    EXPECT_EQ(characterParses, 1);
}

TEST_F(AssetsTest, ReleaseForgetsTheAssetAndTheNextLoadReadsTheFileAgain) {
    auto first = Assets::LoadAssetAsync<Character>(kCharacters);
    StepFrames(1);
    std::shared_ptr<Character> held = first.Result();
    ASSERT_NE(held, nullptr);

    content_.Write("data/characters.json", R"({"name": "Ann", "level": 4})");
    Assets::Release(kCharacters);
    EXPECT_FALSE(Assets::IsLoaded(kCharacters));

    auto again = Assets::LoadAssetAsync<Character>(kCharacters);
    StepFrames(1);
    ASSERT_TRUE(again.Succeeded());
    // `held` keeps the old object alive, so a new one cannot land at the same address and the
    // comparison is reliable. Release drops only the cache's hold; the old object keeps level 3.
    EXPECT_NE(again.Result(), held);
    EXPECT_EQ(again.Result()->level, 4);
    EXPECT_EQ(held->level, 3);
}

TEST_F(AssetsTest, CompletionCallbacksRunOnceOrAtOnceWhenAlreadyDone) {
    auto op = Assets::LoadJsonAsync(kCharacters);
    int calls = 0;
    op.OnCompleted([&](const auto& done) {
        ++calls;
        EXPECT_TRUE(done.Succeeded());
    });
    EXPECT_EQ(calls, 0);
    StepFrames(1);
    EXPECT_EQ(calls, 1);
    StepFrames(2);
    EXPECT_EQ(calls, 1);

    int late = 0;
    // The operation is already done, so the callback runs inside this call and no frame is needed.
    op.OnCompleted([&](const auto&) { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(AssetsTest, LoadStartedByACompletionWaitsForTheFollowingFrame) {
    auto outer = Assets::LoadJsonAsync(kCharacters);
    engine::AsyncOperation<engine::JsonPtr> inner;
    // This load is queued while the queue is being worked through. If it joined the current round,
    // a chain of loads could all finish within one frame.
    outer.OnCompleted([&](const auto&) { inner = Assets::LoadJsonAsync(kNumbers); });
    StepFrames(1);
    ASSERT_TRUE(outer.IsDone());
    ASSERT_TRUE(inner.IsValid());
    EXPECT_FALSE(inner.IsDone());
    StepFrames(1);
    EXPECT_TRUE(inner.Succeeded());
}

// Loads in Update, after the frame's completions have run.
class LoadInUpdate : public engine::Component {
public:
    engine::AsyncOperation<engine::JsonPtr> op;
    int64_t requestedFrame = 0;
    int64_t completedFrame = 0;

protected:
    void Update() override {
        // A default-constructed operation is not valid, so only the first Update starts a load.
        if (op.IsValid()) return;
        requestedFrame = engine::World::Current().GetTime().frameCount;
        op = Assets::LoadJsonAsync(kCharacters);
        // The callback captures `this`, so the component has to live until the load completes.
        op.OnCompleted(
            [this](const auto&) { completedFrame = engine::World::Current().GetTime().frameCount; });
    }
};

TEST_F(AssetsTest, LoadRequestedInUpdateCompletesOnTheNextFrame) {
    auto* loader = engine::GameObject::Create("Loader")->AddComponent<LoadInUpdate>();
    StepFrames(1);
    ASSERT_TRUE(loader->op.IsValid());
    EXPECT_FALSE(loader->op.IsDone());
    StepFrames(1);
    EXPECT_TRUE(loader->op.Succeeded());
    EXPECT_EQ(loader->completedFrame, loader->requestedFrame + 1);
}

TEST_F(AssetsTest, PendingLoadsDieWithTheirWorldAndANewWorldStartsClean) {
    auto orphan = Assets::LoadJsonAsync(kCharacters);
    EXPECT_EQ(engine::NextFrameQueue::PendingCount(), 1u);
    // The old world goes first. Assigning directly would build the new world while the old one
    // still existed.
    world_.reset();
    world_ = std::make_unique<engine::World>();
    EXPECT_EQ(engine::NextFrameQueue::PendingCount(), 0u);

    auto fresh = Assets::LoadJsonAsync(kCharacters);
    StepFrames(3);
    // An orphaned load neither succeeds nor fails, so code waiting on it is simply not called.
    EXPECT_FALSE(orphan.IsDone());
    EXPECT_TRUE(fresh.Succeeded());
}

TEST_F(AssetsTest, SynchronousLoadSharesTheCache) {
    engine::JsonPtr now = Assets::LoadJsonNow(kCharacters);
    ASSERT_NE(now, nullptr);
    auto later = Assets::LoadJsonAsync(kCharacters);
    StepFrames(1);
    // The immediate load filled the cache, and the later request hands out the same object.
    EXPECT_EQ(later.Result(), now);

    auto character = Assets::LoadAssetNow<Character>(kCharacters);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(Assets::LoadAssetNow<Character>(kCharacters), character);

    EXPECT_EQ(Assets::LoadJsonNow("Assets/Data/Nowhere.asset"), nullptr);
    EXPECT_TRUE(ErrorMentions({"Assets/Data/Nowhere.asset", "Unknown address"}));
}

TEST_F(AssetsTest, ChangingTheContentRootDropsManifestAndCache) {
    auto first = Assets::LoadJsonNow(kCharacters);
    testing_support::TempDir other;
    other.Write("addresses.json", R"({")" + kCharacters + R"(": "elsewhere/c.json"})");
    other.Write("elsewhere/c.json", R"({"name": "Cid"})");
    // Drops the loader's manifest and cached objects, while `first` keeps its own share and still
    // reads "Ann" below. The new manifest lacks the numbers, so that address becomes unknown.
    Assets::SetContentRoot(other.Path());

    EXPECT_FALSE(Assets::IsLoaded(kCharacters));
    EXPECT_FALSE(Assets::HasAddress(kNumbers));
    auto second = Assets::LoadJsonNow(kCharacters);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ((*second)["name"], "Cid");
    EXPECT_EQ((*first)["name"], "Ann");
}

TEST_F(AssetsTest, ABadManifestIsLoggedOnceAndLeavesAddressesUnknown) {
    struct Case {
        const char* name;
        const char* manifest;  // null: no manifest file
        const char* reason;
    };
    const Case cases[] = {
        {"missing", nullptr, "Missing manifest"},
        {"malformed", "{ \"a\": ", "Malformed manifest"},
        {"not an object", "[\"data/a.json\"]", "Malformed manifest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir root;
        if (c.manifest) root.Write("addresses.json", c.manifest);
        Assets::SetContentRoot(root.Path());
        // Cleared after the root is set, so the count of 1 shows that the manifest is read at the
        // first lookup. The second lookup must not read and report it again.
        log().Clear();

        EXPECT_FALSE(Assets::HasAddress("a"));
        EXPECT_EQ(Assets::LoadJsonNow("a"), nullptr);
        EXPECT_EQ(log().Count(c.reason), 1);
        EXPECT_TRUE(ErrorMentions({"a", "Unknown address"}));
    }
}

TEST_F(AssetsTest, AManifestEntryThatIsNotAPathIsSkippedAlone) {
    testing_support::TempDir root;
    root.Write("addresses.json", R"({"good": "g.json", "bad": 12})");
    // A bare `true` is a complete JSON document, so the load gives a non-null pointer.
    root.Write("g.json", "true");
    Assets::SetContentRoot(root.Path());

    EXPECT_EQ(Assets::Addresses(), std::vector<std::string>{"good"});
    EXPECT_TRUE(ErrorMentions({"bad", "not a file path"}));
    ASSERT_NE(Assets::LoadJsonNow("good"), nullptr);
}

// The repository's own manifest must parse, and every address in it must load.
TEST_F(AssetsTest, RepositoryContentLoadsForEveryAddress) {
    // Undoes the fixture's temporary root, which brings back the default folder in the source
    // tree.
    Assets::Reset();
    EXPECT_EQ(Assets::ContentRoot(), std::filesystem::path(FISHING_SOURCE_DIR) / "content");
    for (const std::string& address : Assets::Addresses()) {
        SCOPED_TRACE(address);
        EXPECT_NE(Assets::LoadJsonNow(address), nullptr);
    }
    EXPECT_FALSE(log().Contains(LogLevel::Error, "[Assets]"));
}

// Awaiting loads from tasks.

engine::Task<int> LoadLevel(const std::string& address, int64_t* resumedFrame) {
    // `address` may refer to a temporary that is gone once the caller's statement ends. That is
    // fine because the task starts running at once and reads it before suspending; it must not be
    // used after this line. `resumedFrame` has to outlive the task.
    std::shared_ptr<Character> character = co_await Assets::LoadAssetAsync<Character>(address);
    *resumedFrame = engine::World::Current().GetTime().frameCount;
    // A failed load arrives as null and not as an exception, and the tests see it as -1.
    co_return character ? character->level : -1;
}

TEST_F(AssetsTest, AwaitingALoadResumesOnTheFrameItCompletes) {
    int64_t resumed = 0;
    auto task = LoadLevel(kCharacters, &resumed);
    EXPECT_FALSE(task.IsDone());
    StepFrames(1);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 3);
    // The world's first frame completes the load and resumes the task within that same frame.
    EXPECT_EQ(resumed, 1);
}

TEST_F(AssetsTest, AwaitingAFailedLoadYieldsNull) {
    int64_t resumed = 0;
    auto task = LoadLevel("Assets/Data/Nowhere.asset", &resumed);
    StepFrames(1);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), -1);
    EXPECT_TRUE(ErrorMentions({"Assets/Data/Nowhere.asset", "Unknown address"}));
}

TEST_F(AssetsTest, AwaitingAFinishedLoadContinuesAtOnce) {
    auto op = Assets::LoadJsonAsync(kCharacters);
    StepFrames(1);
    // The lambda is a temporary, so a capture would be gone if the coroutine resumed later.
    // Passing the operation as a by-value parameter stores it in the coroutine's own frame.
    auto task = [](engine::AsyncOperation<engine::JsonPtr> load) -> engine::Task<std::string> {
        engine::JsonPtr json = co_await load;
        co_return json->at("name").get<std::string>();
    }(op);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), "Ann");
}

TEST_F(AssetsTest, ACancelledTaskStopsWaitingForItsLoad) {
    engine::CancelToken token;
    int64_t resumed = 0;
    auto task = engine::WithToken(token, [&] { return LoadLevel(kCharacters, &resumed); });
    // The load is still pending here. Stepping on would complete it, yet `resumed` stays 0 because
    // cancellation ends the wait by throwing at the co_await.
    token.Cancel();
    StepFrames(2);
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), engine::TaskCanceled);
    EXPECT_EQ(resumed, 0);
}

TEST_F(AssetsTest, ATaskWaitingWhenTheWorldGoesIsDroppedUnresumed) {
    int64_t resumed = 0;
    // Nobody holds the task after this, so once the world is gone nothing is left to resume it.
    // `resumed` is a local that outlives the frames below, so a late write would be noticed.
    engine::Forget(LoadLevel(kCharacters, &resumed));
    world_.reset();
    world_ = std::make_unique<engine::World>();
    StepFrames(2);
    EXPECT_EQ(resumed, 0);
}

}  // namespace

namespace {

TEST_F(AssetsTest, FilesAreReadAndPureAssetsBuiltOnTheWorkerYetCompleteOnTheNextFrame) {
    const std::thread::id main = std::this_thread::get_id();
    auto worker = Assets::LoadAssetAsync<WorkerRecord>(kCharacters);
    auto plain = Assets::LoadAssetAsync<Character>(kCharacters);
    auto broken = Assets::LoadAssetAsync<WorkerRecord>(kBroken);
    EXPECT_FALSE(worker.IsDone());
    // One frame is enough because the queue waits for its workers by default.
    StepFrames(1);
    ASSERT_TRUE(worker.Succeeded());
    EXPECT_EQ(worker.Result()->name, "Ann");
    EXPECT_NE(worker.Result()->parsedOn, main);
    // A type that does not say its parse is pure is built on the main thread, from the worker's JSON.
    ASSERT_TRUE(plain.Succeeded());
    EXPECT_EQ(plain.Result()->level, 3);
    // The worker's load of the same address was for another type, so Character is still parsed
    // exactly once.
    EXPECT_EQ(characterParses, 1);
    EXPECT_TRUE(broken.Failed());
    EXPECT_TRUE(ErrorMentions({kBroken, "Malformed JSON"}));
    EXPECT_TRUE(Assets::IsLoaded(kCharacters));
}

TEST_F(AssetsTest, WithoutWaitingALoadCompletesOnTheFirstFrameItsWorkerIsDone) {
    engine::NextFrameQueue::SetWaitForWorkers(false);
    auto op = Assets::LoadAssetAsync<WorkerRecord>(kCharacters);
    auto json = Assets::LoadJsonAsync(kNumbers);
    EXPECT_FALSE(op.IsDone());
    int frames = 0;
    // How many frames the worker takes depends on thread scheduling, so the loop polls. The limit
    // turns a load that never finishes into a failed check instead of a hang.
    while ((!op.IsDone() || !json.IsDone()) && frames < 1000000) {
        StepFrames(1);
        ++frames;
    }
    // The setting is static. It is restored before the first ASSERT, which would leave the test
    // early on failure and pass the change on to later tests.
    engine::NextFrameQueue::SetWaitForWorkers(true);
    EXPECT_GE(frames, 1);
    ASSERT_TRUE(op.Succeeded());
    EXPECT_EQ(op.Result()->name, "Ann");
    ASSERT_TRUE(json.Succeeded());
    EXPECT_EQ(json.Result()->size(), 3u);
}

}  // namespace
