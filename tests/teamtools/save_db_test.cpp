// Copying and renaming a data file from the main menu, as a user does it: the file chosen
// in the list, a new name typed, the command and every question answered; then the
// messages shown, where each file ended up and whether the window is still open. A league
// whose save a kill cut short, or that another program is changing, is copied and renamed
// only whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/data/kill_vfs.h"
#include "league/league_file.h"
#include "platform/files/files.h"
#include "shell/frm_main.h"
#include "support/program_fixture.h"
#include "support/temp_folder.h"
#include "teamtools/frm_save_db.h"

namespace {

using Files = std::map<std::string, std::string>;  // name -> bytes

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct Box {
    std::string prompt;
    int buttons;
    std::string title;
    int answer = ui::vbOK;
};

const Box kAskCopy{"Are you sure you want to make a copy of the database?", ui::vbYesNo, "RKA", ui::vbYes};
const Box kAskRename{"Are you sure you want to rename the database?", ui::vbYesNo, "RKA", ui::vbYes};

// A small league of two whole teams, its bytes.
std::string LeagueBytes(const std::string& folder, const std::string& name, const std::string& team) {
    const std::string path = folder + "/" + name;
    {
        league_test::LeagueFile f(path);
        f.fullTeam(1, team + " A");
        f.fullTeam(2, team + " B");
    }
    return ReadBytes(path);
}

class SaveDbTest : public testing_support::ProgramTest {
protected:
    SaveDbTest() : one(LeagueBytes(fixtures.path(), "one.mdb", "One")), other(LeagueBytes(fixtures.path(), "other.mdb", "Other")) {
        // The current folder is not the program folder that the list shows.
        files::SetCurrentFolder(elsewhere.path());
        app().frmMain().Show();
    }

    Files filesOf(const std::string& folder) {
        Files all;
        for (const std::string& n : files::ListFiles(folder, "*")) all[n] = ReadBytes(folder + "/" + n);
        return all;
    }
    void reset() {
        for (const auto& [name, bytes] : filesOf(folder())) std::remove((folder() + "/" + name).c_str());
        folder_.write("League1.mdb", one);
        folder_.write("Other.mdb", other);
    }
    // Opens the window from the main menu, chooses `file` (none when empty) and types `name`.
    FrmSaveDB& open(const std::string& file, const std::string& name) {
        FrmSaveDB* w = app().peek<FrmSaveDB>();
        if (w && w->Visible()) w->userClose();
        app().frmMain().mnuCopyDB.userClick();
        FrmSaveDB& s = app().frmSaveDB();
        if (!file.empty()) {
            const auto& items = s.filData.items();
            for (size_t i = 0; i < items.size(); ++i)
                if (items[i] == file) s.filData.userSelect(static_cast<int>(i));
            EXPECT_EQ(s.lblDataFile.Caption, file);
        }
        s.TxtTarget.userSetText(name);
        return s;
    }
    // Scripts the boxes, and after the command checks them: prompts exactly, buttons, titles.
    void script(const std::vector<Box>& boxes) {
        seen_ = host.boxes().size();
        for (const Box& b : boxes) host.expectMsgBox(b.prompt, b.answer);
    }
    void checkBoxes(const std::vector<Box>& boxes) {
        ASSERT_EQ(host.boxes().size() - seen_, boxes.size());
        for (size_t k = 0; k < boxes.size(); ++k) {
            const auto& shown = host.boxes()[seen_ + k];
            EXPECT_EQ(shown.prompt, boxes[k].prompt);
            EXPECT_EQ(shown.buttons, boxes[k].buttons) << shown.prompt;
            EXPECT_EQ(shown.title, boxes[k].title) << shown.prompt;
        }
    }
    std::string source() { return folder() + "/League1.mdb"; }
    // "Copy New" or "Rename File" of League1.mdb as League2 after a killed trade: the two
    // boxes of a command that went through, and League2.mdb beside Other.mdb (and League1.mdb
    // where it was copied).
    void copyOrRenameAfterTheKill(bool copy) {
        FrmSaveDB& w = open("League1.mdb", "League2");
        const std::vector<Box> boxes = {
            copy ? kAskCopy : kAskRename,
            copy ? Box{"File " + source() + " Copied to League2.mdb", ui::vbInformation, "RKA"}
                 : Box{"League1.mdbhas been renamed League2.mdb", ui::vbInformation, "Rename File"}};
        script(boxes);
        (copy ? w.CmdCopy : w.cmdRename).userClick();
        checkBoxes(boxes);
        std::vector<std::string> names = {"League2.mdb", "Other.mdb"};
        if (copy) names.insert(names.begin(), "League1.mdb");
        EXPECT_EQ(files::ListFiles(folder(), "*"), names);
    }

