#pragma once
// The two teams of a game. Windows with away and home twins of a cell family give a
// per-side view, so a procedure written once says game.side(s).lblEven(i).
enum class Side { Away = 0, Home = 1 };

constexpr Side Other(Side s) { return s == Side::Away ? Side::Home : Side::Away; }
