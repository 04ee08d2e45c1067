// The design statement and rows of cells: what a window's constructor describes is what
// the window holds, quietly, and is what an unload puts back.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"

namespace {

const ui::Font kNarrow{.Name = "Arial Narrow", .Size = 8, .Bold = true};

ui::Rect placeOf(const ui::Control& c) { return {c.Left, c.Top, c.Width, c.Height}; }

class DesignForm : public ui::Form {
public:
    using Row = ui::Row<DesignForm>;

    // A scoreboard-like row, a column of single boxes and a card on a grid inside a frame.
    static const Row& selectors() {
        static const Row row{.cells = &DesignForm::lblFor,
                             .first = 1,
                             .last = 4,
                             .at = {1260, 3840, 250, 250},
                             .step = {.x = 270},
                             .captions = {"1", "2", "PP"},
                             .look = {.font = kNarrow, .align = ui::vbCenter, .border = 1},
                             .rest = 0x80FFFF};
        return row;
    }
    static const Row& boxes() {
        static const Row row{.cells = &DesignForm::lblCard, .first = 0, .last = 1, .rects = {{0, 0, 3, 1}, {3, 1, 1, 1}},
                             .look = {.back = ui::vbWhite}};
        return row;
    }

    explicit DesignForm(ui::App& app) : ui::Form(app) {
        SetFrame({.caption = "Design", .width = 6000, .height = 5000});
        ui::Design(lblTeam, {.at = {20, 20, 1920, 255}, .caption = "Team", .font = kNarrow, .back = ui::vbWhite, .ellipsis = true});
        ui::Design(txtA, {.at = {10, 300, 900, 285}, .text = "typed", .align = ui::vbRightJustify, .locked = true});
        ui::Design(cbo, {.style = 2, .sorted = true, .visible = false});
        ui::Design(lst, {.sorted = true});
        ui::Design(img, {.picture = "lines.png", .stretch = true, .overlay = true});
        txtA.Change = [this] { ++changes; };
        selectors().build(*this);
        ui::Row<DesignForm, ui::TextBox>{.cells = {&DesignForm::txtA, &DesignForm::txtB},
                                         .first = 1,
                                         .last = 2,
                                         .at = {1240, 120, 3100, 285},
                                         .step = {.y = 330}}
            .design(*this);
        boxes().build(*this, {.left = 40, .top = 120, .column = 450, .row = 225, .gap = 15, .in = &fra});
    }

    ui::Label lblTeam{this, "lblTeam"};
    ui::TextBox txtA{this, "txtA"}, txtB{this, "txtB"};
    ui::ComboBox cbo{this, "cbo"};
    ui::ListBox lst{this, "lst"};
    ui::Image img{this, "img"};
    ui::Frame fra{this, "fra"};
    ui::Array<ui::Label> lblFor{this, "lblFor"}, lblCard{this, "lblCard"};
    int changes = 0;
};

class DesignTest : public ::testing::Test {
protected:
    DesignTest() : app(host, "RKA") { host.onUnscripted = [](const std::string& w) { ADD_FAILURE() << w; }; }
    DesignForm& frm() { return app.form<DesignForm>("frmDesign", [this] { return std::make_unique<DesignForm>(app); }); }
    ui::HeadlessHost host;
    ui::App app;
};

TEST_F(DesignTest, OneStatementSetsWhatIsGivenOnEveryKindAndKeepsTheRest) {
    DesignForm& f = frm();
    EXPECT_EQ(placeOf(f.lblTeam), (ui::Rect{20, 20, 1920, 255}));
    EXPECT_EQ(f.lblTeam.Caption, "Team");
    EXPECT_EQ(f.lblTeam.Font, kNarrow);
    EXPECT_EQ(f.lblTeam.BackColor, ui::vbWhite);
    EXPECT_EQ(f.lblTeam.ForeColor, ui::sys::ButtonText);  // not given: kept
    EXPECT_EQ(f.lblTeam.Alignment, ui::vbLeftJustify);
    EXPECT_EQ(f.txtB.Text, "");
    EXPECT_EQ(f.txtA.Alignment, ui::vbRightJustify);
    EXPECT_TRUE(f.txtA.Locked);
    EXPECT_EQ(f.cbo.Style, 2);
    EXPECT_TRUE(f.cbo.Sorted);
    EXPECT_TRUE(f.lst.Sorted);
    EXPECT_TRUE(f.lblTeam.Ellipsis);
    EXPECT_FALSE(f.lblFor(1).Ellipsis);
    EXPECT_FALSE(f.cbo.Visible);
    EXPECT_EQ(f.img.Picture, "lines.png");
    EXPECT_TRUE(f.img.Overlay);
    EXPECT_FALSE(f.lblTeam.Overlay);
    // A design value set in the constructor runs no event.
    EXPECT_EQ(f.txtA.Text, "typed");
    EXPECT_EQ(f.changes, 0);
}

TEST_F(DesignTest, AFieldTheKindDoesNotHaveIsRefusedByName) {
    DesignForm& f = frm();
    struct Case {
        ui::Control& c;
        ui::ControlDesign d;
        const char* message;
    };
    for (const Case& k : {Case{f.txtA, {.caption = "x"}, "txtA has no Caption"},
                          Case{f.lblTeam, {.text = "x"}, "lblTeam has no Text"},
                          Case{f.lblTeam, {.style = 2}, "lblTeam has no Style"},
                          Case{f.txtA, {.ellipsis = true}, "txtA has no Ellipsis"},
                          Case{f.lblTeam, {.sorted = true}, "lblTeam has no Sorted"},
                          Case{f.lblFor(1), {.picture = "a.png"}, "lblFor(1) has no Picture"},
                          Case{f.img, {.align = ui::vbCenter}, "img has no Alignment"}}) {
        try {
            ui::Design(k.c, k.d);
            ADD_FAILURE() << k.message;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), k.message);
        }
    }
}

