#pragma once
// The ad-network SDK's value of a paid impression.
#include <cstdint>
#include <string>

struct AdValue {
    int64_t Value = 0;         // millionths of the currency unit
    std::string CurrencyCode;  // ISO 4217
    int Precision = 0;
};
