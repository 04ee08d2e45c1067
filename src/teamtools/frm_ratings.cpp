#include "teamtools/frm_ratings.h"

#include "league/tool_looks.h"
#include "platform/ui/design.h"

namespace {

using R = FrmRatings;

constexpr ui::Color kCellBack = ui::vbWhite, kCellFore = ui::sys::ButtonText;

// The single ratings of a skater that show "0" where the store holds nothing.
constexpr ui::Array<ui::Label> R::*kZeroShown[] = {&R::lblLP,      &R::lblDefRate, &R::lblTakeRate, &R::lblHitRate,
                                                   &R::lblBlkRate, &R::lblBrkRate, &R::lblAstRate};

}  // namespace

const std::vector<FrmRatings::CardCell>& FrmRatings::skaterCard() {
    static const std::vector<CardCell> all = card::Skater<FrmRatings>();
    return all;
}

// Beside the skater card's cells and the team panel's names in the shared arrays.
const std::vector<FrmRatings::CardCell>& FrmRatings::goalieCard() {
    static const std::vector<CardCell> all = card::Goalie<FrmRatings>({.name = kGoalieCardName, .team = 2, .shared = 1});
    return all;
}

FrmRatings::FrmRatings(Program& a) : LeagueTool(a, {}) {
    SetFrame({.caption = "Player Ratings", .border = ui::vbFixedSingle, .maxButton = false, .width = kWidth, .height = kHeight});

    // The pictures first: the panel's names and the cards' cells lie over them.
    Design(Image1.add(0), {.at = panelPicture(kPanelLeft), .picture = app.path("pictures/tradeteam.png"), .overlay = true});
    Design(Image1.add(1), {.at = {kCardLeft, kSkaterCardTop, card::kSkaterWidth, card::kHeight},
                           .picture = app.path("pictures/skatercard.png"), .overlay = true});
    Design(Image1.add(2), {.at = {kCardLeft, kGoalieCardTop, card::kGoalieWidth, card::kHeight},
                           .picture = app.path("pictures/goaliecard.png"), .overlay = true});

    Design(Label26, looks::kListHeading, {.at = {kListLeft, 120, kListWidth, 255}, .caption = "Select Data File", .align = ui::vbCenter});
    useFileList(filData, &txtDataFile);
    Design(filData, {.at = {kListLeft, 375, kListWidth, 3000}});
    // The chosen file's name, never shown.
    Design(txtDataFile, {.at = {kListLeft, 3120, kListWidth, 285}, .visible = false});
    Design(Label27, looks::kListHeading, {.at = {kListLeft, 3495, kListWidth, 255}, .caption = "Choose Team", .align = ui::vbCenter});
    Design(lstTeams, {.at = {kListLeft, 3750, kListWidth, kHeight - 120 - 3750}});

    Label1.addRange(0, 1);
    const ui::Rect picture = panelPicture(kPanelLeft);
    Design(Label1(1), {.at = {picture.left, picture.top + picture.height + 120, picture.width, 480},
                       .caption = "Click Player's name to view his ratings",
                       .font = looks::kBold,
                       .align = ui::vbCenter,
                       .wordWrap = true});
    usePanel(Side::Away, {Label1(0), lblTeam.add(1), lblName, lblNameG}, onPanelPicture(kPanelLeft, false));

    // Names from the league file keep to one line, cut with an ellipsis when too long.
    card::Build(*this, skaterCard(), {.left = kCardLeft, .top = kSkaterCardTop}, kCellFore, true);
    card::Build(*this, goalieCard(), {.left = kCardLeft, .top = kGoalieCardTop}, kCellFore, true);

    useTeamList(lstTeams, Side::Away);
    // The skater list's click is also the click of both cards' name cells (one array).
    lblName.Click = [this](int i) { nameClicked(Kind::Skater, lblName(i)); };
    lblNameG.Click = [this](int j) { nameClicked(Kind::Goalie, lblNameG(j)); };
}

void FrmRatings::teamChosen(Side) { modeClear(); }

void FrmRatings::fileChosen() {
    LeagueTool::fileChosen();
    modeClear();
}

void FrmRatings::modeClear() {
    card::Clear(*this, skaterCard(), kCellBack, kCellFore);
    card::Clear(*this, goalieCard(), kCellBack, kCellFore);
}

void FrmRatings::nameClicked(Kind kind, ui::Label& clicked) {
    const bool skater = kind == Kind::Skater;
    namesToRest(skater ? lblName : lblNameG);
    clicked.BackColor = looks::kChosen;
    const std::string name = clicked.Caption;
    if (name.empty()) return;

    // Every slot holding the name fills the card again, so the highest of them shows.
    RosterStore& store = rosterStore(Side::Away);
    const int slots = skater ? RosterStore::kSkaterSlots : RosterStore::kGoalieSlots;
    for (int s = 1; s <= slots; ++s)
        if ((skater ? store.lblName(s) : store.lblNameG(s)).Caption == name) fill(kind, s);

    // Where the store holds nothing a skater's single ratings read "0"; a goalie's save
    // results never do, the DRW row included, which the store keeps unblanked.
    if (skater) {
        for (Cells R::*cells : kZeroShown)
            if ((this->*cells)(0).Caption.empty()) (this->*cells)(0).Caption = "0";
    } else {
        for (int k = 0; k <= 5; ++k)
            if (lblDRWRate(k).Caption == "0") lblDRWRate(k).Caption.clear();
    }
}

void FrmRatings::fill(Kind kind, int slot) {
    RosterStore& store = rosterStore(Side::Away);
    // A literal that gives no colour paints the cell's own design colours.
    card::Fill(*this, kind == Kind::Skater ? skaterCard() : goalieCard(), store, slot,
               card::TeamRows(store, kCellBack, kCellFore));
}
