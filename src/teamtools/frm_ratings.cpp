#include "teamtools/frm_ratings.h"

FrmRatings::FrmRatings(Program& a) : ToolWindow(a, {.folder = DataFolder::Current, .drops = DroppedStores::Away}) {
    Caption = "Player Ratings";
}
