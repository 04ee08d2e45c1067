#pragma once
// Drives the signing and the move windows as a user does (the main menu, a file, a team,
// a name in a list of players) and reads what they show.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "league/league_file.h"
#include "support/program_fixture.h"
#include "transactions/add_player_tool.h"
#include "support/tool_driver.h"

namespace add_test {

using Strings = std::vector<std::string>;

class AddTest : public testing_support::ProgramTest {
protected:
    std::string path(const std::string& name = "League.mdb") { return folder() + "/" + name; }

    // Any window with a file list and a team list (the release window too).
    template <class W>
    static void chooseFile(W& w, const std::string& file = "League.mdb") {
        tool_driver::ChooseFile(w, file);
    }
    template <class W>
    static void chooseTeam(W& w, const std::string& team) {
        tool_driver::Choose(w.lstTeams, team);
    }
    static void choosePlayer(ui::ListBox& list, const std::string& name, int occurrence = 0) {
        tool_driver::Choose(list, name, occurrence);
    }
    static Strings captions(const ui::Array<ui::Label>& a) {
        Strings r;
        a.each([&](int, ui::Label& l) { r.push_back(l.Caption); });
        return r;
    }
    // "title: prompt" of every box shown since `from`.
    Strings boxesSince(size_t from) {
        Strings r;
        for (size_t k = from; k < host.boxes().size(); ++k) r.push_back(host.boxes()[k].title + ": " + host.boxes()[k].prompt);
        return r;
    }
    // Scripts the boxes, in order, runs the click and returns the boxes it showed.
    Strings answered(const std::vector<std::pair<std::string, int>>& script, const std::function<void()>& click) {
        for (const auto& [prompt, answer] : script) host.expectMsgBox(prompt, answer);
        const size_t shown = host.boxes().size();
        click();
        EXPECT_EQ(host.pendingScripts(), 0u);
        return boxesSince(shown);
    }
};

}  // namespace add_test
