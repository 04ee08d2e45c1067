#include "report_game.h"

#include <fstream>
#include <sstream>

#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "game/flow/game_log.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "platform/files/files.h"

namespace report_test {

namespace {

const char* const kAwayNames[20] = {
    "Mats Kowalski", "Lee Ferris", kRocket.c_str(), "Pat Lindqvist", "Joe Marchetti", "Ed Sorensen", "Al Brandt",
    "Ty Okafor",     "Cy Novak",   "Bo Hughes",     "Gus Petrov",    "Ike Landry",    "Kai Moreau", "Lou Varga",
    "Max Duval",     "Ned Roth",   "Oz Keller",     "Per Nyström",   "Quinn Abel",    "Rex Tanaka"};
const char* const kHomeNames[20] = {
    "Vic Amato",  "Wes Byrne",  "Xavier Cole", "Yuri Dahl",  kCote.c_str(), "Zed Eriks",  kHale.c_str(),
    "Abe Fisk",   "Ben Grady",  "Cal Horn",    "Dan Ives",   "Eli Jonas",   "Fay Kuhn",   "Gil Lund",
    "Hal Mertz",  "Ian Nolte",  "Jay Ortiz",   "Ken Pryor",  "Lars Quist",  "Moe Reyes"};

std::string Line(const std::string& s) { return s + kLineEnd; }
std::string HtmlLine(const std::string& s) { return s + "<BR>" + kLineEnd; }

// A play of the game log at a moment of the clock.
void Play(Program& app, const std::string& period, const std::string& clock, const std::string& text) {
    app.state().EventText = text;
    LogPlay(app, period, clock);
}

// A goal's line and its open assist line, as the goal plays write them.
void Goal(Program& app, const std::string& team, const std::string& clock, const std::string& scorer,
          const std::string& marker) {
    TakeEventTime(app, clock);
    const std::string line = team + "  " + app.state().EventTime + "  " + scorer + marker;
    app.frmScoreSum().append(kLineEnd + Line(line) + "Assists :  ", HtmlLine("") + HtmlLine(HtmlEscape(line)) + "Assists :  ");
    app.state().SummaryLineState = 0;
}
void Assist(Program& app, const std::string& name) {
    app.frmScoreSum().append("(" + name, HtmlEscape("(" + name));
    app.state().SummaryLineState = 1;
}
// The second assist closes the line and writes the running score.
void SecondAssist(Program& app, const std::string& name, const Scoreline& score) {
    app.frmScoreSum().append(", " + name + ")" + kLineEnd, HtmlEscape(", " + name) + ")<BR>" + kLineEnd);
    AppendRunningScore(app, score);
    app.state().SummaryLineState = 2;
}

// A penalty's line, as the penalty calls write it.
void Penalty(Program& app, const std::string& team, const std::string& clock, const std::string& player,
             const std::string& what) {
    TakeEventTime(app, clock);
    const std::string line = team + "  " + app.state().EventTime + "  " + player + "  2 min  " + what;
    app.frmPenSum().append(Line(line), HtmlLine(HtmlEscape(line)));
}

// NEXT PERIOD's writes.
void NextPeriod(Program& app, const std::string& left, const std::string& header, const std::string& shown) {
    WriteScorelessPeriod(app, left);
    WritePeriodHeaders(app, header);
    WriteLogPeriod(app, shown);
}

void FillBoxScore(Program& app) {
    FrmStats& box = app.frmStats();
    for (Side s : {Side::Away, Side::Home}) {
        const bool away = s == Side::Away;
        FrmStats::SideCells c = box.side(s);
        const std::string& team = away ? kAway : kHome;
        for (int k = 0; k <= 2; ++k) c.lblTeam(k).Caption = team;
        for (int r = 1; r <= 20; ++r) {
            const int seed = r * 7 + (away ? 3 : 5);
            c.lblName(r).Caption = SkaterName(away, r);
            const int seconds = 600 + (seed * 37) % 700;
            c.txtMin(r).Text = std::to_string(seconds);
            c.lblMin(r).Caption = std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60);
            c.lblSog(r).Caption = std::to_string(seed % 4);
            c.lblGive(r).Caption = std::to_string(seed % 3);
            c.lblTaInt(r).Caption = std::to_string((seed / 3) % 3);
            c.lblHit(r).Caption = std::to_string((seed / 2) % 4);
            c.lblBsWs(r).Caption = std::to_string(r % 5 == 0 ? 2 : 0);
            c.lblWds(r).Caption = std::to_string(seed % 2);
            c.txtPlusMinus(r).Text = std::to_string((seed % 5) - 2);
        }
        c.lblNameG(1).Caption = away ? kAwayGoalie : kHomeGoalie;
        c.txtMinG(1).Text = "3600";
        c.lblMinG(1).Caption = "60:00";
    }
    FrmStats::SideCells a = box.side(Side::Away), h = box.side(Side::Home);
    // Lakers 2 (one on the power play), Comets & Co 1.
    a.lblG(3).Caption = "1";
    a.lblPPG(3).Caption = "1";
    a.lblG(8).Caption = "1";
    a.lblAst(1).Caption = "1";
    a.lblAst(2).Caption = "1";
    a.lblAst(3).Caption = "1";
    a.lblPPG(0).Caption = "1";
    h.lblG(7).Caption = "1";
    a.lblPen(4).Caption = "1";
    a.lblPim(4).Caption = "2";
    h.lblPen(5).Caption = "1";
    h.lblPim(5).Caption = "2";
    h.lblPen(12).Caption = "1";
    h.lblPim(12).Caption = "2";
    box.modeStatsTotal();

