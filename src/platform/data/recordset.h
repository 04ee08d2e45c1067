#pragma once
// data::Recordset: one whole table of a data file, read from its first row to its last in
// table order, with the current row read and written by column name (what the original did
// with a DAO table-type recordset).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

namespace detail {
struct Connection;
}

class Database;

// A whole-table cursor. Obtained from Database::OpenTable; movable, not copyable; it stays
// usable after the Database object is moved (it shares the connection), and every call
// after Database::Close throws Error kClosed.
//
// Table order is rowid order: a changed row keeps its place, an added row goes to the end.
// Rows are read from the file a page at a time as the cursor reaches them; Edit re-reads
// the current row from the file first, so a change always starts from the stored values.
//
// Values are texts in the form the original showed them: an integer as "12", a number with
// a fraction in its shortest form of up to 15 digits ("0.29", "58.5"), a text as stored; a
// Null is std::nullopt (Value) or "" (Text). Columns are named ignoring case ("ShG" is the
// column SHG); a name that is no column of the table throws Error kColumnNotFound.
class Recordset {
public:
    // The state of the current row's copy buffer.
    enum class EditMode { None, Edit, AddNew };

    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    ~Recordset();

    // The table's name as stored in the file ("TEAM INFO").
    const std::string& TableName() const;
    // The table's columns in physical order, with their stored names.
    std::vector<std::string> ColumnNames() const;
    // Whether the table has a column of that name (ignoring case).
    bool HasColumn(std::string_view column) const;

    // The number of rows of the table now (rows added or deleted through any handle count).
    long RecordCount();

    // To the first row (at the end at once when the table is empty; never fails on an
    // empty table). Cancels an Edit or AddNew that was not updated.
    void MoveFirst();
    // To the last row (at the end when the table is empty). Cancels a pending Edit/AddNew.
    void MoveLast();
    // To the next row in table order, or to the end after the last row. Throws Error
    // kNoCurrentRecord when already at the end. Cancels a pending Edit/AddNew.
    void MoveNext();
    // True when there is no current row: past the last row, or an empty table. A fresh
    // recordset stands on the first row.
    bool EOF_() const;
    // The same as EOF_().
    bool AtEnd() const { return EOF_(); }

    // The current row's value of `column`; std::nullopt for Null. During Edit or AddNew it
    // is the copy buffer's value (what Set wrote, or the row's value). Throws Error
    // kNoCurrentRecord at the end, kRecordDeleted after Delete, kColumnNotFound.
    std::optional<std::string> Value(std::string_view column);
    // Value(column), with Null read as "".
    std::string Text(std::string_view column);
    // The number the column's text begins with, read leniently as the program reads every
    // number (rt::Val): a Null, an empty or a non-numeric text reads 0. Throws as Value, and
    // std::overflow_error for a number no double holds.
    double Number(std::string_view column);

    // Starts changing the current row: re-reads it into the copy buffer. Throws
    // kNoCurrentRecord at the end, kRecordDeleted when the row no longer exists.
    void Edit();
    // Starts a new row: a copy buffer with every column Null. The current row stays.
    void AddNew();
    // Writes `text` into the copy buffer's `column`. In a text column the text is stored
    // as it is; in a number column (INTEGER, NUMERIC, REAL ...) the number read from the
    // text is stored ("12", " 7 ", "0.29", "-3", "1E3", "&HFF"), and any other text, an
    // empty one too, throws Error kConversion. In the untyped key column a plain whole
    // number is stored as a number and any other text as it is. Nothing reaches the file
    // before Update. Throws kUpdateWithoutEdit outside Edit/AddNew.
    void Set(std::string_view column, const std::string& text);
    // Writes Null into the copy buffer's `column`.
    void SetNull(std::string_view column);
    // Writes a number into the copy buffer's `column` as the program writes numbers back
    // (rt::CStr: "3", "0.29", "-1"). Throws as Set.
    void SetNumber(std::string_view column, double value);
    // Adds `n` to the number the copy buffer's `column` holds (Number) and writes the sum
    // back (SetNumber); returns the sum. Throws as Value and Set.
    double Add(std::string_view column, double n);
    // Stores the copy buffer: the changed columns of the edited row in place, or the new
    // row at the end of the table. Outside a Database::Transaction it is its own
    // transaction, on disk when Update returns. After AddNew the current row is the one
    // that was current before AddNew. Throws kUpdateWithoutEdit outside Edit/AddNew,
    // kRecordDeleted when the edited row was deleted meanwhile, and the engine's errors
    // (read-only, locked, disk full) with the buffer kept, so Update can be tried again.
    void Update();
    // Drops the copy buffer of Edit/AddNew without writing anything.
    void CancelUpdate();
    // The state of the copy buffer.
    EditMode GetEditMode() const;
    // Deletes the current row from the file; the cursor stays on the deleted row (reading
    // it throws kRecordDeleted) until MoveNext goes on with the row after it.
    void Delete();

    // Gives the recordset up; every later call but the destructor throws kClosed.
    void Close();

private:
    friend class Database;
    struct Impl;
    explicit Recordset(std::unique_ptr<Impl> impl);
    // The whole table `table` (found ignoring case), standing on its first row.
    static Recordset Open(std::shared_ptr<detail::Connection> conn, std::string_view table);
    std::unique_ptr<Impl> impl_;
};

}  // namespace data
