/*
 * Checks the SDL mixer backend's voices: how clips share mixer channels and what an id still
 * reaches once its sound has ended. Play gives a nonzero id, or 0 when no channel is free, and the
 * other calls take that id. The tests use long clips and never wait, because the dummy driver
 * mixes in real time.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

using namespace engine;

namespace {

// Runs against SDL's dummy driver, which mixes in real time without a device.
class SdlMixerBackendTest : public ::testing::Test {
protected:
    // Set before any test creates a backend, since SDL reads the variable when it opens audio.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        backend = std::make_unique<SdlMixerBackend>();
        // A skip in SetUp also keeps the test body from running, so no test works on a backend
        // that failed to open.
        if (!backend->IsOpen()) GTEST_SKIP() << "no dummy audio driver: " << backend->OpenError();
    }

    static std::shared_ptr<const AudioClip> Tone(const std::string& name, int channels) {
        // Ten seconds, so nothing ends while a test runs.
        std::vector<int16_t> samples(static_cast<size_t>(10 * AudioClip::kSampleRate * channels));
        // A repeating ramp from -15000 to 14700, which stays within 16 bits.
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>((i % 100) * 300 - 15000);
        return std::make_shared<const AudioClip>(name, channels, std::move(samples));
    }

    std::unique_ptr<SdlMixerBackend> backend;
};

TEST_F(SdlMixerBackendTest, VoicesOfMonoAndStereoClipsPlayAndStopSeparately) {
    auto mono = Tone("mono", 1);
    auto stereo = Tone("stereo", 2);
    const VoiceId a = backend->Play(mono, false, 1);
    const VoiceId b = backend->Play(stereo, true, 0.5f);
    const VoiceId c = backend->Play(mono, false, 1);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(backend->ChunkCount(), 2u);  // one converted chunk per clip
    EXPECT_TRUE(backend->IsVoicePlaying(a));
    backend->Stop(a);
    EXPECT_FALSE(backend->IsVoicePlaying(a));
    EXPECT_TRUE(backend->IsVoicePlaying(b));
    EXPECT_TRUE(backend->IsVoicePlaying(c));
}

TEST_F(SdlMixerBackendTest, AStaleVoiceDoesNotReachTheSoundThatTookItsChannel) {
    auto clip = Tone("t", 1);
    const VoiceId old = backend->Play(clip, false, 1);
    backend->Stop(old);
    const VoiceId fresh = backend->Play(clip, false, 1);  // likely on the freed channel
    // The old id must have no effect even if its channel number is in use again.
    backend->Stop(old);
    backend->SetVolume(old, 0);
    backend->Pause(old);
    EXPECT_TRUE(backend->IsVoicePlaying(fresh));
}

TEST_F(SdlMixerBackendTest, PausedChannelsAreNotTakenAndAFullMixerRefuses) {
    auto clip = Tone("busy", 1);
    std::vector<VoiceId> voices;
    // Looping voices fill every channel.
    for (int i = 0; i < SdlMixerBackend::kChannels; ++i) voices.push_back(backend->Play(clip, true, 1));
    backend->Pause(voices[0]);
    // A paused voice still holds its channel, so there is no room until one is stopped.
    EXPECT_EQ(backend->Play(clip, false, 1), 0u);
    backend->Resume(voices[0]);
    backend->Stop(voices[5]);
    const VoiceId next = backend->Play(clip, false, 1);
    EXPECT_NE(next, 0u);
    for (VoiceId v : voices) {
        if (v == voices[5]) continue;
        EXPECT_TRUE(backend->IsVoicePlaying(v));
    }
}

}  // namespace
