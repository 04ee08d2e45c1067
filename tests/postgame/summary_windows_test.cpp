// The summary windows' own commands: printing (question, orientation, page header, font,
// the selection, the scoring summary's page of tables), Close and Unload, the scoring
// summary's load, their menus and the hidden "View Final Stats".
#include <gtest/gtest.h>

#include <functional>

#include "game/flow/frm_event_sum.h"
#include "game/flow/frm_game.h"
#include "game/flow/frm_pen_sum.h"
#include "game/flow/frm_score_sum.h"
#include "game/flow/frm_stats.h"
#include "report_game.h"
#include "services/printer_orientation.h"

namespace {

using report_test::ReportTest;

// One row per summary window, used to drive the same printing test across all three. The window,
// its text box and its Print menu item are fetched through functions rather than stored, so each
// lookup goes through the Program at the moment of use. The question and header are compared
// verbatim with what the window shows and prints. jobs is how many print jobs answering Yes
// produces: the scoring summary adds a second job for its page of tables, the other two print only
// their text.
struct Summary {
    const char* name;
    std::function<ui::Form&(Program&)> window;
    std::function<ui::TextBox&(Program&)> text;
    std::function<ui::MenuItem&(Program&)> print;
    std::string question, header;
    size_t jobs;
};

// Builds a fresh list on each call; the lambdas hold no references of their own and only take the
// Program they are given.
std::vector<Summary> Summaries() {
    return {
        {"scoring", [](Program& a) -> ui::Form& { return a.frmScoreSum(); },
         [](Program& a) -> ui::TextBox& { return a.frmScoreSum().txtCom; },
         [](Program& a) -> ui::MenuItem& { return a.frmScoreSum().mnuPrint; }, "Print Scoring Summary?",
         "Rinkora-Scoring Summary", 2},
        {"penalty", [](Program& a) -> ui::Form& { return a.frmPenSum(); },
         [](Program& a) -> ui::TextBox& { return a.frmPenSum().txtCom; },
         [](Program& a) -> ui::MenuItem& { return a.frmPenSum().mnuPrint; }, "Print Penalty Ssummary?",
         "Rinkora-Penalty Summary", 1},
        {"game log", [](Program& a) -> ui::Form& { return a.frmEventSum(); },
         [](Program& a) -> ui::TextBox& { return a.frmEventSum().txtCom; },
         [](Program& a) -> ui::MenuItem& { return a.frmEventSum().mnuPrint; }, "Print Game Log?", "Rinkora-Event Summary", 1},
    };
}

// The texts of a page, in print order.
std::vector<std::string> Texts(const ui::PrintPage& page) {
    std::vector<std::string> out;
    // Items that are not text are skipped, so a page's lines and shapes never show up among the
    // strings a test searches.
    for (const ui::PrintItem& item : page.items)
        if (item.type == ui::PrintItem::Text) out.push_back(item.text);
    return out;
}
// Matches whole items only: "Lakers" is found only where the word was printed as an item of its
// own, not inside a longer string.
bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class SummaryWindowsTest : public ReportTest {};

// Plays the report game once, then checks each summary in turn, so all three windows start from
// the same finished game's text.
TEST_F(SummaryWindowsTest, PrintingAsksFirstInPortraitAndPrintsTheTextUnderItsHeader) {
    report_test::PlayReportGame(app());
    for (const Summary& s : Summaries()) {
        SCOPED_TRACE(s.name);
        ui::Form& window = s.window(app());
        // Drops the message boxes and print jobs recorded while the game was played, so boxes()[0]
        // and jobs()[0] below are those of this window's Print click.
        host.clearRecords();

        // "No": nothing printed, the printer left in portrait all the same.
        SetPrinterLandscape(window);
        // Queues the answer the host gives to the next message box with this prompt; the click
        // that follows consumes it.
        host.expectMsgBox(s.question, ui::vbNo);
        s.print(app()).userClick();
        ASSERT_EQ(host.boxes().size(), 1u);
        EXPECT_EQ(host.boxes()[0].prompt, s.question);
        // The buttons value is the sum of the Yes/No button flag and the question icon flag.
        EXPECT_EQ(host.boxes()[0].buttons, ui::vbYesNo + ui::vbQuestion);
        EXPECT_EQ(host.boxes()[0].title, "RKA");
        EXPECT_TRUE(host.jobs().empty());
        // Both orientation properties are checked, since answering No must still leave each of
        // them back in portrait after SetPrinterLandscape set them to landscape.
        EXPECT_EQ(app().printer().PrintOrientation, DMORIENT_PORTRAIT);
        EXPECT_EQ(app().printer().Orientation, ui::vbPRORPortrait);

        // "Yes": the text word-wrapped in Times New Roman 10 under the header.
        SetPrinterLandscape(window);
        host.expectMsgBox(s.question, ui::vbYes);
        s.print(app()).userClick();
        ASSERT_EQ(host.jobs().size(), s.jobs);
        const ui::PrintJob& job = host.jobs()[0];
        EXPECT_EQ(job.orientation, ui::vbPRORPortrait);
        ASSERT_FALSE(job.pages.empty());
        const std::vector<std::string> texts = Texts(job.pages[0]);
        EXPECT_TRUE(Has(texts, s.header));
        EXPECT_TRUE(Has(texts, "Page 1"));
        for (const ui::PrintItem& item : job.pages[0].items) {
            // Items that are a single space are not held to the font rule; every other text item
            // must be Times New Roman at size 10.
            if (item.type != ui::PrintItem::Text || item.text == " ") continue;
            EXPECT_EQ(item.font.Name, "Times New Roman") << item.text;
            EXPECT_EQ(item.font.Size, 10) << item.text;
        }
        // The words of the text, and no carriage return among them.
        EXPECT_TRUE(Has(texts, "Lakers"));
        // No item keeps a carriage return, so the text has been split at its line breaks into
        // separate printed items.
        for (const std::string& t : texts) EXPECT_EQ(t.find('\r'), std::string::npos);
    }
}

TEST_F(SummaryWindowsTest, TheScoringSummaryPrintsASecondPageWithItsTwoTables) {
    report_test::PlayReportGame(app());
    FrmScoreSum& s = app().frmScoreSum();
    // Taken before printing, so that after the print it can be shown that the tables were moved
    // back to where they stood in the window.
    const double tableTop = s.Label1(0).Top;
    host.expectMsgBox("Print Scoring Summary?", ui::vbYes);
    s.mnuPrint.userClick();
    ASSERT_EQ(host.jobs().size(), 2u);
    // The first job is the summary text; this second job is the image of the tables.
    const ui::PrintJob& image = host.jobs()[1];
    EXPECT_EQ(image.orientation, ui::vbPRORPortrait);
    ASSERT_EQ(image.pages.size(), 1u);
    const std::vector<std::string> texts = Texts(image.pages[0]);
    for (const char* t : {"GOALS", "SHOTS", "OT", "SO", "T", "Lakers", "Comets & Co", "30", "2"}) EXPECT_TRUE(Has(texts, t)) << t;
    // Neither the heading, the text, the HTML text nor the button is on the page.
    for (const std::string& t : texts) {
        EXPECT_NE(t, "SCORING SUMMARY");
        EXPECT_NE(t, "Close");
        EXPECT_EQ(t.find("Assists"), std::string::npos);
        EXPECT_EQ(t.find("<BR>"), std::string::npos);
    }
    // The tables stand at the top of the page...
    double top = 1e9;
    // The smallest y of any item on the page; it must fall below 500, which places the tables near
    // the top rather than at their position in the window.
    for (const ui::PrintItem& item : image.pages[0].items) top = std::min(top, item.y);
    EXPECT_LT(top, 500);
    // ...and back where they were in the window, hidden again, with the hidden controls
    // shown again (the HTML text is never shown).
    EXPECT_EQ(s.Label1(0).Top, tableTop);
    for (ui::Control* c : {static_cast<ui::Control*>(&s.Label1(0)), static_cast<ui::Control*>(&s.lblTeamH(1)),
                           static_cast<ui::Control*>(&s.lblScorePerA(6)), static_cast<ui::Control*>(&s.lblPeriodHead(10))})
        EXPECT_FALSE(c->Visible) << c->displayName();
    for (ui::Control* c : {static_cast<ui::Control*>(&s.Label1(2)), static_cast<ui::Control*>(&s.txtCom),
                           static_cast<ui::Control*>(&s.cmdClose)})
        EXPECT_TRUE(c->Visible) << c->displayName();
    // The HTML text box stays hidden after the print, just as it was before.
    EXPECT_FALSE(s.txtCom2.Visible);
}

TEST_F(SummaryWindowsTest, WithPartOfTheTextSelectedOnlyTheSelectionPrints) {
    report_test::PlayReportGame(app());
    FrmPenSum& pen = app().frmPenSum();
    const std::string text = pen.txtCom.Text;
    const std::string part = "Lakers  13:46  Pat Lindqvist";
    // Requires the played game's penalty text to contain this exact line, since the selection
    // starts where it is found.
    pen.txtCom.SelStart = static_cast<int>(text.find(part));
    pen.txtCom.SelLength = static_cast<int>(part.size());
    host.expectMsgBox("Print Penalty Ssummary?", ui::vbYes);
    pen.mnuPrint.userClick();
    ASSERT_EQ(host.jobs().size(), 1u);
    std::vector<std::string> words;
    for (const std::string& t : Texts(host.jobs()[0].pages[0]))
        if (t != " " && t != "Rinkora-Penalty Summary" && t != "Page 1" && t.find('/') == std::string::npos) words.push_back(t);
    // The date of the footer aside, the selection's words alone.
    ASSERT_GE(words.size(), 4u);
    // The selection's four words come last in the remaining list, and no other penalty line, such
    // as Hooking, is printed.
    EXPECT_EQ(std::vector<std::string>(words.end() - 4, words.end()),
              (std::vector<std::string>{"Lakers", "13:46", "Pat", "Lindqvist"}));
    EXPECT_FALSE(Has(words, "Hooking"));
}

// No game is played here, so the game log's text is empty when Print is clicked.
TEST_F(SummaryWindowsTest, AnEmptySummaryPrintsAPageWithItsFrameOnly) {
    host.expectMsgBox("Print Game Log?", ui::vbYes);
    app().frmEventSum().mnuPrint.userClick();
    ASSERT_EQ(host.jobs().size(), 1u);
    ASSERT_EQ(host.jobs()[0].pages.size(), 1u);
    const std::vector<std::string> texts = Texts(host.jobs()[0].pages[0]);
    EXPECT_TRUE(Has(texts, "Rinkora-Event Summary"));
    EXPECT_TRUE(Has(texts, "Page 1"));
    // An empty text leaves at most four text items: the opening blank, the header, the date and
    // the page number.
    EXPECT_LE(texts.size(), 4u);  // the opening blank, the header, the date, the page
}

TEST_F(SummaryWindowsTest, CloseHidesAndKeepsTheTextUnloadDropsItAndTheLoadTakesTheNames) {
    // The captions are set before the scoring summary is first reached, so its load copies them
    // into both the 0 and 1 labels of each side.
    app().frmGame().lblTeamA(1).Caption = "Lakers";
    app().frmGame().lblTeamH(1).Caption = "Comets & Co";
    FrmScoreSum& s = app().frmScoreSum();
    EXPECT_EQ(s.lblTeamA(0).Caption, "Lakers");
    EXPECT_EQ(s.lblTeamA(1).Caption, "Lakers");
    EXPECT_EQ(s.lblTeamH(0).Caption, "Comets & Co");
    EXPECT_EQ(s.lblTeamH(1).Caption, "Comets & Co");

    // Both windows are used through their shared SummaryWindow base, which holds txtCom, the
    // buttons and append.
    for (SummaryWindow* w : {static_cast<SummaryWindow*>(&app().frmScoreSum()), static_cast<SummaryWindow*>(&app().frmPenSum())}) {
        w->txtCom.Text = "first\r\n";
        w->Show();
        w->cmdClose.userClick();
        EXPECT_FALSE(w->Visible());
        // append takes the plain text and the HTML text; the plain one reaches txtCom even while
        // the window is hidden.
        w->append("more\r\n", "more<BR>\r\n");  // the game goes on while it is hidden
        w->Show();
        EXPECT_EQ(w->txtCom.Text, "first\r\nmore\r\n");
        // cmdUnload is never visible, so it is driven with press() rather than a user click.
        EXPECT_FALSE(w->cmdUnload.Visible);
        w->cmdUnload.press();
        EXPECT_FALSE(w->Visible());
    }
    FrmEventSum& log = app().frmEventSum();
    log.txtCom.Text = "P-1 20:00 FACE OFF\r\n";
    log.Show();
    log.cmdClose.userClick();
    EXPECT_FALSE(log.Visible());
    EXPECT_EQ(app().frmEventSum().txtCom.Text, "P-1 20:00 FACE OFF\r\n");
    log.cmdUnload.press();
    // Unloading empties the text; the penalty summary was unloaded the same way in the loop above
    // and is empty too.
    EXPECT_EQ(app().frmEventSum().txtCom.Text, "");
    EXPECT_EQ(app().frmPenSum().txtCom.Text, "");
    // Touched again, the scoring summary loads afresh and takes the names again.
    app().frmGame().lblTeamA(1).Caption = "Aces";
    // Reaching the scoring summary again loads it afresh: its text is empty and its labels take
    // the team names as they stand now.
    EXPECT_EQ(app().frmScoreSum().txtCom.Text, "");
    EXPECT_EQ(app().frmScoreSum().lblTeamA(0).Caption, "Aces");
}

TEST_F(SummaryWindowsTest, TheMenusOfTheThreeWindows) {
    auto captions = [](const ui::MenuItem& m) {
        std::vector<std::string> out;
        for (const ui::MenuItem* c : m.children()) out.push_back(c->Caption);
        return out;
    };
    const std::vector<std::string> summary = {"Save Summary to Text", "Save Summary to HTML", "Print Summary"};
    EXPECT_EQ(app().frmScoreSum().mnuFile.Caption, "File");
    EXPECT_EQ(captions(app().frmScoreSum().mnuFile), summary);
    EXPECT_EQ(captions(app().frmPenSum().mnuFile), summary);
    // The game log has a single Save item where the other two offer text and HTML.
    EXPECT_EQ(captions(app().frmEventSum().mnuFile), (std::vector<std::string>{"Save Summary", "Print Summary"}));
    EXPECT_EQ(app().frmScoreSum().mnuView.Caption, "View Final Stats");
    // The menu is hidden, so the user cannot reach it; the last test fires it directly with
    // Click().
    EXPECT_FALSE(app().frmScoreSum().mnuView.Visible);
    for (ui::Form* w : {static_cast<ui::Form*>(&app().frmScoreSum()), static_cast<ui::Form*>(&app().frmPenSum()),
                        static_cast<ui::Form*>(&app().frmEventSum())}) {
        // None of the three windows has a control box or minimize and maximize buttons, so Close
        // is the only way out.
        EXPECT_FALSE(w->ControlBox);
        EXPECT_FALSE(w->MinButton);
        EXPECT_FALSE(w->MaxButton);
    }
}

TEST_F(SummaryWindowsTest, ViewFinalStatsTurnsTheBoxScoreIntoTheFinalStatistics) {
    report_test::PlayReportGame(app());
    FrmScoreSum& s = app().frmScoreSum();
    s.Show();
    // Click() runs the handler directly, which works even though the menu item is not visible.
    s.mnuView.Click();
    FrmStats& box = app().frmStats();
    EXPECT_FALSE(s.Visible());
    EXPECT_TRUE(box.Visible());
    EXPECT_FALSE(box.cmdClose.Visible);
    EXPECT_TRUE(box.mnuOptions.Visible);
    EXPECT_EQ(box.Caption, "Statistics : Lakers at Comets & Co");
    for (Side side : {Side::Away, Side::Home}) {
        FrmStats::SideCells c = box.side(side);
        // Rows 1 to 24 are checked, but only the first 20 player rows keep their figures visible.
        for (int r = 1; r <= 24; ++r) {
            SCOPED_TRACE(r);
            for (ui::Array<ui::Label>* f : {&c.lblMin, &c.lblG, &c.lblAst, &c.lblSog, &c.lblGive, &c.lblTaInt, &c.lblHit,
                                            &c.lblBsWs, &c.lblWds, &c.lblPen, &c.lblPim, &c.lblPlusMinus})
                EXPECT_EQ((*f)(r).Visible, r <= 20) << f->name();
            // The goal kinds of an empty row are not among the figures this view hides.
            EXPECT_TRUE(c.lblPPG(r).Visible);
            EXPECT_TRUE(c.lblSHG(r).Visible);
        }
        for (int g = 1; g <= 3; ++g) {
            for (ui::Array<ui::Label>* f : {&c.lblMinG, &c.lblGa, &c.lblSogG, &c.lblSvs, &c.lblSvPer, &c.lblPenG, &c.lblPimG, &c.lblAstG})
                EXPECT_EQ((*f)(g).Visible, g == 1) << f->name() << g;
            EXPECT_TRUE(c.lblEN(g).Visible);
            EXPECT_TRUE(c.lblWL(g).Visible);
        }
    }
}

}  // namespace
