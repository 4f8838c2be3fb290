/*
 * Holds the registries through which virtual cameras, impulse sources and brains find each other.
 * Adding a brain also ensures the world hook that updates all brains in the camera phase.
 */
#include "engine/render/CameraRig.h"

#include <algorithm>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/core/WorldHookOnce.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraImpulseSource.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

namespace {

// The function-local static is built on first use, so registration does not depend on static
// initialisation order across source files.
ObjectRegistry<VirtualCamera>& CameraRegistry() {
    static ObjectRegistry<VirtualCamera> registry;
    return registry;
}
ObjectRegistry<CameraImpulseSource>& SourceRegistry() {
    static ObjectRegistry<CameraImpulseSource> registry;
    return registry;
}
ObjectRegistry<CameraBrain>& BrainRegistry() {
    static ObjectRegistry<CameraBrain> registry;
    return registry;
}

void EnsureHook() {
    // The hook object is static, so every brain shares it; the callback reaches brains through the
    // registry and captures none.
    static WorldHookOnce hook(WorldHook::Cameras, [] { CameraBrain::UpdateAll(); });
    hook.Ensure();
}

}  // namespace

void CameraRig::AddCamera(VirtualCamera* camera) {
    CameraRegistry().AddOnce(*camera);
}

void CameraRig::RemoveCamera(VirtualCamera* camera) {
    CameraRegistry().Remove(*camera);
}

std::vector<VirtualCamera*> CameraRig::LiveCameras() {
    std::vector<VirtualCamera*> live;
    for (VirtualCamera* camera : CameraRegistry().Objects())
        if (camera->IsActiveAndEnabled()) live.push_back(camera);
    // The result is a separate list filtered at call time, whereas Sources() and Brains() leave
    // the enabled check to the caller.
    return live;
}

void CameraRig::AddSource(CameraImpulseSource* source) {
    SourceRegistry().AddOnce(*source);
}

std::vector<CameraImpulseSource*> CameraRig::Sources() {
    return SourceRegistry().Objects();
}

void CameraRig::AddBrain(CameraBrain* brain) {
    EnsureHook();
    BrainRegistry().AddOnce(*brain);
}

std::vector<CameraBrain*> CameraRig::Brains() {
    return BrainRegistry().Objects();
}

uint64_t CameraRig::NextStamp() {
    static uint64_t stamp = 0;
    // Stamps start at 1 and rise with each call, so a larger one is more recent.
    return ++stamp;
}

}  // namespace engine
