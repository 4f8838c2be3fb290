#include "engine/render/CameraRig.h"

#include <algorithm>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraImpulseSource.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

namespace {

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

// The World's hook owns this marker, so it dies with its World; the weak copy tells whether the current
// World has the hook yet.
struct Installed {
    World* world = nullptr;
};

void EnsureHook() {
    static std::weak_ptr<Installed> current;
    World* world = World::TryCurrent();
    if (!world) return;
    if (auto marker = current.lock(); marker && marker->world == world) return;
    auto marker = std::make_shared<Installed>();
    marker->world = world;
    world->AddHook(WorldHook::Cameras, [marker] { CameraBrain::UpdateAll(); });
    current = marker;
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
    return ++stamp;
}

}  // namespace engine
