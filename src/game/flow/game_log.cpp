/*
 * Builds the running texts of a game: the scoring and penalty summaries, each kept as a plain text
 * and an HTML text, and the game log. WriteGameHeaders opens all three at the start of a game. The
 * period writers then add their headers and "None" lines as the periods change, and the scoring
 * helpers close each goal's line. The game log also takes each logged play, both into the event
 * ring and as a line of its text.
 */
#include "game/flow/game_log.h"

#include <algorithm>

#include "app/program.h"
#include "game/flow/event_ring.h"
#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "league/frm_away.h"
#include "league/frm_home.h"
#include "platform/runtime/basic.h"

namespace {

// Every period runs on the clock from 20:00 down: a five-minute overtime ends at 15:00.
constexpr int kPeriodSeconds = 1200;

std::string Line(const std::string& text) { return text + kLineEnd; }
std::string HtmlLine(const std::string& markup) { return markup + "<BR>" + kLineEnd; }

// The opening of one summary: HTML heading, the teams, an empty line, the first period.
void WriteSummaryHeader(SummaryWindow& w, const std::string& title, const std::string& away, const std::string& home,
                        bool withLink) {
    // The link line is written only at the game start; a reset opens the HTML with the title line
    // alone.
    w.txtCom2.Text = withLink ? HtmlLinkLine() : "";
    w.txtCom2.Text += HtmlTitleLine(title);
    w.txtCom.Text = Line(away + " vs. " + home);
    w.txtCom2.Text += "<B><CENTER>" + HtmlEscape(away) + " vs. " + HtmlEscape(home) + "</CENTER></B> <BR>" + kLineEnd;
    // The first argument is added to the plain text and the second to the HTML text, as everywhere
    // below.
    w.append(kLineEnd, HtmlLine(""));
    w.append(Line("1st Period"), HtmlLine("<B>1st Period</B>"));
}

void WriteSummaryHeaders(Program& app, const std::string& away, const std::string& home, bool withLink) {
    // The first touch of the scoring summary in a game: its load takes the team names.
    FrmScoreSum& score = app.frmScoreSum();
    // The team names are handed over before any summary text is written, because the first touch
    // loads the scoring summary.
    score.TakeTeamNames(away, home);
    WriteSummaryHeader(score, "Scoring Summary", away, home, withLink);
    WriteSummaryHeader(app.frmPenSum(), "Penalty Summary", away, home, withLink);
}

}  // namespace

void LogPlay(Program& app, const std::string& period, const std::string& clock) {
    GameState& s = app.state();
    // The index moves on before the write, so each play takes the box after the last one written.
    s.EventRingIndex = static_cast<int16_t>(NextEventRingBox(s.EventRingIndex));
    FrmEventSum& log = app.frmEventSum();
    WriteEventRing(log, s.EventRingIndex, s.EventText);
    log.txtCom.Text += Line("P-" + period + " " + clock + " " + s.EventText);
}

std::string EventTimeAt(std::string_view clock, int offsetSeconds) {
    // Without a colon the whole label counts as minutes: "5" is 300 seconds left.
    const size_t colon = clock.find(':');
    const double left = colon == std::string_view::npos
                            ? rt::Val(clock) * 60
                            : rt::Val(clock.substr(0, colon)) * 60 + rt::Val(clock.substr(colon + 1));
    // A goal or penalty in the flip after the period's last never happens later than the
    // end of the period itself.
    const int t = std::clamp(kPeriodSeconds - static_cast<int>(left) + offsetSeconds, 0, kPeriodSeconds);
    // Example: "12:30" leaves 750 seconds, and an offset of 15 gives 1200 - 750 + 15 = 465,
    // written "7:45". "0:10" with offset 20 gives 1210, which is clamped to "20:00".
    const int m = t / 60, sec = t - 60 * m;
    return std::to_string(m) + ":" + (sec < 10 ? "0" : "") + std::to_string(sec);
}

