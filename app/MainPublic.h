#pragma once

#include "app/Gestures.h"
#include "app/MessageDialog.h"
#include "astro/LocationSensor.h"
#include "astro/PlaceMemory.h"
#include "astro/SummerTimeChoice.h"
#include "solar/SolarPosition.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class ScreenStack;
class QTimeEdit;
class QToolButton;

class FloatAnimation;
class ImageList;
class IniFile;
class JournalHistory;
class InlineEditorDock;
class IntervalTimer;
class InvertEffect;
class DayMarkLegend;
class MinutesChart;
class ProgrammeCalendar;
class NextPhoto;
class PhotoImage;
class PictureBox;
struct PlaceAnswer;
struct Programme;
struct Practice;
class RoundRect;
class SunQuery;
struct SunInputs;
struct SunResult;
class TextLabel;
class TTapasItemObj;

// The application's one window: every control, the timers, the location sensor,
// the open user data file and the latest sun data. The handlers of each screen
// live in that screen's folder.
class TMainForm : public QWidget
{
    Q_OBJECT
public:
    // The user data file lives in dataFolder; the program passes the folder of
    // its executable, tests a folder of their own.
    explicit TMainForm(const QString &dataFolder = QCoreApplication::applicationDirPath(), QWidget *parent = nullptr);
    ~TMainForm() override;

    // Runs work as an event handler: an error escaping it ends the work there
    // and is shown by the general error display; the program goes on.
    void RunGuarded(const std::function<void()> &work);

    // ---- Shared state
    std::unique_ptr<IniFile> Ini;
    JournalHistory *Journal = nullptr;      // the practice journal beside the user data file
    std::shared_ptr<const TSunPos> LSunPos; // the latest of SunQuery1's results
    QListWidgetItem *ActiveLBItem = nullptr;
    std::vector<std::unique_ptr<TTapasItemObj>> TapasItems; // records of the programme lists

    // ---- Window frame
    QScrollArea *VertScrollBox1 = nullptr;
    ScreenStack *TabControl1 = nullptr;
    QWidget *StartScreenTab = nullptr;
    QWidget *AsanaCounterTab = nullptr;
    QWidget *AstroTab = nullptr;
    QWidget *HelpTab = nullptr;
    IntervalTimer *CronometerTimer = nullptr;
    IntervalTimer *InversePicTimer = nullptr;
    IntervalTimer *ChangeBkPicTimer = nullptr;
    IntervalTimer *ChangeSunriseLabelWithText = nullptr;
    LocationSensor *LocationSensor1 = nullptr;
    SunQuery *SunQuery1 = nullptr; // the sun data and the place requests (astro/)
    ImageList *ImageList1 = nullptr;
    ImageList *ImgListAsanas = nullptr;
    QWidget *Chart1 = nullptr;
    QObject *Series1 = nullptr;
    QObject *MediaPlayer1 = nullptr;

    // ---- Start screen
    RoundRect *Rectangle1 = nullptr;
    PictureBox *Image1 = nullptr;
    TextLabel *Text1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    // The menu of SpeedButton1, its entries in the order shown.
    QMenu *MainMenu = nullptr;
    QAction *ActNewTapas = nullptr;
    QAction *ActDeleteTapas = nullptr;
    QAction *ActProgress = nullptr;
    QAction *ActReminder = nullptr;
    QAction *ActHelp = nullptr;
    QToolButton *SbChangeTapas = nullptr;
    QToolButton *LbSunriseTime = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QWidget *LayTapasInfo = nullptr;
    RoundRect *Rectangle2 = nullptr;
    QWidget *Layout17 = nullptr;
    QComboBox *CbTapasList = nullptr;
    QToolButton *SpeedButton20 = nullptr;
    QToolButton *SpeedButton19 = nullptr;
    QWidget *Layout12 = nullptr;
    QLineEdit *EdTapasName = nullptr;
    QToolButton *SpeedButton15 = nullptr;
    QFrame *PopupTapasList = nullptr;
    RoundRect *Popup = nullptr;
    QListWidget *LbCurrentTapasList = nullptr;
    TextLabel *TxtNoTapas = nullptr;
    QToolButton *SpeedButton16 = nullptr;
    QWidget *LayTapasDates = nullptr;
    QToolButton *SpeedButton10 = nullptr;
    QDateEdit *DEStartTapas = nullptr;
    QToolButton *SpeedButton12 = nullptr;
    QDateEdit *DEEndTapas = nullptr;
    QToolButton *SpeedButton13 = nullptr;
    QSpinBox *SpbTapasDays = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    QWidget *Layout13 = nullptr;
    RoundRect *Rectangle4 = nullptr;
    TextLabel *Text3 = nullptr;
    TextLabel *LbTapasProgress = nullptr; // the current programme's day and days practised
    QListWidget *ListBox1 = nullptr;
    QWidget *LayFilter = nullptr;
    QDateEdit *DateEdit1 = nullptr;
    QCheckBox *CbShowOnlyTapas = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    TextLabel *Text2 = nullptr;
    RoundRect *LayEditor = nullptr;
    TextLabel *TxtNrExec = nullptr;
    QSpinBox *SpinBox1 = nullptr;
    TextLabel *TxtMins = nullptr;
    QToolButton *SbSetEditorValue = nullptr;

