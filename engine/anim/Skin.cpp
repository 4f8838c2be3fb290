/*
 * Keeps a skin's attachments in one map, where a later write to a slot and name replaces the
 * earlier one, and looks up each attachment's sprite on demand.
 */
#include "engine/anim/Skin.h"

#include "engine/render/Sprites.h"

namespace engine {

const Sprite* Attachment::GetSprite() const {
    if (!resolved_) resolved_ = Sprites::Get(sprite);
    return resolved_;
}

void Skin::SetAttachment(int slot, const std::string& name, Attachment attachment) {
    attachments_.insert_or_assign({slot, name}, std::move(attachment));
}

const Attachment* Skin::GetAttachment(int slot, const std::string& name) const {
    auto it = attachments_.find({slot, name});
    // Points into the map, so replacing this entry changes what the caller sees.
    return it == attachments_.end() ? nullptr : &it->second;
}

void Skin::AddSkin(const Skin& other) {
    for (const auto& [key, attachment] : other.attachments_) attachments_.insert_or_assign(key, attachment);
}

}  // namespace engine
