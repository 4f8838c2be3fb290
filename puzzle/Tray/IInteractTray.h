#pragma once
// A draggable tray slot, as the drag input and the board controller see it.
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class BlockModel;

class IInteractTray {
public:
    virtual ~IInteractTray() = default;
    virtual int GetId() const = 0;
    virtual engine::GameObject* GetContainer() const = 0;
    // The piece is picked up.
    virtual void OnGetTray() = 0;
    // After every drop: `hasTween` when the piece was not placed and flies back.
    virtual void ReturnToTray(bool hasTween) = 0;
    virtual bool CanGetTray() const = 0;
    // None when the tray is empty.
    virtual std::shared_ptr<BlockModel> GetCurrentModel() const = 0;
    // The frame offset of the piece's cell (0, 0) from the container's origin.
    virtual engine::Vector2 GetOffSetTray() const = 0;
};
