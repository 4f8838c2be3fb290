#pragma once
#include "engine/assets/Template.h"

// The lose popup: a dimmed screen, a panel and a round replay button ("BtnReplay").
engine::TemplatePtr CreatePopupLoseTemplate();
