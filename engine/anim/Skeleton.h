#pragma once
// One posable instance of a SkeletonData: bones with a local pose and the world transforms derived from it
// (parent first), slots that show a named attachment of the current skin in draw order, and the skin. A
// name the data lacks is logged as an error naming the skeleton, and nothing changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/render/Affine2D.h"

namespace engine {

class RenderContext;

struct Bone {
    Vector2 position;
    float rotation = 0;
    Vector2 scale{1, 1};
    Affine2D world;  // bone space -> skeleton space, after UpdateWorldTransform
};

struct Slot {
    std::string attachment;  // empty: shows nothing
    Color color = Color::White();
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    // Null when absent.
    Bone* FindBone(const std::string& name);
    Slot* FindSlot(const std::string& name);

    // A skin of the data by name; false (logged) when the data has none of that name.
    bool SetSkin(const std::string& skinName);
    // A skin made by the caller, e.g. one combined from parts.
    void SetSkin(Skin skin);
    // Null before a skin is set.
    const Skin* GetSkin() const { return skin_.get(); }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // The attachment a slot shows: its name in the skin, else in the data's "default" skin; null for none.
    const Attachment* GetAttachment(int slot) const;
    void UpdateWorldTransform();

    // Draws the slots in order; `toDevice` maps skeleton space to device pixels.
    void Draw(RenderContext& context, const Affine2D& toDevice, Color tint, float grayscale) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::shared_ptr<const Skin> skin_;
};

}  // namespace engine
