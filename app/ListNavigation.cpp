/*
 * Row arithmetic for keyboard moves over a list given only as flags of which rows show. Hidden
 * rows are skipped, and every result is a shown row or -1.
 */
#include "app/ListNavigation.h"

#include <algorithm>

namespace {

bool isShown(const std::vector<bool> &shown, int row)
{
    return row >= 0 && row < int(shown.size()) && shown[size_t(row)];
}

// The nearest shown row from `from` on in direction `step`, or -1.
int nearestShown(const std::vector<bool> &shown, int from, int step)
{
    for (int row = from; row >= 0 && row < int(shown.size()); row += step)
        if (shown[size_t(row)])
            return row;
    return -1;
}

// `count` shown rows on from `current`, stopping at the last one there is.
int shownRowsAway(const std::vector<bool> &shown, int current, int count, int step)
{
    int reached = current;
    // The loop can run out at either end with count left over. PageDown wanting 9 rows with only 4
    // shown rows below lands on the last of those 4.
    for (int row = current + step; count > 0 && row >= 0 && row < int(shown.size()); row += step) {
        if (shown[size_t(row)]) {
            reached = row;
            --count;
        }
    }
    return reached;
}

} // namespace

int MovedRow(const std::vector<bool> &shown, int current, ListMove move, int page)
{
    const int first = nearestShown(shown, 0, 1);
    if (first < 0)
        return -1;
    const int last = nearestShown(shown, int(shown.size()) - 1, -1);
    if (!isShown(shown, current))
        return move == ListMove::End ? last : first;
    // Moving one row fewer than a page keeps the edge row in view: page 10 moves 9 shown rows, and
    // a page of 0 or 1 still moves 1.
    const int pageRows = std::max(1, page - 1);
    switch (move) {
    case ListMove::Up: return shownRowsAway(shown, current, 1, -1);
    case ListMove::Down: return shownRowsAway(shown, current, 1, 1);
    case ListMove::PageUp: return shownRowsAway(shown, current, pageRows, -1);
    case ListMove::PageDown: return shownRowsAway(shown, current, pageRows, 1);
    case ListMove::Home: return first;
    case ListMove::End: return last;
    }
    return current;
}

int RowStartingWith(const QStringList &texts, const std::vector<bool> &shown, int current, const QString &prefix)
{
    const int count = int(std::min(size_t(texts.size()), shown.size()));
    if (count == 0 || prefix.isEmpty())
        return -1;
    const int start = current >= 0 && current < count ? current : -1;
    for (int n = 1; n <= count; ++n) {
        // The search starts after current, wraps round and checks current last. With 5 rows and
        // current 3 the order is 4, 0, 1, 2, 3, so repeating a letter cycles through the matches;
        // a start of -1 begins at row 0.
        const int row = (start + n) % count;
        if (shown[size_t(row)] && texts[row].startsWith(prefix, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}
