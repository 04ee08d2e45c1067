#pragma once
// Penalties and injuries on the game screen: the penalty-box slots and the waiting box,
// the countdown of every clock flip, the penalty check, the minor, major and misconduct
// calls, and the injury chart. Each handler serves both teams over Side.
#include <string>

#include "app/side.h"

class Program;
namespace ui {
class Label;
}

namespace penalties {

inline constexpr int kSlots = 3;

// One penalty slot: the penalised player's name and the time he has left ("2:00",
// "12:40"). A slot is free when its name is blank.
struct Slot {
    ui::Label& name;
    ui::Label& time;
};
// The three slots of a team on the game screen, and its three in the waiting box.
Slot BoardSlot(Program& app, Side s, int k);
Slot WaitingSlot(Program& app, Side s, int k);

// A time as seconds: minutes, ":" and two-digit seconds ("0:40" is 40); a blank, or any
// text not of that form, reads -1.
int TimeSeconds(const std::string& time);
// Seconds as a slot shows them: 220 is "3:40".
std::string TimeText(int seconds);

// A penalised player goes to the box for the minutes given: where he already sits (waiting
// or on the board) his time grows by them; otherwise he takes the first free board slot,
// or with the board full the first free waiting slot; with all six taken he goes nowhere.
void EnterBox(Program& app, Side s, const std::string& player, int minutes);
// The player's time grows by the minutes, seconds kept, in the slot where he sits (waiting
// or on the board); false when no slot of his team holds him.
bool RaiseWhereBoxed(Program& app, Side s, const std::string& player, int minutes);
// Each free board slot in turn takes the first waiting player who has a time.
void BoxRefill(Program& app, Side s);
// A team's misconduct cells emptied; the second form only with nobody left in its board slots.
void ClearMisconducts(Program& app, Side s);
void ClearMisconductsIfBoxEmpty(Program& app, Side s);

// The hand edits of the board slots: a click on a slot's name or time opens the pick list
// over it; only a pick writes the slot.
void OpenNameList(Program& app, Side s, int k);
void PickName(Program& app, Side s);
void OpenTimeList(Program& app, Side s, int k);
void PickTime(Program& app, Side s);
void CloseList(Program& app, Side s, bool nameList);
// The pointer over a slot's name: who else waits for a slot.
void WaitingTip(Program& app, Side s, int k);

// One clock flip of penalty time: both teams' times 20 seconds down, ended penalties
// announced, waiting players moved up, the power-play flags cleared at equal strength.
void CountDown(Program& app);

// The penalty check of the skater at a board position (0..5), and of the goalie.
void PenaltyCheck(Program& app, Side s, int position);
void GoaliePenaltyCheck(Program& app, Side s);

// The calls of the player at a board position (0..6).
void MinorPenalty(Program& app, Side s, int position);
void MajorPenalty(Program& app, Side s, int position);
// The name of the stoppage's major: the card's for the first, the first's again after a
// fight, otherwise one drawn by chance.
void modeMajor(Program& app);
// The misconduct of the skater at a board position (0..5), and its ten minutes added to
// the time he serves.
void Misconduct(Program& app, Side s, int position);
void modeMisconduct(Program& app, Side s);

// A penalty name from the card without its "INJ?" or "(n)" ending.
std::string PenaltyName(const std::string& cardText);

// The injury chart shown beside the game; its first showing deals the card that decides.
void ShowInjuryChart(Program& app);

}  // namespace penalties
