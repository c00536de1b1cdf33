#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Where the keyboard takes the current row of a list some of whose rows are
// hidden. Rows are numbered from 0; -1 is no row.

enum class ListMove { Up, Down, PageUp, PageDown, Home, End };

// The row `move` leads to from `current`, over shown rows only; `page` is the
// number of rows in view. From no row, every move starts at the first shown
// row. Stays on `current` where there is nowhere to go; -1 when no row shows.
int MovedRow(const std::vector<bool> &shown, int current, ListMove move, int page);

// The first shown row after `current`, going round, whose text starts with
// `prefix` (letter case aside); -1 when there is none.
int RowStartingWith(const QStringList &texts, const std::vector<bool> &shown, int current, const QString &prefix);