void TakeEventTime(Program& app, const std::string& clock) {
    // The generator is reseeded before each draw.
    app.random().Randomize();
    const int offset = app.random().draw(20);
    app.state().EventTime = EventTimeAt(clock, offset);
}

void WriteGameHeaders(Program& app, const std::string& away, const std::string& home) {
    WriteSummaryHeaders(app, away, home, true);
    FrmEventSum& log = app.frmEventSum();
    // The game log is begun again here, so a log left from an earlier game is dropped.
    log.txtCom.Text = "";
    log.txtCom.Text = Line(app.frmAway().lblTeamName(1).Caption + " at " + app.frmHome().lblTeamName(1).Caption);
    log.txtCom.Text += kLineEnd + Line("First Period") + kLineEnd;
}

void RewriteSummaryHeaders(Program& app, const std::string& away, const std::string& home) {
    WriteSummaryHeaders(app, away, home, false);
}

void WriteScorelessPeriod(Program& app, const std::string& period) {
    static const std::pair<const char*, int> kPeriods[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"OT", 4}};
    int n = 0;
    for (const auto& [label, index] : kPeriods)
        if (period == label) n = index;
    // A label outside the table, such as "SO", writes nothing.
    if (n == 0) return;
    FrmStats& box = app.frmStats();
    // Both captions must be exactly "0"; any goal in the period leaves the summary as it is.
    if (box.lblScorePerA(n).Caption != "0" || box.lblScorePerH(n).Caption != "0") return;
    // After the third period and overtime the HTML "None" keeps its line open.
    app.frmScoreSum().append(kLineEnd + Line("None"), HtmlLine("") + "None<BR>" + (n <= 2 ? kLineEnd : ""));
}

void WritePeriodHeaders(Program& app, const std::string& newPeriod) {
    static const std::pair<const char*, const char*> kHeaders[] = {
        {"2", "2nd Period"}, {"3", "3rd Period"}, {"4", "OT Period"}};
    for (const auto& [label, title] : kHeaders) {
        if (newPeriod != label) continue;
        // Both summaries get the same header: a blank line, then the title, bold in the HTML.
        for (SummaryWindow* w : {static_cast<SummaryWindow*>(&app.frmScoreSum()), static_cast<SummaryWindow*>(&app.frmPenSum())})
            w->append(kLineEnd + Line(title), HtmlLine("") + HtmlLine(std::string("<B>") + title + "</B>"));
    }
}

void WriteLogPeriod(Program& app, const std::string& period) {
    static const std::pair<const char*, const char*> kHeaders[] = {
        {"2", "Second Period"}, {"3", "Third Period"}, {"OT", "Overtime Period"}};
    // Any other label still adds two line ends with no title between them.
    std::string text = kLineEnd;
    for (const auto& [label, title] : kHeaders)
        if (period == label) text += Line(title);
    app.frmEventSum().txtCom.Text += text + kLineEnd;
}

void WriteFinalScore(Program& app, const Scoreline& s) {
    const std::string away = Line(s.awayName + " - " + s.awayGoals);
    const std::string home = Line(s.homeName + " - " + s.homeGoals);
    // Example: with homeFirst() true, the home line comes directly after "Final Score" and the
    // away line follows it.
    app.frmEventSum().txtCom.Text += kLineEnd + Line("Final Score") + (s.homeFirst() ? home + away : away + home);
}

void AppendRunningScore(Program& app, const Scoreline& score) {
    const std::string line = RunningScore(score);
    app.frmScoreSum().append(Line(line), HtmlLine(HtmlEscape(line)));
}

void CloseScoringLine(Program& app, const Scoreline& score) {
    int16_t& state = app.state().SummaryLineState;
    if (state == 0) app.frmScoreSum().append(Line(" (Unassisted)"), HtmlLine(" (Unassisted)"));
    else if (state == 1) app.frmScoreSum().append(Line(")"), HtmlLine(")"));
    else return;
    AppendRunningScore(app, score);
    state = 2;
}
