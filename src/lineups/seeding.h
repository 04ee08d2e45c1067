#pragma once
// The seeding of a lineup sheet from its side's roster store: the team's skaters in
// shift-rating order with their positions and special-team ranks, its goalies, and the
// names of the box score's rows of that side. Run by the team selections (modeAwayRate,
// modeHomeRate) once the team is in the store.
#include <string>
#include <vector>

#include "app/side.h"

class Program;

// Orders the seeding's list items ("name - SHFT") from the highest shift rating to the
// lowest, exactly as the sheets always have, ties included: an item's key is the number
// three characters after its first " -", rounded half to even.
void SortByShift(std::vector<std::string>& items);

void SeedLineupSheet(Program& app, Side side);
