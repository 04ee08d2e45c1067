/*
 * Maps each statistics grid to its opening SQL and table, and implements SortedResult, an
 * in-memory result held as one flat row-major vector of cells whose texts lie end to end in one
 * char block. A sort never moves cells: it permutes order_, a vector of read-row numbers, and
 * every read goes through At, which checks bounds and maps a shown row to its read row. Sort and
 * SortBy both end in order(), which builds one key per row before sorting, and Sort records the
 * clause only after the column is found.
 */
#include "platform/data/query.h"
#include "platform/runtime/basic.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <numeric>

#include "platform/data/connection.h"
#include "platform/data/error.h"

namespace data {

namespace {

struct GridQueryDef {
    std::string_view text, table;
};

const GridQueryDef& Def(GridQuery query) {
    static const GridQueryDef defs[] = {
        {"SELECT * FROM TEAMSTATS ORDER BY TEAMNAME ASC", "TEAMSTATS"},
        {"SELECT * FROM SKATERSTATS ORDER BY TEAM ASC", "SKATERSTATS"},
        {"SELECT * FROM GOALIESTATS ORDER BY TEAM ASC", "GOALIESTATS"},
    };
    // A GridQuery value outside the three listed grids is refused rather than read past the table.
    const auto k = static_cast<size_t>(query);
    if (k >= std::size(defs)) throw Error(errc::kSyntax, "No such statistics grid.", "");
    return defs[k];
}

// A text that is a plain decimal number and nothing else, blanks round it allowed: "2.50",
// "-3", "+1", "10".
std::optional<double> PlainNumber(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // from_chars accepts no leading '+', so it is dropped here; the character filter lets '-' and
    // '.' appear anywhere.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.find_first_not_of("0123456789.-") != std::string_view::npos) return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
    // chars_format::fixed refuses exponents, and the end-pointer test rejects texts where parsing
    // stops early, such as "1-2" or "1.2.3".
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

std::string_view GridQueryText(GridQuery query) { return Def(query).text; }
std::string_view GridQueryTable(GridQuery query) { return Def(query).table; }

SortedResult::SortedResult(std::vector<std::string> columns, std::vector<bool> numericColumns,
                           std::vector<Cell> cells, std::vector<char> texts)
    : columns_(std::move(columns)), numeric_(std::move(numericColumns)), cells_(std::move(cells)),
      texts_(std::move(texts)) {
    // A shorter numericColumns list is padded with false, so the missing columns sort as text and
    // numeric_ can be indexed by any column.
    numeric_.resize(columns_.size(), false);
    // The row count is cells over columns, for example 12 cells and 4 columns give 3 rows; with no
    // columns there are no rows.
    order_.resize(columns_.empty() ? 0 : cells_.size() / columns_.size());
    std::iota(order_.begin(), order_.end(), 0L);
}

int SortedResult::ColumnIndex(std::string_view column) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (rt::EqualsNoCase(columns_[i], column)) return static_cast<int>(i);
    throw Error(errc::kColumnNotFound,
                "The statistics result has no column " + detail::QuoteIdent(column) + ".", "");
}

bool SortedResult::HasColumn(std::string_view column) const {
    for (const std::string& c : columns_)
        if (rt::EqualsNoCase(c, column)) return true;
    return false;
}

bool SortedResult::IsNumeric(std::string_view column) const {
    return numeric_[static_cast<size_t>(ColumnIndex(column))];
}

const SortedResult::Cell& SortedResult::At(long row, int column) const {
    if (row < 0 || row >= RecordCount())
        throw Error(errc::kNoCurrentRecord,
                    "The statistics result has no row " + std::to_string(row) + " (it has " +
                        std::to_string(RecordCount()) + ").",
                    "");
    if (column < 0 || column >= ColumnCount())
        throw Error(errc::kColumnNotFound,
                    "The statistics result has no column number " + std::to_string(column) + ".",
                    "");
    // For example, with 3 columns and order_[1] == 2, row 1, column 1 reads cells_[2 * 3 + 1],
    // which is cells_[7].
    return cells_[static_cast<size_t>(order_[static_cast<size_t>(row)]) * columns_.size() + static_cast<size_t>(column)];
}

std::optional<std::string_view> SortedResult::TextOf(const Cell& c) const {
    if (c.length < 0) return std::nullopt;
    return std::string_view(texts_.data() + c.offset, static_cast<size_t>(c.length));
}

std::optional<std::string_view> SortedResult::View(long row, int column) const { return TextOf(At(row, column)); }

std::optional<std::string> SortedResult::Value(long row, std::string_view column) const {
    return Value(row, ColumnIndex(column));
}
std::optional<std::string> SortedResult::Value(long row, int column) const {
    const std::optional<std::string_view> v = View(row, column);
    return v ? std::optional<std::string>(std::string(*v)) : std::nullopt;
}
std::string SortedResult::Text(long row, std::string_view column) const {
    return Value(row, column).value_or(std::string());
}
std::string SortedResult::Text(long row, int column) const {
    return Value(row, column).value_or(std::string());
}

void SortedResult::Sort(std::string_view column, bool ascending) {
    const size_t c = static_cast<size_t>(ColumnIndex(column));
    order(c, ascending);
    // The clause takes the column's stored spelling, not the caller's; ColumnIndex has already
    // thrown for an unknown name, so nothing changed.
    sortClause_ = columns_[c] + (ascending ? " ASC" : " DESC");
}

void SortedResult::order(size_t c, bool ascending) {
    // Each row's key, read once into one block: ascending, Null first, then (in a number
    // column) numbers by value, then texts ignoring case (compared lowered, byte by byte).
    struct Key {
        int rank;
        double number;
        std::string text;
    };
    const bool numeric = numeric_[c];
    const size_t width = columns_.size();
    std::vector<Key> keys(order_.size());
    // A text column whose every value reads as a number (GAA is kept as "2.50") sorts as
    // numbers: as texts, 10.50 would stand between 0 and 2.00. Blank values go with Null.
    bool readsAsNumbers = !numeric;
    for (size_t r = 0; readsAsNumbers && r < keys.size(); ++r) {
        const Cell& x = cells_[r * width + c];
        Key& k = keys[r];
        const std::optional<std::string_view> text = TextOf(x);
        const std::optional<double> v = text ? PlainNumber(*text) : std::nullopt;
        // Null and all-blank texts get rank 0 and sort first, for example "", "2.00", "10.50" in
        // ascending order.
        k.rank = v ? 1 : 0;
        k.number = v.value_or(0);
        if (!v && text && text->find_first_not_of(' ') != std::string_view::npos) readsAsNumbers = false;
    }
    // keys is indexed by read row, because cells are read at r * width and order_ holds read-row
    // numbers.
    for (size_t r = 0; !readsAsNumbers && r < keys.size(); ++r) {
        const Cell& x = cells_[r * width + c];
        Key& k = keys[r];
        if (x.length < 0) {
            k.rank = 0;
        } else if (numeric && x.isNumber) {
            k.rank = 1;
            k.number = x.number;
        } else {
            k.rank = 2;
            k.text = rt::LCase(*TextOf(x));
        }
    }
    // Ties go by the position read, so every sort is of the rows as read and equal values
    // keep that order both ways.
    auto before = [&](long a, long b) {
        const Key& x = keys[static_cast<size_t>(a)];
        const Key& y = keys[static_cast<size_t>(b)];
        int cmp = 0;
        if (x.rank != y.rank) cmp = x.rank < y.rank ? -1 : 1;
        else if (x.rank == 1) cmp = x.number < y.number ? -1 : (y.number < x.number ? 1 : 0);
        else if (x.rank == 2) cmp = x.text.compare(y.text);
        // Negating cmp also reverses the ranks, so Null comes last when descending, while the
        // read-position tie-break below stays unreversed.
        if (!ascending) cmp = -cmp;
        // Tie-breaking by read position makes the order strict and total, so std::sort's
        // instability cannot reorder equal values.
        return cmp != 0 ? cmp < 0 : a < b;
    };
    std::sort(order_.begin(), order_.end(), before);
}

void SortedResult::SortBy(std::string_view clause) {
    std::string_view s = clause;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    bool ascending = true;
    auto endsWith = [&](std::string_view suffix) {
        // The strict size test demands a name before the suffix, so a bare "DESC" is taken as a
        // column name.
        return s.size() > suffix.size() &&
               rt::EqualsNoCase(s.substr(s.size() - suffix.size()), suffix);
    };
    // For example, "+/- desc" leaves "+/-" and sorts descending; the suffix is matched ignoring
    // case.
    if (endsWith(" DESC")) {
        ascending = false;
        s.remove_suffix(5);
    } else if (endsWith(" ASC")) {
        s.remove_suffix(4);
    }
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // A name may be written in brackets, as ADO allowed: "[TA/INT] DESC".
    if (s.size() >= 2 && s.front() == '[' && s.back() == ']') s = s.substr(1, s.size() - 2);
    // An unknown name throws from Sort before the order or the clause is touched.
    Sort(s, ascending);
}

}  // namespace data
