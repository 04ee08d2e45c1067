// The sample deck the program ships, read through the program's own card reader: every
// text is a form the plays recognise (or a neutral text listed here), every form a play
// tests is dealt somewhere in the deck, and no text trips a test it is not meant for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>

#include "game/flow/card_file.h"
#include "support/temp_folder.h"

namespace {

const std::vector<std::string> kPos = {"LW", "LD", "C", "RD", "RW"};

// A form a field's text can take. `tested`: a play reads this form, so the deck deals it.
struct Form {
    std::string name;
    std::string pattern;  // the whole text (ECMAScript)
    bool tested = true;
};

std::string Quote(const std::string& s) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(s, special, R"(\$&)");
}
Form Exact(const std::string& text, bool tested = true) { return {text, Quote(text), tested}; }

const std::string kNumber = "([1-9]|[1-9][0-9])";  // 1..99, the scale of the ratings

// The 13 loose-puck and rebound contests, and the 5 pairs also matched by beginning and end.
const std::vector<std::pair<std::string, std::string>> kContests = {
    {"C", "C"},   {"C", "LD"},  {"C", "RD"},  {"LW", "LD"}, {"LW", "RD"}, {"RW", "LD"}, {"RW", "RD"},
    {"LD", "LD"}, {"LD", "RD"}, {"LD", "RW"}, {"RD", "LD"}, {"RD", "RD"}, {"RD", "LW"}};
const std::vector<std::pair<std::string, std::string>> kEndPairs = {
    {"C", "C"}, {"LW", "RD"}, {"RW", "LD"}, {"LD", "RW"}, {"RD", "LW"}};

const std::vector<std::string> kMinorRows = {
    "Boarding", "Charging", "Cross-checking", "Elbowing", "High sticking", "Holding",
    "Unsportsmanlike conduct", "Hooking", "Interference", "Kneeing", "Roughing", "Slashing",
    "Tripping", "Diving", "Clipping", "Close hand on puck", "Goaltender Interference",
    "Holding the stick", "Delay of Game"};
std::vector<std::string> MajorRows() {
    std::vector<std::string> rows(kMinorRows.begin(), kMinorRows.begin() + 13);
    rows.push_back("Fighting");
    rows.push_back("Spearing");
    return rows;
}

// Neutral texts: recognised by no play, so they light nothing. Listed so that a new text
// has to be looked at before it joins the deck.
const std::vector<std::string> kNeutralActions = {
    "Clean pass",  "Tape to tape",     "Open ice",       "Good support", "Stretch pass",
    "Give and go", "Quick up the ice", "Cross-ice feed", "Drop pass",    "Neutral zone regroup"};

