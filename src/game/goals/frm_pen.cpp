/*
 * Lays out the announcement pop-up and shows it. The constructor fixes the frame, puts the signal
 * drawing on the left and the text label on the right, and loads each referee's signal into a
 * hidden image control placed in a row beyond the form's width. announce writes the caption and
 * text, copies one stored picture into picPen, then calls open. open picks a position only while
 * the window is hidden, then shows it.
 */
#include "game/goals/frm_pen.h"

#include <string>
#include <utility>
#include <vector>

#include "game/flow/board_layout.h"
#include "game/flow/frm_game.h"
#include "services/center_it.h"
#include "services/place_clear.h"

FrmPen::FrmPen(Program& a) : ui::Form(a), app(a) {
    SetFrame({.caption = "Penalty", .border = ui::vbFixedSingle, .minButton = false, .maxButton = false,
              .width = 4305, .height = 2430});
    // Manual start-up position, so the system does not override the spot that open computes.
    StartUpPosition = ui::vbStartUpManual;  // open() places it
    // The drawings fill the box to its edges.
    Design(picPen, {.at = {0, 120, 1170, 2340}, .border = 0});
    Design(lblPen, {.at = {1320, 840, 3000, 495}, .back = ui::vbWhite});
    // The stores of the drawings, beyond the client area, each with its picture file.
    const std::pair<ui::Image*, const char*> stores[] = {
        {&imgRef, "referee"},           {&imgGoal, "goal"},
        {&imgDelay, "delayed_penalty"}, {&imgPenaltyShot, "penalty_shot"},
        {&imgMisconduct, "misconduct"}, {&imgBoarding, "boarding"},
        {&imgCharging, "charging"},     {&imgCrossChecking, "cross_checking"},
        {&imgElbowing, "elbowing"},     {&imgHighStick, "high_sticking"},
        {&imgHolding, "holding"},       {&imgHooking, "hooking"},
        {&imgInterference, "interference"}, {&imgKneeing, "kneeing"},
        {&imgRoughing, "roughing"},     {&imgSlashing, "slashing"},
        {&imgTripping, "tripping"},     {&imgUnsportsmanlike, "unsportsmanlike"},
        {&imgSpearing, "spearing"}};
    // The stores start at 5280, past the form width of 4305, and each is 1200 further right (1170
    // wide plus 30 of gap); the third store sits at 5280 + 2 × 1200 = 7680.
    double left = 5280;
    for (const auto& [img, file] : stores) {
        // Never seen: it only holds its picture.
        Design(*img, {.at = {left, 0, 1170, 2340},
                      .visible = false,
                      .picture = a.path(std::string("pictures/signals/") + file + ".png")});
        left += 1200;
    }
}

void FrmPen::announce(const std::string& caption, const std::string& text, ui::Image& signal) {
    Caption = caption;
    lblPen.Caption = text;
    // Only the picture is copied; the store stays hidden and keeps its drawing for the next call.
    picPen.Picture = signal.Picture;
    open();
}

void FrmPen::open() {
    // A window that is already visible is not moved, so a place the user dragged it to survives
    // later announcements.
    if (!Visible()) {
        FrmGame* board = app.peek<FrmGame>();
        if (board && board->Visible()) {
            std::vector<const ui::Control*> clear;
            // A control counts as seen only if it and every container above it are visible;
            // reaching a null container ends the chain as seen.
            auto seen = [](const ui::Control* c) {
                for (; c; c = c->Container)
                    if (!c->Visible) return false;
                return true;
            };
            // The area to keep clear is every seen command button plus each instruction line from
            // first to last.
            for (const ui::Control* c : board->controls())
                if (c->kind() == ui::Kind::CommandButton && seen(c)) clear.push_back(c);
            const ui::Row<FrmGame>& lines = boardlayout::Instructions();
            for (int i = lines.first; i <= lines.last; ++i) clear.push_back(&lines.cell(*board, i));
            PlaceClear(*this, *board, clear, app.host());
        } else {
            // With no game board, or a hidden one, there is nothing to avoid, so the window is
            // centred on the screen.
            CenterIt(*this, app.host().screen());
        }
    }
    Show();
}
