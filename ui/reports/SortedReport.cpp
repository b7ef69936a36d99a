/*
 * Keeps report rows in order by insertion: each new row is compared with the stored ones through
 * KeyBefore and placed ahead of the first one it precedes. ColumnClick changes only the sort
 * column or the direction flag and leaves the stored rows where they are. A new order therefore
 * appears once the rows have been cleared and inserted again.
 */
#include "ui/reports/SortedReport.h"

#include <cstring>

ReportKey ReportKey::Name(const std::string& name) {
    std::string upper = name;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return Text(std::move(upper));
}

bool KeyBefore(const ReportKey& first, const ReportKey& second) {
    if (first.m_Kind != second.m_Kind) return false;
    switch (first.m_Kind) {
        case ReportKey::Kind::Text:
            // Unsigned bytes up to the end of the text.
            return std::strcmp(first.m_strText.c_str(), second.m_strText.c_str()) < 0;
        case ReportKey::Kind::Number:
            return first.m_dNumber > second.m_dNumber;
        case ReportKey::Kind::Ascending:
            return first.m_dNumber < second.m_dNumber;
        case ReportKey::Kind::None:
            return false;
    }
    return false;
}

void CSortedReport::Insert(ReportRow row) {
    const auto key = [this](const ReportRow& r) {
        return m_nSortColumn < int(r.m_Keys.size()) ? r.m_Keys[m_nSortColumn] : ReportKey::None();
    };
    const ReportKey rowKey = key(row);
    for (auto at = m_Rows.begin(); at != m_Rows.end(); ++at) {
        const ReportKey other = key(*at);
        // Swapping the operands reverses the order, while equal keys give false either way and so
        // let the new row pass behind them. With number keys 5 and 3 stored and the flag set,
        // another 5 fails against 5, succeeds against 3 and lands between them.
        const bool before = m_bDirection ? KeyBefore(rowKey, other) : KeyBefore(other, rowKey);
        if (before) {
            m_Rows.insert(at, std::move(row));
            return;
        }
    }
    m_Rows.push_back(std::move(row));
}

bool CSortedReport::ColumnClick(int column) {
    if (column < 0 || column > m_nLastSortable) return false;
    if (column == m_nSortColumn)
        m_bDirection = !m_bDirection;
    else
        m_nSortColumn = column;
    return true;
}