    // ---- Session screen
    RoundRect *Background = nullptr;
    InvertEffect *InvertEffect1 = nullptr;
    PhotoImage *Image2 = nullptr;
    FloatAnimation *FloatAnimationFadeIn = nullptr;
    FloatAnimation *FloatAnimLeft = nullptr;
    FloatAnimation *FloatAnimOpacityIn = nullptr;
    FloatAnimation *FloatAnimScaleX = nullptr;
    FloatAnimation *FloatAnimScaleY = nullptr;
    FloatAnimation *FloatAnimationTop = nullptr;
    NextPhoto *UpcomingPhoto = nullptr; // the slideshow's next photograph, made ready ahead
    TextLabel *TxtAsana = nullptr;
    TextLabel *TxtSide = nullptr;
    QWidget *Counter = nullptr;
    QToolButton *SbDecCounter = nullptr;
    RoundRect *RectCounter = nullptr;
    TextLabel *TxtCnt = nullptr;
    QToolButton *SbIncCounter = nullptr;
    QWidget *Layout15 = nullptr;
    RoundRect *Rectangle7 = nullptr;
    TextLabel *Text4 = nullptr;
    QWidget *Cronometer = nullptr;
    RoundRect *RecCronometer = nullptr;
    TextLabel *TxtCrono = nullptr;
    QToolButton *SpeedButton8 = nullptr;
    QToolButton *SpeedButton4 = nullptr;
    QToolButton *SpeedButton3 = nullptr;
    QToolButton *SpeedButton7 = nullptr;
    QToolButton *SpeedButton6 = nullptr;
    QToolButton *SpeedButton5 = nullptr;
    QTimeEdit *TimeEdit = nullptr;
    QScrollArea *HorzScrollBox3 = nullptr;
    RoundRect *Rectangle49 = nullptr;
    PictureBox *Image37 = nullptr;
    TextLabel *Text96 = nullptr;
    RoundRect *RecBtnStartPause = nullptr;
    TextLabel *TxtBtnStartStop = nullptr;

