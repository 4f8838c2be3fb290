#include "monetisation/Pacing/MonetService.h"

#include "engine/core/GameObject.h"
#include "framework/Services/ServiceLocator.h"

void MonetService::Start() {
    ServiceLocator::Register<IMonetService>(this);
    engine::DontDestroyOnLoad(GetGameObject());
}

void MonetService::OnDestroy() {
    if (ServiceLocator::TryGet<IMonetService>() == this) ServiceLocator::Unregister<IMonetService>();
}

void MonetService::StartService() {
    isStarted = true;
}