    testing_support::TempFolder elsewhere;
    testing_support::TempFolder fixtures;
    const std::string one, other;
    size_t seen_ = 0;
};

TEST_F(SaveDbTest, CopiesAndRenamesLandInTheListedFolderAfterTheQuestionsAndChecks) {
    const Box replace{"Other.mdb already exists. Do you want to replace it?", ui::vbYesNo | ui::vbQuestion, "RKA",
                      ui::vbYes};
    const Box keep{replace.prompt, replace.buttons, "RKA", ui::vbNo};
    const Box noName{"Please enter a file name!", ui::vbInformation, "Error Message"};
    const Box sameName{"Please choose a different file name!", ui::vbInformation, "Error Message"};
    const Box separator{"Please enter a file name without \"/\" or \"\\\"!", ui::vbInformation, "Error Message"};
    const Box control{"Please enter a file name without control characters!", ui::vbInformation, "Error Message"};
    const Box journalLeft{"League2.mdb-journal, the journal of an earlier file of that name, lies in the folder: a "
                          "new file of that name would be damaged by it. Please choose a different file name!",
                          ui::vbInformation, "Error Message"};
    const std::string coldJournal(512, '\0');
    const std::string hotJournal = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7" + std::string(504, 'x');
    struct Case {
        const char* what;
        bool copy;
        std::string file, name;
        std::vector<Box> boxes;
        Files after;  // the program folder's files
        bool stillOpen;
        Files extra = {};  // in the folder besides League1.mdb and Other.mdb
    } cases[] = {
        {"copy", true, "League1.mdb", "League2",
         {kAskCopy, {"File " + source() + " Copied to League2.mdb", ui::vbInformation, "RKA"}},
         {{"League1.mdb", one}, {"League2.mdb", one}, {"Other.mdb", other}}, false},
        {"rename", false, "League1.mdb", "League2",
         {kAskRename, {"League1.mdbhas been renamed League2.mdb", ui::vbInformation, "Rename File"}},
         {{"League2.mdb", one}, {"Other.mdb", other}}, false},
        {"copy answered No", true, "League1.mdb", "League2", {{kAskCopy.prompt, ui::vbYesNo, "RKA", ui::vbNo}},
         {{"League1.mdb", one}, {"Other.mdb", other}}, true},
        {"rename answered No", false, "League1.mdb", "League2", {{kAskRename.prompt, ui::vbYesNo, "RKA", ui::vbNo}},
         {{"League1.mdb", one}, {"Other.mdb", other}}, true},
        {"copy with no file chosen", true, "", "", {kAskCopy, noName},
         {{"League1.mdb", one}, {"Other.mdb", other}}, true},
        {"copy onto an existing file, kept", true, "League1.mdb", "Other", {kAskCopy, keep},
         {{"League1.mdb", one}, {"Other.mdb", other}}, true},
        {"copy onto an existing file, replaced", true, "League1.mdb", "Other",
         {kAskCopy, replace, {"File " + source() + " Copied to Other.mdb", ui::vbInformation, "RKA"}},
         {{"League1.mdb", one}, {"Other.mdb", one}}, false},
        {"rename onto an existing file", false, "League1.mdb", "Other",
         {kAskRename, {"Other.mdb already exists. Please choose a different file name!", ui::vbInformation,
                       "Error Message"}},
         {{"League1.mdb", one}, {"Other.mdb", other}}, true},
        {"the extension typed too", true, "League1.mdb", "League2.mdb",
         {kAskCopy, {"File " + source() + " Copied to League2.mdb.mdb", ui::vbInformation, "RKA"}},
         {{"League1.mdb", one}, {"League2.mdb.mdb", one}, {"Other.mdb", other}}, false},
        {"the chosen file's own name", true, "League1.mdb", "League1", {kAskCopy, sameName},
         {{"League1.mdb", one}, {"Other.mdb", other}}, true},
        {"the own name in other letters", false, "League1.mdb", "LEAGUE1",
         {kAskRename, {"League1.mdbhas been renamed LEAGUE1.mdb", ui::vbInformation, "Rename File"}},
         {{"LEAGUE1.mdb", one}, {"Other.mdb", other}}, false},
        {"copy to blanks", true, "League1.mdb", "   ",
         {kAskCopy, {"Target has not been defined? ", ui::vbCritical, "First Select Source File"}},
         {{"League1.mdb", one}, {"Other.mdb", other}}, false},
        {"rename to blanks", false, "League1.mdb", "   ", {kAskRename, noName},
         {{"League1.mdb", one}, {"Other.mdb", other}}, true},
        {"copy out of the folder", true, "League1.mdb", "../Escape", {kAskCopy, separator},
         {{"League1.mdb", one}, {"Other.mdb", other}}, true},
        {"rename into a folder", false, "League1.mdb", "sub\\League2", {kAskRename, separator},
         {{"League1.mdb", one}, {"Other.mdb", other}}, true},
        // The file system would be given "League2" and the message would show more.
        {"a NUL in the name", true, "League1.mdb", std::string("League2\0.txt", 12), {kAskCopy, control},
         {{"League1.mdb", one}, {"Other.mdb", other}}, true},
        {"a tab in the name", false, "League1.mdb", "League\t2", {kAskRename, control},
         {{"League1.mdb", one}, {"Other.mdb", other}}, true},
        // A journal that a save cut short left beside no file: one that holds no save goes
        // (SQLite would never play it back), one that holds a save would be played into the
        // new file, and is kept.
        {"copy beside a journal of the new name with no save in it", true, "League1.mdb", "League2",
         {kAskCopy, {"File " + source() + " Copied to League2.mdb", ui::vbInformation, "RKA"}},
         {{"League1.mdb", one}, {"League2.mdb", one}, {"Other.mdb", other}}, false,
         {{"League2.mdb-journal", coldJournal}}},
        {"rename beside an empty journal of the new name", false, "League1.mdb", "League2",
         {kAskRename, {"League1.mdbhas been renamed League2.mdb", ui::vbInformation, "Rename File"}},
         {{"League2.mdb", one}, {"Other.mdb", other}}, false, {{"League2.mdb-journal", ""}}},
        {"copy beside a journal of the new name with a save in it", true, "League1.mdb", "League2",
         {kAskCopy, journalLeft},
         {{"League1.mdb", one}, {"League2.mdb-journal", hotJournal}, {"Other.mdb", other}}, true,
         {{"League2.mdb-journal", hotJournal}}},
        {"rename beside a journal of the new name with a save in it", false, "League1.mdb", "League2",
         {kAskRename, journalLeft},
         {{"League1.mdb", one}, {"League2.mdb-journal", hotJournal}, {"Other.mdb", other}}, true,
         {{"League2.mdb-journal", hotJournal}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        for (const auto& [name, bytes] : c.extra) folder_.write(name, bytes);
        FrmSaveDB& w = open(c.file, c.name);
        script(c.boxes);
        (c.copy ? w.CmdCopy : w.cmdRename).userClick();
        checkBoxes(c.boxes);
        EXPECT_EQ(filesOf(folder()), c.after);
        EXPECT_TRUE(filesOf(elsewhere.path()).empty());
        EXPECT_EQ(w.Visible(), c.stillOpen);
        EXPECT_EQ(app().frmMain().Visible(), !c.stillOpen);
        // Left open, the window keeps its entries for another try.
        if (c.stillOpen) {
            EXPECT_EQ(w.TxtTarget.Text.get(), c.name);
        }
    }
    EXPECT_EQ(host.pendingScripts(), 0u);
}

TEST_F(SaveDbTest, OpensAfreshWithTheProgramFoldersDataFiles) {
    reset();
    folder_.write("Notes.txt", "not listed");
    FrmSaveDB& w = open("League1.mdb", "Typed");
    EXPECT_EQ(w.Caption, "Copy/Rename Database");
    EXPECT_EQ(w.filData.items(), (std::vector<std::string>{"League1.mdb", "Other.mdb"}));
    EXPECT_EQ(w.TxtSource.Text.get(), source());
    EXPECT_TRUE(w.TxtTarget.Enabled);
    EXPECT_FALSE(w.TxtSource.Visible);
    EXPECT_FALSE(app().frmMain().Visible());
    ASSERT_TRUE(w.userClose());
    EXPECT_TRUE(app().frmMain().Visible());
    app().frmMain().mnuCopyDB.userClick();
    EXPECT_EQ(w.lblDataFile.Caption, "");
    EXPECT_EQ(w.TxtTarget.Text.get(), "");
    EXPECT_FALSE(w.TxtTarget.Enabled);
}

// The file system refuses: the folder cannot be written. (As root, the test takes an
// ordinary user's rights for the file system, which root's would override.)
TEST_F(SaveDbTest, AFolderThatCannotBeWrittenIsReportedAndLeavesNoFileBehind) {
    reset();
    ::chmod(folder().c_str(), 0555);
    const bool root = ::geteuid() == 0;
    auto asUser = [&](const std::function<void()>& f) {
        if (root) ::setfsuid(65534);
        f();
        if (root) ::setfsuid(0);
    };
    if (root) {
        ::setfsuid(65534);
        const bool dropped = ::setfsuid(-1) == 65534;
        ::setfsuid(0);
        if (!dropped) {
            ::chmod(folder().c_str(), 0755);
            GTEST_SKIP() << "cannot take an ordinary user's rights";
        }
    }
    struct Case {
        bool copy;
        Box failure;
    } cases[] = {
        {true, {"File " + source() + " could not be copied to League2.mdb: Permission denied", ui::vbExclamation,
                "Error Message"}},
        {false, {"League1.mdb could not be renamed League2.mdb: Permission denied", ui::vbExclamation,
                 "Error Message"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure.prompt);
        FrmSaveDB& w = open("League1.mdb", "League2");
        const std::vector<Box> boxes = {c.copy ? kAskCopy : kAskRename, c.failure};
        script(boxes);
        asUser([&] { (c.copy ? w.CmdCopy : w.cmdRename).userClick(); });
        checkBoxes(boxes);
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(filesOf(folder()), (Files{{"League1.mdb", one}, {"Other.mdb", other}}));
    }
    ::chmod(folder().c_str(), 0755);
}

TEST_F(SaveDbTest, ATradeKilledWhileWritingItsPagesIsCopiedAndRenamedAsTheLeagueBeforeIt) {
    for (const bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "copy" : "rename");
        reset();
        const league_test::Snapshot before = league_test::Take(source());
        ASSERT_TRUE(data_test::KilledWhileSaving([&] {
            auto db = data::Database::Open(source());
            auto tx = db.BeginTransaction();
            data_test::SwapFirstSkaters(db);
            data_test::KillAtWrite::writesLeft = 2;  // the header and one page of the trade
            tx.Commit();
        }));
        ASSERT_TRUE(files::PathExists(source() + "-journal"));
        ASSERT_NE(ReadBytes(source()), one) << "the kill fell before the trade reached the file";

        // No journal anywhere: the new file is the league before the trade, and so is the
        // chosen one where it was kept.
        copyOrRenameAfterTheKill(copy);
        EXPECT_TRUE(league_test::Diff(league_test::Take(folder() + "/League2.mdb"), before).empty());
        if (copy) {
            EXPECT_EQ(ReadBytes(folder() + "/League2.mdb"), ReadBytes(source()));
        }
    }
}

// What SQLite itself finds in a data file: its integrity check, and the rows of each team
// in SKATERS and GOALIES ("ok 1:24/3 2:24/3").
std::string Checked(const std::string& path) {
    sqlite3* db = nullptr;
    std::string seen = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        seen.clear();
        sqlite3_stmt* s = nullptr;
        const char* sql =
            "SELECT (SELECT group_concat(integrity_check) FROM pragma_integrity_check), "
            "(SELECT group_concat(team, ' ') FROM (SELECT ID || ':' || "
            "(SELECT count(*) FROM SKATERS k WHERE k.ID = t.ID) || '/' || "
            "(SELECT count(*) FROM GOALIES g WHERE g.ID = t.ID) AS team FROM \"TEAM INFO\" t ORDER BY ID))";
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            for (int k = 0; k < 2; ++k) {
                const unsigned char* text = sqlite3_column_text(s, k);
                seen += (k ? " " : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
            }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return seen;
}

// A kill anywhere between the making of a trade's journal and the journal's first sync
// leaves the league as it was and beside it a journal with nothing to undo (empty, or its
// first byte zero), which SQLite leaves where it is. Both commands take the whole league and
// leave no journal, at every such point.
TEST_F(SaveDbTest, ATradeKilledBeforeItsJournalIsSyncedIsCopiedAndRenamedWhole) {
    int points = 0;
    for (bool ended = false;; ++points) {
        for (const bool copy : {true, false}) {
            SCOPED_TRACE((copy ? "copy, kill point " : "rename, kill point ") + std::to_string(points));
            reset();
            const int killAt = points;
            if (!data_test::KilledWhileSaving<data_test::KillInJournal>([&] {
                    auto db = data::Database::Open(source());
                    auto tx = db.BeginTransaction();
                    data_test::KillInJournal::killAt = killAt;
                    data_test::SwapFirstSkaters(db);
                    tx.Commit();
                })) {
                ended = true;  // past the journal's first sync: the trade went through
                break;
            }
            ASSERT_TRUE(files::PathExists(source() + "-journal"));
            const std::string journal = ReadBytes(source() + "-journal");
            ASSERT_TRUE(journal.empty() || journal[0] == '\0');
            ASSERT_EQ(ReadBytes(source()), one);

            copyOrRenameAfterTheKill(copy);
            EXPECT_EQ(Checked(folder() + "/League2.mdb"), "ok 1:24/3 2:24/3");
            EXPECT_EQ(ReadBytes(folder() + "/League2.mdb"), one);
        }
        if (ended) break;
    }
    // The journal was made, written into and synced: more than a point or two.
    EXPECT_GT(points, 4);
    RecordProperty("kill points", points);
}

// A trade on a backup killed at any step of its save, from the making of its journal to the
// journal's removal, leaves the journal beside the backup: with no save in it before its
// first sync and the header's rewrite, with one after. Copy New onto the backup takes the backup's write lock,
// rolls a save back or removes the journal, and replaces it. Renamed to the backup's name
// once the backup is deleted, a league takes the name beside a journal with no save in it,
// which goes, but not beside one with a save, which SQLite would play into it.
TEST_F(SaveDbTest, ABackupWhoseTradeWasKilledIsReplacedAndItsNameTakenWhereNoSaveIsLeft) {
    const Box replace{"Other.mdb already exists. Do you want to replace it?", ui::vbYesNo | ui::vbQuestion, "RKA",
                      ui::vbYes};
    const Box journalLeft{"Other.mdb-journal, the journal of an earlier file of that name, lies in the folder: a "
                          "new file of that name would be damaged by it. Please choose a different file name!",
                          ui::vbInformation, "Error Message"};
    const std::string backup = folder() + "/Other.mdb";
    int cold = 0, hot = 0;
    for (int point = 0;; ++point) {
        SCOPED_TRACE("kill point " + std::to_string(point));
        reset();
        if (!data_test::KilledWhileSaving<data_test::KillAtSaveStep>([&] {
                auto db = data::Database::Open(backup);
                auto tx = db.BeginTransaction();
                data_test::KillAtSaveStep::killAt = point;
                data_test::SwapFirstSkaters(db);
                tx.Commit();
            }))
            break;  // past the journal's removal: the trade went through
        const Files killed = filesOf(folder());
        ASSERT_EQ(killed.count("Other.mdb-journal"), 1u);
        const std::string journal = killed.at("Other.mdb-journal");
        const bool holdsASave = !journal.empty() && journal[0] != '\0';
        ++(holdsASave ? hot : cold);

        FrmSaveDB& w = open("League1.mdb", "Other");
        std::vector<Box> boxes = {kAskCopy, replace, {"File " + source() + " Copied to Other.mdb", ui::vbInformation,
                                                      "RKA"}};
        script(boxes);
        w.CmdCopy.userClick();
        checkBoxes(boxes);
        EXPECT_EQ(filesOf(folder()), (Files{{"League1.mdb", one}, {"Other.mdb", one}}));

        // The backup deleted, its journal left; then League1.mdb renamed to its name.
        reset();
        folder_.write("Other.mdb-journal", journal);
        std::remove(backup.c_str());
        FrmSaveDB& r = open("League1.mdb", "Other");
        boxes = {kAskRename, holdsASave ? journalLeft
                                        : Box{"League1.mdbhas been renamed Other.mdb", ui::vbInformation, "Rename File"}};
        script(boxes);
        r.cmdRename.userClick();
        checkBoxes(boxes);
        const Files after = holdsASave ? Files{{"League1.mdb", one}, {"Other.mdb-journal", journal}}
                                       : Files{{"Other.mdb", one}};
        EXPECT_EQ(filesOf(folder()), after);
        EXPECT_EQ(Checked(folder() + (holdsASave ? "/League1.mdb" : "/Other.mdb")), "ok 1:24/3 2:24/3");
        if (HasFailure()) break;  // the boxes scripted for later points would be out of step
    }
    // Both kinds of journal were met, at many points.
    EXPECT_GT(cold, 4);
    EXPECT_GT(hot, 0);
    RecordProperty("kill points without a save", cold);
    RecordProperty("kill points with a save", hot);
}

// Another program's change in progress, or another copy of the program copying the same
// league (it holds the write lock, but only reads): each is named as what it is.
TEST_F(SaveDbTest, AFileThatAnotherProgramIsChangingOrCopyingIsNeitherCopiedNorRenamed) {
    reset();
    const std::string changing =
        "The file is in use: another program or window is changing it, and the change did not end in time. "
        "Close it there and try again.";
    const std::string using_ =
        "The file is in use: another program or window is using it, and did not let it go in time. Try again "
        "when it is done there, or close the file there.";
    for (const bool copy : {true, false})
        for (const bool change : {true, false}) {
            SCOPED_TRACE(std::string(copy ? "copy, " : "rename, ") + (change ? "a change" : "another copy"));
            auto otherProgram = data::Database::Open(source());
            std::optional<data::Database::Transaction> tx;
            std::optional<data::Database::Hold> hold;
            if (change) {
                tx.emplace(otherProgram.BeginTransaction());
                data_test::SwapFirstSkaters(otherProgram);
            } else {
                hold.emplace(otherProgram.HoldUnchanged());
            }
            const Files during = filesOf(folder());  // a change's journal among them
            FrmSaveDB& w = open("League1.mdb", "League2");
            w.busyTimeoutMs = 100;
            const std::vector<Box> boxes = {
                copy ? kAskCopy : kAskRename,
                {(copy ? "File " + source() + " could not be copied to League2.mdb: "
                       : std::string("League1.mdb could not be renamed League2.mdb: ")) +
                     (change ? changing : using_),
                 ui::vbExclamation, "Error Message"}};
            script(boxes);
            (copy ? w.CmdCopy : w.cmdRename).userClick();
            checkBoxes(boxes);
            EXPECT_TRUE(w.Visible());
            EXPECT_EQ(filesOf(folder()), during);
            tx.reset();
            hold.reset();
            EXPECT_EQ(filesOf(folder()), (Files{{"League1.mdb", one}, {"Other.mdb", other}}));
        }
    // A copy onto a file that another program is changing: its journal is that change's, and
    // both stay.
    auto otherProgram = data::Database::Open(folder() + "/Other.mdb");
    auto change = otherProgram.BeginTransaction();
    data_test::SwapFirstSkaters(otherProgram);
    const Files during = filesOf(folder());
    ASSERT_EQ(during.count("Other.mdb-journal"), 1u);
    FrmSaveDB& w = open("League1.mdb", "Other");
    w.busyTimeoutMs = 100;
    const std::vector<Box> boxes = {
        kAskCopy,
        {"Other.mdb already exists. Do you want to replace it?", ui::vbYesNo | ui::vbQuestion, "RKA", ui::vbYes},
        {"File " + source() + " could not be copied to Other.mdb: Data file \"" + folder() + "/Other.mdb\": " +
             changing,
         ui::vbExclamation, "Error Message"}};
    script(boxes);
    w.CmdCopy.userClick();
    checkBoxes(boxes);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(filesOf(folder()), during);
    change.Rollback();
    EXPECT_EQ(filesOf(folder()), (Files{{"League1.mdb", one}, {"Other.mdb", other}}));
}

// A read-only league beside the journal of a save that was cut short before it changed
// anything: the journal cannot go under a read lock, and the message says what to do. (A file
// with no write permission at all counts as read-only for the program, root's too.)
TEST_F(SaveDbTest, AReadOnlyLeagueWithAJournalLeftBesideItIsToBeMadeWritable) {
    const std::string why =
        "A save into this file was interrupted (the program or the computer stopped) before it changed anything, "
        "and left its journal \"League1.mdb-journal\" beside the file, which has to be removed before the file "
        "can be copied or given another name. The file is read-only, so this cannot be done: make the file "
        "writable and try again. The file was not changed.";
    for (const bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "copy" : "rename");
        reset();
        folder_.write("League1.mdb-journal", std::string(512, '\0'));
        ::chmod(source().c_str(), 0444);
        const Files before = filesOf(folder());
        FrmSaveDB& w = open("League1.mdb", "League2");
        const std::vector<Box> boxes = {
            copy ? kAskCopy : kAskRename,
            {(copy ? "File " + source() + " could not be copied to League2.mdb: "
                   : std::string("League1.mdb could not be renamed League2.mdb: ")) + why,
             ui::vbExclamation, "Error Message"}};
        script(boxes);
        (copy ? w.CmdCopy : w.cmdRename).userClick();
        checkBoxes(boxes);
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(filesOf(folder()), before);
        ::chmod(source().c_str(), 0644);
    }
}

TEST_F(SaveDbTest, OpeningRemovesTheHiddenFilesOfCopiesKilledHalfWay) {
    reset();
    // Only the copy's own pattern, and not a copy still being made (it holds its lock).
    for (const char* name : {".copy-aB3dE9", ".copy-Zz0000", ".copy-inWork", ".copy-short", ".copy-aB3dE9.mdb",
                             "x.copy-aB3dE9", ".copy-aB3_E9"})
        folder_.write(name, "partial");
    const int inWork = ::open((folder() + "/.copy-inWork").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(inWork, LOCK_EX), 0);
    app().frmMain().mnuCopyDB.userClick();
    ::close(inWork);
    EXPECT_EQ(files::ListFiles(folder(), "*"),
              (std::vector<std::string>{".copy-aB3_E9", ".copy-aB3dE9.mdb", ".copy-inWork", ".copy-short",
                                        "League1.mdb", "Other.mdb", "x.copy-aB3dE9"}));
}

}  // namespace
