#pragma once
// A sound service that plays nothing and records what it is asked for. With a journal it also writes
// "PlayMusic <key> loop|once", "PlaySFX <key> loop|once" (then the volume, when it is not 1) and
// "StopSFX <key>" there, in order with a test's other recorders.
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/time/Time.h"
#include "framework/Sound/AudioKey.h"
#include "framework/Sound/ISoundService.h"

namespace testing_support {

class FakeSound : public ISoundService {
public:
    struct Sfx {
        AudioKey key;
        bool loop;
        float volume;
        double time;  // engine::Time::Now() when asked
    };
    struct Music {
        AudioKey key;
        bool loop;
    };

    FakeSound() = default;
    explicit FakeSound(std::vector<std::string>& _journal) : journal(&_journal) {}

    std::vector<std::string>* journal = nullptr;
    std::vector<AudioKey> sfx;  // each effect's key, in order
    std::vector<Sfx> played;    // each effect, in order
    std::vector<Music> music;   // each track asked for, in order
    std::vector<AudioKey> stopped;

    void PlayMusic(AudioKey key, bool loop, engine::Action actionIfNoLoopDone) override {
        music.push_back({key, loop});
        Note("PlayMusic " + AudioKeyName(key) + (loop ? " loop" : " once"));
        pendingEnd_ = loop ? engine::Action() : actionIfNoLoopDone;
    }
    void StopMusic() override {}
    void SetMusicMute(bool) override {}
    void SetMusicVolume(float) override {}
    bool IsMusicMuted() const override { return false; }
    void PlaySFX(AudioKey key, bool isLoop, float volume) override {
        sfx.push_back(key);
        played.push_back({key, isLoop, volume, engine::Time::Now()});
        Note("PlaySFX " + AudioKeyName(key) + (isLoop ? " loop" : " once") +
             (volume == 1.0f ? std::string() : " " + (std::ostringstream() << volume).str()));
    }
    void StopSFX(AudioKey key) override {
        stopped.push_back(key);
        Note("StopSFX " + AudioKeyName(key));
    }
    void SetSfxMute(bool) override {}
    void SetSfxVolume(float) override {}
    bool IsSfxMuted() const override { return false; }

    // Runs the completion of the track played once, as its end would.
    void PlayOut() {
        engine::Action done = pendingEnd_;
        pendingEnd_ = engine::Action();
        if (done) done();
    }

private:
    void Note(const std::string& line) {
        if (journal) journal->push_back(line);
    }

    engine::Action pendingEnd_;
};

}  // namespace testing_support
