#pragma once

// Reserved for special rod effects; it has no fields and nothing reads it.
struct SpecialEffectRod {};
