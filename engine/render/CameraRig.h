#pragma once
// The registries of the virtual-camera rig: live virtual cameras, impulse sources and brains, by handle
// (a destroyed one simply stops resolving). The first brain to register puts the rig's step into the
// World's camera phase.
#include <cstdint>
#include <vector>

namespace engine {

class CameraBrain;
class CameraImpulseSource;
class VirtualCamera;

class CameraRig {
public:
    static void AddCamera(VirtualCamera* camera);
    static void RemoveCamera(VirtualCamera* camera);
    // The live virtual cameras (active and enabled).
    static std::vector<VirtualCamera*> LiveCameras();
    static void AddSource(CameraImpulseSource* source);
    static std::vector<CameraImpulseSource*> Sources();
    static void AddBrain(CameraBrain* brain);
    static std::vector<CameraBrain*> Brains();
    static uint64_t NextStamp();
};

}  // namespace engine