std::map<std::string, std::vector<Form>> DeckForms() {
    std::map<std::string, std::vector<Form>> f;
    const std::string pos = "(LW|LD|C|RD|RW)";
    for (auto& p : kPos) {
        f["PassTo1"].push_back(Exact(p));
        f["PassTo3"].push_back(Exact(p));
        f["Action"].push_back({"Loose Puck if " + p, "Loose Puck if " + p + R"( \(HIT [1-9]\+\))"});
        f["Action"].push_back({"Takeaway if " + p, "Takeaway if " + p + R"( \(TAKE [1-9]\+\))"});
        f["Action"].push_back({"Forced Dump In if " + p, "Forced Dump In if " + p + R"( \(DEF [1-9]\+\))"});
        f["Action"].push_back(Exact("Penalty if " + p));
        f["Shots2"].push_back({"Blocked if " + p, "Blocked if " + p + R"( \(BLK [1-9]\+\))"});
        f["Shots2"].push_back({"Wide shot if DEF " + p, "Wide shot if DEF " + p + R"( \(DEF [1-9]\+\))"});
        f["Break"].push_back({"Break if " + p, "Break if " + p + R"( \(BRK [1-9]\+\))"});
        f["Break"].push_back(Exact("No Break for " + p));
        f["Assists"].push_back({"assist to " + p, p + R"(( \([1-9]\))?)"});
        for (const char* side : {"Off ", "Def ", "Home ", "Vis. "}) {
            f["Rebound1"].push_back(Exact(side + p));
            f["LoosePuck"].push_back(Exact(side + p));
        }
        for (const char* team : {"Home ", "Vis. "}) f["LoosePuck"].push_back(Exact("FO: INJ? " + std::string(team) + p));
    }
    f["Action"].push_back(Exact("Penalty if any"));
    for (const char* pair : {"LD+RD", "LW+LD", "RW+RD", "C+LW", "C+RW"})
        f["Action"].push_back({std::string("Interception if ") + pair,
                               Quote(std::string("Interception if ") + pair) + R"( \(DEF [1-9]\+\))"});
    for (auto& t : kNeutralActions) f["Action"].push_back(Exact(t, false));
    for (auto& [a, b] : kContests) {
        f["Rebound1"].push_back(Exact("Off " + a + " vs Def " + b));
        f["LoosePuck"].push_back(Exact("Off " + a + " vs Def " + b));
    }
    for (auto& [a, b] : kEndPairs) {
        const Form ends{"Off " + a + " ... Def " + b, "Off " + a + " (?!vs ).+ Def " + b};
        f["Rebound1"].push_back(ends);
        f["LoosePuck"].push_back(ends);
    }
    f["LoosePuck"].push_back({"Home X vs Vis. Y", "Home " + pos + R"( vs Vis\. )" + pos});
    f["LoosePuck"].push_back({"Vis. X vs Home Y", R"(Vis\. )" + pos + " vs Home " + pos});

    for (const char* field : {"PassTo2", "Shots1"}) f[field].push_back({"a number 1..99", kNumber});
    f["Rebound2"].push_back({"# and a number 1..99", "#" + kNumber});
    f["SO"].push_back({"# and a number 1..99", "#" + kNumber});
    f["SO"].push_back({"a miss", "Wide of net|Goalpost|Over the net|Crossbar"});

    const std::string effects1 = "(defender acts|no defensive play|receiver passes)";
    for (const char* s : {"DEF FC=0 or 1", "DEF FC=0", "DEF FC=1", "DEF FC=3", "DEF PHY=LOW", "DEF PHY=HIGH",
                          "FC OFF=0 or 1", "FC OFF=0", "FC OFF=1", "FC OFF=3"})
        f["Strategy1"].push_back({s, Quote(s) + ": " + effects1});
    for (const char* s : {"DEF FC=0 or 1", "DEF FC=0", "DEF FC=1", "DEF FC=3"})
        f["Strategy2"].push_back({s, Quote(s) + ": (defender acts|shot gets through)"});
    f["Strategy1"].push_back(Exact("", false));
    f["Strategy2"].push_back(Exact("", false));
    f["Shots2"].push_back(Exact("On net", false));

    for (const char* side : {"LD", "RD"}) {
        f["DumpIns"].push_back(Exact(std::string("Goalie recovers leaves for ") + side));
        f["DumpIns"].push_back({std::string("DEF ") + side, std::string("DEF ") + side + " [a-z ]+"});
    }
    for (auto& [a, b] : std::vector<std::pair<std::string, std::string>>{{"C", "C"}, {"LW", "RD"}, {"RW", "LD"}}) {
        f["DumpIns"].push_back(Exact("Puck Battle: Off " + a + " vs Def " + b));
        f["DumpIns"].push_back({"Puck Battle: Off " + a + " ... Def " + b, "Puck Battle: Off " + a + " (?!vs ).+ Def " + b});
    }
    for (const char* t : {"Puck Battle: Vis C vs Home C", "Puck Battle: Vis LW vs Home RD", "Puck Battle: Vis RW vs Home LD"})
        f["DumpIns"].push_back(Exact(t));

    f["Faceoff"].push_back({"Winner to X (tie: side)", "Winner to " + pos + R"( \(tie: (Home|Vis\.)\))", false});

    f["Assists"].push_back({"another start: all six green", R"(Best AST on ice \([1-9]\))"});
    f["Assists"].push_back({"a penalty-shot threshold (n)", R"(.* \([1-9]\))"});
    f["Assists"].push_back({"no threshold", "[^)]*"});

    const std::string penaltyNumber = "([1-9]|[1-3][0-9]|40)";
    f["Penalty"].push_back({"a numbered penalty", penaltyNumber + " Possible penalty"});
    f["Penalty"].push_back({"a numbered DOUBLE  MINOR", penaltyNumber + " Possible DOUBLE  MINOR"});
    f["Penalty"].push_back(Exact("Goalie Penalty?"));

    for (auto& name : kMinorRows) {
        f["Minor"].push_back(Exact(name));
        if (name.size() == 8) f["Minor"].push_back(Exact(name + " INJ?", false));
    }
    f["Minor"].push_back({"ends INJ?", ".* INJ\\?"});
    for (auto& name : MajorRows()) {
        const bool named = name == "Fighting" || name == "Spearing";
        f["Major"].push_back(Exact(name, named));
        if (name.size() == 8) {
            f["Major"].push_back({name + " INJ?", Quote(name) + " INJ\\?", false});
            f["Major"].push_back({name + " (n)", Quote(name) + R"( \([1-9]\))", false});
        }
    }
    f["Major"].push_back({"ends INJ?", ".* INJ\\?"});
    f["Major"].push_back({"ends )", R"(.*\))"});

    f["BreakDef"].push_back(Exact("No break if FC=0"));
    f["BreakDef"].push_back(Exact("Sure break if FC=3"));
    f["BreakDef"].push_back(Exact("No break if FC<=1"));
    f["BreakDef"].push_back(Exact("Penalty Shot?"));
    f["BreakDef"].push_back(Exact("", false));
    return f;
}

