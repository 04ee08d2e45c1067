#pragma once
// "Trade Players": one player of a team for one player of another team of the same data
// file. The user picks a file, a team on each side (the left side loads into frmAway, the
// right side into frmHome), one player of each side by a click on his name, and presses
// "TRADE". A skater-for-goalie choice for which a team has no free slot is refused at once.
// Opened from the main menu, which it hides; closing it shows the main menu again and
// drops both roster stores.
#include "league/league_tool.h"
#include "transactions/trade.h"

// The choice of one use of the window: 1 while the side has a chosen player.
struct TradeWork {
    int PlayerChosen = 0;
    int PlayerChosen2 = 0;
};

class FrmTradePlayers : public ToolWindowWith<TradeWork, LeagueTool> {
public:
    explicit FrmTradePlayers(Program& app);

    ui::Image Image2{this, "Image2"};
    ui::Array<ui::Image> Image1{this, "Image1"};
    ui::Label Label26{this, "Label26"};
    ui::FileListBox filData{this, "filData"};
    ui::TextBox txtDataFile{this, "txtDataFile"};
    ui::Array<ui::Label> Label27{this, "Label27"};
    ui::ListBox lstTeams{this, "lstTeams"};
    ui::ListBox lstTeams2{this, "lstTeams2"};
    // 0, 1: the sides' "TEAM" headings; 2: the instructions; 3, 4: the chosen players.
    ui::Array<ui::Label> Label1{this, "Label1"};
    ui::Array<ui::Label> lblTeam{this, "lblTeam"};
    ui::Array<ui::Label> lblTeam2{this, "lblTeam2"};
    ui::Array<ui::Label> lblName{this, "lblName"};
    ui::Array<ui::Label> lblNameG{this, "lblNameG"};
    ui::Array<ui::Label> lblName2{this, "lblName2"};
    ui::Array<ui::Label> lblNameG2{this, "lblNameG2"};
    // The chosen player of each kind and side, or "".
    ui::TextBox txtName{this, "txtName"};
    ui::TextBox txtNameG{this, "txtNameG"};
    ui::TextBox txtName2{this, "txtName2"};
    ui::TextBox txtNameG2{this, "txtNameG2"};
    ui::CommandButton cmdTrade{this, "cmdTrade"};

    // Seen by the tests: told of every row the trade writes before it commits.
    std::function<void(const std::string& table)> afterRow;

private:
    // The two team lists: away's on the left, home's on the right.
    static constexpr double kListLeft[2] = {120, 10680};
    static constexpr double kListWidth = 2640;

    // The controls of one side.
    struct SideView {
        ui::Array<ui::Label>& names;
        ui::Array<ui::Label>& goalies;
        ui::TextBox& txtName;
        ui::TextBox& txtNameG;
        int& chosen;
        ui::Label& caption;  // the chosen player with its arrow
    };
    SideView side(Side s);

    void fileChosen() override;
    void teamChosen(Side s) override;

    // A click on a name label of a side.
    void choosePlayer(Side s, trade::Kind kind, int index);
    void modeTradeCheck();
    // The side's choice undone: both boxes and the caption "", the flag 0.
    void clearChoice(Side s);
    void cmdTrade_Click();
    // What a side gives in the trade: the loaded team and the chosen player.
    trade::Give given(Side s);
    // The trade's names on the window: each outgoing name taken off its side, each
    // incoming one put into the first free label of its kind on the other.
    void showTrade(const trade::Give& left, const trade::Give& right);
};
