#pragma once
// The purchasing service of a build without a store: the services start, the store never does. Its
// initialisation fails on the next frame as PurchasingUnavailable, so no product is ever known, no
// purchase can start and a restore finds nothing.
#include "monetisation/IAP/PurchasingSdk.h"

class PurchasingSdkStandIn : public IPurchasingSdk {
public:
    void InitializeServices(const std::string& environment, ServicesDone onDone) override;
    void Initialize(std::shared_ptr<IStoreListener> listener, const ConfigurationBuilder& builder) override;
};
