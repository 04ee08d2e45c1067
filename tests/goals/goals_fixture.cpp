/*
 * Sets up the shared state for the goals tests. Card builds one card record: a quoted,
 * comma-separated row ending in CRLF. deck writes such records, scripts the random draws for them
 * and then opens the card form. shotBy puts the board into shot mode against a goalie. SetUp fills
 * the sample board, copies its names into the box-score rows, zeroes goals and shots, and writes
 * the game headers.
 */
#include "goals_fixture.h"

#include "game/flow/card_file.h"
#include "game/flow/game_log.h"

namespace goals_test {

std::string Card(int i, const std::map<std::string, std::string>& fields) {
    std::string r = std::to_string(i);
    for (std::string_view field : cards::CardTextNames()) {
        auto it = fields.find(std::string(field));
        // A field that isn't given falls back to "c<i>.<field>". For example, Card(3) gives
        // ,"c3.Assists" for the Assists field.
        r += ",\"" + (it != fields.end() ? it->second : "c" + std::to_string(i) + "." + std::string(field)) + "\"";
    }
    return r + "\r\n";
}

void GoalsTest::deck(const std::vector<std::string>& assists) {
    std::string file;
    for (size_t i = 0; i < assists.size(); ++i) file += Card(static_cast<int>(i) + 1, {{"Assists", assists[i]}});
    writeCards(file);
    const int n = static_cast<int>(assists.size());
    // The draws are scripted so the card order is fixed before frmFAC runs.
    app().random().script(game_test::Draws(game_test::InOrder(n), n));
    app().frmFAC();
}

void GoalsTest::shotBy(const std::string& shooter, Side goalie, int column) {
    game().modeClear();
    game().lblAction(1).Caption = "SHOT";
    game().lblAction(2).Caption = shooter;
    st().ShotColumn = static_cast<int16_t>(column);
    // The shooting side is the one opposite the goalie's.
    game().modeShot(Other(goalie));
}

void GoalsTest::SetUp() {
    FrmGame& g = game();
    game_test::FillSampleBoard(app());
    for (Side s : {Side::Away, Side::Home}) {
        FrmGame::SideCells t = g.side(s);
        FrmStats::SideCells b = box(s);
        for (int p = 1; p <= 5; ++p) b.lblName(p).Caption = t.lblName(p).Caption;
        b.lblName(6).Caption = s == Side::Away ? "H. Extra" : "N. Extra";
        // Row 6 of the board holds the goalie, so it fills the first goalie row of the box score.
        b.lblNameG(1).Caption = t.lblName(6).Caption;
        b.lblNameG(2).Caption = s == Side::Away ? "H. Backup" : "N. Backup";
        t.lblG(1).Caption = "0";
        t.lblSOG(1).Caption = "0";
        t.lblPenBox(1).Caption = "";
        t.lblPenTime(1).Caption = "";
    }
    g.lblPeriod(0).Caption = "1";
    g.lblTime(0).Caption = "20:00";
    WriteGameHeaders(app(), kAway, kHome);
    st().SummaryLineState = 2;
}

}  // namespace goals_test