bool Begins(const std::string& s, const std::string& lit) { return s.compare(0, lit.size(), lit) == 0; }
bool Ends(const std::string& s, const std::string& lit) {
    return s.size() >= lit.size() && s.compare(s.size() - lit.size(), lit.size(), lit) == 0;
}

class SampleDeck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        read_ = new cards::CardFileRead(
            cards::ReadCardFile(testing_support::SourceDir() + "/assets/program/FAC_Data.txt"));
    }
    static void TearDownTestSuite() {
        delete read_;
        read_ = nullptr;
    }
    static const cards::CardFileRead& read() { return *read_; }
    static const std::array<cards::Card, cards::kDeckSize>& deck() { return read_->cards; }
    // Every text of one field, card by card.
    static std::vector<std::string> texts(const std::string& field) {
        const auto& names = cards::CardTextNames();
        const int item = int(std::find(names.begin(), names.end(), field) - names.begin()) + 1;
        std::vector<std::string> out;
        for (auto& c : deck()) out.push_back(cards::CardText(c, item));
        return out;
    }

private:
    static cards::CardFileRead* read_;
};
cards::CardFileRead* SampleDeck::read_ = nullptr;

TEST_F(SampleDeck, HoldsTwoHundredCardsNumberedByTheirPlace) {
    ASSERT_FALSE(read().failure.has_value()) << read().failure->description;
    ASSERT_EQ(read().count, cards::kDeckSize);
    for (int n = 1; n <= cards::kDeckSize; ++n) EXPECT_EQ(deck()[n - 1].Num, n);
}

