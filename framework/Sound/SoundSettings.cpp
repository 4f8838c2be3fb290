/*
 * Mute flags go through the base class as the integers 0 and 1. Volumes are checked here by one
 * test that loading and saving share, so both agree on which stored values count as unreadable.
 */
#include "framework/Sound/SoundSettings.h"

#include <optional>

namespace {

std::optional<float> ReadVolume(const engine::StoreValue& value) {
    const std::optional<float> volume = DataService::ReadFloat(value);
    if (!volume || *volume < 0.0f || *volume > 1.0f) return std::nullopt;
    return volume;
}

}  // namespace

bool SoundSettings::LoadMute(const std::string& key) {
    return LoadDataInt(key, 0) == 1;
}

void SoundSettings::SaveMute(const std::string& key, bool mute) {
    SaveDataInt(key, mute ? 1 : 0);
}

float SoundSettings::LoadVolume(const std::string& key) {
    const engine::StoreValue* stored = Store().Find(key);
    if (!stored) return 1.0f;
    if (std::optional<float> volume = ReadVolume(*stored)) return *volume;
    ReportUnreadable(key, *stored, "not a volume from 0 to 1");
    return 1.0f;
}

void SoundSettings::SaveVolume(const std::string& key, float volume) {
    // Must run before SetFloat, while the old value is still in the store.
    KeepIfUnreadable(key, [](const engine::StoreValue& stored) { return ReadVolume(stored).has_value(); });
    Store().SetFloat(key, volume);
}
