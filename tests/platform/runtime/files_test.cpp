#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/files/files.h"
#include "support/temp_folder.h"

using testing_support::TempFolder;

namespace {

TEST(TextFiles, AcceptEveryLineEnd) {
    TempFolder t;
    t.write("a.txt", "one\r\ntwo\nthree\rfour");
    auto lines = files::ReadLines(t.file("a.txt"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two", "three", "four"}));
    t.write("b.txt", "\r\n\r\nx\r\n");
    EXPECT_EQ(*files::ReadLines(t.file("b.txt")), (std::vector<std::string>{"", "", "x"}));
    EXPECT_FALSE(files::ReadLines(t.file("missing.txt")));
}

TEST(TextFiles, WriteCrLfAndReadWindows1252) {
    TempFolder t;
    ASSERT_TRUE(files::WriteLines(t.file("w.txt"), {"a", "b"}));
    EXPECT_EQ(t.read("w.txt"), "a\r\nb\r\n");
    t.write("c.txt", "Jos\xE9 \x93hi\x94");
    EXPECT_EQ((*files::ReadLines(t.file("c.txt")))[0], "Jos\xC3\xA9 \xE2\x80\x9Chi\xE2\x80\x9D");
    t.write("u.txt", "Jos\xC3\xA9");
    EXPECT_EQ((*files::ReadLines(t.file("u.txt")))[0], "Jos\xC3\xA9");
}

TEST(Folders, TellExistingFromFileInTheWayFromFailure) {
    TempFolder t;
    EXPECT_EQ(files::MakeFolder(t.file("GameLogs")).result, files::MakeFolderResult::Created);
    EXPECT_EQ(files::MakeFolder(t.file("GameLogs")).result, files::MakeFolderResult::AlreadyExists);
    t.write("HTML", "x");
    EXPECT_EQ(files::MakeFolder(t.file("HTML")).result, files::MakeFolderResult::FileInTheWay);
    auto o = files::MakeFolder(t.file("no/such/parent"));
    EXPECT_EQ(o.result, files::MakeFolderResult::Failed);
    EXPECT_FALSE(o.description.empty());
}

TEST(Folders, ListFilesByPatternIgnoringCase) {
    TempFolder t;
    t.write("b.mdb", "");
    t.write("A.MDB", "");
    t.write("c.txt", "");
    t.write("d.mdbx", "");
    EXPECT_EQ(files::ListFiles(t.path(), "*.mdb"), (std::vector<std::string>{"A.MDB", "b.mdb"}));
    EXPECT_EQ(files::ListFiles(t.path(), "*.mdb*"), (std::vector<std::string>{"A.MDB", "b.mdb", "d.mdbx"}));
    EXPECT_EQ(files::ListFiles(t.path(), "*.*").size(), 4u);
}

}  // namespace
