/*
 * Draws a programme's days in a seven-column grid starting on Monday, shifted by the first day's
 * weekday, and keeps one current day. CellRect and IndexAt map between a day index and its cell
 * and are used by painting, mouse clicks, scrolling and the accessibility objects. SetCurrent is
 * the single place the current day changes: it repaints, scrolls the cell into any enclosing
 * scroll area, posts an accessibility focus event and emits currentChanged. A factory installed
 * once per process gives each calendar a list interface whose lazily made children describe single
 * days.
 */
#include "tapas/ProgrammeCalendar.h"

#include "app/DateTimeValue.h"
#include "app/RegionalSettings.h"
#include "tapas/DayMark.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>

namespace {

// These sizes drive CellRect, IndexAt, sizeHint and bringIntoView together, so a change here moves
// all of them consistently.
constexpr int cellWidth = 50;
constexpr int cellHeight = 42;
constexpr int headerHeight = 20;
// Monday comes first, matching m_firstColumn, which is QDate's dayOfWeek minus one.
const char *const weekdays[] = {"L", "Ma", "Mi", "J", "V", "S", "D"};
// Indexed by the month number minus one.
const char *const months[] = {"ian", "feb", "mar", "apr", "mai", "iun", "iul", "aug", "sep", "oct", "nov", "dec"};

// One day of the calendar, for a screen reader.
class DayInterface : public QAccessibleInterface
{
public:
    // Only the index is held; the name, rect and state are read from the calendar on each call, so
    // they follow changes to its history.
    DayInterface(ProgrammeCalendar *calendar, int index)
        : m_calendar(calendar)
        , m_index(index)
    {
    }

