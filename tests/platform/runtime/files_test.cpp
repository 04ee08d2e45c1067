#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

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

// A write that fails half way (the disk full) leaves the old file whole and no trace of
// the new one; the reason is told. Other failures say theirs.
TEST(TextFiles, AFailedWriteLeavesTheOldFileWholeAndSaysWhy) {
    TempFolder t;
    t.write("report.txt", "the old report\r\n");
    chmod(t.file("report.txt").c_str(), 0640);
    const std::vector<std::string> lines(100, std::string(50, 'x'));
    std::string why;
    {
        testing_support::DiskFullAfter full(1000);
        EXPECT_FALSE(files::WriteLines(t.file("report.txt"), lines, &why));
    }
    EXPECT_EQ(why, "There is not enough space on the disk.");
    EXPECT_EQ(t.read("report.txt"), "the old report\r\n");
    EXPECT_EQ(files::ListFiles(t.path(), "*"), std::vector<std::string>{"report.txt"});
    std::filesystem::create_directory(t.file(".hidden"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.path()), {}), 2) << "no temporary file left";

    // The same write with room: replaced whole, with the old file's permissions.
    ASSERT_TRUE(files::WriteLines(t.file("report.txt"), lines, &why));
    EXPECT_EQ(t.read("report.txt").size(), 100u * 52);
    struct stat st{};
    stat(t.file("report.txt").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    struct Case {
        std::string path, why;
    } cases[] = {
        {t.path() + "/.hidden", "A folder of that name stands in its place."},
        {t.path() + "/no such folder/a.txt", "The folder " + t.path() + "/no such folder is missing."},
        {t.path() + "/" + std::string(300, 'n'), "The name is too long."},
    };
    for (const Case& c : cases) {
        why.clear();
        EXPECT_FALSE(files::WriteLines(c.path, {"a"}, &why)) << c.path;
        EXPECT_EQ(why, c.why);
    }
}

// A link is followed: the file it names gets the new text, and the link stays a link.
TEST(TextFiles, AWriteThroughALinkReplacesTheFileItNames) {
    TempFolder t;
    t.write("real.txt", "old\r\n");
    std::filesystem::create_symlink(t.file("real.txt"), t.file("link.txt"));
    ASSERT_TRUE(files::WriteLines(t.file("link.txt"), {"new"}));
    EXPECT_EQ(t.read("real.txt"), "new\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(t.file("link.txt")));
}

TEST(TextFiles, WriteCrLfAndReadWindows1252) {
    TempFolder t;
    ASSERT_TRUE(files::WriteLines(t.file("w.txt"), {"a", "b"}));
    EXPECT_EQ(t.read("w.txt"), "a\r\nb\r\n");
    t.write("c.txt", "Jos\xE9 \x93hi\x94");
    EXPECT_EQ((*files::ReadLines(t.file("c.txt")))[0], "Jos\xC3\xA9 \xE2\x80\x9Chi\xE2\x80\x9D");
}

// A file's bytes are Windows-1252 even where they happen to spell UTF-8: C0 AB is "À«",
// C3 A9 is "Ã©".
TEST(TextFiles, EveryByteIsOneWindows1252Character) {
    struct Case {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"\xC0\xAB", "\xC3\x80\xC2\xAB"},
        {"\xC3\xA9", "\xC3\x83\xC2\xA9"},
        {"\x80\x9F\xFF", "\xE2\x82\xAC\xC5\xB8\xC3\xBF"},  // euro, Y diaeresis, y diaeresis
        // The five bytes the code page leaves undefined stand for the controls of their number.
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    };
    for (const auto& c : cases) EXPECT_EQ(files::FromWindows1252(c.bytes), c.text) << c.bytes;

    TempFolder t;
    t.write("u.txt", "Jos\xC3\xA9\r\n\xC0\xAB");
    EXPECT_EQ(*files::ReadLines(t.file("u.txt")),
              (std::vector<std::string>{"Jos\xC3\x83\xC2\xA9", "\xC3\x80\xC2\xAB"}));

    // Written back, every one of the 256 bytes is the byte it was.
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(files::ToWindows1252(files::FromWindows1252(all)), all);
}

TEST(TextFiles, WhatWindows1252CannotHoldIsWrittenAsAQuestionMark) {
    struct Case {
        const char* text;
        const char* bytes;
    } cases[] = {
        {"Jos\xC3\xA9 \xE2\x80\x9Chi\xE2\x80\x9D \xE2\x82\xAC", "Jos\xE9 \x93hi\x94 \x80"},
        {"\xC5\x91", "?"},           // o double acute: not in the code page
        {"\xF0\x9F\x8F\x92", "?"},     // a character beyond 16 bits
        {"a\xC0\xAB" "b", "a??b"},   // not UTF-8 at all: an overlong form
        {"\xE2\x82", "??"},          // cut short
        {"\xED\xA0\x80", "???"},     // a surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(files::ToWindows1252(c.text), c.bytes) << c.text;

    TempFolder t;
    ASSERT_TRUE(files::WriteLines(t.file("w.txt"), {"Jos\xC3\xA9", "\xC5\x91"}));
    ASSERT_TRUE(files::AppendLine(t.file("w.txt"), "\xE2\x80\x94"));
    EXPECT_EQ(t.read("w.txt"), "Jos\xE9\r\n?\r\n\x97\r\n");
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
