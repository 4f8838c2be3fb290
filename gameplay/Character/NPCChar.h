#pragma once
// The companion's character: dressed like the player's, it only walks and stands.
#include "gameplay/Character/CharBase.h"

class NPCChar : public CharBase {};