TEST_F(SampleDeck, EveryTextIsARecognisedFormAndEveryTestedFormIsDealt) {
    const auto forms = DeckForms();
    for (auto name : cards::CardTextNames()) {
        const std::string field(name);
        SCOPED_TRACE(field);
        ASSERT_TRUE(forms.count(field)) << "no forms listed";
        const auto& list = forms.at(field);
        std::vector<std::regex> res;
        for (auto& f : list) res.emplace_back(f.pattern);
        std::vector<int> seen(list.size(), 0);
        for (size_t n = 0; n < cards::kDeckSize; ++n) {
            const std::string t = texts(field)[n];
            bool known = false;
            for (size_t k = 0; k < list.size(); ++k)
                if (std::regex_match(t, res[k])) {
                    known = true;
                    ++seen[k];
                }
            EXPECT_TRUE(known) << "card " << n + 1 << ": \"" << t << "\"";
        }
        for (size_t k = 0; k < list.size(); ++k)
            if (list[k].tested) {
                EXPECT_GT(seen[k], 0) << "no card deals \"" << list[k].name << "\"";
            }
    }
}

TEST_F(SampleDeck, NoTextTripsATestItIsNotMeantFor) {
    for (auto& c : deck()) {
        SCOPED_TRACE("card " + std::to_string(c.Num));
        for (int k = 1; k <= cards::kTextsPerCard; ++k) {
            const std::string& t = cards::CardText(c, k);
            // Leading blanks never survive the reader, and whole-text and end tests see a
            // trailing one.
            if (!t.empty()) {
                EXPECT_TRUE(t.front() != ' ' && t.back() != ' ') << '"' << t << '"';
            }
        }
        // A DEF click re-reads line 2 after each outcome: a forced wide shot shows the loose
        // puck, a forced dump-in the dump-in text.
        EXPECT_FALSE(Begins(c.Action, "Wide shot")) << c.Action;
        EXPECT_FALSE(Begins(c.DumpIns, "Interception")) << c.DumpIns;
        EXPECT_FALSE(Begins(c.LoosePuck, "Forced Dump In")) << c.LoosePuck;
        EXPECT_FALSE(Begins(c.LoosePuck, "Interception")) << c.LoosePuck;
        // A shot line that names no defender must not pass the pulled-goalie rows either.
        if (!Begins(c.Shots2, "Blocked if ") && !Begins(c.Shots2, "Wide shot if DEF ")) {
            EXPECT_TRUE(!Begins(c.Shots2, "Blocked") && !Begins(c.Shots2, "Wide shot")) << c.Shots2;
        }
        // The deal puts "#" before PassTo2 itself; the shootout reads the "#" from the card.
        EXPECT_EQ(c.PassTo2.find('#'), std::string::npos) << c.PassTo2;
        if (!c.SO.empty() && std::isdigit(static_cast<unsigned char>(c.SO[0]))) ADD_FAILURE() << "SO without #: " << c.SO;
        // The faceoff shows its text unread; injury texts belong to the loose puck.
        EXPECT_FALSE(Begins(c.Faceoff, "FO: INJ?"));
        // Any text starting with "C" is taken as the centre's assist.
        if (Begins(c.Assists, "C")) {
            EXPECT_TRUE(c.Assists == "C" || Begins(c.Assists, "C (")) << c.Assists;
        }
        // The penalty-shot line shows the last three characters: one digit keeps "(7)".
        if (Ends(c.Assists, ")")) {
            EXPECT_EQ(c.Assists.substr(c.Assists.size() - 4, 2), " (") << c.Assists;
        }
        // The prompt wants the whole text, and only a breakaway card offers it.
        if (c.BreakDef == "Penalty Shot?") {
            EXPECT_TRUE(Begins(c.Break, "Break if ")) << c.Break;
        }
        // A name ending "INJ?" or ")" is cut to eight characters for the summary and the
        // referee's signal: those eight must be the whole name.
        const auto rows = MajorRows();
        for (const auto* name : {&c.Minor, &c.Major})
            if (Ends(*name, "INJ?") || Ends(*name, ")")) {
                const std::string cut = name->substr(0, 8);
                EXPECT_TRUE(std::find(kMinorRows.begin(), kMinorRows.end(), cut) != kMinorRows.end() ||
                            std::find(rows.begin(), rows.end(), cut) != rows.end())
                    << *name;
            }
        // The shot number is what the penalty shot's goal ranges are read against.
        EXPECT_TRUE(std::regex_match(c.Shots1, std::regex(kNumber))) << c.Shots1;
    }
}

