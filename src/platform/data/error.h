#pragma once
// data::Error: every failure of the data layer. Callers show it to the user (what() is a
// whole sentence naming the file and the problem); they never swallow it.
#include <stdexcept>
#include <string>

namespace data {

// Error numbers. Where the original engine (Jet 4.0 through DAO) had an error for the same
// situation its number is used, so that messages and tests read the same as the original's.
namespace errc {
inline constexpr int kGeneric = 3000;            // any other engine failure (see engineCode)
inline constexpr int kNoCurrentRecord = 3021;    // at the end of the table, or an empty table
inline constexpr int kUpdateWithoutEdit = 3020;  // Set/Update without Edit or AddNew
inline constexpr int kFileNotFound = 3024;       // no such file
inline constexpr int kDiskFull = 3026;           // not enough space on the disk
inline constexpr int kReadOnly = 3027;           // the file (or its folder) cannot be written
inline constexpr int kTableExists = 3010;        // CREATE TABLE of a table that exists
inline constexpr int kIoError = 3043;            // disk or network error
inline constexpr int kFileInUse = 3045;          // locked by another program or handle
inline constexpr int kCorrupt = 3049;            // damaged, truncated or empty file
inline constexpr int kCannotOpen = 3051;         // a folder, a device, no permission
inline constexpr int kTableNotFound = 3078;      // no table of that name
inline constexpr int kRecordDeleted = 3167;      // the current row was deleted
inline constexpr int kLocked = 3218;             // a write waited too long for a lock
inline constexpr int kSyntax = 3290;             // a statement the layer cannot run
inline constexpr int kClosed = 3420;             // the Database was closed
inline constexpr int kConversion = 3421;         // a text that is no number for a number column
inline constexpr int kNotADatabase = 3343;       // not a data file of this program (Jet, random)
inline constexpr int kColumnNotFound = 3265;     // no column of that name
}  // namespace errc

// A failure of the data layer.
struct Error : std::runtime_error {
    // Builds the error; what() becomes `Data file "<fileName>": <description>` (or just the
    // description when no file is concerned).
    Error(int number, std::string description, std::string fileName, int engineCode = 0);

    // The error number (one of data::errc), as the original's Err.Number.
    int number;
    // The problem in words, one or more sentences, without the file name.
    std::string description;
    // The data file concerned, as the caller named it ("" when none).
    std::string fileName;
    // The SQLite result code behind the error (0 when the layer itself found the problem).
    int engineCode;
};

}  // namespace data