    // The goalies face what the other team shot.
    a.lblGa(1).Caption = "1";
    a.lblSogG(1).Caption = h.lblSog(0).Caption;
    a.lblSvs(1).Caption = std::to_string(std::stoi(h.lblSog(0).Caption) - 1);
    a.lblSvPer(1).Caption = "96%";
    h.lblGa(1).Caption = "2";
    h.lblSogG(1).Caption = a.lblSog(0).Caption;
    h.lblSvs(1).Caption = std::to_string(std::stoi(a.lblSog(0).Caption) - 2);
    h.lblSvPer(1).Caption = "94%";

    a.lblFOWon.Caption = "31";
    a.lblFOLost.Caption = "27";
    a.lblFOWinPer.Caption = "53%";
    h.lblFOWon.Caption = "27";
    h.lblFOLost.Caption = "31";
    h.lblFOWinPer.Caption = "47%";
    a.lblPP.Caption = "2";
    a.lblPPPer.Caption = "50%";
    a.lblSH.Caption = "1";
    a.lblSHPer.Caption = "100%";
    h.lblPP.Caption = "1";
    h.lblPPPer.Caption = "0%";
    h.lblSH.Caption = "2";
    h.lblSHPer.Caption = "50%";
    a.lblPPAst(1).Caption = "2";
    a.lblPPSog(1).Caption = "5";
    a.lblPPHit(1).Caption = "1";
    h.lblPPSog(1).Caption = "2";
    h.lblSHGive(1).Caption = "1";
    h.lblSHBsWs(1).Caption = "3";

    // Goals and shots by period, as the scoring summary counts them.
    FrmScoreSum& sum = app.frmScoreSum();
    const char* awayGoals[] = {"1", "0", "1", "0", "0", "2"};
    const char* homeGoals[] = {"0", "0", "1", "0", "0", "1"};
    for (int k = 1; k <= 6; ++k) {
        a.lblScorePer(k).Caption = sum.lblScorePerA(k).Caption = awayGoals[k - 1];
        h.lblScorePer(k).Caption = sum.lblScorePerH(k).Caption = homeGoals[k - 1];
    }
    const int awayTotal = std::stoi(a.lblSog(0).Caption), homeTotal = std::stoi(h.lblSog(0).Caption);
    const std::string aShots[] = {std::to_string(awayTotal / 3), std::to_string(awayTotal / 3),
                                  std::to_string(awayTotal - 2 * (awayTotal / 3)), "0", std::to_string(awayTotal)};
    const std::string hShots[] = {std::to_string(homeTotal / 3), std::to_string(homeTotal / 3),
                                  std::to_string(homeTotal - 2 * (homeTotal / 3)), "0", std::to_string(homeTotal)};
    for (int k = 1; k <= 5; ++k) {
        a.lblSogPer(k).Caption = sum.lblSogPerA(k).Caption = aShots[k - 1];
        h.lblSogPer(k).Caption = sum.lblSogPerH(k).Caption = hShots[k - 1];
    }
}

}  // namespace