    // The QPointer turns null when the widget is destroyed, and a shortened history leaves higher
    // indexes out of range; either makes the day invalid.
    bool isValid() const override { return m_calendar && m_index < m_calendar->Count(); }
    QObject *object() const override { return nullptr; }
    // The window is borrowed from the calendar's interface, since a day has no object of its own.
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_calendar); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QString text(QAccessible::Text kind) const override
    {
        // Only the name is given, and it is the same text DayName builds for the calendar.
        return kind == QAccessible::Name && isValid() ? m_calendar->DayName(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect cell = m_calendar->CellRect(m_index);
        // Accessibility rects are in screen coordinates, so the cell's corner is mapped to global.
        return QRect(m_calendar->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        if (!isValid())
            return state;
        // Selection follows the current day, and focus additionally needs the calendar to hold
        // keyboard focus.
        const bool current = m_calendar->Current() == m_index;
        state.selected = current;
        state.focused = current && m_calendar->hasFocus();
        state.invisible = !m_calendar->isVisible();
        return state;
    }

    int index() const { return m_index; }

private:
    QPointer<ProgrammeCalendar> m_calendar;
    int m_index;
};

// The calendar: a list of its days.
class CalendarInterface : public QAccessibleWidget
{
public:
    explicit CalendarInterface(ProgrammeCalendar *calendar)
        : QAccessibleWidget(calendar, QAccessible::List)
    {
    }

    // The day interfaces were registered with QAccessible by child(), so they are removed through
    // it by their ids when the calendar's interface goes.
    ~CalendarInterface() override
    {
        for (QAccessible::Id id : std::as_const(m_days))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return calendar()->Count(); }
    // Day interfaces are made on first request and registered; the cached id returns the same
    // object afterwards, so a screen reader sees a stable child for each index.
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto found = m_days.constFind(index);
        if (found != m_days.cend())
            return QAccessible::accessibleInterface(*found);
        auto *day = new DayInterface(calendar(), index);
        m_days.insert(index, QAccessible::registerAccessibleInterface(day));
        return day;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Any other kind of interface, or a day belonging to another calendar, gives -1.
        const auto *day = dynamic_cast<const DayInterface *>(child);
        return day && day->parent() == this ? day->index() : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The screen point is mapped into the widget. A point outside every cell makes IndexAt
        // return -1, which child turns into null.
        return child(calendar()->IndexAt(calendar()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface *focusChild() const override
    {
        // Without keyboard focus no day is reported as the focused child.
        return calendar()->hasFocus() ? child(calendar()->Current()) : nullptr;
    }

private:
    ProgrammeCalendar *calendar() const { return static_cast<ProgrammeCalendar *>(widget()); }

    mutable QHash<int, QAccessible::Id> m_days;
};

// Called by Qt for each object that needs an interface; null tells Qt to use its default for
// anything other than this class.
QAccessibleInterface *calendarInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("ProgrammeCalendar") && object && object->isWidgetType())
        return new CalendarInterface(static_cast<ProgrammeCalendar *>(object));
    return nullptr;
}

} // namespace

ProgrammeCalendar::ProgrammeCalendar(QWidget *parent)
    : QWidget(parent)
{
    // The static initialiser runs once per process, on the first calendar built, so the factory is
    // never installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(calendarInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // Strong focus lets both Tab and a click give the widget the keyboard, which the arrow keys
    // need.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Zilele tapasului"));
}

void ProgrammeCalendar::SetHistory(const ProgrammeHistory &history)
{
    m_history = history;
    // Example: a programme starting on a Wednesday (dayOfWeek 3) starts in column 2.
    m_firstColumn = history.isEmpty() ? 0 : history.start().dayOfWeek() - 1;
    // The size hint depends on the day count and the first column, so layouts must be told it
    // changed.
    updateGeometry();
    int current = -1;
    if (!history.isEmpty()) {
        // Today is clamped into the programme. With 40 days, today 50 days after the start gives
        // 39, and a start still in the future gives 0.
        const qint64 today = history.start().daysTo(history.today());
        current = int(qBound(qint64(0), today, qint64(history.length() - 1)));
    }
    // Clearing first makes SetCurrent act even when the new index equals the old one, so the view
    // scrolls and the signal is sent for the new history. For an empty history -1 meets -1, and
    // nothing is emitted.
    m_current = -1;
    SetCurrent(current);
    update();
}

void ProgrammeCalendar::SetCurrent(int index)
{
    // -1 means no current day. Out-of-range or unchanged indexes are ignored, so each change emits
    // the signal once.
    if (index < -1 || index >= Count() || index == m_current)
        return;
    m_current = index;
    update();
    if (index >= 0) {
        bringIntoView();
        tellFocus();
    }
    // Setting -1 from outside emits -1 without scrolling or a focus event.
    emit currentChanged(index);
}

QString ProgrammeCalendar::DayName(int index) const
{
    // The date follows the regional settings' short date format, and the state text is appended
    // after a colon.
    const QString date = RegionalSettings::current().formatShortDate(DateTimeValue::fromDate(m_history.day(index)));
    return date + QStringLiteral(": ") + DayStateText(m_history.state(index));
}

QRect ProgrammeCalendar::CellRect(int index) const
{
    // place counts cells from the Monday of the first week. Example: first column 2 and index 5
    // give place 7, which is column 0 of row 1. On a 400-pixel-wide widget that cell is at x 25, y
    // 62, with the grid centred.
    const int place = m_firstColumn + index;
    const int left = (width() - 7 * cellWidth) / 2;
    return QRect(left + (place % 7) * cellWidth, headerHeight + (place / 7) * cellHeight, cellWidth, cellHeight);
}

int ProgrammeCalendar::IndexAt(QPoint point) const
{
    const int left = (width() - 7 * cellWidth) / 2;
    if (point.x() < left || point.x() >= left + 7 * cellWidth || point.y() < headerHeight)
        return -1;
    // This is the inverse of CellRect. On a 400-pixel-wide widget with first column 2, the point
    // (85, 70) falls in row 1 and column 1, giving 8 - 2 = 6. Padding cells before the first day
    // or after the last give -1.
    const int index = ((point.y() - headerHeight) / cellHeight) * 7 + (point.x() - left) / cellWidth - m_firstColumn;
    return index >= 0 && index < Count() ? index : -1;
}

QSize ProgrammeCalendar::sizeHint() const
{
    // The number of rows is rounded up. Example: first column 2 and 40 days give (2 + 40 + 6) / 7
    // = 6 rows.
    const int rows = (m_firstColumn + Count() + 6) / 7;
    return QSize(7 * cellWidth, headerHeight + rows * cellHeight);
}

void ProgrammeCalendar::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QColor text = palette().color(QPalette::WindowText);
    painter.setPen(text);
    for (int day = 0; day < 7; ++day) {
        // A weekday index minus the first column is a possibly negative day index whose cell lies
        // in that weekday's column; only its left edge is used.
        const QRect cell = CellRect(day - m_firstColumn);
        painter.drawText(QRect(cell.left(), 0, cellWidth, headerHeight), Qt::AlignCenter,
                         QString::fromUtf8(weekdays[day]));
    }
    QFont small = font();
    small.setPixelSize(9);
    // indexOf gives -1 when today lies outside the programme, so then no cell is drawn as today.
    const int today = m_history.indexOf(m_history.today());
    const bool showFocus = hasFocus();
    for (int index = 0; index < Count(); ++index) {
        const QRect cell = CellRect(index);
        // Cells outside the area being repainted are skipped.
        if (!cell.intersects(event->rect()))
            continue;
        // The current day is highlighted only while the calendar has focus.
        if (index == m_current && showFocus) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette().color(QPalette::Highlight));
            // The half-pixel inset keeps the antialiased edge inside the cell.
            painter.drawRoundedRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
            painter.restore();
        }
        const QDate date = m_history.day(index);
        PaintDayMark(painter, cell, m_history.state(index), index == today, QString::number(date.day()));
        // The month is named where it begins, and on the first day.
        if (date.day() == 1 || index == 0) {
            // On a dark patch of its own: it lies over the corner of the mark.
            const QString month = QString::fromUtf8(months[date.month() - 1]);
            painter.save();
            painter.setFont(small);
            const QRect label = painter.fontMetrics().boundingRect(month).adjusted(-2, 0, 2, 0);
            const QRect place(cell.topLeft() + QPoint(1, 1), label.size());
            painter.fillRect(place, palette().color(QPalette::Window));
            painter.setPen(text);
            painter.drawText(place, Qt::AlignCenter, month);
            painter.restore();
        }
    }
}

