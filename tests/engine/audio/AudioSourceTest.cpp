/*
 * Checks how AudioSource keeps its play state and what it asks of the audio system. A headless
 * system records the backend calls, so the tests compare the source's own view (playing, paused,
 * playback time) with the recorded Play, Stop, Pause, Resume and Volume calls. Time moves only
 * through StepFrames, and the source itself works out when a clip ends or wraps. The last cases
 * cover a source that has no audio system or no clip.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "support/WorldFixture.h"

using namespace engine;
using Kind = AudioCall::Kind;

namespace {

// Builds a clip of zero samples, since only its length matters here. The frame count is cut to a
// whole number and multiplied by the channels, as samples are interleaved.
std::shared_ptr<const AudioClip> SilentClip(const std::string& name, double seconds, int channels = 1) {
    const auto frames = static_cast<size_t>(seconds * AudioClip::kSampleRate);
    return std::make_shared<const AudioClip>(name, channels, std::vector<int16_t>(frames * channels));
}

class AudioSourceTest : public testing_support::WorldFixture {
protected:
    // Members are initialised before this body runs, so the audio system already exists when the
    // source is added. Play on awake is turned off so that the tests decide when playback starts.
    AudioSourceTest() {
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
    }
    // Dereferences the system, so it must not be called once a test has reset audio.
    NullAudioBackend& Recorder() { return *audio->Recorder(); }

    std::unique_ptr<AudioSystem> audio = AudioSystem::Create(true);
    // Not owned by the fixture.
    AudioSource* source = nullptr;
    // 1/64 is exact in binary, so adding up frames gives no rounding error and 32 steps make
    // exactly 0.5 s. A step such as 1/60 could end a clip one frame early or late.
    const float dt = 1.0f / 64.0f;
};

TEST(AudioSystemTest, HeadlessRecordsAndOnlyOneSystemExistsAtATime) {
    {
        auto audio = AudioSystem::Create(true);
        EXPECT_EQ(AudioSystem::Current(), audio.get());
        ASSERT_NE(audio->Recorder(), nullptr);
        EXPECT_TRUE(audio->IsSilent());
        // The refused second system must leave the first one current, which the next line checks.
        EXPECT_THROW(AudioSystem::Create(true), std::logic_error);
        EXPECT_EQ(AudioSystem::Current(), audio.get());
    }
    EXPECT_EQ(AudioSystem::Current(), nullptr);
}

TEST_F(AudioSourceTest, PlayStartsTheClipWithItsSettings) {
    source->SetClip(SilentClip("ding", 0.5));
    source->SetLoop(true);
    source->SetVolume(0.25f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_EQ(Recorder().Calls().size(), 1u);
    const AudioCall& play = Recorder().Calls()[0];
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.clip, "ding");
    EXPECT_TRUE(play.loop);
    EXPECT_FLOAT_EQ(play.volume, 0.25f);
}

TEST_F(AudioSourceTest, AClipEndsAtItsLengthOnRealTimeWhateverTheTimeScale) {
    // A scale of zero stops scaled time, so the clip can only end if the source counts real time.
    Time::SetTimeScale(0);
    source->SetClip(SilentClip("once", 0.5));
    source->Play();
    StepFrames(31, dt);  // 0.484 s
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 31 * dt);
    StepFrames(1, dt);  // 0.5 s
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PlaybackTime(), 0.0f);
    EXPECT_EQ(source->Clip()->GetName(), "once");  // the clip stays set
    // A clip that runs out sends no Stop to the backend; only an explicit cut does.
    EXPECT_EQ(Recorder().CountOf(Kind::Stop, "once"), 0);
}

TEST_F(AudioSourceTest, ALoopWrapsItsTimeAndGoesOn) {
    source->SetClip(SilentClip("loop", 0.5));
    source->SetLoop(true);
    source->Play();
    StepFrames(40, dt);  // 0.625 s
    EXPECT_TRUE(source->IsPlaying());
    // 40 frames are 0.625 s, less one pass of 0.5 s leaves 0.125 s. The single recorded Play shows
    // that the wrap does not restart the voice.
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.125f);
    EXPECT_EQ(Recorder().CountOf(Kind::Play, "loop"), 1);
}

TEST_F(AudioSourceTest, PlayingAgainCutsTheFormerSoundAndStopEndsIt) {
    source->SetClip(SilentClip("a", 1));
    source->Play();
    StepFrames(8, dt);
    source->SetClip(SilentClip("b", 1));
    source->Play();
    EXPECT_EQ(source->PlaybackTime(), 0.0f);
    source->Stop();
    // The second Stop has nothing to end and must not be recorded; the expected list holds one
    // Stop for "b".
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    std::vector<std::pair<Kind, std::string>> calls;
    for (const AudioCall& c : Recorder().Calls()) calls.emplace_back(c.kind, c.clip);
    const std::vector<std::pair<Kind, std::string>> expected = {
        {Kind::Play, "a"}, {Kind::Stop, "a"}, {Kind::Play, "b"}, {Kind::Stop, "b"}};
    EXPECT_EQ(calls, expected);
}

TEST_F(AudioSourceTest, MuteAndVolumeReachAPlayingVoice) {
    source->SetClip(SilentClip("music", 2));
    source->SetVolume(0.6f);
    source->SetMute(true);
    source->Play();
    // Mute starts the voice at volume 0 rather than holding it back, so unmuting can bring it in
    // midway at the stored 0.6.
    EXPECT_FLOAT_EQ(Recorder().Last(Kind::Play, "music")->volume, 0.0f);
    source->SetMute(false);
    EXPECT_FLOAT_EQ(Recorder().Last(Kind::Volume, "music")->volume, 0.6f);
    // Volume is clamped to the range 0 to 1: 1.7 becomes 1 and -1 becomes 0.
    source->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(Recorder().Last(Kind::Volume, "music")->volume, 1.0f);
    source->SetVolume(-1);
    EXPECT_FLOAT_EQ(Recorder().Last(Kind::Volume, "music")->volume, 0.0f);
    EXPECT_TRUE(source->IsPlaying());  // a muted source keeps playing
}

TEST_F(AudioSourceTest, APausedSourceHoldsItsPlace) {
    source->SetClip(SilentClip("p", 0.5));
    source->Play();
    StepFrames(8, dt);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // 100 frames are about 1.56 s, more than the whole clip, yet the time stays at 8/64 = 0.125 s.
    StepFrames(100, dt);
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.125f);
    source->UnPause();
    // 8 + 23 frames make 31/64 s, just short of the end; one more reaches 0.5 s.
    StepFrames(23, dt);
    EXPECT_TRUE(source->IsPlaying());
    StepFrames(1, dt);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Recorder().CountOf(Kind::Pause, "p"), 1);
    EXPECT_EQ(Recorder().CountOf(Kind::Resume, "p"), 1);
}

TEST_F(AudioSourceTest, DisablingStopsItAndADisabledSourceRefusesToPlay) {
    source->SetClip(SilentClip("d", 1));
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Recorder().CountOf(Kind::Stop, "d"), 1);

    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Cannot play a disabled audio source on 'Speaker'"));

    source->SetPlayOnAwake(true);
    source->SetEnabled(true);  // play on awake starts it again
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Recorder().CountOf(Kind::Play, "d"), 2);
}

TEST_F(AudioSourceTest, WithoutAnAudioSystemASourceStillKeepsTime) {
    // From here the source has no backend and must count time by itself: 16 frames are the clip's
    // 0.25 s.
    audio.reset();
    source->SetClip(SilentClip("quiet", 0.25));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    StepFrames(16, dt);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutAClipDoesNothing) {
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    StepFrames(1, dt);
    EXPECT_TRUE(Recorder().Calls().empty());
}

}  // namespace
