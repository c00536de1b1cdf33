/*
 * Builds the progress screen as a new page of TabControl1: a bar with a back button and a title
 * above a black scroll area. Its column holds a notice for when no tapas is chosen, the programme
 * name, the current and best streak, the days practised, a calendar with its legend, a
 * minutes-per-day chart and exercise totals. Most of these texts start empty. It also creates
 * ProgressDayTimer, whose timeout BindEvents connects.
 */
#include "app/WindowDescription.h"

#include "app/Controls.h"
#include "app/IntervalTimer.h"
#include "app/MainPublic.h"
#include "app/ScreenStack.h"
#include "tapas/DayMark.h"
#include "tapas/MinutesChart.h"
#include "tapas/ProgrammeCalendar.h"

#include <QScrollArea>
#include <QToolButton>

namespace window {
namespace {

// The current streak's colour, the same red as the session screen's buttons.
constexpr quint32 streakRed = 0xFFFF3F55;
// The day is looked at once a minute while the screen is open: a timer set for
// midnight would come late after the machine has slept.
constexpr int dayCheckMs = 60000;

// Creates a centred, wrapped label with no text into member, in the given size, weight and colour;
// callers set the text and may change the alignment.
TextLabel *text(TextLabel *&member, const char *name, QWidget *parent, int size, bool bold, quint32 colour)
{
    auto *label = create(member, name, QString(), parent);
    setFontSize(label, size, bold);
    setTextColor(label, colour);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

void buildProgressScreen(TMainForm &form)
{
    // Made without a parent and added to TabControl1, the stacked widget, which takes ownership of
    // it as a page.
    auto *page = create(form.ProgressTab, "ProgressTab");
    page->setWindowTitle(QStringLiteral("ProgressTab"));
    form.TabControl1->addWidget(page);
    auto *column = vbox(page, 0, 20, 0, 0);

    // A bar like the help screen's: the arrow back and the title.
    auto *bar = create(form.LayProgressBar, "LayProgressBar", page);
    bar->setFixedHeight(48);
    auto *barLayout = hbox(bar);
    auto *back = iconButton(form.SbProgressBack, "SbProgressBack", bar, form.ImageList1->Icon(4), "Înapoi", 28);
    back->setFixedSize(48, 48);
    // Unlike the help screen's back button, this one can be reached with Tab.
    back->setFocusPolicy(Qt::TabFocus);
    barLayout->addWidget(back);
    barTitle(form.TxtProgressTitle, "TxtProgressTitle", QStringLiteral("Progres"), bar, barLayout);
    column->addWidget(bar);
    column->addSpacing(6);

    auto *scroll = create(form.ProgressScroll, "ProgressScroll", page);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, so wrapped texts break there instead of scrolling
    // sideways.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    QPalette black = scroll->palette();
    // Window and Base are both black, so no lighter colour shows around or behind the content.
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::Base, Qt::black);
    scroll->setPalette(black);
    column->addWidget(scroll, 1);

    // Given to the scroll area while empty: it measures what it is given, and
    // the texts are measured once the screen is first shown.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("ProgressContent"));
    scroll->setWidget(content);
    auto *contentColumn = vbox(content, 14, 0, 14, 14);
    contentColumn->setSpacing(6);

    auto *none = text(form.TxtProgressNone, "TxtProgressNone", content, 18, false, 0xFFFFFFFF);
    none->setText(QStringLiteral("Niciun tapas nu este ales. Alegeți un tapas pe ecranul principal pentru a-i "
                                 "vedea progresul."));
    contentColumn->addWidget(none);

    contentColumn->addWidget(text(form.TxtProgressProgramme, "TxtProgressProgramme", content, 18, true, 0xFFFFFFFF));
    contentColumn->addWidget(text(form.TxtStreak, "TxtStreak", content, 26, true, streakRed));
    contentColumn->addWidget(text(form.TxtBestStreak, "TxtBestStreak", content, 15, false, 0xFFFFFFFF));
    contentColumn->addWidget(text(form.TxtDaysPractised, "TxtDaysPractised", content, 15, false, 0xFFFFFFFF));
    contentColumn->addSpacing(4);

    auto *calendar = create(form.CalProgramme, "CalProgramme", content);
    setFontSize(calendar, 14);
    contentColumn->addWidget(calendar, 0, Qt::AlignHCenter);
    auto *legend = create(form.LegendDays, "LegendDays", content);
    setFontSize(legend, 12);
    contentColumn->addWidget(legend);
    contentColumn->addSpacing(8);

    auto *chartTitle = text(form.TxtChartTitle, "TxtChartTitle", content, 15, true, 0xFFFFFFFF);
    chartTitle->setText(QStringLiteral("Minute pe zi"));
    // Left-aligned, unlike the centred texts that text() makes.
    chartTitle->setAlignment(Qt::AlignLeft);
    contentColumn->addWidget(chartTitle);
    contentColumn->addWidget(create(form.ChartMinutes, "ChartMinutes", content));
    contentColumn->addSpacing(8);

    auto *totals = text(form.TxtExerciseTotals, "TxtExerciseTotals", content, 14, false, 0xFFFFFFFF);
    totals->setAlignment(Qt::AlignLeft);
    contentColumn->addWidget(totals);
    // The stretch keeps the items at the top when they are shorter than the viewport.
    contentColumn->addStretch();

    // Runs on the dayCheckMs interval; BindEvents connects its timeout to ProgressDayTimerTimer.
    create(form.ProgressDayTimer, "ProgressDayTimer", dayCheckMs, false, &form);
}

} // namespace window
