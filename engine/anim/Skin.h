#pragma once
// A skin: the attachments a skeleton shows, keyed by slot and attachment name. Slots name the attachment
// they show (from the setup pose or an animation); the skin decides which picture that name is. Skins
// combine: AddSkin copies another skin's entries over this one's, so a look can be built from parts.
#include <map>
#include <string>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

class Sprite;

// A sprite placed on its slot's bone: offset, rotation (degrees, counter-clockwise) and scale in the
// bone's space, in drawing pixels.
struct Attachment {
    std::string sprite;  // a name of the sprite library
    Vector2 position;
    float rotation = 0;
    Vector2 scale{1, 1};

    // The sprite, looked up on first use (the library's placeholder when it is missing).
    const Sprite* GetSprite() const;

private:
    mutable const Sprite* resolved_ = nullptr;
};

class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetAttachment(int slot, const std::string& name, Attachment attachment);
    // Null when the skin has no attachment of that name for the slot.
    const Attachment* GetAttachment(int slot, const std::string& name) const;
    // Copies every entry of `other`, replacing entries of the same slot and name.
    void AddSkin(const Skin& other);
    size_t Count() const { return attachments_.size(); }
    const std::map<std::pair<int, std::string>, Attachment>& Attachments() const { return attachments_; }

private:
    std::string name_;
    std::map<std::pair<int, std::string>, Attachment> attachments_;
};

}  // namespace engine