std::string SkaterName(bool away, int r) { return (away ? kAwayNames : kHomeNames)[r - 1]; }

void PlayReportGame(Program& app) {
    app.random().seed(2024);
    app.frmAway().lblTeamName(1).Caption = kAway;
    app.frmHome().lblTeamName(1).Caption = kHome;
    FrmGame& game = app.frmGame();
    game.lblTeamA(1).Caption = kAway;
    game.lblTeamH(1).Caption = kHome;
    WriteGameHeaders(app, kAway, kHome);
    FillBoxScore(app);

    Play(app, "1", "20:00", "FACE OFF: Mats Kowalski wins draw to Lee Ferris");
    Play(app, "1", "19:40", "PASS: Lee Ferris to " + kRocket);
    Play(app, "1", "19:20", "HIT: " + kHale + " hits Pat Lindqvist");
    Penalty(app, kHome, "14:40", kCote, "Hooking");
    Play(app, "1", "14:40", "PENALTY: " + kCote + " 2 min Hooking");
    Goal(app, kAway, "13:20", kRocket, " (PP)");
    Play(app, "1", "13:20", "GOAL: " + kRocket + " scores on " + kHomeGoalie);
    Assist(app, "Mats Kowalski");
    SecondAssist(app, "Lee Ferris", {kAway, "1", kHome, "0"});
    Play(app, "1", "13:20", "FACE OFF: Vic Amato wins draw to Wes Byrne");
    NextPeriod(app, "1", "2", "2");

    Play(app, "2", "20:00", "FACE OFF: Ty Okafor wins draw to Cy Novak");
    Play(app, "2", "11:00", "SAVE: " + kAwayGoalie + " stops Yuri Dahl");
    Penalty(app, kAway, "6:20", "Pat Lindqvist", "Tripping");
    Play(app, "2", "6:20", "PENALTY: Pat Lindqvist 2 min Tripping");
    NextPeriod(app, "2", "3", "3");

    Play(app, "3", "20:00", "FACE OFF: Abe Fisk wins draw to " + kHale);
    Goal(app, kHome, "15:40", kHale, "");
    Play(app, "3", "15:40", "GOAL: " + kHale + " scores on " + kAwayGoalie);
    CloseScoringLine(app, {kAway, "1", kHome, "1"});
    Penalty(app, kHome, "9:00", "Eli Jonas", "Holding");
    Play(app, "3", "9:00", "PENALTY: Eli Jonas 2 min Holding");
    Goal(app, kAway, "2:20", "Ty Okafor", "");
    Play(app, "3", "2:20", "GOAL: Ty Okafor scores on " + kHomeGoalie);
    Assist(app, kRocket);
    CloseScoringLine(app, {kAway, "2", kHome, "1"});
    Play(app, "3", "0:00", "FACE OFF: Mats Kowalski wins draw to Ed Sorensen");
    WriteFinalScore(app, {kAway, "2", kHome, "1"});
}

void ChooseStars(Program& app) {
    FrmStats& box = app.frmStats();
    for (int k = 0; k <= 3; ++k) box.lblStars(k).Visible = true;
    box.lblStars(1).Caption = "1. " + kRocket + " - " + kAway;
    box.lblStars(2).Caption = "2. " + kHale + " - " + kHome;
    box.lblStars(3).Caption = "3. " + kHomeGoalie + " - " + kHome;
    box.lblWLAway(1).Caption = "W";
    box.lblWLHome(1).Caption = "L";
}

ReportTest::ReportTest() {
    files::MakeFolder(gameLogs());
    files::MakeFolder(html());
}

std::string ReportTest::bytes(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace report_test
