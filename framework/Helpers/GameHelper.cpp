#include "framework/Helpers/GameHelper.h"

std::string GameHelper::Format(int64_t value) {
    if (value < 1000) return std::to_string(value);
    // The unit: divide by 1000 at least once and while the quotient is still at least 1000, up to the last
    // unit. Done on the integer, this picks the same unit as repeated division of a double would for
    // every int64, as the thresholds (up to 10^15) are exact in a double.
    const int lastUnit = static_cast<int>(Units.size()) - 1;
    int index = 1;
    int64_t divisor = 1000;
    while (index < lastUnit && value / divisor >= 1000) {
        divisor *= 1000;
        ++index;
    }
    // One decimal, rounded half away from zero on the exact quotient value / divisor (not on its nearest
    // double, which would turn 1150 into 1.1K). Split so that nothing overflows near INT64_MAX.
    const int64_t whole = value / divisor;
    const int64_t rest = (value % divisor) * 10;  // below 10^16
    int64_t tenths = whole * 10 + rest / divisor;
    if ((rest % divisor) * 2 >= divisor) ++tenths;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += '.';
        text += static_cast<char>('0' + tenths % 10);
    }
    text += Units[index];
    return text;
}
