#pragma once
// Overrides what layout groups and fitters read from an object. A negative value means "not set".
#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

}  // namespace engine
