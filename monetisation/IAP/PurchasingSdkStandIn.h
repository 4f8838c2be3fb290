#pragma once
// The purchasing service of a build without a store: the services start, the store never does. Its
// initialisation fails on the next frame as PurchasingUnavailable, so no product is ever known, no
// purchase can start and a restore finds nothing.
//
// In the SDK test mode (SdkTestMode) it is a sandbox store instead: it initialises on the next frame with
// every configured product priced at kTestPrice US dollars and available; a purchase asks for a
// confirmation in the store's own dialog (TestAdScreen), and buying delivers the product with a receipt
// while cancelling fails it as UserCancelled. Receipts last for the run, so a restore finds what was
// bought.
#include <memory>
#include <vector>

#include "monetisation/IAP/PurchasingSdk.h"

class PurchasingSdkStandIn : public IPurchasingSdk {
public:
    static constexpr double kTestPrice = 4.99;
    static constexpr const char* kTestCurrency = "USD";
    static constexpr const char* kTestPriceText = "$4.99";

    void InitializeServices(const std::string& environment, ServicesDone onDone) override;
    void Initialize(std::shared_ptr<IStoreListener> listener, const ConfigurationBuilder& builder) override;

private:
    class SandboxStore;
    std::shared_ptr<SandboxStore> sandbox_;
};
