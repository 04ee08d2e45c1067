#pragma once
// "LP TIE": two players tied for a loose puck, so the next card's loose puck decides it.
// The button can be pressed once between one faceoff or loose-puck click and the next.
class Program;

namespace possession {

// Deals without the clock and shows the new loose-puck read-out, its players lit; "Off"
// is the team whose position headers show the puck. Logs and counts nothing.
void LoosePuckTie(Program& app);

}  // namespace possession
