#pragma once
// The read-only sorted queries of the statistics grids and their client-side
// result, which the user re-sorts by one column without reading the file again (what the
// original did with an ADO client-side static recordset).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// The sortable statistics grids, each by its table and the query it opens with. These
// are the only tables a query reads (Database::Query).
enum class GridQuery {
    TeamStats,    // "SELECT * FROM TEAMSTATS ORDER BY TEAMNAME ASC"
    SkaterStats,  // "SELECT * FROM SKATERSTATS ORDER BY TEAM ASC"
    GoalieStats,  // "SELECT * FROM GOALIESTATS ORDER BY TEAM ASC"
};

// The grid's opening query as the original program wrote it (the texts above), for messages.
std::string_view GridQueryText(GridQuery query);
// The table a grid's query reads: "TEAMSTATS", "SKATERSTATS" or "GOALIESTATS".
std::string_view GridQueryTable(GridQuery query);

// The direction of a query's order.
enum class SortOrder { Ascending, Descending };

// Every row of a query, held in memory: column names in the query's order, each cell a text
// (std::nullopt for Null) in the same form as Recordset::Value gives it. Re-sorting reorders
// the rows held; it never reads the file. Rows are numbered from 0.
class SortedResult {
public:
    // One cell: where its text lies in the result's block of texts (length -1 for a Null)
    // and, for the sort, its value when the stored value was a number.
    struct Cell {
        uint32_t offset = 0;
        int32_t length = -1;
        double number = 0;
        bool isNumber = false;
    };

    SortedResult() = default;
    // The cells row by row, each row one cell per column, in the order read; `texts` holds
    // every cell's text end to end.
    SortedResult(std::vector<std::string> columns, std::vector<bool> numericColumns, std::vector<Cell> cells,
                 std::vector<char> texts);

    // The column names, in the order of the query (for SELECT *, the table's physical order).
    const std::vector<std::string>& ColumnNames() const { return columns_; }
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    // The number of rows read.
    long RecordCount() const { return static_cast<long>(order_.size()); }
    // The position of a column by name, ignoring case; throws Error kColumnNotFound.
    int ColumnIndex(std::string_view column) const;
    bool HasColumn(std::string_view column) const;
    // Whether the column's type (from the file's schema) is a number type: such a column
    // sorts by number, any other by text.
    bool IsNumeric(std::string_view column) const;

    // Row `row`'s value of a column (by name or position); std::nullopt for Null. Throws
    // Error kNoCurrentRecord for a row outside 0 .. RecordCount()-1.
    std::optional<std::string> Value(long row, std::string_view column) const;
    std::optional<std::string> Value(long row, int column) const;
    // Value with Null read as "".
    std::string Text(long row, std::string_view column) const;
    std::string Text(long row, int column) const;
    // The text itself, read in place; std::nullopt for Null. Throws as Value does.
    std::optional<std::string_view> View(long row, int column) const;

    // Puts the rows in ascending or descending order of one column, by the column's type:
    // numbers as numbers, texts as texts ignoring case; Null first when ascending, last when
    // descending; rows with equal values stay in the order they were read. The new order
    // replaces any earlier one (one key only: no earlier sort shows through in the ties).
    // Throws Error kColumnNotFound for an unknown column, leaving the order as it was.
    void Sort(std::string_view column, bool ascending);
    // ADO's Recordset.Sort: a clause of a column name followed by " ASC" or " DESC" (ASC
    // when neither: "PTS", "PTS ASC", "+/- DESC"). Throws Error kColumnNotFound for a
    // clause that names no column, leaving the order as it was.
    void SortBy(std::string_view clause);
    // The clause of the last successful sort ("PTS DESC"), "" before any.
    const std::string& SortClause() const { return sortClause_; }

private:
    friend class Database;  // puts the rows read in the query's order
    void order(size_t column, bool ascending);
    const Cell& At(long row, int column) const;
    std::optional<std::string_view> TextOf(const Cell& c) const;
    std::vector<std::string> columns_;
    std::vector<bool> numeric_;
    // Row r of the order read is cells_[r * columns .. ]: the cells are never moved, a sort
    // orders the rows' numbers (row k shows order_[k]).
    std::vector<Cell> cells_;
    std::vector<char> texts_;
    std::vector<long> order_;
    std::string sortClause_;
};

}  // namespace data
