#include "engine/render/CameraRig.h"

#include <algorithm>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraImpulseSource.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

namespace {

std::vector<ObjectId>& Cameras() {
    static std::vector<ObjectId> ids;
    return ids;
}
std::vector<ObjectId>& SourceIds() {
    static std::vector<ObjectId> ids;
    return ids;
}
std::vector<ObjectId>& BrainIds() {
    static std::vector<ObjectId> ids;
    return ids;
}

void Add(std::vector<ObjectId>& ids, Object* object) {
    const ObjectId id = object->GetId();
    std::erase_if(ids, [](ObjectId e) { return Object::Resolve(e) == nullptr; });
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

template <typename T>
std::vector<T*> Resolve(const std::vector<ObjectId>& ids) {
    std::vector<T*> out;
    for (ObjectId id : ids)
        if (auto* object = static_cast<T*>(Object::Resolve(id))) out.push_back(object);
    return out;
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
    Add(Cameras(), camera);
}

void CameraRig::RemoveCamera(VirtualCamera* camera) {
    const ObjectId id = camera->GetId();
    std::erase_if(Cameras(), [id](ObjectId e) { return e == id; });
}

std::vector<VirtualCamera*> CameraRig::LiveCameras() {
    std::vector<VirtualCamera*> live;
    for (VirtualCamera* camera : Resolve<VirtualCamera>(Cameras()))
        if (camera->IsActiveAndEnabled()) live.push_back(camera);
    return live;
}

void CameraRig::AddSource(CameraImpulseSource* source) {
    Add(SourceIds(), source);
}

std::vector<CameraImpulseSource*> CameraRig::Sources() {
    return Resolve<CameraImpulseSource>(SourceIds());
}

void CameraRig::AddBrain(CameraBrain* brain) {
    EnsureHook();
    Add(BrainIds(), brain);
}

std::vector<CameraBrain*> CameraRig::Brains() {
    return Resolve<CameraBrain>(BrainIds());
}

uint64_t CameraRig::NextStamp() {
    static uint64_t stamp = 0;
    return ++stamp;
}

}  // namespace engine
