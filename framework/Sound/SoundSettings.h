#pragma once
// The sound service's four settings in the key-value store, read and written by the data services' rule:
// a stored number in another slot reads as that number when it is exact (a mute flag stored as the real
// 1.0 is on); anything else (a text, NaN, a volume outside 0..1) is logged once, reads as the default,
// and is kept under key + "_BACKUP" before a save replaces it.
#include <string>

#include "data/Services/DataService.h"

class SoundSettings : public DataService {
public:
    // True only when the stored flag is 1; false when absent or unreadable.
    bool LoadMute(const std::string& key);
    void SaveMute(const std::string& key, bool mute);
    // A volume from 0 to 1; 1 when absent or unreadable.
    float LoadVolume(const std::string& key);
    void SaveVolume(const std::string& key, float volume);
};
