// The penalty boxes: three slots per team on the game screen and three in the waiting box,
// where a player penalised while his team's board slots are full waits with his time
// running. Free or taken is the name cell's; the times are minutes and two-digit seconds.
#include <cctype>

#include "app/program.h"
#include "game/flow/board_layout.h"
#include "game/flow/frm_game.h"
#include "game/flow/strength.h"
#include "game/penalties/frm_pen_box.h"
#include "game/penalties/penalties.h"
#include "lineups/frm_lineup_a.h"
#include "lineups/frm_lineup_h.h"

namespace penalties {
namespace {

bool Taken(const Slot& slot) { return !slot.name.Caption.empty(); }

bool BoardFull(Program& app, Side s) {
    for (int k = 1; k <= kSlots; ++k)
        if (!Taken(BoardSlot(app, s, k))) return false;
    return true;
}

bool BoardEmpty(Program& app, Side s) {
    for (int k = 1; k <= kSlots; ++k)
        if (Taken(BoardSlot(app, s, k))) return false;
    return true;
}

// The slot a pick list was opened for: the one whose row it lies on.
int ListSlot(Program& app, Side s, const ui::ComboBox& list) {
    for (int k = 1; k <= kSlots; ++k)
        if (BoardSlot(app, s, k).name.Top == list.Top) return k;
    return 0;
}

// A pick writes the slot its list lies on, paints the slot at rest and closes the list;
// 0 when the list lies on no slot.
int WritePick(Program& app, Side s, ui::ComboBox& list, bool name) {
    const int k = ListSlot(app, s, list);
    if (k == 0) return 0;
    Slot slot = BoardSlot(app, s, k);
    (name ? slot.name : slot.time).Caption = list.Text;
    FrmGame::SideCells t = app.frmGame().side(s);
    boardlayout::RestBoxSlot(t, k);
    list.Visible = false;
    return k;
}

void ShowListAt(ui::ComboBox& list, const ui::Label& row) {
    list.Clear();
    list.Top = row.Top;
    list.Visible = true;
}

}  // namespace

Slot BoardSlot(Program& app, Side s, int k) {
    FrmGame::SideCells t = app.frmGame().side(s);
    return {t.lblPenBox(k), t.lblPenTime(k)};
}

Slot WaitingSlot(Program& app, Side s, int k) {
    FrmPenBox::SideCells w = app.frmPenBox().side(s);
    return {w.lblPenBox(k), w.lblPenTime(k)};
}

int TimeSeconds(const std::string& time) {
    const size_t colon = time.find(':');
    if (colon == std::string::npos || colon == 0 || colon > 3 || time.size() != colon + 3) return -1;
    for (size_t i = 0; i < time.size(); ++i)
        if (i != colon && !std::isdigit(static_cast<unsigned char>(time[i]))) return -1;
    const int seconds = std::stoi(time.substr(colon + 1));
    if (seconds > 59) return -1;
    return std::stoi(time.substr(0, colon)) * 60 + seconds;
}

std::string TimeText(int seconds) {
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

bool RaiseWhereBoxed(Program& app, Side s, const std::string& player, int minutes) {
    for (auto slotOf : {WaitingSlot, BoardSlot})
        for (int k = 1; k <= kSlots; ++k) {
            Slot slot = slotOf(app, s, k);
            if (slot.name.Caption != player) continue;
            // A raise keeps the seconds already running: "1:40" and a minor make "3:40".
            const int left = TimeSeconds(slot.time.Caption);
            slot.time.Caption = TimeText((left < 0 ? 0 : left) + 60 * minutes);
            return true;
        }
    return false;
}

void EnterBox(Program& app, Side s, const std::string& player, int minutes) {
    // A player already boxed serves the new penalty where he sits, even with a board
    // slot free.
    if (RaiseWhereBoxed(app, s, player, minutes)) return;
    const std::string time = TimeText(60 * minutes);
    auto place = BoardFull(app, s) ? WaitingSlot : BoardSlot;
    for (int k = 1; k <= kSlots; ++k) {
        Slot slot = place(app, s, k);
        if (Taken(slot)) continue;
        slot.name.Caption = player;
        slot.time.Caption = time;
        return;
    }
}

void BoxRefill(Program& app, Side s) {
    for (int k = 1; k <= kSlots; ++k) {
        Slot board = BoardSlot(app, s, k);
        if (Taken(board)) continue;
        for (int w = 1; w <= kSlots; ++w) {
            Slot waiting = WaitingSlot(app, s, w);
            if (waiting.time.Caption.empty()) continue;
            board.name.Caption = waiting.name.Caption;
            board.time.Caption = waiting.time.Caption;
            waiting.name.Caption = "";
            waiting.time.Caption = "";
            break;
        }
    }
}

void ClearMisconducts(Program& app, Side s) {
    for (std::string* m : app.state().side(s).misconducts()) m->clear();
}

void ClearMisconductsIfBoxEmpty(Program& app, Side s) {
    if (BoardEmpty(app, s)) ClearMisconducts(app, s);
}

// Opening a list writes nothing: the slot keeps its name and time until a pick, so a
// list closed without a choice loses nothing.
void OpenNameList(Program& app, Side s, int k) {
    ui::ComboBox& list = app.frmGame().side(s).cboPen(0);
    ShowListAt(list, BoardSlot(app, s, k).name);
    list.AddItem("");
    LineupSheet& sheet = app.lineup(s);
    for (int r = 1; r <= lineup::kRows; ++r)
        if (!sheet.lblSkater(r).Caption.empty()) list.AddItem(sheet.lblSkater(r).Caption);
    list.DroppedDown = true;
}

void PickName(Program& app, Side s) {
    if (WritePick(app, s, app.frmGame().side(s).cboPen(0), true) == 0) return;
    for (int j = 1; j <= kSlots; ++j) {
        Slot other = BoardSlot(app, s, j);
        if (!Taken(other)) other.time.Caption = "";
    }
    BoxRefill(app, s);
    ClearMisconductsIfBoxEmpty(app, s);
    // Level on the ice: the spell just ended is counted no more; no new one is counted.
    const SkaterCount c = StrengthCount(app, CountForm::Board);
    if (c.away == c.home) app.state().clearCounted();
}

void OpenTimeList(Program& app, Side s, int k) {
    ui::ComboBox& list = app.frmGame().side(s).cboPenTimer(0);
    ShowListAt(list, BoardSlot(app, s, k).time);
    for (const char* t : {"", "2:00", "4:00", "5:00", "7:00", "10:00", "15:00"}) list.AddItem(t);
    list.DroppedDown = true;
}

void PickTime(Program& app, Side s) {
    if (WritePick(app, s, app.frmGame().side(s).cboPenTimer(0), false) == 0) return;
    for (int j = 1; j <= kSlots; ++j) {
        Slot other = BoardSlot(app, s, j);
        if (other.time.Caption.empty()) other.name.Caption = "";
    }
}

void CloseList(Program& app, Side s, bool nameList) {
    FrmGame::SideCells t = app.frmGame().side(s);
    (nameList ? t.cboPen(0) : t.cboPenTimer(0)).Visible = false;
}

void WaitingTip(Program& app, Side s, int k) {
    ui::Label& cell = BoardSlot(app, s, k).name;
    if (BoardEmpty(app, s)) {
        cell.ToolTipText = "Additional Penalized Players : None";
    } else if (BoardFull(app, s)) {
        std::string tip = "Additional Penalized Players : ";
        for (int w = 1; w <= kSlots; ++w) tip += (w > 1 ? " " : "") + WaitingSlot(app, s, w).name.Caption;
        cell.ToolTipText = tip;
    }
}

}  // namespace penalties
