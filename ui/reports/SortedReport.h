#pragma once
// The rows of an advisor's report in display order, without widgets: each
// row's cells as shown and one sort key per column, inserted one by one at
// the place their key gives. A text key runs A to Z and a number key from
// the largest down while the direction flag is set, both the other way when
// it is not; equal keys keep their insertion order, and a pair of rows one of
// which has no key for the column keeps it too.

#include <cstdint>
#include <string>
#include <vector>

struct ReportKey {
    enum class Kind { None, Text, Number, Ascending };
    Kind m_Kind = Kind::None;
    std::string m_strText;
    double m_dNumber = 0;

    static ReportKey Text(std::string text) { return {Kind::Text, std::move(text), 0}; }
    // A name, compared upper-cased (ASCII letters only).
    static ReportKey Name(const std::string& name);
    static ReportKey Number(double value) { return {Kind::Number, {}, value}; }
    // A number that runs the other way: the smallest first while the flag is set.
    static ReportKey Ascending(double value) { return {Kind::Ascending, {}, value}; }
    static ReportKey None() { return {}; }
};

// Whether the first operand goes before the second; false where either has no key.
bool KeyBefore(const ReportKey& first, const ReportKey& second);

struct ReportRow {
    std::vector<std::string> m_Cells;
    std::vector<ReportKey> m_Keys;
    // What the row stands for, looked up again when it is used.
    std::string m_strId;
    std::string m_strCode;
};

class CSortedReport {
public:
    CSortedReport(int sortColumn, int lastSortable) : m_nSortColumn(sortColumn), m_nLastSortable(lastSortable) {}

    void Clear() { m_Rows.clear(); }
    // Puts the row before the first row it goes before, else at the tail.
    void Insert(ReportRow row);
    // A heading click: the same column flips the direction, another becomes the
    // sort column. False for a column outside 0 .. last sortable.
    bool ColumnClick(int column);

    const std::vector<ReportRow>& Rows() const { return m_Rows; }
    int SortColumn() const { return m_nSortColumn; }
    bool Direction() const { return m_bDirection; }

private:
    int m_nSortColumn;
    int m_nLastSortable;
    bool m_bDirection = true;
    std::vector<ReportRow> m_Rows;
};
