#pragma once
// Children in a row or a column with spacing. With childControl on an axis the group sets the children's
// sizes (preferred, plus a share of spare room by flexible size, or all of it across with force expand);
// without it children keep their sizes, and force expand spreads their slots over the spare room.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    float PreferredSize(int axis) override;
    float MinSize(int axis) override;
    void Arrange() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    float ChildSize(RectTransform* child, int axis, bool preferred);
    bool vertical_;
};

}  // namespace engine
