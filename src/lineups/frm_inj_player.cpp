/*
 * Asks how many games an injured player will miss and writes the answer into the lineup sheet
 * named by the hidden tag in Label1(2). Form_Load first closes any visible player or goalie card.
 * txtGames' Change handler enables Close only while GamesOf accepts the text. Close checks the
 * text again, writes the games into the row held in the sheet's element-0 work cell and colours
 * the name. Either button shows the sheet again and then unloads.
 */
#include "lineups/frm_inj_player.h"

#include <cctype>

#include "lineups/frm_goalie_card.h"
#include "lineups/frm_player_card.h"
#include "lineups/lineup_sheet.h"
#include "platform/runtime/basic.h"

FrmInjPlayer::FrmInjPlayer(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = "Player Injury",
              .border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .width = 5475,
              .height = 3090});
    const ui::Font big{.Size = 12, .Bold = true};
    Design(Label1.add(0), {.at = {120, 240, 5235, 375}, .font = big, .align = ui::vbCenter});
    Design(Label1.add(1), {.at = {120, 840, 5235, 300},
                           .caption = "Enter number of games the player must miss:",
                           .font = ui::Font{.Size = 9.75},
                           .align = ui::vbCenter});
    Design(Label1.add(2), {.at = {120, 2400, 1000, 255}, .visible = false});

    Design(txtGames, {.at = {2100, 1320, 1275, 405}, .font = big, .align = ui::vbCenter});
    // Five characters allow blanks around up to three digits; GamesOf trims before it checks the
    // length.
    txtGames.MaxLength = 5;
    txtGames.Change = [this] {
        // Only a number of games lets the entry be stored.
        cmdClose.Enabled = GamesOf(txtGames.Text).has_value();
    };

    Design(cmdClose, {.at = {1320, 2280, 1215, 495}, .caption = "Close", .enabled = false});
    // Enter presses Close and Escape presses Cancel.
    cmdClose.Default = true;
    cmdClose.Click = [this] { cmdClose_Click(); };
    Design(cmdCancel, {.at = {2940, 2280, 1215, 495}, .caption = "Cancel"});
    cmdCancel.Cancel = true;
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void FrmInjPlayer::Form_Load() {
    // No card stays open over the entry.
    if (FrmPlayerCard* card = app.peek<FrmPlayerCard>(); card && card->Visible()) card->cmdClose.press();
    if (FrmGoalieCard* card = app.peek<FrmGoalieCard>(); card && card->Visible()) card->cmdClose.press();
}

std::optional<int> FrmInjPlayer::GamesOf(const std::string& text) {
    const std::string t = rt::Trim(text);
    // The length check keeps stoi to at most three digits: " 12 " gives 12, "1000" is rejected
    // here, and "0" is rejected by the range check below.
    if (t.empty() || t.size() > 3) return std::nullopt;
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    const int games = std::stoi(t);
    if (games < 1 || games > kMostGames) return std::nullopt;
    return games;
}

LineupSheet* FrmInjPlayer::sheet() {
    const std::string& tag = Label1(2).Caption;
    if (tag == "Away" || tag == "AwayG") return &app.lineup(Side::Away);
    // Home goalies carry the tag "HomeH", not "HomeG".
    if (tag == "Home" || tag == "HomeH") return &app.lineup(Side::Home);
    return nullptr;
}

void FrmInjPlayer::cmdClose_Click() {
    const std::optional<int> games = GamesOf(txtGames.Text);
    // With no valid number, nothing is stored and the form stays open.
    if (!games) return;
    const std::string& tag = Label1(2).Caption;
    if (LineupSheet* s = sheet()) {
        const bool goalie = tag == "AwayG" || tag == "HomeH";
        // The row the sheet put in its work cell when the name was clicked.
        const double row = rt::Val(goalie ? s->lblInjuryG(0).Caption : s->lblInjury(0).Caption);
        const int last = goalie ? lineup::kGoalies : lineup::kRows;
        // The row must be a whole number in 1..last; for "0" or "3.5" nothing is written, but the
        // sheet is still shown and this form unloads.
        if (row >= 1 && row <= last && row == static_cast<int>(row)) {
            const int r = static_cast<int>(row);
            (goalie ? s->lblInjuryG(r) : s->lblInjury(r)).Caption = std::to_string(*games);
            (goalie ? s->lblGoalie(r) : s->lblSkater(r)).ForeColor = lineup::InjuredColor;
        }
        s->Show();
    }
    Unload();
}

void FrmInjPlayer::cmdCancel_Click() {
    // With an unknown tag, no sheet is shown and the form just unloads.
    if (LineupSheet* s = sheet()) s->Show();
    Unload();
}