TEST_F(SampleDeck, TheDefenceLiteralsMatchAtMostOnceAndNeutralActionsNever) {
    std::vector<std::string> literals;
    for (auto& p : kPos)
        for (const char* form : {"Forced Dump In if ", "Takeaway if ", "Loose Puck if ", "Penalty if "})
            literals.push_back(form + p);
    for (const char* t : {"Penalty if any", "Interception if LD+RD", "Interception if LW+LD", "Interception if RW+RD",
                          "Interception if C+LW", "Interception if C+RW"})
        literals.push_back(t);
    ASSERT_EQ(literals.size(), 26u);
    for (auto& c : deck()) {
        int hits = 0;
        for (auto& l : literals) hits += Begins(c.Action, l);
        const bool neutral = std::find(kNeutralActions.begin(), kNeutralActions.end(), c.Action) != kNeutralActions.end();
        EXPECT_EQ(hits, neutral ? 0 : 1) << c.Action;
        // The pass's extra-skater marks test these two words alone.
        if (neutral) {
            EXPECT_TRUE(!Begins(c.Action, "Forced Dump In") && !Begins(c.Action, "Takeaway")) << c.Action;
        }
    }
}

TEST_F(SampleDeck, EveryNumberOfTheScaleAndEveryInjuryBandIsDealt) {
    for (const char* field : {"PassTo2", "Shots1", "Rebound2"}) {
        std::set<int> values;
        for (auto& t : texts(field)) values.insert(std::stoi(t[0] == '#' ? t.substr(1) : t));
        EXPECT_EQ(values.size(), 99u) << field;
        EXPECT_EQ(*values.begin(), 1) << field;
        EXPECT_EQ(*values.rbegin(), 99) << field;
    }
    // The injury chart reads the first two characters: a one-digit number is followed by a
    // blank; bands of two numbers, 37 and above all in band 19.
    std::set<int> bands;
    for (auto& t : texts("Penalty")) {
        if (Begins(t, "Goalie Penalty?")) continue;
        const int v = std::stoi(t.substr(0, 2));
        bands.insert(v <= 2 ? 1 : v > 36 ? 19 : (v + 1) / 2);
    }
    EXPECT_EQ(bands.size(), 19u);
}

TEST_F(SampleDeck, FieldsOfOneSideOfACardPairAsThePlaysTestThem) {
    // The extra-skater and pulled-goalie marks read two lines of the same read-out, so the
    // pairs come from one side of one card.
    int dumpInFc0 = 0, takeawayFc3 = 0, blockedFc0 = 0, wideFc0 = 0, sameRow = 0, otherRow = 0;
    for (auto& c : deck()) {
        dumpInFc0 += Begins(c.Action, "Forced Dump In if ") && Begins(c.Strategy1, "DEF FC=0");
        takeawayFc3 += Begins(c.Action, "Takeaway if ") && Begins(c.Strategy1, "DEF FC=3");
        blockedFc0 += Begins(c.Shots2, "Blocked if ") && Begins(c.Strategy2, "DEF FC=0");
        wideFc0 += Begins(c.Shots2, "Wide shot if DEF ") && Begins(c.Strategy2, "DEF FC=0");
        (c.PassTo3 == c.PassTo1 ? sameRow : otherRow)++;
    }
    EXPECT_GE(dumpInFc0, 3);
    EXPECT_GE(takeawayFc3, 3);
    EXPECT_GE(blockedFc0, 4);
    EXPECT_GE(wideFc0, 3);
    EXPECT_GE(sameRow, 1) << "the yellow row over the green one";
    EXPECT_GE(otherRow, 190);
}

}  // namespace
