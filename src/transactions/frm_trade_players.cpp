#include "transactions/frm_trade_players.h"

FrmTradePlayers::FrmTradePlayers(Program& a) : ToolWindow(a, {.folder = DataFolder::Current, .drops = DroppedStores::AwayAndHome}) {
    Caption = "Trade Players";
}
