/*
 * Turns a price into display text in three steps: the number becomes plain decimal text, that text
 * is rounded digit by digit, and the result is dressed with the separators and symbol of a
 * culture. Both public formatters meet in FormatCurrencyText, so a current and an old price of one
 * currency get the same layout. Rounding on text keeps binary floating-point error out of the
 * result. The two lookup tables are constant and built on first use.
 */
#include "monetisation/IAP/PriceFormat.h"

#include <charconv>
#include <cmath>
#include <map>

namespace {

// What the currency format of a culture needs.
struct CurrencyCulture {
    const char* symbol;
    bool symbolFirst;
    const char* gap;  // between the symbol and the number
    const char* decimalSeparator;
    const char* groupSeparator;
    // Number of decimals shown; 0 drops the decimal separator as well.
    int digits;
    bool indianGroups;  // 3 digits, then groups of 2
};

// No-break spaces keep the symbol and the digit groups on one line when a label wraps.
constexpr const char* kNbsp = "\u00A0";
constexpr const char* kNarrowNbsp = "\u202F";

// The returned reference points into static data and stays valid for the run. A name that is not
// listed gets the invariant row, so "12.5" becomes "¤12.50".
const CurrencyCulture& CultureData(const std::string& culture) {
    static const std::map<std::string, CurrencyCulture> cultures = {
        {"en-US", {"$", true, "", ".", ",", 2, false}},
        {"fr-FR", {"€", false, kNbsp, ",", kNarrowNbsp, 2, false}},
        {"vi-VN", {"₫", false, kNbsp, ",", ".", 0, false}},
        {"ja-JP", {"¥", true, "", ".", ",", 0, false}},
        {"ko-KR", {"₩", true, "", ".", ",", 0, false}},
        {"zh-CN", {"¥", true, "", ".", ",", 2, false}},
        {"ru-RU", {"₽", false, kNbsp, ",", kNbsp, 2, false}},
        {"pt-BR", {"R$", true, kNbsp, ",", ".", 2, false}},
        {"th-TH", {"฿", true, "", ".", ",", 2, false}},
        {"id-ID", {"Rp", true, "", ",", ".", 2, false}},
        {"hi-IN", {"₹", true, "", ".", ",", 2, true}},
        {"ms-MY", {"RM", true, "", ".", ",", 2, false}},
    };
    static const CurrencyCulture invariant{"¤", true, "", ".", ",", 2, false};
    auto found = cultures.find(culture);
    return found == cultures.end() ? invariant : found->second;
}

struct Rounded {
    bool negative = false;
    std::string whole;     // at least one digit
    std::string fraction;  // exactly the digits asked for
};

// Rounds decimal text ("-4.985") half away from zero to `digits` decimals.
Rounded Round(const std::string& text, int digits) {
    Rounded out;
    std::string s = text;
    if (!s.empty() && s[0] == '-') {
        out.negative = true;
        s.erase(0, 1);
    }
    // Without a dot the whole text is the integer part and the fraction starts empty.
    const size_t dot = s.find('.');
    std::string whole = s.substr(0, dot);
    std::string fraction = dot == std::string::npos ? "" : s.substr(dot + 1);
    // Not `= "0"`: inlined into its callers, that draws a false -Wrestrict from g++ 12.
    if (whole.empty()) whole.assign(1, '0');
    // The first dropped digit alone decides: "4.985" at 2 digits looks at the 5. It must be read
    // before the resize below cuts it off.
    const bool up = static_cast<int>(fraction.size()) > digits && fraction[digits] >= '5';
    // Cuts or pads to the exact length: "985" becomes "98", "9" becomes "90".
    fraction.resize(digits, '0');
    if (up) {
        // The carry runs over whole and fraction as one digit string. "9.995" at 2 digits gives
        // "999", which turns to "000" and then "1000", split again as "10" and "00".
        std::string all = whole + fraction;
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[i] == '9') all[i--] = '0';
        if (i < 0)
            all.insert(all.begin(), '1');
        else
            ++all[i];
        // The split counts from the end, because a carry may have made the string one digit
        // longer.
        whole = all.substr(0, all.size() - digits);
        fraction = all.substr(all.size() - digits);
    }
    out.whole = whole;
    out.fraction = fraction;
    // A value that rounds to zero loses its sign: "-0.001" at 2 digits is shown as 0.00, not
    // -0.00.
    if (whole.find_first_not_of('0') == std::string::npos &&
        fraction.find_first_not_of('0') == std::string::npos)
        out.negative = false;
    return out;
}

// Expects digits without a sign. "1234567" becomes "1,234,567", or "12,34,567" with Indian groups.
std::string Group(const std::string& whole, const std::string& separator, bool indian) {
    std::string out;
    const int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
        const int left = n - i;  // digits from here to the end
        if (i > 0) {
            // Indian groups break where 3 digits are left and then at every 2 more: 5, 7, 9.
            const bool boundary = indian ? (left == 3 || (left > 3 && (left - 3) % 2 == 0)) : left % 3 == 0;
            if (boundary) out += separator;
        }
        out += whole[i];
    }
    return out;
}

// The currency format of `culture` applied to a decimal text.
std::string FormatCurrencyText(const std::string& decimal, const std::string& culture) {
    const CurrencyCulture& data = CultureData(culture);
    const Rounded rounded = Round(decimal, data.digits);
    std::string number = Group(rounded.whole, data.groupSeparator, data.indianGroups);
    if (data.digits > 0) number += data.decimalSeparator + rounded.fraction;
    std::string text =
        data.symbolFirst ? std::string(data.symbol) + data.gap + number : number + data.gap + data.symbol;
    // The sign goes in front of everything, the symbol included: "-$4.99".
    return rounded.negative ? "-" + text : text;
}

// The buffer holds the longest fixed text of a finite float, so the error code is not checked.
// Callers must filter out infinity and NaN first.
std::string FloatText(float value) {
    char buffer[128];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string PriceFormat::DecimalText(double value) {
    // to_chars would write "inf" or "nan", and Round would treat those letters as digits.
    if (!std::isfinite(value)) return "0";
    // Fixed notation of a double can need over 320 characters, near the smallest values, hence the
    // size.
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

// Each culture named here has a row in CultureData. A new currency needs an entry in both tables,
// or its prices fall back to the invariant format.
std::string PriceFormat::CultureOfCurrency(const std::string& currencyCode) {
    static const std::map<std::string, std::string> cultures = {
        {"USD", "en-US"}, {"EUR", "fr-FR"}, {"VND", "vi-VN"}, {"JPY", "ja-JP"},
        {"KRW", "ko-KR"}, {"CNY", "zh-CN"}, {"RUB", "ru-RU"}, {"BRL", "pt-BR"},
        {"THB", "th-TH"}, {"IDR", "id-ID"}, {"INR", "hi-IN"}, {"MYR", "ms-MY"},
    };
    auto found = cultures.find(currencyCode);
    return found == cultures.end() ? "" : found->second;
}

std::string PriceFormat::FormatCurrency(double price, const std::string& culture) {
    return FormatCurrencyText(DecimalText(price), culture);
}

// For "VND" and 49000 the text "49000" gets no decimals and a dot as group separator: "49.000 ₫".
std::string PriceFormat::FormatOldPrice(const std::string& currencyCode, float price) {
    // The float's own shortest text, so 9.99f rounds as 9.99 and not as 9.98999977.
    const std::string text = std::isfinite(price) ? FloatText(price) : "0";
    return FormatCurrencyText(text, CultureOfCurrency(currencyCode));
}
