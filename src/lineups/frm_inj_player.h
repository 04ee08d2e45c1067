#pragma once
// "Player Injury": how many games a player must miss through an injury before the game.
// A click on a name of a lineup sheet writes the row being edited into the sheet, the
// name and a tag naming the sheet into this window, hides the sheet and shows this one;
// "Close" stores the games in the sheet and marks the name red, "Cancel" stores nothing.
// Either shows the sheet again.
#include <optional>
#include <string>

#include "app/program.h"
#include "platform/ui/ui.h"

class LineupSheet;

class FrmInjPlayer : public ui::Form {
public:
    explicit FrmInjPlayer(Program& app);
    void Form_Load() override;

    // The number of games a text names: a whole number from 1 to kMostGames, blanks around
    // it allowed; nothing for any other text.
    static constexpr int kMostGames = 999;
    static std::optional<int> GamesOf(const std::string& text);

    // 0: the name followed by " is injured."; 1: the prompt; 2 (hidden): the tag "Away",
    // "Home" (skaters), "AwayG" or "HomeH" (goalies).
    ui::Array<ui::Label> Label1{this, "Label1"};
    ui::TextBox txtGames{this, "txtGames"};
    ui::CommandButton cmdClose{this, "cmdClose"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};

private:
    void cmdClose_Click();
    void cmdCancel_Click();
    // The sheet the tag names, if any.
    LineupSheet* sheet();

    Program& app;
};
