#include "app/MainPublic.h"
#include "app/ScreenStack.h"

#include "app/AccessibleInterfaces.h"
#include "app/BackKeyFilter.h"
#include "app/WindowAccessibility.h"

#include "app/Controls.h"
#include "app/DateTimeValue.h"
#include "app/IntervalTimer.h"
#include "app/Tag.h"
#include "astro/ClockText.h"
#include "astro/PlaceRequestsAfterFirstFrame.h"
#include "astro/SunQuery.h"
#include "tapas/IniFile.h"
#include "tapas/InlineEditorKeys.h"
#include "tapas/TapasItemObj.h"

#include <QDateEdit>
#include <QDir>
#include <QPlainTextEdit>

TMainForm::TMainForm(const QString &dataFolder, QWidget *parent)
    : QWidget(parent)
    , m_dataFolder(dataFolder)
{
    // Before any control exists: a screen reader may ask for one as it is made.
    InstallAccessibleInterfaces();
    BuildWindow();
    BindEvents();
    SetUpKeyboardAndScreenReaderAccess(*this);
    new BackKeyFilter(this);
    new InlineEditorKeys(this);
    new PlaceRequestsAfterFirstFrame(this, SunQuery1);
    RunGuarded([this] { FormCreate(); });
    WatchUndeliveredReminders();
}

TMainForm::~TMainForm()
{
    FormDestroy();
    // Closing the window moves the focus and so finishes an edit in progress,
    // which would run a handler on a window whose own part is already gone
    // (and could even start a place search): no control speaks any more.
    for (QObject *child : findChildren<QObject *>())
        child->blockSignals(true);
}

void TMainForm::FormCreate()
{
    const QDate today = QDate::currentDate();
    DateEdit1->setDate(today);
    LayTapasInfo->hide();
    LayNoRadioNotification->raise();
    // The description holds a past date, so this always raises DEDateChange once,
    // which finds the raised Tag and starts no calculation.
    SetTag(DEDate, 1);
    DEDate->setDate(today);
    // The start screen is the first page and so already current: no other page
    // is laid out for a frame nobody sees. The page-change handler runs all the
    // same, as a change of page would run it: it readies the slideshow's first
    // photograph.
    TabControl1->setCurrentWidget(StartScreenTab);
    TabControl1Change(TabControl1);
    LayEditor->hide();
    TxtBtnStartStop->setText(QStringLiteral("START"));
    RecBtnStartPause->SetFill(0xFFFF3F55);
    // Opening reads nothing yet; the start-up calculation begins at the remembered place.
    Ini = std::make_unique<IniFile>(QDir(m_dataFolder).filePath(QStringLiteral("user.data")));
    Ini->SetWrittenBackNotice([this] {
        ShowMessageDialog(QStringLiteral("Fișierul %1 dispăruse sau fusese schimbat de alt program; ce ținea "
                                         "programul a fost scris din nou în el.")
                              .arg(QDir::toNativeSeparators(Ini->fileName())),
                          mtWarning, buttonBit(mbOK), mbOK, 0, nullptr);
    });
    RestoreRememberedPlace();
    CalculateSunData(true);
    lbSunRaiseTime->setText(ClockText(LSunPos->sunrise));
    OpenJournal();
    LoadTapasList();
    RestoreCounterAndCountdown();
    Memo1->hide();
    LayExtraGeoInfo->hide();
}

void TMainForm::FormDestroy()
{
    // A place request still under way ends with the window, its connection closed.
    SunQuery1->CancelPlaceRequest();
    // Closing the window ends a counted session as leaving its screen does. No
    // message can be shown any more; a practice the journal refuses waits for
    // the next run.
    if (Ini && m_practice.onSessionScreen) {
        try {
            EndSessionVisit();
        } catch (const std::exception &) {
        }
    }
    if (Ini) {
        Ini->UpdateFile();
        Ini.reset();
    }
    LSunPos.reset();
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The reminder overlay covers the whole window.
    LayNoRadioNotification->setGeometry(rect());
}
