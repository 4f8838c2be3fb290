#pragma once
// A template's pool key as a value. PoolService keys its table by the bare id.
#include "engine/assets/Template.h"

struct PoolKey {
    explicit PoolKey(const engine::Template& tmpl) : id(tmpl.GetInstanceID()) {}

    const int id;  // the template's instance id
};
