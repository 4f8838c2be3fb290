#include "monetisation/Consent/AdConsent.h"

#include <functional>

#include "engine/task/Awaitables.h"

engine::Task<bool> AdConsent::WaitForAnswer() {
    if (!IsKnown()) {
        // Named, not a temporary of the co_await expression: g++ 12 destroys such a closure twice.
        std::function<bool()> known = [] { return IsKnown(); };
        co_await engine::WaitUntil(known);
    }
    co_return CanRequestAds();
}
