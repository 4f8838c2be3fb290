#pragma once
// Prices as the price labels write them: the store's price and the crossed-out old price, both in the
// currency format of the culture that goes with the product's currency. Digits are rounded half away from
// zero on the value's shortest decimal text, so 4.99 stays 4.99.
#include <string>

class PriceFormat {
public:
    PriceFormat() = delete;

    // The culture name of a currency code ("USD" -> "en-US"); "" (the invariant culture) for any other.
    static std::string CultureOfCurrency(const std::string& currencyCode);
    // The price in the culture's currency format ("{0:C}"): "$4.99", "4,99 €", "49.000 ₫".
    static std::string FormatCurrency(double price, const std::string& culture);
    // The old price in the same format as the price of that currency: "10,00 €" beside "4,99 €".
    static std::string FormatOldPrice(const std::string& currencyCode, float price);
    // The value's shortest decimal text, without exponent: 4.99 -> "4.99", 49000 -> "49000".
    static std::string DecimalText(double value);
};
