/*
 * Reads the product's metadata from the store once and writes two labels from it. The current
 * price is the store's own amount, while the old price comes from RemoteConfig for the same
 * currency.
 */
#include "monetisation/IAP/IAPItemUI.h"

#include "engine/ui/Text.h"
#include "monetisation/IAP/IAPManager.h"
#include "monetisation/IAP/PriceFormat.h"
#include "monetisation/RemoteConfig/RemoteConfig.h"

// Each package lists the same twelve currencies, in whole currency units: "iap_3.99" with "JPY" is
// 590.
const std::map<std::string, std::map<std::string, double>> IAPItemUI::originalPrices = {
    {"iap_1.99",
     {{"USD", 1.99},
      {"VND", 49000},
      {"JPY", 300},
      {"KRW", 2700},
      {"CNY", 14},
      {"RUB", 179},
      {"BRL", 9.90},
      {"THB", 69},
      {"IDR", 31000},
      {"INR", 159},
      {"MYR", 9.90},
      {"EUR", 1.79}}},
    {"iap_3.99",
     {{"USD", 3.99},
      {"VND", 99000},
      {"JPY", 590},
      {"KRW", 5400},
      {"CNY", 29},
      {"RUB", 349},
      {"BRL", 19.90},
      {"THB", 139},
      {"IDR", 61000},
      {"INR", 299},
      {"MYR", 18.90},
      {"EUR", 3.49}}},
    {"iap_7.99",
     {{"USD", 7.99},
      {"VND", 199000},
      {"JPY", 1200},
      {"KRW", 10900},
      {"CNY", 59},
      {"RUB", 749},
      {"BRL", 42.90},
      {"THB", 279},
      {"IDR", 131000},
      {"INR", 599},
      {"MYR", 36.90},
      {"EUR", 7.49}}},
};

void IAPItemUI::Start() {
    // The store pointers are static and can outlast a manager, so a living instance is checked as
    // well as the initialised store.
    if (!IAPManager::instance || !IAPManager::IsInitialized()) return;
    const Product* product = IAPManager::GetProductById(productId);
    if (!product || !product->metadata) return;
    const ProductMetadata& metadata = *product->metadata;
    if (engine::Text* current = txtPriceCurrent.Get())
        current->text = PriceFormat::FormatCurrency(metadata.localizedPrice,
                                                    PriceFormat::CultureOfCurrency(metadata.isoCurrencyCode));
    // RemoteConfig is given the store's amount along with the currency code. Each label is
    // optional and is filled independently of the other.
    if (engine::Text* old = txtPriceOld.Get())
        old->text = PriceFormat::FormatOldPrice(
            metadata.isoCurrencyCode,
            RemoteConfig::GetPriceRemote(metadata.isoCurrencyCode, metadata.localizedPrice));
}
