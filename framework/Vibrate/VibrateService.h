#pragma once
// Drives the device's vibrator and keeps the on/off setting under "Vibration_Service" (1 on, 0 off) in the
// key-value store. The setting is read afresh at every call, never cached, by the data services' rule: an
// exact number in another slot reads as that number (0.0 is off); anything else is logged once and reads
// as on, and is kept under "Vibration_Service_BACKUP" before the next change replaces it. The vibrator is
// looked up once, at construction; when the device has none, every call does nothing.
#include <memory>

#include "data/Services/DataService.h"
#include "engine/platform/Vibrator.h"
#include "framework/Vibrate/IVibrateService.h"

class VibrateService : public IVibrateService {
public:
    static constexpr const char* VIBRATION_KEY = "Vibration_Service";

    // Writes 1 (and flushes) when the setting is absent. Needs a current key-value store.
    VibrateService();

    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;
    void VibrateShort() override;
    void VibrateLong() override;
    void VibratePattern(const std::vector<int64_t>& pattern, int repeat = -1) override;
    void Cancel() override;

private:
    std::shared_ptr<engine::Vibrator> _vibrator;
    mutable DataService data_;  // reads log an unreadable value once
};
