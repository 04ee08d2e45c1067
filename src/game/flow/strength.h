#pragma once
// How many skaters each team has on the ice, and the power plays and short-handed spells
// that a difference makes, with the special-teams percentages of the box score.
//
// The count has two forms. The slot form, 5 less the team's filled penalty slots on the
// game screen and in the waiting box, decides power plays: the faceoff, the line and unit
// pickers, "Auto Line" and the penalty timer use it. The board form walks the players at
// positions 1 to 5 and counts 10 at full strength; the box-slot and name pickers use it,
// and only its equality and direction mean anything. Both then treat a team one skater
// short that has a misconduct cell filled as level: a misconduct alone gives no advantage.
class Program;
struct GameState;

struct SkaterCount {
    int away = 0, home = 0;
    bool operator==(const SkaterCount&) const = default;
};

// A team one skater short that serves a misconduct counts as level, test by test.
void MisconductAdjustment(const GameState& st, SkaterCount& c);

enum class CountForm { Slots, Board };

SkaterCount StrengthCount(Program& app, CountForm form = CountForm::Slots);

// What makes a recount count: a minor or major just called (PenaltyPending), or a
// difference in strength that no counted flag marks yet.
enum class PowerPlayTrigger { Pending, Uncounted };

// One more power-play opportunity for the team with more skaters and one more short-handed
// spell for the other, when the trigger holds; level strengths clear the counted flags. The
// pending trigger always ends with PenaltyPending 0.
void CountPowerPlay(Program& app, PowerPlayTrigger trigger);

// The box score's power-play and penalty-kill percentages of both teams, from the
// power-play goals and the counted opportunities; a team without opportunities (or
// without short-handed spells) keeps its percentage as it stands.
void UpdateSpecialTeamsPercentages(Program& app);
