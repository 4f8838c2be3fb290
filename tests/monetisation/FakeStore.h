#pragma once
// A purchasing service that answers on cue: the store initialises or fails, and a purchase sells, fails
// or is cancelled, only when the test says so. Products are set by the test before or after the store
// initialises.
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "monetisation/IAP/PurchasingSdk.h"

namespace monet_test {

class FakeStore : public IPurchasingSdk, public IStoreController, public IExtensionProvider {
public:
    std::vector<std::string> servicesEnvironments;     // InitializeServices calls, in order
    std::optional<std::string> servicesError;          // what the services' start-up reports
    std::optional<std::string> servicesThrow;          // InitializeServices throws this
    std::vector<ConfigurationBuilder> configurations;  // Initialize calls, in order
    std::vector<std::string> purchases;                // InitiatePurchase calls, by product id
    std::map<std::string, Product> products;
    std::shared_ptr<IStoreListener> listener;

    void InitializeServices(const std::string& environment, ServicesDone onDone) override {
        if (servicesThrow) throw std::runtime_error(*servicesThrow);
        servicesEnvironments.push_back(environment);
        onDone(servicesError);
    }
    void Initialize(std::shared_ptr<IStoreListener> storeListener,
                    const ConfigurationBuilder& builder) override {
        listener = std::move(storeListener);
        configurations.push_back(builder);
    }
    const Product* WithID(const std::string& id) const override {
        auto found = products.find(id);
        return found == products.end() ? nullptr : &found->second;
    }
    void InitiatePurchase(const Product& product) override { purchases.push_back(product.definition.id); }

    // A product as the store lists it once it has loaded its prices.
    Product& AddProduct(const std::string& id, double price, const std::string& currency,
                        bool available = true) {
        Product& product = products[id];
        product.definition = {id, ProductType::NonConsumable};
        product.metadata = ProductMetadata{price, currency, currency + " " + std::to_string(price)};
        product.availableToPurchase = available;
        return product;
    }

    void SucceedInit() { listener->OnInitialized(this, this); }
    void FailInit() {
        listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "no products");
    }
    // Delivers the product of the last purchase started (or `id`); returns the store's answer.
    PurchaseProcessingResult Sell(const std::string& id = "") {
        PurchaseEventArgs args;
        args.purchasedProduct = WithID(id.empty() ? purchases.back() : id);
        return listener->ProcessPurchase(args);
    }
    void Fail(PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined) {
        listener->OnPurchaseFailed(WithID(purchases.back()), reason);
    }
    void Cancel() { Fail(PurchaseFailureReason::UserCancelled); }
};

}  // namespace monet_test
