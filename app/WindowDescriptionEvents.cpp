/*
 * Wires the main form's controls, actions, timers and sensor signals to its handler methods.
 * BindEvents reads every widget pointer when it runs, so the screens must already be built. bind
 * drops a signal's own arguments and passes the handler the emitting object, so one handler can
 * serve several senders. bindGesture forwards gesture details and a handled flag, and FocusEnter
 * reports focus the user gives a control; every handler call goes through the form's RunGuarded.
 */
#include "app/Controls.h"
#include "app/IntervalTimer.h"
#include "app/MainPublic.h"
#include "app/ScreenStack.h"
#include "astro/SunQuery.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

using Handler = void (TMainForm::*)(QObject *);
using GestureHandler = void (TMainForm::*)(QObject *, const TGestureEventInfo &, bool &);

// Runs handler(sender) guarded whenever sender emits signal.
template<typename Sender, typename Signal>
void bind(TMainForm *form, Sender *sender, Signal signal, Handler handler)
{
    // The slot takes no arguments, which Qt accepts for any signal, so clicked(bool), dateChanged
    // and valueChanged(int) all land here. form is the context object, so the connection ends when
    // the form is destroyed.
    QObject::connect(sender, signal, form,
                     [form, sender, handler] { form->RunGuarded([=] { (form->*handler)(sender); }); });
}

// Connects to the relay that GestureRelay::attach returns for the control; the handler gets the
// control, the gesture's details and the handled flag.
void bindGesture(TMainForm *form, QWidget *control, GestureHandler handler)
{
    QObject::connect(GestureRelay::attach(control), &GestureRelay::gesture, form,
                     [form, control, handler](const TGestureEventInfo &info, bool &handled) {
                         // handled goes on by reference, so a value the handler sets is seen by
                         // the emitter of the gesture signal when delivery is direct.
                         form->RunGuarded([&] { (form->*handler)(control, info, handled); });
                     });
}

// The framework's enter event: the control takes the focus from the user, not
// back from a closed popup or a reactivated window.
class FocusEnter : public QObject
{
public:
    // Parented to the control, the filter is deleted with it, which is why callers create it with
    // new and keep no pointer.
    FocusEnter(TMainForm *form, QWidget *control, Handler handler)
        : QObject(control)
        , m_form(form)
        , m_handler(handler)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // The reason separates focus moved by the user, for example by Tab or a click, from
            // focus restored when the window becomes active again or a popup closes.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Copies, not members read through this in the closure: GCC's
            // UndefinedBehaviorSanitizer takes such a call for a null access.
            TMainForm *const form = m_form;
            const Handler handler = m_handler;
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                form->RunGuarded([form, handler, watched] { (form->*handler)(watched); });
        }
        // Returning false lets the control handle the focus event as usual; the filter only
        // watches it.
        return false;
    }

private:
    // The form whose member handler runs, and that handler.
    TMainForm *m_form;
    Handler m_handler;
};

} // namespace

