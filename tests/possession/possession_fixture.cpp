/*
 * Builds a full card file from cards::Card values, starts a game on it for the possession tests,
 * and reads the board back as strings. startWith fills each card the test does not give with
 * Card(n)'s defaults, writes the file, sets up the board and box-score names, scripts the deal in
 * file order, opens the card form and only then seeds the generator. lit, puck, lastLog and lines
 * turn colours, the log and the three instruction lines into text to compare.
 */
#include "possession_fixture.h"

#include <algorithm>

#include "game/flow/board_colors.h"

namespace possession_test {
namespace {

// Doubles each quote inside the text and wraps the whole in quotes, so a"b becomes "a""b".
std::string Quoted(const std::string& text) {
    std::string q = "\"";
    for (char c : text) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

std::string Record(const cards::Card& c) {
    std::string r = std::to_string(c.Num);
    for (int item = 1; item <= cards::kTextsPerCard; ++item) r += "," + Quoted(cards::CardText(c, item));
    return r + "\r\n";
}

}  // namespace

cards::Card Card(int n) {
    cards::Card c;
    c.Num = static_cast<int16_t>(n);
    for (int item = 1; item <= cards::kTextsPerCard; ++item)
        cards::CardText(c, item) = "c" + std::to_string(n) + "." + std::string(cards::CardTextNames()[item - 1]);
    return c;
}

FrmGame& PossessionTest::startWith(std::vector<cards::Card> deck) {
    std::string file;
    for (int n = 1; n <= cards::kDeckSize; ++n) {
        // Cards beyond the given vector take the defaults, and Num is set from the position, so a
        // Card(5) placed first still becomes card 1.
        cards::Card c = n <= static_cast<int>(deck.size()) ? deck[n - 1] : Card(n);
        c.Num = static_cast<int16_t>(n);
        file += Record(c);
    }
    writeCards(file);
    FrmGame& g = game();
    game_test::FillSampleBoard(app());
    g.lblPeriod(0).Caption = "1";
    g.lblTime(0).Caption = "20:00";
    g.lblGAway(1).Caption = "0";
    g.lblGHome(1).Caption = "0";
    g.lblPenBoxA(1).Caption = "";
    g.lblPenTimeA(1).Caption = "";
    WriteGameHeaders(app(), game_test::kAway, game_test::kHome);
    FrmStats& stats = box();
    for (Side s : {Side::Away, Side::Home})
        for (int p = 1; p <= 5; ++p) stats.side(s).lblName(p).Caption = g.side(s).lblName(p).Caption;
    // The deck in file order, then a fixed generator for the line draws.
    app().random().script(game_test::Draws(game_test::InOrder(cards::kDeckSize), cards::kDeckSize));
    app().frmFAC();
    app().random().seed(11);
    g.Show();
    return g;
}

std::string PossessionTest::lit() {
    std::vector<std::string> names;
    for (const ui::Control* c : game().controls()) {
        if (c->BackColor != ClickNextColor || !c->Visible) continue;
        const std::string& n = c->Name;
        if (n == "lblLW" || n == "lblLD" || n == "lblC" || n == "lblRD" || n == "lblRW") continue;
        names.push_back(c->displayName());
    }
    std::sort(names.begin(), names.end());
    std::string s;
    for (const std::string& n : names) s += (s.empty() ? "" : " ") + n;
    return s;
}

std::string PossessionTest::puck() {
    FrmGame& g = game();
    if (g.lblC(1).BackColor == ClickNextColor) return "away";
    if (g.lblC(2).BackColor == ClickNextColor) return "home";
    return "";
}

std::string PossessionTest::lastLog() {
    std::string l = log();
    if (l.ends_with("\r\n")) l.resize(l.size() - 2);
    // With the trailing CRLF dropped, the text after the last CRLF is the last entry: "a\r\nb\r\n"
    // gives "b", and a one-line log gives that line.
    const size_t at = l.rfind("\r\n");
    return at == std::string::npos ? l : l.substr(at + 2);
}

std::string PossessionTest::lines() {
    FrmGame& g = game();
    return g.lblCom(1).Caption + " | " + g.lblCom(2).Caption + " | " + g.lblCom(3).Caption;
}

}  // namespace possession_test