    // ---- Astro screen
    RoundRect *Rectangle6 = nullptr;
    QWidget *Layout14 = nullptr;
    QToolButton *SpeedButton11 = nullptr;
    QToolButton *SpeedButton18 = nullptr;
    QWidget *Layout2 = nullptr;
    QWidget *Layout10 = nullptr;
    TextLabel *Label2 = nullptr;
    TextLabel *lbSunRaiseTime = nullptr;
    TextLabel *lbBrahmaMuhurta = nullptr; // under the sunrise time
    QToolButton *SpeedButton9 = nullptr;
    QWidget *Layout5 = nullptr;
    TextLabel *Text22 = nullptr;
    QDateEdit *DEDate = nullptr;
    QWidget *Layout4 = nullptr;
    TextLabel *lbGeoLocation = nullptr;
    QWidget *LayExtraGeoInfo = nullptr;
    QWidget *Layout9 = nullptr;
    TextLabel *Text5 = nullptr;
    QLineEdit *EdLatitude = nullptr;
    TextLabel *Text7 = nullptr;
    QLineEdit *EdLongitude = nullptr;
    QWidget *Layout7 = nullptr;
    QPushButton *BtnCalcToCurrentGeoPos = nullptr;
    QPushButton *BtnCalcToGeoPos = nullptr;
    QWidget *Layout11 = nullptr;
    QLineEdit *EdSearchForCity = nullptr;
    QToolButton *ClearEditButton1 = nullptr;
    TextLabel *TxtSearchBusy = nullptr; // beside the search box while a place request is pending
    QWidget *Layout8 = nullptr;
    QComboBox *cbTimeZone = nullptr;
    QWidget *Layout6 = nullptr;
    TextLabel *Label5 = nullptr;
    QSpinBox *sbSummerTime = nullptr;
    QWidget *Layout3 = nullptr;
    QPushButton *Button5 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;

    // ---- Help screen
    QWidget *Layout16 = nullptr;
    QToolButton *SpeedButton14 = nullptr;
    QToolButton *SpeedButton17 = nullptr;
    TextLabel *Text6 = nullptr;
    QPlainTextEdit *Memo3 = nullptr;

    // ---- Progress screen
    QWidget *ProgressTab = nullptr;
    QWidget *LayProgressBar = nullptr;
    QToolButton *SbProgressBack = nullptr;
    TextLabel *TxtProgressTitle = nullptr;
    QScrollArea *ProgressScroll = nullptr;
    TextLabel *TxtProgressNone = nullptr;      // shown alone while no programme is current
    TextLabel *TxtProgressProgramme = nullptr; // name and day of the programme
    TextLabel *TxtStreak = nullptr;
    TextLabel *TxtBestStreak = nullptr;
    TextLabel *TxtDaysPractised = nullptr;
    ProgrammeCalendar *CalProgramme = nullptr;
    DayMarkLegend *LegendDays = nullptr;
    TextLabel *TxtChartTitle = nullptr;
    MinutesChart *ChartMinutes = nullptr;
    TextLabel *TxtExerciseTotals = nullptr;
    IntervalTimer *ProgressDayTimer = nullptr; // looks for a new day while the screen is open

    // ---- Reminder overlay
    QWidget *LayNoRadioNotification = nullptr;
    RoundRect *Rectangle19 = nullptr;
    RoundRect *RectMessageWindow = nullptr;
    RoundRect *Circle2 = nullptr;
    PictureBox *Image12 = nullptr;
    TextLabel *Text29 = nullptr;
    TextLabel *Text30 = nullptr;
    QWidget *FlowLayout4 = nullptr;
    RoundRect *Rectangle21 = nullptr;
    TextLabel *Text32 = nullptr;

    // ---- Start-up, navigation and dialogs (app/)
    void FormCreate();
    void FormDestroy();
    void FormKeyUp(quint16 &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift);
    void ShowMessageDialog(const QString &Message, TMsgDlgType DialogType, TMsgDlgButtons Buttons,
                           TMsgDlgBtn DefaultButton, int HelpCtx, const TInputCloseDialogProc &CloseDialogProc);
    void CloseOnConfirm(TModalResult Result);
    void LbSunriseTimeClick(QObject *Sender);
    void SpeedButton2Click(QObject *Sender);
    void SpeedButton11Click(QObject *Sender);
    void SpeedButton14Click(QObject *Sender);
    // Shows an error that escaped a handler.
    void ShowErrorDisplay(const std::exception &error);

