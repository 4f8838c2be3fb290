/*
 * Passes vibration requests on to the device once the stored setting is on and a vibrator was
 * found. The constructor, IsEnabled and SetEnabled throw when there is no current key-value store.
 */
#include "framework/Vibrate/VibrateService.h"

#include <stdexcept>

#include "engine/store/KeyValueStore.h"

namespace {
engine::KeyValueStore& Store() {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store) throw std::logic_error("VibrateService: no key-value store");
    return *store;
}
}  // namespace

VibrateService::VibrateService() {
    engine::KeyValueStore& store = Store();
    // Only an absent key is written, so a stored 0 stays off at the next start.
    if (!data_.ContainsKey(VIBRATION_KEY)) {
        store.SetInt(VIBRATION_KEY, 1);
        store.Save();
    }
    _vibrator = engine::Vibrator::GetSystemService();
}

bool VibrateService::IsEnabled() const {
    Store();  // a start-up error without one
    return data_.LoadDataInt(VIBRATION_KEY, 1) == 1;
}

void VibrateService::SetEnabled(bool enabled) {
    engine::KeyValueStore& store = Store();
    data_.SaveDataInt(VIBRATION_KEY, enabled ? 1 : 0);
    store.Save();
    // Cancel does not ask IsEnabled, so it still reaches the vibrator after the setting has become
    // 0.
    if (!enabled) Cancel();
}

void VibrateService::VibrateShort() {
    if (IsEnabled() && _vibrator) _vibrator->Vibrate(50);
}

void VibrateService::VibrateLong() {
    if (IsEnabled() && _vibrator) _vibrator->Vibrate(200);
}

void VibrateService::VibratePattern(const std::vector<int64_t>& pattern, int repeat) {
    if (IsEnabled() && _vibrator) _vibrator->Vibrate(pattern, repeat);
}

void VibrateService::Cancel() {
    if (_vibrator) _vibrator->Cancel();
}
