#pragma once
// Drives a lineup sheet as the user does: typing into slot boxes key by key, erasing them,
// and filling a whole set of valid lines.
#include <string>

#include "lineups/lineup_sheet.h"

namespace lineups_test {

inline void Type(ui::TextBox& box, const std::string& keys) {
    for (char k : keys) box.userKey(static_cast<unsigned char>(k));
}

inline void Erase(ui::TextBox& box) {
    for (size_t n = box.Text.size(); n > 0; --n) box.userKey(8);
}

inline ui::TextBox& Box(LineupSheet& s, lineup::Col c, int row) {
    return (s.*LineupSheet::slotColumns()[c].boxes)(row);
}

inline ui::Label& Header(LineupSheet& s, lineup::Col c) {
    const LineupSheet::SlotColumn& col = LineupSheet::slotColumns()[c];
    return (s.*col.header)(col.headerIndex);
}

// Valid lines typed in: forward lines 1-4 at LW in rows 1-4, at C in rows 5-8, at RW in
// rows 9-12; pairs 1-3 at LD in rows 13-15 and at RD in rows 16-18; units 1 and 2 of every
// special-team column in the first two rows of its position; goalie 1 starts.
inline void TypeValidLines(LineupSheet& s) {
    using namespace lineup;
    struct Even {
        Col col;
        int firstRow, lines;
    };
    for (Even e : {Even{LWEven, 1, 4}, Even{CEven, 5, 4}, Even{RWEven, 9, 4}, Even{LDEven, 13, 3}, Even{RDEven, 16, 3}})
        for (int k = 1; k <= e.lines; ++k) Type(Box(s, e.col, e.firstRow + k - 1), std::to_string(k));
    struct Unit {
        Col col;
        int firstRow;
    };
    for (Unit u : {Unit{LWPP, 1}, Unit{CPP, 5}, Unit{RWPP, 9}, Unit{LDPP, 13}, Unit{RDPP, 16}, Unit{LWSH, 1},
                   Unit{RWSH, 9}, Unit{LDSH, 13}, Unit{RDSH, 16}}) {
        Type(Box(s, u.col, u.firstRow), "1");
        Type(Box(s, u.col, u.firstRow + 1), "2");
    }
    Type(s.txtG(1), "1");
}

}  // namespace lineups_test