    // ---- Sun data, place search, report (astro/)
    void CalculateSunData(bool UseCoordinates);
    void BtnCalcToGeoPosClick(QObject *Sender);
    void BtnCalcToCurrentGeoPosClick(QObject *Sender);
    void LocationSensor1LocationChanged(QObject *Sender, const TLocationCoord2D &OldLocation,
                                        const TLocationCoord2D &NewLocation);
    void DEDateChange(QObject *Sender);
    void LocationSensor1Unavailable(QObject *Sender); // no position can come: say so
    void EdLongitudeEnter(QObject *Sender);
    void EdSearchForCityValidate(QObject *Sender, QString &Text);
    void ClearEditButton1Click(QObject *Sender);
    void ShowSunPosReport(double Longitude, double Latitude, double Moment, const T3DVector &SunPos);
    void ChangeSunriseLabelWithTextTimer(QObject *Sender);
    void Button5Click(QObject *Sender);
    void SpeedButton9Click(QObject *Sender);
    // The search box's validation, raised as the framework raises it: on Enter or
    // focus loss after a change, and when the program sets a different text
    // (SetSearchText; its own answers use WriteSearchText, which searches nothing).
    void RaiseSearchValidation();
    void SetSearchText(const QString &Text);
    // What SunQuery1 says, shown: a new result with its report, a place
    // request's answer, a request pending.
    void ShowSunResult(const SunResult &Result);
    void ShowPlaceAnswer(const PlaceAnswer &Answer);
    void ShowPlaceSearchBusy(bool Pending);

    // ---- Session screen (session/)
    void ListBox1Change(QObject *Sender);
    void Text32Click(QObject *Sender);
    void Text96Click(QObject *Sender);
    void SbDecCounterClick(QObject *Sender);
    void Text4Click(QObject *Sender);
    void Text4DblClick(QObject *Sender);
    void Text4Gesture(QObject *Sender, const TGestureEventInfo &EventInfo, bool &Handled);
    void SpeedButton3Click(QObject *Sender);
    void SpeedButton4Click(QObject *Sender);
    void SpeedButton5Click(QObject *Sender);
    void SpeedButton6Click(QObject *Sender);
    void SpeedButton7Click(QObject *Sender);
    void SpeedButton8Click(QObject *Sender);
    void TxtBtnStartStopClick(QObject *Sender);
    void CronometerTimerTimer(QObject *Sender);
    void InversePicTimerTimer(QObject *Sender);
    void PlayAlarmSound();
    void TabControl1Change(QObject *Sender);
    void ChangeBkPicTimerTimer(QObject *Sender);
    // Start-up: the stored count and remaining time.
    void RestoreCounterAndCountdown();
    // Every change of the active screen: a counted session is recorded on leaving it.
    void RecordSessionVisit(QObject *Sender);

    // ---- Tapas programmes (tapas/)
    void LoadTapasList();
    void SbChangeTapasClick(QObject *Sender);
    void SbSetEditorValueClick(QObject *Sender);
    void SpinBox1Change(QObject *Sender);
    void SpinBox1Gesture(QObject *Sender, const TGestureEventInfo &EventInfo, bool &Handled);
    void Text3Click(QObject *Sender);
    void DEEndTapasChange(QObject *Sender);
    void SpbTapasDaysChange(QObject *Sender);
    void Memo2Enter(QObject *Sender);
    void SpeedButton15Click(QObject *Sender);
    void LbCurrentTapasListChange(QObject *Sender);
    void CbShowOnlyTapasChange(QObject *Sender);
    void DateEdit1Change(QObject *Sender);
    void SelectTapas(const QString &Name);
    void CbTapasListChange(QObject *Sender);
    void SpeedButton19Click(QObject *Sender); // the next programme
    void SpeedButton20Click(QObject *Sender); // the previous programme
    void SaveAsanaValue(QListWidgetItem *Item);
    void SaveTapasData();
    // The edit branch of the exercise selection: the planned-value editor in the selected item.
    void OpenInlineEditor();
    // The menu and its entries.
    void SpeedButton1Click(QObject *Sender);
    void ActNewTapasClick(QObject *Sender);
    void ActDeleteTapasClick(QObject *Sender);
    void ActHelpClick(QObject *Sender);
    void ActProgressClick(QObject *Sender);
    void ActReminderClick(QObject *Sender);
    // Removes a stored programme; its journal lines stay.
    void DeleteTapas(const QString &Name);
    // Closes the open planned-value editor without applying.
    void CloseInlineEditor();

