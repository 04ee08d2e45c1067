/*
 * Builds card files whose every text names its card and field, turns the wanted shuffle places
 * into scripted random fractions, and snapshots a form's cells to list those whose colours,
 * visibility or enabling changed. deckWindow writes the file and scripts the draws before it
 * touches the window, because loading the window reads the file and shuffles.
 */
#include "game_fixture.h"

#include <algorithm>

#include "game/flow/card_file.h"

namespace game_test {

std::string CardRecord(int i) {
    std::string r = std::to_string(i);
    // Writes the card number, then each field in CardTextNames order as a quoted "c<i>.<Field>";
    // the record ends in CRLF.
    for (std::string_view field : cards::CardTextNames()) r += ",\"c" + std::to_string(i) + "." + std::string(field) + "\"";
    return r + "\r\n";
}

std::string CardFile(int n, const std::string& after) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += CardRecord(i);
    return s + after;
}

std::vector<double> Draws(const std::vector<int>& places, int deckSize) {
    std::vector<double> r;
    // Returns the middle of the p-th of deckSize equal slices of [0,1): for p 3 of 8 that is 2.5/8
    // = 0.3125.
    for (int p : places) r.push_back((p - 1 + 0.5) / deckSize);
    return r;
}

std::vector<int> InOrder(int n) {
    std::vector<int> v(n);
    for (int i = 0; i < n; ++i) v[i] = i + 1;
    return v;
}

std::vector<int> Reversed(int n) {
    std::vector<int> v = InOrder(n);
    std::reverse(v.begin(), v.end());
    return v;
}

Snapshot Take(const ui::Form& form) {
    Snapshot s;
    for (const ui::Control* c : form.controls()) s[c] = {c->BackColor, c->ForeColor, c->Visible, c->Enabled};
    return s;
}

std::vector<const ui::Control*> Changed(const Snapshot& before, const Snapshot& after) {
    std::vector<const ui::Control*> v;
    for (const auto& [c, state] : after) {
        auto it = before.find(c);
        // A control that appears only in the before snapshot is not listed.
        if (it == before.end() || !(it->second == state)) v.push_back(c);
    }
    return v;
}

std::string Names(const std::vector<const ui::Control*>& cells) {
    std::vector<std::string> names;
    for (const ui::Control* c : cells) names.push_back(c->displayName());
    // Sorting by display name keeps the string independent of the map's pointer order.
    std::sort(names.begin(), names.end());
    std::string s;
    for (const std::string& n : names) s += (s.empty() ? "" : " ") + n;
    return s;
}

FrmFAC& GameTest::deckWindow(int n, const std::vector<int>& order) {
    writeCards(CardFile(n));
    app().random().script(Draws(order, n));
    return app().frmFAC();
}

}  // namespace game_test
