#include "lineups/slot_rules.h"

#include "platform/runtime/basic.h"

namespace lineup {

bool EvenSlotAllowed(const std::string& text, int lines) {
    const double value = rt::Val(text);
    return value >= 1 && value <= lines && value == static_cast<int>(value);
}

EvenColumn JudgeEvenColumn(const std::vector<std::string>& texts, int lines) {
    std::vector<int> count(lines + 1, 0);
    for (const std::string& t : texts)
        for (int k = 1; k <= lines; ++k)
            if (t == std::to_string(k)) ++count[k];
    EvenColumn c{true, false};
    for (int k = 1; k <= lines; ++k) {
        c.complete = c.complete && count[k] == 1;
        c.duplicate = c.duplicate || count[k] > 1;
    }
    return c;
}

bool UnitSlotAllowed(const std::string& text) {
    const double value = rt::Val(text);
    return value == 1 || value == 2;
}

bool UnitColumnComplete(const std::vector<std::string>& texts) {
    int unit1 = 0, unit2 = 0;
    for (const std::string& t : texts) {
        const double v = rt::Val(t);
        if (v == 1) ++unit1;
        else if (v == 2) ++unit2;
    }
    return unit1 == 1 && unit2 == 1;
}

}  // namespace lineup