    // ---- Progress screen (tapas/)
    // Opens the current programme's calendar, streaks and totals.
    void ShowProgressScreen();
    void LbTapasProgressClick(QObject *Sender);
    void SbProgressBackClick(QObject *Sender);
    void ProgressTabChange(QObject *Sender);
    void ProgressDayTimerTimer(QObject *Sender);
    void RefreshProgressScreen();

    // ---- Daily reminder (reminder/)
    // Opens the page of the daily reminder's settings.
    void ShowReminderSettings();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The window description: builds every control and binds every event.
    void BuildWindow();
    void BindEvents();

    QString m_dataFolder;
    // Texts of error boxes still open, so that a repeating error is not stacked.
    QStringList m_openErrorTexts;

    // ---- Subsystem state beyond the controls (each subsystem adds its own here)
    // The place text: the search box's text as the program last wrote it or the
    // user confirmed it. Typing not yet confirmed names no place (astro/).
    QString m_validatedSearchText;
    // astro/: the summer time in force and the place kept across starts.
    SummerTimeChoice m_summerTime;
    PlaceMemory m_placeMemory;
    void RestoreRememberedPlace();                            // start-up: the remembered place into the astro inputs
    int SummerTimeInForce(double latitude, double longitude); // for one calculation, shown in sbSummerTime
    void RememberCalculatedPlace(double longitude, double latitude); // after a report: user.data follows
    void RunSearchValidation();                                      // one validation run of the search box (astro/)
    void WriteSearchText(const QString &Text); // the program's own text in the search box: no search (astro/)
    SunInputs ReadSunInputs() const;           // the astro screen's inputs of a calculation (astro/)
    bool ComputeSunData(); // a calculation without a place search; false for refused coordinates (astro/)
    // Keeps the planned-value editor docked in its exercise item (tapas/).
    InlineEditorDock *m_editorDock = nullptr;
    InlineEditorDock &EditorDock();        // made on first use, once the controls exist
    void SetCount(qint64 count);           // session: the count into TxtCnt's Tag and text
    void SetRemainingTime(qint64 ms);      // session: the remaining time into TimeEdit and TxtCrono
    void StepRemainingTime(qint64 stepMs); // session: one step of an arrow button
    void ShowStartButton();                // session: "START" on the start/stop button's stopped colour
    void ApplyCountdownLook(bool running); // session: start/stop button and chronometer panel
    // The practice under way on the session screen, recorded when it ends (session/).
    struct PracticeUnderWay
    {
        bool onSessionScreen = false;
        bool counted = false;     // the screen was opened on a counted exercise
        QString exercise;         // its name
        qint64 repetitions = 0;   // steps of the counter since the screen was opened
        qint64 countedDownMs = 0; // time the countdown took off since the screen was opened
    } m_practice;
    void EndSessionVisit(); // leaving the session screen: a counted session goes to the journal
    // tapas/: the programme "Current" names in the user data file, once read or written.
    std::optional<QString> m_rememberedTapas;
    void RememberCurrentTapas(const QString &name);
    void ShowCurrentTapasEntry(); // the combo box and its arrows on the current programme
    void StepTapas(int step);     // the combo box's arrows
    void OpenJournal();
    // Appends a finished practice of the current programme to the journal and shows the progress.
    void RecordPractice(const QString &exercise, qint64 amount, bool repetitions);
    void ShowTapasProgress(); // detail texts of the exercises, the header's day and days practised
    void ShowExerciseProgress(QListWidgetItem *item); // one exercise's detail text
    QList<Practice> TodaysPractice() const;           // the current programme's practice today
    void ShowBlankProgramme();                        // tapas/: no name, today's dates, nothing planned, no description
    void ShowProgramme(const Programme &programme);   // tapas/: its header and planned values, no more
    bool TapasStored(const QString &name) const;      // tapas/: whether the programme's header is in the file
    qint64 CountdownPresetMs(const QListWidgetItem *item) const; // session/: the countdown a choice starts from
    QList<Practice> CurrentProgrammePractice() const;            // progress screen: all of the current programme's
    QDate m_progressDay;                                         // progress screen: the day its figures were made for
    // reminder/: a reminder no notification service took, shown by the window while it is open.
    void WatchUndeliveredReminders();
    void ShowUndeliveredReminder();
};
