#pragma once
// Prices as the price labels write them: the store's price in the currency format of the culture that
// goes with its currency, and the crossed-out old price in its two fixed formats. Digits are rounded half
// away from zero on the value's shortest decimal text, so 4.99 stays 4.99.
#include <string>

class PriceFormat {
public:
    PriceFormat() = delete;

    // The culture name of a currency code ("USD" -> "en-US"); "" (the invariant culture) for any other.
    static std::string CultureOfCurrency(const std::string& currencyCode);
    // The price in the culture's currency format ("{0:C}"): "$4.99", "4,99 €", "49.000 ₫".
    static std::string FormatCurrency(double price, const std::string& culture);
    // The old price: "#,##0 ₫" in vi-VN for "VND" ("98.000 ₫"), "$#.##" in en-US for any other ("$10").
    static std::string FormatOldPrice(const std::string& currencyCode, float price);
    // The value's shortest decimal text, without exponent: 4.99 -> "4.99", 49000 -> "49000".
    static std::string DecimalText(double value);
};
