#pragma once
// The golden report files, compared byte for byte. With RK_UPDATE_GOLDEN set, a test
// writes what it made in their place instead; a changed golden file is committed with the
// reason it changed.
#include <string>
#include <vector>

namespace report_test {

std::string GoldenDir();
std::string GoldenPath(const std::string& name);
// The HTML golden files, for the browser check.
std::vector<std::string> HtmlGoldenFiles();
// Compares made bytes with the golden file (or writes it when updating); the failure
// message names the first byte that differs.
void ExpectGolden(const std::string& name, const std::string& made);
// The same for a golden file kept in another folder of the tests.
void ExpectGoldenIn(const std::string& dir, const std::string& name, const std::string& made);

}  // namespace report_test
