#include "platform/data/query.h"
#include "platform/runtime/basic.h"

#include <algorithm>
#include <numeric>

#include "platform/data/connection.h"
#include "platform/data/error.h"

namespace data {

std::string_view GridQueryText(GridQuery query) {
    switch (query) {
    case GridQuery::TeamStats:
        return "SELECT * FROM TEAMSTATS ORDER BY TEAMNAME ASC";
    case GridQuery::SkaterStats:
        return "SELECT * FROM SKATERSTATS ORDER BY TEAM ASC";
    case GridQuery::GoalieStats:
        return "SELECT * FROM GOALIESTATS ORDER BY TEAM ASC";
    }
    return {};
}

std::string_view GridQueryTable(GridQuery query) {
    switch (query) {
    case GridQuery::TeamStats:
        return "TEAMSTATS";
    case GridQuery::SkaterStats:
        return "SKATERSTATS";
    case GridQuery::GoalieStats:
        return "GOALIESTATS";
    }
    throw Error(errc::kSyntax, "No such statistics grid.", "");
}

SortedResult::SortedResult(std::vector<std::string> columns, std::vector<bool> numericColumns,
                           std::vector<std::vector<Cell>> rows)
    : columns_(std::move(columns)), numeric_(std::move(numericColumns)), rows_(std::move(rows)) {
    numeric_.resize(columns_.size(), false);
    order_.resize(rows_.size());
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
    return rows_[static_cast<size_t>(order_[static_cast<size_t>(row)])][static_cast<size_t>(column)];
}

std::optional<std::string> SortedResult::Value(long row, std::string_view column) const {
    return At(row, ColumnIndex(column)).text;
}
std::optional<std::string> SortedResult::Value(long row, int column) const {
    return At(row, column).text;
}
std::string SortedResult::Text(long row, std::string_view column) const {
    return Value(row, column).value_or(std::string());
}
std::string SortedResult::Text(long row, int column) const {
    return Value(row, column).value_or(std::string());
}

void SortedResult::Sort(std::string_view column, bool ascending) {
    const size_t c = static_cast<size_t>(ColumnIndex(column));
    const bool numeric = numeric_[c];
    // The order of two cells, ascending: Null, then (in a number column) numbers by value,
    // then texts ignoring case.
    auto rank = [numeric](const Cell& x) {
        if (!x.text) return 0;
        if (numeric && x.isNumber) return 1;
        return 2;
    };
    // Ties go by the position read, so every sort is of the rows as read and equal values
    // keep that order both ways.
    auto before = [&](long a, long b) {
        const Cell& x = rows_[static_cast<size_t>(a)][c];
        const Cell& y = rows_[static_cast<size_t>(b)][c];
        const int rx = rank(x), ry = rank(y);
        int cmp = 0;
        if (rx != ry) cmp = rx < ry ? -1 : 1;
        else if (rx == 1) cmp = x.number < y.number ? -1 : (y.number < x.number ? 1 : 0);
        else if (rx == 2) cmp = rt::CompareNoCase(*x.text, *y.text);
        if (!ascending) cmp = -cmp;
        return cmp != 0 ? cmp < 0 : a < b;
    };
    std::sort(order_.begin(), order_.end(), before);
    sortClause_ = columns_[c] + (ascending ? " ASC" : " DESC");
}

void SortedResult::SortBy(std::string_view clause) {
    std::string_view s = clause;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    bool ascending = true;
    auto endsWith = [&](std::string_view suffix) {
        return s.size() > suffix.size() &&
               rt::EqualsNoCase(s.substr(s.size() - suffix.size()), suffix);
    };
    if (endsWith(" DESC")) {
        ascending = false;
        s.remove_suffix(5);
    } else if (endsWith(" ASC")) {
        s.remove_suffix(4);
    }
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // A name may be written in brackets, as ADO allowed: "[TA/INT] DESC".
    if (s.size() >= 2 && s.front() == '[' && s.back() == ']') s = s.substr(1, s.size() - 2);
    Sort(s, ascending);
}

}  // namespace data