TEST_F(DesignTest, ARowPlacesItsCellsStepByStepWithCaptionsLookAndRest) {
    DesignForm& f = frm();
    EXPECT_EQ(f.lblFor.LBound(), 1);
    EXPECT_EQ(f.lblFor.UBound(), 4);
    const char* captions[] = {"1", "2", "PP", "PP"};  // the last caption serves the rest
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        ui::Label& l = f.lblFor(i);
        EXPECT_EQ(placeOf(l), (ui::Rect{1260 + (i - 1) * 270.0, 3840, 250, 250}));
        EXPECT_EQ(l.Caption, captions[i - 1]);
        EXPECT_EQ(l.Font, kNarrow);
        EXPECT_EQ(l.BorderStyle, 1);
        EXPECT_EQ(l.BackColor, 0x80FFFFu);
    }
    // The column of single boxes.
    EXPECT_EQ(f.txtA.Top, 120);
    EXPECT_EQ(f.txtB.Top, 450);
    EXPECT_EQ(f.txtB.Width, 3100);
    EXPECT_EQ(f.txtA.Alignment, ui::vbRightJustify);  // a row without a look keeps the design

    // A highlight lights cells; the row puts them back without naming the colour.
    f.lblFor(2).BackColor = ui::vbGreen;
    f.lblFor(4).BackColor = ui::vbGreen;
    DesignForm::selectors().toRest(f, 1, 3);
    EXPECT_EQ(f.lblFor(2).BackColor, 0x80FFFFu);
    EXPECT_EQ(f.lblFor(4).BackColor, ui::vbGreen);
    DesignForm::selectors().toRest(f);
    EXPECT_EQ(f.lblFor(4).BackColor, 0x80FFFFu);
    EXPECT_THROW(DesignForm::boxes().toRest(f), std::logic_error);  // no rest colour
}

TEST_F(DesignTest, AGridPlacesARowGivenInCellsInsideItsContainer) {
    DesignForm& f = frm();
    ui::Label& wide = f.lblCard(0);
    EXPECT_EQ(placeOf(wide), (ui::Rect{40, 120, 3 * 450 - 15, 225 - 15}));
    ui::Label& next = f.lblCard(1);
    EXPECT_EQ(placeOf(next), (ui::Rect{40 + 3 * 450, 120 + 225, 450 - 15, 225 - 15}));
    EXPECT_EQ(next.Container, &f.fra);
    EXPECT_EQ(next.BackColor, ui::vbWhite);
    EXPECT_THROW(DesignForm::boxes().rect(2), std::out_of_range);
}

TEST_F(DesignTest, UnloadPutsBackWhatTheStatementsDesigned) {
    DesignForm& f = frm();
    f.lblTeam.Caption = "changed";
    f.lblFor(3).BackColor = ui::vbGreen;
    f.lblFor(3).Left = 0;
    app.dispatch([&] { f.Unload(); });
    EXPECT_EQ(frm().lblTeam.Caption, "Team");
    EXPECT_EQ(frm().lblFor(3).BackColor, 0x80FFFFu);
    EXPECT_EQ(frm().lblFor(3).Left, 1260 + 2 * 270);
}

}  // namespace
