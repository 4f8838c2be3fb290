/*
 * Runs tables of prices through the currency formatter, the old-price formatter and the remote
 * old-price rule, and compares the exact text or amount. The first two need no state; the third
 * reads a static remote value, which its test sets for each row and restores at the end.
 */
#include "monetisation/IAP/PriceFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "MonetisationFixture.h"
#include "monetisation/RemoteConfig/RemoteConfig.h"

namespace {

TEST(PriceFormatTest, TheCurrencyFormatOfEachCulture) {
    struct Case {
        const char* currency;
        double price;
        const char* text;
    };
    // Digits, grouping and sign come from the culture: VND has no decimals, so 1234567.5 rounds up
    // to 1.234.568, and INR groups by three and then by twos. GBP has no culture of its own here
    // and falls back to the neutral ¤ sign. The spaces are no-break characters, so a plain space
    // would not match.
    const Case cases[] = {
        {"USD", 4.99, "$4.99"},
        {"USD", 1234.5, "$1,234.50"},
        {"EUR", 1234.5, "1\u202F234,50\u00A0€"},
        {"VND", 49000, "49.000\u00A0₫"},
        {"VND", 1234567.5, "1.234.568\u00A0₫"},
        {"JPY", 1200, "¥1,200"},
        {"KRW", 10900, "₩10,900"},
        {"CNY", 14, "¥14.00"},
        {"RUB", 1749, "1\u00A0749,00\u00A0₽"},
        {"BRL", 9.9, "R$\u00A09,90"},
        {"THB", 69, "฿69.00"},
        {"IDR", 131000, "Rp131.000,00"},
        {"INR", 1234567, "₹12,34,567.00"},
        {"MYR", 36.9, "RM36.90"},
        {"GBP", 0.995, "¤1.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PriceFormat::FormatCurrency(c.price, PriceFormat::CultureOfCurrency(c.currency)), c.text)
            << c.currency << " " << c.price;
}

TEST(PriceFormatTest, TheOldPriceIsWrittenInTheCurrencyFormatOfItsProduct) {
    struct Case {
        const char* currency;
        float price;
        const char* text;
    };
    const Case cases[] = {
        {"USD", 9.99f, "$9.99"},     {"USD", 10, "$10.00"},           {"USD", 9.995f, "$10.00"},
        {"EUR", 10, "10,00\u00A0€"}, {"VND", 98000, "98.000\u00A0₫"}, {"VND", 1999999.5f, "2.000.000\u00A0₫"},
        {"JPY", 600, "¥600"},        {"INR", 262000, "₹2,62,000.00"}, {"CHF", 10, "¤10.00"},
    };
    // Rounded on the float's own text: 9.995f is 9.99499989 as a double, and still gives 10.00.
    for (const Case& c : cases)
        EXPECT_EQ(PriceFormat::FormatOldPrice(c.currency, c.price), c.text) << c.currency << " " << c.price;
}

TEST(PriceFormatTest, TheRemoteOldPriceSuitsTheCurrency) {
    const monet_test::RemoteConfigValues defaults;
    struct Case {
        const char* currency;
        float remote;
        double price;
        float old;
    };
    // Where the remote value does not suit, the doubled price is rounded to a whole unit: EUR 4.99
    // gives 9.98 and then 10. USD then loses a cent: 2.49 gives 4.98, 5 and finally 4.99.
    const Case cases[] = {
        {"VND", 199000, 49000, 199000},                               // a VND list price
        {"VND", 1000, 49000, 98000},                                  // not above 1000: twice the price
        {"VND", 9.99f, 49000, 98000},   {"USD", 9.99f, 4.99, 9.99f},  // a USD list price
        {"USD", 1000, 4.99, 9.99f},                                   // not below 1000: twice, less a cent
        {"USD", 1200, 2.49, 4.99f},     {"EUR", 9.99f, 4.99, 10},    {"JPY", 9.99f, 300, 600},
    };
    for (const Case& c : cases) {
        RemoteConfig::origin_price_localize_remove_ads = c.remote;
        EXPECT_FLOAT_EQ(RemoteConfig::GetPriceRemote(c.currency, c.price), c.old)
            << c.currency << " " << c.remote;
    }
    // The remote value is static, so the last row's 9.99 would otherwise leak into later tests.
    defaults.Restore();
}

}  // namespace
