// Where the keyboard takes the current row of a list with hidden rows.
#include "app/ListNavigation.h"

#include <QTest>

// Registering the enum lets QTest::addColumn<ListMove> and QFETCH carry it as a column value.
Q_DECLARE_METATYPE(ListMove)

namespace {
// "x" a shown row, "." a hidden one.
std::vector<bool> rows(const QString &pattern)
{
    // One row per character, with anything but 'x' hidden, so "x.x" gives {true, false, true} and
    // "" gives an empty list.
    std::vector<bool> shown;
    for (const QChar c : pattern)
        shown.push_back(c == QLatin1Char('x'));
    return shown;
}
} // namespace

class TestListNavigation : public QObject
{
    Q_OBJECT

private slots:
    void moves_data()
    {
        // The columns must be added in the same order as the values streamed into each newRow
        // below.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("current");
        QTest::addColumn<ListMove>("move");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("expected");
        QTest::newRow("down") << "xxxx" << 1 << ListMove::Down << 3 << 2;
        // Rows 2 and 3 are hidden, so one step down from row 1 lands on row 4.
        QTest::newRow("down over hidden rows") << "xx..x" << 1 << ListMove::Down << 3 << 4;
        QTest::newRow("down at the end stays") << "xxx." << 2 << ListMove::Down << 3 << 2;
        QTest::newRow("up over hidden rows") << "x..xx" << 3 << ListMove::Up << 3 << 0;
        QTest::newRow("up at the top stays") << ".xx" << 1 << ListMove::Up << 3 << 1;
        QTest::newRow("from no row, down starts at the first shown") << "..xx" << -1 << ListMove::Down << 3 << 2;
        QTest::newRow("from no row, up too") << "..xx" << -1 << ListMove::Up << 3 << 2;
        QTest::newRow("from no row, end goes last") << "xx.." << -1 << ListMove::End << 3 << 1;
        // The current row 1 is hidden, and Down gives row 0, the first shown row, rather than a
        // step from row 1.
        QTest::newRow("from a hidden row") << "x.x" << 1 << ListMove::Down << 3 << 0;
        // Shown rows are 0, 1, 3, 4, 5, 6. A page of 4 moves 3 shown rows on, keeping one row in
        // view: 1, 3, then 4.
        QTest::newRow("page down counts shown rows, one kept in view")
            << "xx.xxxx" << 0 << ListMove::PageDown << 4 << 4;
        QTest::newRow("page down stops at the last") << "xxxx" << 1 << ListMove::PageDown << 10 << 3;
        // With a page of 3, the move is two shown rows back: 5 to 3.
        QTest::newRow("page up") << "xxxxxx" << 5 << ListMove::PageUp << 3 << 3;
        // A page of 1 would give zero steps under the page-minus-one rule, yet the row still moves
        // by one.
        QTest::newRow("page of one row still moves") << "xxx" << 0 << ListMove::PageDown << 1 << 1;
        QTest::newRow("home") << ".x.xx" << 4 << ListMove::Home << 3 << 1;
        QTest::newRow("end") << "xx.x." << 0 << ListMove::End << 3 << 3;
        // With no shown row, any move gives -1.
        QTest::newRow("nothing shown") << "..." << 1 << ListMove::Down << 3 << -1;
        QTest::newRow("empty list") << "" << -1 << ListMove::Home << 3 << -1;
    }

    void moves()
    {
        QFETCH(QString, pattern);
        QFETCH(int, current);
        QFETCH(ListMove, move);
        QFETCH(int, page);
        QFETCH(int, expected);
        QCOMPARE(MovedRow(rows(pattern), current, move, page), expected);
    }

    void typedLetters_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("expected");
        // Rows: PADAHASTASANA, SIMHASANA, SUKHASANA, VIRASANA, shashasana.
        QTest::newRow("first match after the current row") << "xxxxx" << 0 << "s" << 1;
        QTest::newRow("the next one on") << "xxxxx" << 1 << "S" << 2;
        // Matching ignores letter case, so "s" after row 2 finds the lower-case row 4.
        QTest::newRow("letter case aside") << "xxxxx" << 2 << "s" << 4;
        QTest::newRow("goes round") << "xxxxx" << 4 << "s" << 1;
        QTest::newRow("hidden rows skipped") << "x.x.x" << 0 << "s" << 2;
        // The only shown row starting with "s" is the current one, so the search comes round to
        // it.
        QTest::newRow("the current row last") << "xx..." << 1 << "s" << 1;
        QTest::newRow("from no row") << "xxxxx" << -1 << "p" << 0;
        QTest::newRow("no match") << "xxxxx" << 0 << "z" << -1;
        QTest::newRow("no prefix") << "xxxxx" << 0 << "" << -1;
    }

    void typedLetters()
    {
        QFETCH(QString, pattern);
        QFETCH(int, current);
        QFETCH(QString, prefix);
        QFETCH(int, expected);
        // Each text lines up with one character of the pattern. The texts starting with "s" in
        // either case are rows 1, 2 and 4.
        const QStringList texts{"PADAHASTASANA   ", "SIMHASANA   ", "SUKHASANA   ", "VIRASANA   ", "shashasana"};
        QCOMPARE(RowStartingWith(texts, rows(pattern), current, prefix), expected);
    }
};

// Only plain functions are tested here, so no application object is made.
QTEST_APPLESS_MAIN(TestListNavigation)
#include "tst_list_navigation.moc"
