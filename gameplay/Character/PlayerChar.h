#pragma once
// The player's fishing character.
#include "gameplay/Character/CharBase.h"

class PlayerChar : public CharBase {};