// Must run after every screen builder has created its controls: each pointer below is read now,
// and a connect on a null sender makes no connection.
void TMainForm::BindEvents()
{
    // Shorthands for the two click signals used most: a button's clicked and a pressable text's
    // clicked.
    const auto clicks = [this](QAbstractButton *button, Handler handler) {
        bind(this, button, &QAbstractButton::clicked, handler);
    };
    const auto textClicks = [this](TextLabel *text, Handler handler) {
        bind(this, text, &TextLabel::clicked, handler);
    };

    // Start screen
    clicks(LbSunriseTime, &TMainForm::LbSunriseTimeClick);
    clicks(SpeedButton2, &TMainForm::SpeedButton2Click);
    clicks(SpeedButton1, &TMainForm::SpeedButton1Click);
    bind(this, ActNewTapas, &QAction::triggered, &TMainForm::ActNewTapasClick);
    bind(this, ActDeleteTapas, &QAction::triggered, &TMainForm::ActDeleteTapasClick);
    bind(this, ActProgress, &QAction::triggered, &TMainForm::ActProgressClick);
    bind(this, ActReminder, &QAction::triggered, &TMainForm::ActReminderClick);
    bind(this, ActHelp, &QAction::triggered, &TMainForm::ActHelpClick);
    // Four toggles share one handler; bind passes each as the sender, so the handler can tell them
    // apart.
    for (QAbstractButton *toggle :
         std::initializer_list<QAbstractButton *>{SbChangeTapas, SpeedButton10, SpeedButton12, SpeedButton13})
        clicks(toggle, &TMainForm::SbChangeTapasClick);
    clicks(SpeedButton15, &TMainForm::SpeedButton15Click);
    bind(this, CbTapasList, &QComboBox::activated, &TMainForm::CbTapasListChange);
    clicks(SpeedButton19, &TMainForm::SpeedButton19Click);
    clicks(SpeedButton20, &TMainForm::SpeedButton20Click);
    // itemClicked also reaches the handler when the already selected item is clicked again, which
    // itemSelectionChanged alone would not report.
    bind(this, LbCurrentTapasList, &QListWidget::itemClicked, &TMainForm::LbCurrentTapasListChange);
    bind(this, LbCurrentTapasList, &QListWidget::itemSelectionChanged, &TMainForm::LbCurrentTapasListChange);
    // A change of either the start or the end date runs the same handler.
    bind(this, DEStartTapas, &QDateEdit::dateChanged, &TMainForm::DEEndTapasChange);
    bind(this, DEEndTapas, &QDateEdit::dateChanged, &TMainForm::DEEndTapasChange);
    bind(this, SpbTapasDays, &QSpinBox::valueChanged, &TMainForm::SpbTapasDaysChange);
    new FocusEnter(this, Memo2, &TMainForm::Memo2Enter);
    textClicks(Text3, &TMainForm::Text3Click);
    bind(this, ListBox1, &QListWidget::itemSelectionChanged, &TMainForm::ListBox1Change);
    bind(this, DateEdit1, &QDateEdit::dateChanged, &TMainForm::DateEdit1Change);
    bind(this, CbShowOnlyTapas, &QCheckBox::toggled, &TMainForm::CbShowOnlyTapasChange);
    bind(this, CheckBox2, &QCheckBox::toggled, &TMainForm::CbShowOnlyTapasChange);
    bind(this, SpinBox1, &QSpinBox::valueChanged, &TMainForm::SpinBox1Change);
    bindGesture(this, SpinBox1, &TMainForm::SpinBox1Gesture);
    clicks(SbSetEditorValue, &TMainForm::SbSetEditorValueClick);

    // Session screen
    bind(this, TabControl1, &QStackedWidget::currentChanged, &TMainForm::TabControl1Change);
    // Qt calls the slots connected to one signal in the order they were connected, so on a page
    // change TabControl1Change runs first, then RecordSessionVisit, then ProgressTabChange, which
    // is connected further down.
    bind(this, TabControl1, &QStackedWidget::currentChanged, &TMainForm::RecordSessionVisit);
    clicks(SbDecCounter, &TMainForm::SbDecCounterClick);
    // Both counter arrows go to one handler, which receives the pressed arrow as its sender.
    clicks(SbIncCounter, &TMainForm::SbDecCounterClick);
    textClicks(Text4, &TMainForm::Text4Click);
    bind(this, Text4, &TextLabel::doubleClicked, &TMainForm::Text4DblClick);
    bindGesture(this, Text4, &TMainForm::Text4Gesture);
    clicks(SpeedButton8, &TMainForm::SpeedButton8Click);
    clicks(SpeedButton4, &TMainForm::SpeedButton4Click);
    clicks(SpeedButton3, &TMainForm::SpeedButton3Click);
    clicks(SpeedButton7, &TMainForm::SpeedButton7Click);
    clicks(SpeedButton6, &TMainForm::SpeedButton6Click);
    clicks(SpeedButton5, &TMainForm::SpeedButton5Click);
    textClicks(Text96, &TMainForm::Text96Click);
    textClicks(TxtBtnStartStop, &TMainForm::TxtBtnStartStopClick);
    textClicks(Text32, &TMainForm::Text32Click);
    bind(this, CronometerTimer, &QTimer::timeout, &TMainForm::CronometerTimerTimer);
    bind(this, InversePicTimer, &QTimer::timeout, &TMainForm::InversePicTimerTimer);
    bind(this, ChangeBkPicTimer, &QTimer::timeout, &TMainForm::ChangeBkPicTimerTimer);

    // Astro screen
    clicks(SpeedButton11, &TMainForm::SpeedButton11Click);
    // The astro screen's SpeedButton18 shares the start screen's SpeedButton2 handler.
    clicks(SpeedButton18, &TMainForm::SpeedButton2Click);
    clicks(SpeedButton9, &TMainForm::SpeedButton9Click);
    bind(this, DEDate, &QDateEdit::dateChanged, &TMainForm::DEDateChange);
    // Date, time zone and summer time all go to the same handler.
    bind(this, cbTimeZone, &QComboBox::currentIndexChanged, &TMainForm::DEDateChange);
    bind(this, sbSummerTime, &QSpinBox::valueChanged, &TMainForm::DEDateChange);
    new FocusEnter(this, EdLatitude, &TMainForm::EdLongitudeEnter);
    new FocusEnter(this, EdLongitude, &TMainForm::EdLongitudeEnter);
    clicks(BtnCalcToCurrentGeoPos, &TMainForm::BtnCalcToCurrentGeoPosClick);
    clicks(BtnCalcToGeoPos, &TMainForm::BtnCalcToGeoPosClick);
    // editingFinished comes on Return or when the box loses focus; this handler takes no sender.
    connect(EdSearchForCity, &QLineEdit::editingFinished, this,
            [this] { RunGuarded([this] { RaiseSearchValidation(); }); });
    // The framework's clear button empties the box after its click event.
    connect(ClearEditButton1, &QAbstractButton::clicked, this, [this] {
        RunGuarded([this] {
            // The handler runs before the text is emptied, so it still sees the search text, as it
            // would before the framework's clear.
            ClearEditButton1Click(ClearEditButton1);
            SetSearchText(QString());
        });
    });
    clicks(Button5, &TMainForm::Button5Click);
    // SunQuery's signals carry their results, so these lambdas pass the value on, where bind would
    // drop it. [&] refers to the signal's argument for the length of the call.
    connect(SunQuery1, &SunQuery::ResultChanged, this,
            [this](const SunResult &result) { RunGuarded([&] { ShowSunResult(result); }); });
    connect(SunQuery1, &SunQuery::PlaceAnswered, this,
            [this](const PlaceAnswer &answer) { RunGuarded([&] { ShowPlaceAnswer(answer); }); });
    connect(SunQuery1, &SunQuery::PlaceRequestPendingChanged, this,
            [this](bool pending) { RunGuarded([&] { ShowPlaceSearchBusy(pending); }); });
    bind(this, ChangeSunriseLabelWithText, &QTimer::timeout, &TMainForm::ChangeSunriseLabelWithTextTimer);
    bind(this, LocationSensor1, &LocationSensor::Unavailable, &TMainForm::LocationSensor1Unavailable);
    // The location handler gets the sensor and both the old and the new coordinates.
    connect(LocationSensor1, &LocationSensor::LocationChanged, this,
            [this](const TLocationCoord2D &oldLocation, const TLocationCoord2D &newLocation) {
                RunGuarded([&] { LocationSensor1LocationChanged(LocationSensor1, oldLocation, newLocation); });
            });

    // Help screen
    clicks(SpeedButton14, &TMainForm::SpeedButton14Click);

    // Progress screen
    textClicks(LbTapasProgress, &TMainForm::LbTapasProgressClick);
    clicks(SbProgressBack, &TMainForm::SbProgressBackClick);
    bind(this, TabControl1, &QStackedWidget::currentChanged, &TMainForm::ProgressTabChange);
    bind(this, ProgressDayTimer, &QTimer::timeout, &TMainForm::ProgressDayTimerTimer);

    // Long taps on the inputs that take them; no handler listens.
    for (QWidget *control : std::initializer_list<QWidget *>{EdTapasName, SpbTapasDays, EdLatitude, EdLongitude,
                                                             EdSearchForCity, sbSummerTime, Memo3})
        GestureRelay::attach(control);
}
