#pragma once
#include <string>

#include "framework/Sound/AudioKey.h"

// One line of the audio database: a key and the address of its clip (empty: no clip).
struct AudioEntry {
    AudioKey key = AudioKey::None;
    std::string clip;
};
