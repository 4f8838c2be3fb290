/*
 * Holds the pose of one skeleton and draws it. bones_ and slots_ run parallel to the lists in the
 * shared data, so one index serves both sides. A pose is set in local values first, then
 * UpdateWorldTransform derives the world matrices, and Draw reads those matrices without
 * refreshing them.
 */
#include "engine/anim/Skeleton.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) throw std::invalid_argument("Skeleton: no data");
    bones_.resize(data_->bones.size());
    slots_.resize(data_->slots.size());
    SetToSetupPose();
    UpdateWorldTransform();
}

// The pointer goes into bones_, which this class sizes in the constructor alone.
Bone* Skeleton::FindBone(const std::string& name) {
    int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

Slot* Skeleton::FindSlot(const std::string& name) {
    int i = data_->FindSlot(name);
    return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

bool Skeleton::SetSkin(const std::string& skinName) {
    const Skin* skin = data_->FindSkin(skinName);
    if (!skin) {
        Log::Error("[Skeleton] " + data_->name + ": no skin named '" + skinName + "'");
        return false;
    }
    // Passes a copy of the data's skin, so the shared data stays untouched. Slots keep their
    // attachment names, which the next GetAttachment looks up in the new skin.
    SetSkin(*skin);
    return true;
}

void Skeleton::SetSkin(Skin skin) {
    skin_ = std::make_shared<const Skin>(std::move(skin));
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

// Resets local values only; the world matrices stay as they were until UpdateWorldTransform runs.
void Skeleton::SetBonesToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& b = data_->bones[i];
        bones_[i].position = b.position;
        bones_[i].rotation = b.rotation;
        bones_[i].scale = b.scale;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].attachment = data_->slots[i].attachment;
        slots_[i].color = data_->slots[i].color;
    }
}

const Attachment* Skeleton::GetAttachment(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return nullptr;
    const std::string& name = slots_[static_cast<size_t>(slot)].attachment;
    if (name.empty()) return nullptr;
    if (skin_)
        if (const Attachment* a = skin_->GetAttachment(slot, name)) return a;
    // Reached when no skin is set or the current one lacks the name, so a skin holding just a face
    // can still show the default body.
    const Skin* fallback = data_->DefaultSkin();
    return fallback ? fallback->GetAttachment(slot, name) : nullptr;
}

void Skeleton::UpdateWorldTransform() {
    // Parents precede their children in the data, so one pass in order is enough.
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        Affine2D local = Affine2D::TRS(bone.position, bone.rotation, bone.scale);
        int parent = data_->bones[i].parent;
        // With a parent at (0, 40) and a child at (0, 10), neither rotated nor scaled, the child's
        // world origin is (0, 50).
        bone.world = parent < 0 ? local : bones_[static_cast<size_t>(parent)].world * local;
    }
}

void Skeleton::Draw(RenderContext& context, const Affine2D& toDevice, Color tint, float grayscale) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Attachment* attachment = GetAttachment(static_cast<int>(i));
        if (!attachment) continue;
        const Slot& slot = slots_[i];
        Color c{tint.r * slot.color.r, tint.g * slot.color.g, tint.b * slot.color.b, tint.a * slot.color.a};
        if (c.a <= 0) continue;
        const Sprite* sprite = attachment->GetSprite();
        const Bone& bone = bones_[static_cast<size_t>(data_->slots[i].bone)];
        // Read right to left: attachment to bone, bone to skeleton, skeleton to device.
        Affine2D place = toDevice * bone.world *
                         Affine2D::TRS(attachment->position, attachment->rotation, attachment->scale);
        // Shifts the quad so that the pivot lands on the origin: a 64 by 32 sprite with pivot
        // (0.5, 0) starts at (-32, 0).
        Rect bounds{-sprite->Pivot().x * sprite->Width(), -sprite->Pivot().y * sprite->Height(),
                    sprite->Width(), sprite->Height()};
        context.DrawQuad(context.SpriteTexture(sprite, grayscale), bounds, place, c);
    }
}

}  // namespace engine
