// Every HTML golden report opened in a real browser (Chromium, headless, from the
// distribution's packages): each page parses, its tables are there, and every name and
// text comes back as text, never as markup. All pages load in one browser start, each in
// a frame of its own whose parsed body is then moved into the page the browser dumps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "golden.h"
#include "report_game.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kBrowser = "/usr/bin/chromium";

// A text as the browser writes it back out of the document: the characters markup needs
// as entities, quotes as they are.
std::string AsDomText(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

size_t Count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

// The parsed body of each page, by file name.
std::map<std::string, std::string> ParseInBrowser(const std::vector<std::string>& names, std::string& log) {
    testing_support::TempFolder dir;
    std::string list;
    for (const std::string& n : names) {
        fs::copy_file(report_test::GoldenPath(n), dir.file(n));
        list += (list.empty() ? "\"" : ", \"") + n + "\"";
    }
    dir.write("all.html",
              "<!DOCTYPE html><html><body><script>\n"
              "for (const f of [" + list + "]) {\n"
              "  const frame = document.createElement('iframe');\n"
              "  frame.src = f;\n"
              "  frame.onload = () => {\n"
              "    const d = document.createElement('div');\n"
              "    d.setAttribute('data-report', f);\n"
              "    d.appendChild(document.importNode(frame.contentDocument.body, true));\n"
              "    frame.replaceWith(d);\n"
              "  };\n"
              "  document.body.appendChild(frame);\n"
              "}\n"
              "</script></body></html>\n");
    fs::create_directory(dir.file("profile"));
    // Appended in place: GCC 12 takes the moves of a chain of "+" for copies past a string's
    // end, a false alarm of its -Warray-bounds.
    std::string command = "timeout 60 ";
    command.append(kBrowser)
        .append(" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run"
                " --disable-background-networking --disable-component-update --disable-sync"
                " --allow-file-access-from-files --user-data-dir=")
        .append(dir.file("profile"))
        .append(" --dump-dom file://")
        .append(dir.file("all.html"))
        .append(" > ")
        .append(dir.file("dom.html"))
        .append(" 2> ")
        .append(dir.file("browser.log"));
    const int rc = std::system(command.c_str());
    log = "exit " + std::to_string(rc) + "\n" + dir.read("browser.log");
    const std::string dom = dir.read("dom.html");
    std::map<std::string, std::string> out;
    for (const std::string& n : names) {
        const std::string open = "<div data-report=\"" + n + "\">";
        const size_t at = dom.find(open);
        if (at == std::string::npos) continue;
        const size_t end = dom.find("</body></div>", at);
        out[n] = dom.substr(at + open.size(), end == std::string::npos ? std::string::npos : end - at - open.size());
    }
    return out;
}

TEST(BrowserCheck, EveryHtmlReportParsesWithItsTablesAndShowsEveryNameAsText) {
    if (!fs::exists(kBrowser)) GTEST_SKIP() << kBrowser << " is not installed (scripts/setup.sh installs it)";
    const std::vector<std::string> names = report_test::HtmlGoldenFiles();
    std::string log;
    const std::map<std::string, std::string> pages = ParseInBrowser(names, log);
    ASSERT_EQ(pages.size(), names.size()) << log;

    // What no page may hold: an element made of a name.
    auto noMarkupFromNames = [](const std::string& body) {
        for (const char* tag : {"<boom", "<wall", "<jerry", "<co>"}) EXPECT_EQ(body.find(tag), std::string::npos) << tag;
    };
    const std::string heading = "<center><a href=\"https://rinkora.example/\">Velquard</a></center><br>";

    for (const char* n : {"score.html", "pen.html"}) {
        SCOPED_TRACE(n);
        const std::string& body = pages.at(n);
        EXPECT_EQ(body.find("<body>" + heading), 0u) << body.substr(0, 200);
        EXPECT_NE(body.find("<b><center>Lakers vs. Comets &amp; Co</center></b>"), std::string::npos);
        EXPECT_EQ(Count(body, "<table"), 0u);
        noMarkupFromNames(body);
    }
    const std::string& score = pages.at("score.html");
    EXPECT_NE(score.find("Rinkora-Scoring Summary"), std::string::npos);
    EXPECT_NE(score.find(AsDomText("Lakers  6:56  " + report_test::kRocket + " (PP)")), std::string::npos) << score;
    EXPECT_NE(score.find("Lakers : 2, Comets &amp; Co : 1"), std::string::npos);
    const std::string& pen = pages.at("pen.html");
    // The page has no code page of its own: its single bytes read as the Western one.
    EXPECT_NE(pen.find(report_test::kCote + "  2 min  Hooking"), std::string::npos) << pen;

    for (const char* n : {"box_score.html", "box_score_stars.html"}) {
        SCOPED_TRACE(n);
        const std::string& body = pages.at(n);
        EXPECT_NE(body.find(heading), std::string::npos);
        EXPECT_NE(body.find("Rinkora-Game Statistics"), std::string::npos);
        // The score table and each team's skater and goalie tables.
        EXPECT_EQ(Count(body, "<table"), 5u);
        EXPECT_EQ(Count(body, "<table border=\"2\""), 1u);
        // Every player in a cell of his own, as text.
        for (bool away : {true, false})
            for (int r = 1; r <= 20; ++r) {
                const std::string name = report_test::SkaterName(away, r);
                EXPECT_NE(body.find("<td>" + AsDomText(name) + "</td>"), std::string::npos) << name;
            }
        for (const std::string& g : {report_test::kAwayGoalie, report_test::kHomeGoalie})
            EXPECT_NE(body.find("<td>" + AsDomText(g) + "</td>"), std::string::npos) << g;
        EXPECT_NE(body.find("<td>Comets &amp; Co</td>"), std::string::npos);
        EXPECT_NE(body.find("<b><font size=\"5\">Comets &amp; Co</font></b>"), std::string::npos);
        // Headers on their colour, the shaded rows.
        EXPECT_NE(body.find("<td bgcolor=\"#0099FF\"><b><center>TA/INT</center></b></td>"), std::string::npos);
        EXPECT_GE(Count(body, "<tr bgcolor=\"#CCCCCC\">"), 20u);
        noMarkupFromNames(body);
    }
    EXPECT_EQ(pages.at("box_score.html").find("STARS OF THE GAME"), std::string::npos);
    const std::string& stars = pages.at("box_score_stars.html");
    EXPECT_NE(stars.find("<center>" + AsDomText("1. " + report_test::kRocket + " - Lakers") + "</center>"), std::string::npos);
    EXPECT_NE(stars.find("<td><center>W</center></td>"), std::string::npos);

    // The statistics viewer's team report: the record, the skaters and the goalies.
    const std::string& team = pages.at("team_stats.html");
    EXPECT_NE(team.find(heading), std::string::npos);
    EXPECT_NE(team.find("Rinkora-Team Statistics"), std::string::npos);
    EXPECT_NE(team.find("<center>Comets &amp; Co</center>"), std::string::npos) << team;
    EXPECT_EQ(Count(team, "<table"), 3u);
    EXPECT_EQ(Count(team, "<table border=\"2\""), 1u);
    for (const char* name : {"Al Archer", "Jerry <Boom> Ray", "Cy Archer", "Di Archer", "Gil Ambler", "Walt <wall>"})
        EXPECT_NE(team.find("<td>" + AsDomText(name) + "</td>"), std::string::npos) << name;
    EXPECT_NE(team.find("<font color=\"#FF0000\">-2</font>"), std::string::npos) << team;
    EXPECT_NE(team.find("<td bgcolor=\"#0099FF\"><b><center>TA/INT</center></b></td>"), std::string::npos);
    EXPECT_NE(team.find("<b>TOTALS :</b>"), std::string::npos);
    noMarkupFromNames(team);

    // The standings: a table for each of the four divisions shown, every team as text.
    const std::string& standings = pages.at("standings.html");
    EXPECT_NE(standings.find(heading), std::string::npos);
    EXPECT_NE(standings.find("Rinkora-League Standings"), std::string::npos);
    EXPECT_EQ(Count(standings, "<table border=\"2\""), 4u) << standings;
    for (const char* name : {"Drakes", "Falcons", "Hawks & <Co>", "Jays", "Newts", "Pumas"})
        EXPECT_NE(standings.find("<td>" + AsDomText(name) + "</td>"), std::string::npos) << name;
    EXPECT_NE(standings.find("<td bgcolor=\"#0099FF\" width=\"30%\"><b><center>TEAM</center></b></td>"), std::string::npos);
    EXPECT_EQ(standings.find("<co>"), std::string::npos);
}

}  // namespace
