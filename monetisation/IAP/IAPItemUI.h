#pragma once
// A product's price labels: the store's price in its currency and the crossed-out old price. Filled once,
// when it starts, and only when the store is initialised and knows the product with its metadata; else
// the labels keep their design-time texts.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class IAPItemUI : public engine::Component {
public:
    // Design time.
    std::string productId;
    engine::Ref<engine::Text> txtPriceCurrent;
    engine::Ref<engine::Text> txtPriceOld;

    // Reference prices by package key, then currency; kept for the price tables, read by nothing yet.
    static const std::map<std::string, std::map<std::string, double>> originalPrices;

protected:
    void Start() override;
};