void ProgrammeCalendar::keyPressEvent(QKeyEvent *event)
{
    // An empty calendar, or any modifier other than keypad, passes the key on, so shortcuts such
    // as Ctrl+arrow reach the parents.
    if (Count() == 0 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    int step = 0;
    switch (event->key()) {
    // In a right-to-left layout Left steps forward by one day and Right steps back.
    case Qt::Key_Left: step = layoutDirection() == Qt::RightToLeft ? 1 : -1; break;
    case Qt::Key_Right: step = layoutDirection() == Qt::RightToLeft ? -1 : 1; break;
    case Qt::Key_Up: step = -7; break;
    case Qt::Key_Down: step = 7; break;
    case Qt::Key_Home: SetCurrent(0); return;
    case Qt::Key_End: SetCurrent(Count() - 1); return;
    default: QWidget::keyPressEvent(event); return;
    }
    // A move past either end stays on the last day reached.
    SetCurrent(qBound(0, m_current + step, Count() - 1));
}

void ProgrammeCalendar::mousePressEvent(QMouseEvent *event)
{
    // The current day changes only on a click inside a day's cell; the event still goes on to the
    // base class.
    const int index = IndexAt(event->position().toPoint());
    if (index >= 0)
        SetCurrent(index);
    QWidget::mousePressEvent(event);
}

void ProgrammeCalendar::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
    bringIntoView();
    // Qt tells of the calendar itself once this returns; the day comes after it,
    // so that the day is what a screen reader reads.
    QMetaObject::invokeMethod(this, &ProgrammeCalendar::tellFocus, Qt::QueuedConnection);
}

void ProgrammeCalendar::focusOutEvent(QFocusEvent *event)
{
    // The repaint removes the focus highlight.
    QWidget::focusOutEvent(event);
    update();
}

void ProgrammeCalendar::tellFocus()
{
    // Nothing is announced without focus or without a current day.
    if (!hasFocus() || m_current < 0)
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    // The event names the current day as the child, which the calendar's interface resolves
    // through child().
    event.setChild(m_current);
    QAccessible::updateAccessibility(&event);
}

void ProgrammeCalendar::bringIntoView()
{
    if (m_current < 0)
        return;
    // The nearest enclosing scroll area whose content holds the calendar is scrolled. The margins
    // of one cell around the cell's centre keep the whole cell visible.
    for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(ancestor);
        if (area && area->widget() && area->widget()->isAncestorOf(this)) {
            const QRect cell = CellRect(m_current);
            const QPoint centre = mapTo(area->widget(), cell.center());
            area->ensureVisible(centre.x(), centre.y(), cellWidth, cellHeight);
            return;
        }
    }
}
