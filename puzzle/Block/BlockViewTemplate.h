#pragma once
#include "engine/assets/Template.h"

// The pooled block: "puzzle/block_<colour>" sprites, "Shine" and "Brick" overlays and a "VfxClear"
// particle burst.
engine::TemplatePtr CreateBlockViewTemplate();
