// The window as built from its description: the controls, texts, initial values
// and timers that the screens' handlers rely on.
#include "WindowDriver.h"

#include "app/Controls.h"
#include "app/ExerciseItem.h"
#include "app/FittedTextLabel.h"
#include "app/IntervalTimer.h"
#include "app/MainPublic.h"
#include "app/ScreenStack.h"
#include "astro/ZoneSummerTime.h"
#include "app/RegionalSettings.h"
#include "app/Tag.h"
#include "session/InvertEffect.h"
#include "session/PhotoImage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextBlock>
#include <QTimeEdit>
#include <QToolButton>

#include <cmath>
#include <map>
#include <memory>

namespace {

// A window over a data folder of its own, brought into one state of a screen
// by the clicks and keys a person would use.
class SceneWindow : public WindowDriver
{
public:
    // storedCount, when given, is the repetition count the data file holds.
    explicit SceneWindow(const QString &scene, qint64 storedCount = -1)
        : WindowDriver(storedCount < 0 ? QByteArray()
                                       : QByteArray("[Current]\r\nContor=") + QByteArray::number(storedCount) + "\r\n")
    {
        // Entering the scene inside the constructor means a SceneWindow only exists already in its
        // screen; a failed check inside enter is recorded but does not end the constructor, so
        // callers check QTest::currentTestFailed afterwards.
        enter(scene);
    }

    // Top edge and height in window coordinates.
    int top(const QWidget *control) const { return control->mapTo(&form(), QPoint(0, 0)).y(); }
    // Unlike top, this keeps the whole rectangle, moved into the form's coordinates, so the
    // rectangles of controls with different parents can be compared directly.
    QRect inWindow(const QWidget *control) const
    {
        return QRect(control->mapTo(&form(), QPoint(0, 0)), control->size());
    }

private:
    // Each scene is reached from the freshly built start screen with clicks only, so the handlers
    // run exactly as for a person; a name matching no branch fails the QCOMPARE against "start".
    void enter(const QString &scene)
    {
        // The editing toggle on the start screen shows the programme panel.
        if (scene == QLatin1String("start, editing")) {
            click(form().SbChangeTapas);
        } else if (scene == QLatin1String("session, counter")) {
            // Opens a counter exercise through the list, as the session screen is only laid out
            // once it is opened.
            openExercise(QStringLiteral("NAULI-KRIYA"));
        } else if (scene == QLatin1String("session, countdown")) {
            // A countdown exercise, so the session screen shows the stopwatch instead of the
            // counter.
            openExercise(QStringLiteral("BHUJANGASANA"));
        } else if (scene.startsWith(QLatin1String("astro"))) {
            // The title bar button leads to the astro screen; "inputs" and "report" then add to
            // it, so "astro, inputs and report" clicks all three buttons in this order.
            click(form().LbSunriseTime);
            if (scene.contains(QLatin1String("inputs")))
                click(form().SpeedButton9);
            if (scene.contains(QLatin1String("report")))
                click(form().Button5);
        } else if (scene == QLatin1String("help")) {
            // The help screen, with nothing else changed.
            click(form().SpeedButton2);
        } else {
            // The plain start screen needs no clicks; the comparison only catches a misspelt scene
            // name.
            QCOMPARE(scene, QStringLiteral("start"));
        }
        // Lets the layouts follow the changes.
        QTest::qWait(20);
    }
};

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(QColor color)
{
    // Each sRGB channel in 0..1 is made linear: small values are divided by 12.92, the rest raised
    // to the power 2.4, so 0 stays 0 and 1 stays 1.
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    // The weights add up to 1, so white gives 1.0 and black 0.0.
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// Gives a ratio from 1 (same colour) to 21 (black on white: (1 + 0.05) / (0 + 0.05) = 21),
// independent of the order of the two colours.
double contrast(QColor a, QColor b)
{
    // Both luminances are needed so that the lighter one can be put on top.
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 added to both keeps the ratio finite when one colour is black.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Horizontal bands of rows holding ink (anything unlike the top left corner),
// top to bottom, each cut to its inked columns.
QList<QImage> inkedLines(const QImage &image)
{
    // Each band is appended as it closes, so the list runs from the top of the image down.
    QList<QImage> lines;
    // The first inked row of the open band, or -1 while no band is open.
    int first = -1;
    // Taking the corner as background assumes the image does not start with ink in its top left
    // pixel.
    const QRgb background = image.pixel(0, 0);
    // Any exact difference from the corner counts as ink, antialiased edges included.
    const auto ink = [&](int x, int y) { return image.pixel(x, y) != background; };
    // The loop runs one row past the last one; that extra row reads no pixel, counts as blank and
    // so closes a band that reaches the bottom edge.
    for (int y = 0; y <= image.height(); ++y) {
        // A row is inked as soon as one pixel differs; the inner loop stops at the first one.
        bool inked = false;
        // The y guard keeps the extra closing row from reading outside the image.
        for (int x = 0; y < image.height() && x < image.width() && !inked; ++x)
            inked = ink(x, y);
        // The first inked row after blank ones opens a band.
        if (inked && first < 0)
            first = y;
        // A blank row after a band closes it; the band covers rows first to y - 1.
        if (!inked && first >= 0) {
            // Starting left at the width and right at -1 lets the first inked pixel set both.
            int left = image.width(), right = -1;
            // Every pixel of the band is scanned, as the widest row decides the inked columns.
            for (int row = first; row < y; ++row)
                for (int x = 0; x < image.width(); ++x)
                    if (ink(x, row)) {
                        // The leftmost and rightmost inked columns over all rows of the band.
                        left = qMin(left, x);
                        // For ink in columns 3 to 40 the copy below is 38 pixels wide, from column
                        // 3.
                        right = qMax(right, x);
                    }
            // A fixed pixel format lets two bands from different grabs compare equal pixel by
            // pixel.
            lines.append(image.copy(left, first, right - left + 1, y - first).convertToFormat(QImage::Format_ARGB32));
            // The band's left offset travels with the image as text, for checks on where a line
            // starts.
            lines.last().setText(QStringLiteral("left"), QString::number(left));
            // Resetting lets the next inked row open a new band.
            first = -1;
        }
    }
    // An image with no ink at all gives an empty list.
    return lines;
}

} // namespace

// Most checks read one shared window, built once in initTestCase; checks that need a screen in a
// given state build their own SceneWindow instead.
class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    // Sets the regional settings before the shared window is built, since the window reads them at
    // construction.
    void initTestCase();
    void cleanupTestCase();

    // The remaining slots run in the order declared; the shared window keeps what each check
    // changes, such as the counter value.
    void window();
    void pages();
    void controlKinds_data();
    void controlKinds();
    void exerciseList_data();
    void exerciseList();
    void exerciseItemsStartUnset();
    void timeZones_data();
    void timeZones();
    void helpText();
    void captions_data();
    void captions();
    void inputs();
    void dateEditors();
    void shortDateFollowsRegionalSettings_data();
    void shortDateFollowsRegionalSettings();
    void timers_data();
    void timers();
    void sessionScreenBackdrop();
    void reminderOverlay();
    void iconButtonsHaveNames();
    void counterArrowsShareOneHandler();
    void enteringCoordinateEdit_data();
    void enteringCoordinateEdit();

    // From here on, each check builds windows in a given scene, so these rows do not rely on the
    // shared window's state.
    void geometry_data();
    void geometry();
    void countFitsBetweenArrows_data();
    void countFitsBetweenArrows();
    void dateEditorsShowWholeDate_data();
    void dateEditorsShowWholeDate();
    void filterSquaresStandOutOnBlack_data();
    void filterSquaresStandOutOnBlack();
    void placeLabelReadsLeftToRight_data();
    void placeLabelReadsLeftToRight();
    void searchBoxKeepsLongText();

private:
    // Looks up a named object anywhere under the shared form.
    QObject *control(const char *name) const;

    // Owns the shared window for the whole run.
    std::unique_ptr<WindowDriver> m_driver;
    // Points into m_driver's window; it is valid only between initTestCase and cleanupTestCase.
    TMainForm *m_form = nullptr;
    // Windows built by geometry, keyed by scene name, so each scene is entered once for all its
    // rows.
    std::map<QString, std::unique_ptr<SceneWindow>> m_scenes;
};

// The Romanian settings must be current before the WindowDriver is made, or its dates and formats
// follow the machine's locale.
void TestLayout::initTestCase()
{
    // Checks such as the caption and date format rows expect the Romanian settings.
    RegionalSettings::setCurrent(RegionalSettings(QLocale(QLocale::Romanian, QLocale::Romania)));
    // Built with no data, so the window starts without a stored programme.
    m_driver = std::make_unique<WindowDriver>();
    m_form = &m_driver->form();
}

// The scene windows go first, then the shared window, and the default settings are restored last,
// once no window is left to read them.
void TestLayout::cleanupTestCase()
{
    m_scenes.clear();
    m_form = nullptr;
    m_driver.reset();
    RegionalSettings::setCurrent(RegionalSettings());
}

// Searches recursively by object name; it returns nullptr when nothing has that name.
QObject *TestLayout::control(const char *name) const
{
    // QObject is asked for rather than QWidget so that timers and other non-widget objects are
    // found as well.
    return m_form->findChild<QObject *>(QLatin1String(name));
}

// The window has one fixed size: with minimum and maximum equal to it, it cannot be resized.
void TestLayout::window()
{
    // The title is compared exactly, case included.
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Dhivoro"));
    QCOMPARE(m_form->size(), QSize(386, 748));
    QCOMPARE(m_form->minimumSize(), QSize(386, 748));
    QCOMPARE(m_form->maximumSize(), QSize(386, 748));
    // Nothing overflows the phone-shaped window into a scroll bar.
    QVERIFY(!m_form->VertScrollBox1->verticalScrollBar()->isVisible());
}

// The order of the pages is checked, not only their names, since each index stands for one screen.
void TestLayout::pages()
{
    // Screens are pages of a stacked widget, so only the current one shows.
    QStackedWidget *tabs = m_form->TabControl1;
    // Five pages, start screen first.
    const QStringList expected = {"StartScreenTab", "AsanaCounterTab", "AstroTab", "HelpTab", "ProgressTab"};
    QCOMPARE(tabs->count(), expected.size());
    for (int i = 0; i < tabs->count(); ++i)
        QCOMPARE(tabs->widget(i)->objectName(), expected.at(i));
    // The window starts on the start screen.
    QCOMPARE(tabs->currentWidget(), m_form->StartScreenTab);
}

// The row tag is the object's name; the column is the class it must be or inherit.
void TestLayout::controlKinds_data()
{
    QTest::addColumn<QString>("kind");
    // Names are used as tags so that a failure names the control.
    const auto row = [](const char *name, const char *kind) { QTest::newRow(name) << QString::fromLatin1(kind); };
    // Window frame
    row("VertScrollBox1", "QScrollArea");
    row("TabControl1", "QStackedWidget");
    row("LocationSensor1", "LocationSensor");
    row("ImageList1", "ImageList");
    row("ImgListAsanas", "ImageList");
    row("Chart1", "QWidget");
    row("Series1", "QObject");
    row("MediaPlayer1", "QObject");
    // Start screen
    row("Rectangle1", "RoundRect");
    row("Image1", "PictureBox");
    row("Text1", "TextLabel");
    row("SpeedButton1", "QToolButton");
    row("SbChangeTapas", "QToolButton");
    row("LbSunriseTime", "QToolButton");
    row("SpeedButton2", "QToolButton");
    row("LayTapasInfo", "QWidget");
    row("Rectangle2", "RoundRect");
    row("Layout17", "QWidget");
    row("CbTapasList", "QComboBox");
    row("SpeedButton20", "QToolButton");
    row("SpeedButton19", "QToolButton");
    row("Layout12", "QWidget");
    row("EdTapasName", "QLineEdit");
    row("SpeedButton15", "QToolButton");
    row("PopupTapasList", "QFrame");
    row("Popup", "RoundRect");
    row("LbCurrentTapasList", "QListWidget");
    row("TxtNoTapas", "TextLabel");
    row("SpeedButton16", "QToolButton");
    row("SpeedButton10", "QToolButton");
    row("DEStartTapas", "QDateEdit");
    row("SpeedButton12", "QToolButton");
    row("DEEndTapas", "QDateEdit");
    row("SpeedButton13", "QToolButton");
    row("SpbTapasDays", "QSpinBox");
    row("Memo2", "QPlainTextEdit");
    row("Layout13", "QWidget");
    row("Rectangle4", "RoundRect");
    row("Text3", "TextLabel");
    row("ListBox1", "QListWidget");
    row("LayFilter", "QWidget");
    row("DateEdit1", "QDateEdit");
    row("CbShowOnlyTapas", "QCheckBox");
    row("CheckBox2", "QCheckBox");
    row("Text2", "TextLabel");
    row("LayEditor", "RoundRect");
    row("TxtNrExec", "TextLabel");
    row("SpinBox1", "QSpinBox");
    row("TxtMins", "TextLabel");
    row("SbSetEditorValue", "QToolButton");
    // Session screen
    row("Background", "RoundRect");
    row("InvertEffect1", "InvertEffect");
    row("Image2", "PhotoImage");
    row("FloatAnimationFadeIn", "FloatAnimation");
    row("FloatAnimLeft", "FloatAnimation");
    row("FloatAnimOpacityIn", "FloatAnimation");
    row("FloatAnimScaleX", "FloatAnimation");
    row("FloatAnimScaleY", "FloatAnimation");
    row("FloatAnimationTop", "FloatAnimation");
    row("TxtAsana", "TextLabel");
    row("TxtSide", "TextLabel");
    row("Counter", "QWidget");
    row("SbDecCounter", "QToolButton");
    row("RectCounter", "RoundRect");
    row("TxtCnt", "TextLabel");
    row("SbIncCounter", "QToolButton");
    row("Layout15", "QWidget");
    row("Rectangle7", "RoundRect");
    row("Text4", "TextLabel");
    row("Cronometer", "QWidget");
    row("RecCronometer", "RoundRect");
    row("TxtCrono", "TextLabel");
    row("SpeedButton3", "QToolButton");
    row("SpeedButton4", "QToolButton");
    row("SpeedButton5", "QToolButton");
    row("SpeedButton6", "QToolButton");
    row("SpeedButton7", "QToolButton");
    row("SpeedButton8", "QToolButton");
    row("TimeEdit", "QTimeEdit");
    row("HorzScrollBox3", "QScrollArea");
    row("Rectangle49", "RoundRect");
    row("Image37", "PictureBox");
    row("Text96", "TextLabel");
    row("RecBtnStartPause", "RoundRect");
    row("TxtBtnStartStop", "TextLabel");
    // Astro screen
    row("Rectangle6", "RoundRect");
    row("Layout14", "QWidget");
    row("SpeedButton11", "QToolButton");
    row("SpeedButton18", "QToolButton");
    row("Layout2", "QWidget");
    row("Layout10", "QWidget");
    row("Label2", "TextLabel");
    row("lbSunRaiseTime", "TextLabel");
    row("SpeedButton9", "QToolButton");
    row("Layout5", "QWidget");
    row("Text22", "TextLabel");
    row("DEDate", "QDateEdit");
    row("Layout4", "QWidget");
    row("lbGeoLocation", "TextLabel");
    row("LayExtraGeoInfo", "QWidget");
    row("Layout9", "QWidget");
    row("Text5", "TextLabel");
    row("EdLatitude", "QLineEdit");
    row("Text7", "TextLabel");
    row("EdLongitude", "QLineEdit");
    row("Layout7", "QWidget");
    row("BtnCalcToCurrentGeoPos", "QPushButton");
    row("BtnCalcToGeoPos", "QPushButton");
    row("Layout11", "QWidget");
    row("EdSearchForCity", "QLineEdit");
    row("ClearEditButton1", "QToolButton");
    row("Layout8", "QWidget");
    row("cbTimeZone", "QComboBox");
    row("Layout6", "QWidget");
    row("Label5", "TextLabel");
    row("sbSummerTime", "QSpinBox");
    row("Layout3", "QWidget");
    row("Button5", "QPushButton");
    row("Memo1", "QPlainTextEdit");
    // Help screen
    row("Layout16", "QWidget");
    row("SpeedButton14", "QToolButton");
    row("SpeedButton17", "QToolButton");
    row("Text6", "TextLabel");
    row("Memo3", "QPlainTextEdit");
    // Reminder overlay
    row("LayNoRadioNotification", "QWidget");
    row("Rectangle19", "RoundRect");
    row("RectMessageWindow", "RoundRect");
    row("Circle2", "RoundRect");
    row("Image12", "PictureBox");
    row("Text29", "TextLabel");
    row("Text30", "TextLabel");
    row("FlowLayout4", "QWidget");
    row("Rectangle21", "RoundRect");
    row("Text32", "TextLabel");
}

// Confirms that every named control exists once and has the expected class, which the other checks
// rely on when they look controls up by name.
void TestLayout::controlKinds()
{
    // The expected class name for the control named by the row tag.
    QFETCH(QString, kind);
    // findChildren is used instead of findChild to catch two objects sharing one name.
    const QList<QObject *> found = m_form->findChildren<QObject *>(QString::fromLatin1(QTest::currentDataTag()));
    // Exactly one match makes lookups by name elsewhere unambiguous; 0 means missing, 2 or more
    // means duplicated.
    QCOMPARE(found.size(), 1);
    // inherits also accepts subclasses; on failure the actual class name is printed.
    QVERIFY2(found.first()->inherits(kind.toLatin1().constData()), found.first()->metaObject()->className());
}

// The texts keep their trailing spaces and no-break spaces exactly, since items are compared as
// whole strings.
void TestLayout::exerciseList_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // 57 entries, in list order, so the array index is the row of the list.
    const char *const texts[] = {
        "PADAHASTASANA   ",
        "PADANGHUSTHASANA   ",
        "TALASANA   ",
        "SAHAJ AGNISARA DHAUTI ",
        "GARUDASANA   ",
        "TRIKONASANA   ",
        "ARDHA-CHANDASANA   ",
        "UTKATASANA   ",
        "UDDHIYANA BANDHA  ",
        "NAULI-KRIYA   ",
        "UTTYTHA ARDHA DHANURASANA ",
        "JIVABALASANA   ",
        "SHUTARMURGASANA   ",
        "PRASARITA PADATANASANA  ",
        "BHUJANGASANA   ",
        "CHAKRASANA   ",
        "BADRASANA   ",
        "SUKHASANA   ",
        "PAVANA MUKTASANA  ",
        "SIMHASANA   ",
        "PASHCHIMOTTANASANA   ",
        "ARDHA MATSYENDRASANA  ",
        "VIRASANA   ",
        "SUPTA VAJRASANA  ",
        "VRISRIKASANA   ",
        "UTTYTHA DHANURASANA  ",
        "BHEKASANA   ",
        "SHALABANANA   ",
        "YONI-ASANA   ",
        "NABHI-ASAHA   ",
        "HALASANA   ",
        "KARNAPIDASANA   ",
        "JANUSHIRSHASANA   ",
        "DHANURASANA   ",
        "BRAHMACHARYASANA   ",
        "DANDASANA   ",
        "SANVARGASANA   ",
        "SETU-BAHDHASANA   ",
        "SHASHASANA   ",
        "VAJRASANA   ",
        "GOMUKHASANA   ",
        "YOGA MUDRA  ",
        "ARDHA-SHIRSHASANA   ",
        "SHIRSHASANA   ",
        "SHAMBHAVI MUDRA  ",
        "ASWINI MUDRA ",
        "LAYA YOGA - Prima Mantră",
        "LAYA YOGA - Kali",
        "LAYA YOGA - Tara",
        "LAYA YOGA - Tripura Sundari",
        "LAYA YOGA - Bhuvaneshvari\u00A0",
        "LAYA YOGA - Tripura Bhairavi\u00A0",
        "LAYA YOGA - Chinnamasta",
        "LAYA YOGA - Dhumavati\u00A0",
        "LAYA YOGA - Bagalamukhi",
        "LAYA YOGA - Matangi\u00A0",
        "LAYA YOGA - Kamalatmika\u00A0",
    };
    // The index is counted alongside, as the range for loop gives no index.
    int index = 0;
    // Each entry becomes its own row, so one wrong item fails alone.
    for (const char *text : texts) {
        // Tags such as "9 NAULI-KRIYA   " show both row and text on failure.
        QTest::addRow("%d %s", index, text) << index << QString::fromUtf8(text);
        ++index;
    }
}

// Each row checks the count too, so a list of another length fails even where the texts agree.
void TestLayout::exerciseList()
{
    // Row 0 is PADAHASTASANA, row 56 the last Laya Yoga item.
    QFETCH(int, index);
    QFETCH(QString, text);
    QCOMPARE(m_form->ListBox1->count(), 57);
    // An exact comparison: a missing trailing space fails the row.
    QCOMPARE(m_form->ListBox1->item(index)->text(), text);
}

// Every item starts with no detail, no accessory and no selection; only the kind marker differs.
void TestLayout::exerciseItemsStartUnset()
{
    // Reads the shared window's list, so it assumes nothing before has chosen an item.
    QListWidget *list = m_form->ListBox1;
    // Walks every item, whatever the count.
    for (int i = 0; i < list->count(); ++i) {
        // The item being checked.
        const QListWidgetItem *item = list->item(i);
        // Only the kind digit: 1 for the two exercises of the counter.
        const bool counted = item->text().startsWith(QLatin1String("NAULI-KRIYA"))
                             || item->text().startsWith(QLatin1String("UDDHIYANA BANDHA"));
        // The counter exercises carry 1, all others 0.
        QCOMPARE(Tag(item), counted ? 1 : 0);
        // An empty detail text means no progress is shown yet.
        QCOMPARE(item->data(DetailTextRole).toString(), QString());
        // No accessory mark on any item at start-up.
        QCOMPARE(item->data(AccessoryRole).toInt(), int(aNone));
        // Each row is 40 pixels high, which the list geometry checks rely on.
        QCOMPARE(list->visualItemRect(item).height(), 40);
    }
    // Nothing is chosen at start-up.
    QVERIFY(list->selectedItems().isEmpty());
}

// 31 entries: 30 zones from GMT-12:00 to GMT+12:00 and an empty last item.
void TestLayout::timeZones_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // Index 15, the default below, is "GMT+02:00 București...": indices 0 to 13 hold the negative
    // and zero offsets, 14 holds +01:00.
    const char *const texts[] = {
        "GMT-12:00 Eniwetok, Kwajalein",
        "GMT-11:00 Midway Island, Samoa",
        "GMT-10:00 Hawaii",
        "GMT-09:00 Alaska",
        "GMT-08:00 Pacific Time (US & Canada); Tijuana",
        "GMT-07:00 Mountain Time (US & Canada), Arizona",
        "GMT-06:00 Central Time (US & Canada), Mexico City, Tegucigalpa, Saskatchewan",
        "GMT-05:00 Eastern Time (US & Canada), Indiana(East), Bogota, Lima ",
        "GMT-04:00 Atlantic Time (Canada), Caracas, La Paz",
        "GMT-03:30 Newfoundland",
        "GMT-03:00 Brasilia, Buenos Aires, GeorgeTown",
        "GMT-02:00 Mid-Atlantic",
        "GMT-01:00 Azores, Cape Verdes Is.",
        "GMT-00:00 GMT, Dublin, Edinburgh, London, Lisbon, Monrovia, Casablanca",
        "GMT+01:00 Berlin, Stockholm, Rome, Bern, Brussels, Vienna, Paris, Madrid, Amsterdam, Prague, Warsaw, Budapest",
        "GMT+02:00 București, Athens, Helsinki, Istanbul, Cairo, Eastern Europe, Harare, Pretoria, Israel",
        "GMT+03:00 Baghdad, Kuwait, Nairobi, Riyadh, Moscow, St. Petersburg, Kazan, Volgograd",
        "GMT+03:30 Tehran",
        "GMT+04:00 Abu Dhabi, Muscat, Tbilisi",
        "GMT+04:30 Kabul",
        "GMT+05:00 Islamabad, Karachi, Ekaterinburg, Tashkent",
        "GMT+05:30 Bombay, Calcutta, Madras, New Delhi, Colombo",
        "GMT+06:00 Almaty, Dahka",
        "GMT+07:00 Bangkok, Jakarta, Hanoi",
        "GMT+08:00 Beijing, Chongquing, Urumqi, Hong Kong, Perth, Singapore, Taipei",
        "GMT+09:00 Tokyo, Osaka, Sapporo, Seoul, Yakutsk",
        "GMT+09:30 Adelaide, Darwin",
        "GMT+10:00 Brisbane, Melbourne, Sydney, Guam, Port Moresby, Vladivostok, Hobart",
        "GMT+11:00 Magadan, Solomon Is., New Caledonia",
        "GMT+12:00 Fiji, Kamchatka, Marshall Is., Wellington, Auckland",
        "",
    };
    // The tag is the index alone, since the texts are long.
    int index = 0;
    for (const char *text : texts) {
        // Texts are read as UTF-8 for the non-ASCII letters in some names.
        QTest::addRow("%d", index) << index << QString::fromUtf8(text);
        ++index;
    }
}

// Checks the count, one item text and the selected index in every row.
void TestLayout::timeZones()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QComboBox *zones = m_form->cbTimeZone;
    QCOMPARE(zones->count(), 31);
    QCOMPARE(zones->itemText(index), text);
    // The shared window starts on the GMT+02:00 item.
    QCOMPARE(zones->currentIndex(), 15);
}

// Compares the help text block by block, so leading and trailing spaces on each line count.
void TestLayout::helpText()
{
    // Twelve lines, blank ones included.
    const QStringList expected = {
        "Ecran principal",
        "",
        "Folositi butoanele din partea de sus pentru:",
        "  EDITARE TAPAS",
        "   - a crea un nou tapas",
        "    - a edita tapasul curent ",
        "",
        "  DOAR TAPASUL",
        "    - a filtra asanele si tehnicile din lista si a afisa doar cele care sunt incluse in tapasul curent",
        "   ",
        "  BARA DE TITLU",
        "    - apasati pe bara de titlu (centru) pentru a accesa functiile referitoare la ora de rasarit a soarelui",
    };
    // Memo3 holds the text on the help page.
    QPlainTextEdit *help = m_form->Memo3;
    // An equal block count rules out extra or missing lines before they are compared one by one.
    QCOMPARE(help->document()->blockCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(help->document()->findBlockByNumber(i).text(), expected.at(i));
    // The help cannot be edited.
    QVERIFY(help->isReadOnly());
    // Long lines wrap at the widget's width instead of scrolling sideways.
    QCOMPARE(help->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

// The tag names the control; the column is its caption.
void TestLayout::captions_data()
{
    QTest::addColumn<QString>("text");
    // Texts are read as UTF-8 for their diacritics.
    const auto row = [](const char *name, const char *text) { QTest::newRow(name) << QString::fromUtf8(text); };
    row("Text1", "TAPAS");
    row("SbChangeTapas", "Editare");
    row("SpeedButton10", "Data început");
    row("SpeedButton12", "Data finalizare");
    row("SpeedButton13", "Total zile");
    row("TxtNoTapas", "Nu ați programat niciun tapas încă");
    row("Text3", "Salvează datele");
    row("CbShowOnlyTapas", "Numai asanele din tapas");
    row("CheckBox2", "Numai asanele executate");
    row("Text2", "Selectează asana din listă, apoi continuă cu cronometru sau numărător.");
    row("TxtNrExec", "Nr. execuții");
    row("TxtMins", "Minute");
    row("SbSetEditorValue", "Aplică");
    row("TxtAsana", "ASANA");
    row("TxtSide", "STÂNGA");
    row("Text4", "Apasa de 2 ori sau o dată lung pentru resetare contor");
    row("TxtCrono", "00:00:00");
    row("Text96", "Închei execuția");
    row("SpeedButton11", "Back");
    row("Label2", "Ora de răsărit a soarelui:");
    row("SpeedButton9", "+");
    row("Text22", "La data de: ");
    row("Text5", "Lat.");
    row("Text7", "Long.");
    row("BtnCalcToCurrentGeoPos", "Calculează la poziția geografică actuală");
    row("BtnCalcToGeoPos", "Calculează la această poziție geografică");
    row("Label5", "Diferență oră de vară");
    row("Button5", "Infomații Extinse");
    row("Text6", "Punct de ajutor");
    row("Text29", "Amintește-ți!");
    row("Text30", "Nu uita să treci pe mod avion, înainte de a începe tapasul. Sau dacă nu este posibil, "
                  "măcar închide din WiFi, 4G, Bluetooth.");
    row("Text32", "Desigur");
}

// Labels are read through QLabel; everything else is read as a button.
void TestLayout::captions()
{
    QFETCH(QString, text);
    // The tag names the control.
    QObject *found = control(QTest::currentDataTag());
    // A missing name fails here instead of at a null pointer below.
    QVERIFY(found);
    if (auto *label = qobject_cast<QLabel *>(found))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<QAbstractButton *>(found)->text(), text);
}

// Initial values and properties of input controls on several screens, read from the untouched
// shared window.
void TestLayout::inputs()
{
    // The default coordinates, in degrees, minutes and seconds.
    QCOMPARE(m_form->EdLatitude->text(), QStringLiteral("44 26 12"));
    QCOMPARE(m_form->EdLatitude->placeholderText(), QStringLiteral("Latitudine [° ' \"]"));
    QCOMPARE(m_form->EdLongitude->text(), QStringLiteral("26 7 43"));
    QCOMPARE(m_form->EdLongitude->placeholderText(), QStringLiteral("Longitudine [° ' \"]"));
    QCOMPARE(m_form->EdSearchForCity->placeholderText(), QStringLiteral("Căutare coordonate: localitate, țară etc."));
    // Without focus, Tab passes over the clear button.
    QCOMPARE(m_form->ClearEditButton1->focusPolicy(), Qt::NoFocus);
    // The clear button sits inside the search box, as its child.
    QCOMPARE(m_form->ClearEditButton1->parentWidget(), m_form->EdSearchForCity);

    // The editor's value ranges from 0 to 100 and starts at 0.
    QCOMPARE(m_form->SpinBox1->minimum(), 0);
    QCOMPARE(m_form->SpinBox1->maximum(), 100);
    QCOMPARE(m_form->SpinBox1->value(), 0);
    // Programmes run up to 1000 days; with none stored a new one of forty days is offered.
    QCOMPARE(m_form->SpbTapasDays->minimum(), 0);
    // Up to 1000 days.
    QCOMPARE(m_form->SpbTapasDays->maximum(), 1000);
    // 39 here and an end date 39 days after today in dateEditors: today plus 39 more days makes
    // forty days counting both ends.
    QCOMPARE(m_form->SpbTapasDays->value(), 39);
    // Summer time difference in whole hours, 0 to 2.
    QCOMPARE(m_form->sbSummerTime->minimum(), 0);
    QCOMPARE(m_form->sbSummerTime->maximum(), 2);
    // Start-up puts the calendar's summer time over the description's 1.
    QCOMPARE(m_form->sbSummerTime->value(), SummerTimeHours(m_form->cbTimeZone->currentText(), QDate::currentDate()));

    // Grey marks Memo2's text as the placeholder.
    QCOMPARE(m_form->Memo2->toPlainText(), QStringLiteral("Introdu o descriere aici - scop, intenții, metode etc."));
    // 0xFF808080 is opaque mid grey, 128 on each channel.
    QCOMPARE(m_form->Memo2->palette().color(QPalette::Text), QColor::fromRgba(0xFF808080));

    // The time editor stays hidden until it is needed.
    QVERIFY(m_form->TimeEdit->isHidden());
    // Shows hours, minutes and seconds with 24-hour hours.
    QCOMPARE(m_form->TimeEdit->displayFormat(), QStringLiteral("HH:mm:ss"));
    // The name row shows with the programme panel.
    QVERIFY(!m_form->Layout12->isHidden());
    // The "no programme" label starts hidden.
    QVERIFY(m_form->TxtNoTapas->isHidden());
    // The Qt::Popup flag makes the list close when a click lands outside it.
    QVERIFY(m_form->PopupTapasList->windowFlags().testFlag(Qt::Popup));
    // The chart starts hidden.
    QVERIFY(m_form->Chart1->isHidden());
    // The six time step buttons repeat while held down.
    for (QToolButton *step : {m_form->SpeedButton3, m_form->SpeedButton4, m_form->SpeedButton5, m_form->SpeedButton6,
                              m_form->SpeedButton7, m_form->SpeedButton8})
        QVERIFY2(step->autoRepeat(), qPrintable(step->objectName()));
    // The editing toggle and the three date header buttons stay pressed once clicked.
    for (QToolButton *toggle :
         {m_form->SbChangeTapas, m_form->SpeedButton10, m_form->SpeedButton12, m_form->SpeedButton13})
        QVERIFY2(toggle->isCheckable(), qPrintable(toggle->objectName()));
    // One geolocation button toggles, the other is a plain push button.
    QVERIFY(m_form->BtnCalcToCurrentGeoPos->isCheckable());
    QVERIFY(!m_form->BtnCalcToGeoPos->isCheckable());
    // 9 icons in one list and 13 figures in the other.
    QCOMPARE(m_form->ImageList1->Count(), 9);
    QCOMPARE(m_form->ImgListAsanas->Count(), 13);
    // Each figure, drawn when first asked for: white strokes on a clear ground,
    // at the size asked.
    for (int i = 0; i < m_form->ImgListAsanas->Count(); ++i) {
        // The icon is asked for in each size below.
        const QIcon figure = m_form->ImgListAsanas->Icon(i);
        // The small pixmap comes at the exact size asked.
        QCOMPARE(figure.pixmap(32, 32).size(), QSize(32, 32));
        // A second, larger size, so drawing follows the size asked.
        const QImage drawn = figure.pixmap(64, 64).toImage();
        QCOMPARE(drawn.size(), QSize(64, 64));
        // A transparent top left corner shows a clear ground instead of a filled square.
        QCOMPARE(drawn.pixelColor(0, 0).alpha(), 0);
        // Counts pure white pixels; more than 50 of 4096 means strokes were drawn.
        int white = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                white += drawn.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
        // The figure's index names the failing one.
        QVERIFY2(white > 50, qPrintable(QString::number(i)));
    }
}

// Formats and start values of the four date editors.
void TestLayout::dateEditors()
{
    // Start-up moves every date to today: with no programme stored the header
    // offers a new one of forty days.
    for (QDateEdit *date : {m_form->DEStartTapas, m_form->DEEndTapas}) {
        // Day, month, four-digit year, with slashes.
        QCOMPARE(date->displayFormat(), QStringLiteral("dd/MM/yyyy"));
        // Each opens a calendar to pick from.
        QVERIFY(date->calendarPopup());
    }
    // Start and end are 39 days apart: forty days counting both.
    QCOMPARE(m_form->DEStartTapas->date(), QDate::currentDate());
    QCOMPARE(m_form->DEEndTapas->date(), QDate::currentDate().addDays(39));
    // The filter date uses the same format.
    QCOMPARE(m_form->DateEdit1->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(m_form->DateEdit1->date(), QDate::currentDate());
    QCOMPARE(m_form->DEDate->date(), QDate::currentDate());
    // The astro date uses dots, the Romanian short date format.
    QCOMPARE(m_form->DEDate->displayFormat(), QStringLiteral("dd.MM.yyyy"));
}

// The astro date editor takes its format from the regional settings.
void TestLayout::shortDateFollowsRegionalSettings_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    // Romanian short dates use dots and a four-digit year.
    QTest::newRow("ro_RO") << QLocale(QLocale::Romanian, QLocale::Romania) << QStringLiteral("dd.MM.yyyy");
    // A two-digit year is widened so that the date keeps its century.
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("M/d/yyyy");
}

// The settings are current only while the window is built, so the format is fixed at construction.
void TestLayout::shortDateFollowsRegionalSettings()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    // Kept to restore afterwards, as the other checks expect the Romanian settings.
    const RegionalSettings previous = RegionalSettings::current();
    RegionalSettings::setCurrent(RegionalSettings(locale));
    // A separate window, built under the row's locale.
    WindowDriver window;
    // Restored at once, before any check can fail and return early.
    RegionalSettings::setCurrent(previous);
    QCOMPARE(window->DEDate->displayFormat(), format);
    // The text shown for today matches the format exactly.
    QCOMPARE(window->DEDate->text(), QDate::currentDate().toString(format));
}

// The tag names the timer; the columns are its period in ms and whether it runs at start-up.
void TestLayout::timers_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("running");
    // The stopwatch ticks once a second and waits for a start.
    QTest::newRow("CronometerTimer") << 1000 << false;
    QTest::newRow("InversePicTimer") << 1000 << false;
    QTest::newRow("ChangeBkPicTimer") << 20000 << false;
    // Only the sunrise label timer runs from start-up, every 5 seconds.
    QTest::newRow("ChangeSunriseLabelWithText") << 5000 << true;
}

// Each timer's period, start state and precision.
void TestLayout::timers()
{
    QFETCH(int, interval);
    QFETCH(bool, running);
    // qobject_cast yields null for an object that is not a QTimer, which the next check catches.
    auto *timer = qobject_cast<QTimer *>(control(QTest::currentDataTag()));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), interval);
    QCOMPARE(timer->isActive(), running);
    // Coarse timers may fire up to 5 % early; the periods are exact.
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
}

// The session backdrop, its effect and its animations, and where the counter and stopwatch sit
// once the screen is opened.
void TestLayout::sessionScreenBackdrop()
{
    // The rectangle behind the session screen.
    RoundRect *backdrop = m_form->Background;
    // The static_cast gives both sides one type, as QCOMPARE requires.
    QCOMPARE(backdrop->graphicsEffect(), static_cast<QGraphicsEffect *>(m_form->InvertEffect1));
    // The inversion starts off.
    QVERIFY(!m_form->InvertEffect1->isEnabled());
    QCOMPARE(m_form->Image2->parentWidget(), backdrop);
    // The photo is larger than the 386 pixel wide window and starts at its top left corner.
    QCOMPARE(m_form->Image2->geometry(), QRect(0, 0, 428, 669));

    // The animations in child order: where two drive one property the earlier prevails.
    QStringList animations;
    // children() lists them in creation order.
    for (QObject *child : m_form->Image2->children())
        if (child->inherits("FloatAnimation"))
            animations.append(child->objectName());
    // Six animations, in this order.
    QCOMPARE(animations, QStringList({"FloatAnimationFadeIn", "FloatAnimLeft", "FloatAnimOpacityIn", "FloatAnimScaleX",
                                      "FloatAnimScaleY", "FloatAnimationTop"}));

    // The alarm inverts the backdrop only, never the texts and buttons.
    for (QWidget *front : std::initializer_list<QWidget *>{m_form->TxtAsana, m_form->TxtSide, m_form->Counter,
                                                           m_form->Cronometer, m_form->HorzScrollBox3}) {
        // A widget outside the backdrop is not drawn through its effect.
        QVERIFY2(!backdrop->isAncestorOf(front), qPrintable(front->objectName()));
        // Each sits directly on the session page.
        QCOMPARE(front->parentWidget(), m_form->AsanaCounterTab);
    }
    // Laid out as the screen is shown: a screen nobody has opened is not laid out.
    SceneWindow session(QStringLiteral("session, counter"));
    // The counter spans 280 to 494.
    QCOMPARE(session.form().Counter->height(), 214);
    QCOMPARE(session.form().Counter->y(), 280);
    QCOMPARE(session.form().Cronometer->size(), QSize(327, 153));
    // Positions are relative to the parent.
    QCOMPARE(session.form().SpeedButton6->geometry(), QRect(245, 4, 25, 48));
    QCOMPARE(session.form().SpeedButton7->geometry(), QRect(144, 119, 25, 48));
}

// The reminder overlay and the editor panel start hidden at their set sizes.
void TestLayout::reminderOverlay()
{
    QWidget *overlay = m_form->LayNoRadioNotification;
    // A direct child of the form, above every page.
    QCOMPARE(overlay->parentWidget(), static_cast<QWidget *>(m_form));
    QVERIFY(overlay->isHidden());
    // Covering the whole form, it takes clicks meant for the screen below.
    QCOMPARE(overlay->geometry(), m_form->rect());
    QCOMPARE(m_form->RectMessageWindow->size(), QSize(292, 301));
    // The editor panel is 321 by 41 and hidden at start-up.
    QCOMPARE(m_form->LayEditor->size(), QSize(321, 41));
    QVERIFY(m_form->LayEditor->isHidden());
}

// Skips unnamed buttons and buttons that show their text.
void TestLayout::iconButtonsHaveNames()
{
    // A button that shows only an icon needs a name for screen readers.
    for (QToolButton *button : m_form->findChildren<QToolButton *>()) {
        // Unnamed buttons belong to Qt's composite controls.
        if (button->objectName().isEmpty())
            continue; // the parts of Qt's own composite controls
        // A text that the style hides counts as no text.
        const bool iconOnly = button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly;
        // Only buttons that show an icon and no text need a name.
        if (iconOnly && !button->icon().isNull())
            QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
    }
}

// The count lives in TxtCnt's tag.
void TestLayout::counterArrowsShareOneHandler()
{
    // The handler tells the two arrows apart by the sender.
    const qint64 before = Tag(m_form->TxtCnt);
    // click() emits clicked, as a mouse click would.
    m_form->SbIncCounter->click();
    m_form->SbIncCounter->click();
    // Two clicks on the right arrow add 2.
    QCOMPARE(Tag(m_form->TxtCnt), before + 2);
    // The left arrow takes one off.
    m_form->SbDecCounter->click();
    // The shared window keeps this count after the check.
    QCOMPARE(Tag(m_form->TxtCnt), before + 1);
}

// Mouse and Tab focus count as entering the edit; focus returning after the window or a popup does
// not.
void TestLayout::enteringCoordinateEdit_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<qint64>("entered");
    QTest::newRow("click") << Qt::MouseFocusReason << qint64(1);
    QTest::newRow("tab") << Qt::TabFocusReason << qint64(1);
    QTest::newRow("window reactivated") << Qt::ActiveWindowFocusReason << qint64(0);
    QTest::newRow("popup closed") << Qt::PopupFocusReason << qint64(0);
}

// Each coordinate edit gets a FocusIn event with the row's reason, and its tag shows whether it
// counted as entered.
void TestLayout::enteringCoordinateEdit()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(qint64, entered);
    // Both edits must behave alike.
    for (QLineEdit *edit : {m_form->EdLatitude, m_form->EdLongitude}) {
        // Cleared first so that only this event can set it.
        SetTag(edit, 0);
        // The event carries the reason the handler reads.
        QFocusEvent focusIn(QEvent::FocusIn, reason);
        // Sent directly, without moving the real focus.
        QCoreApplication::sendEvent(edit, &focusIn);
        // 1 for mouse and Tab, 0 for the other two reasons.
        QCOMPARE(Tag(edit), entered);
        // Cleared again so that later checks find the edits untouched.
        SetTag(edit, 0);
    }
}

// Each row names a scene, a control, its top in window coordinates and its height.
void TestLayout::geometry_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    // Tags read "scene: control".
    const auto row = [](const char *scene, const char *control, int top, int height) {
        QTest::addRow("%s: %s", scene, control)
            << QString::fromLatin1(scene) << QString::fromLatin1(control) << top << height;
    };
    // The hidden programme panel takes no room, the room around it included.
    row("start", "Text1", 20, 48);
    row("start", "ListBox1", 88, 554);
    row("start", "LayFilter", 662, 50);
    row("start", "Text2", 712, 36);
    row("start, editing", "Text1", 20, 48);
    // The panel carries the programme's name row as well.
    row("start, editing", "LayTapasInfo", 78, 259);
    row("start, editing", "Layout12", 114, 32);
    row("start, editing", "ListBox1", 367, 275);
    row("start, editing", "LayFilter", 662, 50);
    row("start, editing", "Text2", 712, 36);

    // The session name ends at 113 and the side label spans 133 to 169.
    row("session, counter", "TxtAsana", 20, 93);
    row("session, counter", "TxtSide", 133, 36);
    row("session, counter", "Counter", 280, 214);
    row("session, counter", "SbDecCounter", 290, 104);
    row("session, counter", "SbIncCounter", 290, 104);
    row("session, counter", "Layout15", 444, 50);
    row("session, counter", "HorzScrollBox3", 690, 53);
    row("session, countdown", "Cronometer", 297, 153);
    row("session, countdown", "HorzScrollBox3", 690, 53);

    // Astro rows chain with no gaps: 0 to 50, 50 to 99, 99 to 125, 125 to 165, 165 to 237.
    row("astro", "Layout14", 0, 50);
    row("astro", "Layout10", 50, 49);
    row("astro", "lbBrahmaMuhurta", 99, 26);
    row("astro", "Layout5", 125, 40);
    row("astro", "Layout4", 165, 72);
    // With the report hidden the extra inputs stay docked at the top.
    row("astro, inputs", "LayExtraGeoInfo", 237, 511);
    row("astro, inputs", "Layout9", 237, 40);
    row("astro, inputs", "Layout7", 287, 52);
    row("astro, inputs", "Layout11", 359, 40);
    row("astro, inputs", "Layout8", 399, 40);
    row("astro, inputs", "Layout6", 439, 40);
    row("astro, inputs", "Layout3", 489, 31);
    // The rows above the report keep the same places whether or not the report shows.
    row("astro, inputs and report", "Layout9", 237, 40);
    row("astro, inputs and report", "Layout7", 287, 52);
    row("astro, inputs and report", "Layout11", 359, 40);
    row("astro, inputs and report", "Layout8", 399, 40);
    row("astro, inputs and report", "Layout6", 439, 40);
    row("astro, inputs and report", "Layout3", 489, 31);
    // The report fills 530 to 748.
    row("astro, inputs and report", "Memo1", 530, 218);

    // The help text fills 78 to 748.
    row("help", "Layout16", 20, 48);
    row("help", "Memo3", 78, 670);
}

// Finds the control in the scene's window and checks it shows, its top in window coordinates and
// its height.
void TestLayout::geometry()
{
    // The scene to enter.
    QFETCH(QString, scene);
    QFETCH(QString, control);
    QFETCH(int, top);
    QFETCH(int, height);
    // One window per scene, kept for the scene's other rows.
    auto &window = m_scenes[scene];
    // Only the first row of a scene builds its window.
    if (!window)
        window = std::make_unique<SceneWindow>(scene);
    // A failed check inside the constructor does not end this function, so the row stops here.
    QVERIFY(!QTest::currentTestFailed());
    // findChild searches all descendants by name.
    auto *widget = window->form().findChild<QWidget *>(control);
    QVERIFY(widget);
    // A hidden control has no place in the layout, so it must show.
    QVERIFY(widget->isVisible());
    // Top relative to the form, not to the control's parent.
    QCOMPARE(window->top(widget), top);
    QCOMPARE(widget->height(), height);
}

// Counts from 1 digit up to 2147483647, the largest 32-bit int.
void TestLayout::countFitsBetweenArrows_data()
{
    QTest::addColumn<qint64>("stored");
    QTest::newRow("0") << qint64(0);
    QTest::newRow("9 999") << qint64(9999);
    QTest::newRow("100 000") << qint64(100000);
    // One below the top: a tap takes it to the top.
    QTest::newRow("2 147 483 646") << qint64(2147483646);
    // At the top a tap cannot go further.
    QTest::newRow("2 147 483 647") << qint64(2147483647);
}

// The stored count and the count after one tap must both fit between the arrows.
void TestLayout::countFitsBetweenArrows()
{
    QFETCH(qint64, stored);
    // The window reads the count from its data file.
    SceneWindow window(QStringLiteral("session, counter"), stored);
    // Stops when entering the scene failed.
    QVERIFY(!QTest::currentTestFailed());
    TMainForm &form = window.form();
    // A failed check in the lambda returns from the lambda only.
    const auto verifyShownWhole = [&](qint64 count) {
        // The text TxtCnt must show, with no separators.
        const QString text = QString::number(count);
        QCOMPARE(form.TxtCnt->text(), text);
        // Both arrows, in window coordinates.
        const QRect left = window.inWindow(form.SbDecCounter), right = window.inWindow(form.SbIncCounter);
        // Each arrow is 128 by 104, however long the count.
        QCOMPARE(left.size(), QSize(128, 104));
        QCOMPARE(right.size(), QSize(128, 104));
        // Both lie wholly inside the window.
        QVERIFY2(form.rect().contains(left) && form.rect().contains(right), "an arrow leaves the window");
        const QRect middle = window.inWindow(form.RectCounter);
        // The middle rectangle lies strictly between the arrows.
        QVERIFY(middle.left() > left.right() && middle.right() < right.left());

        // qobject_cast gives null if the count is not a FittedTextLabel.
        auto *number = qobject_cast<FittedTextLabel *>(form.TxtCnt);
        QVERIFY(number);
        // TextRect is in the label's own coordinates, so it is moved into the window by the
        // label's position.
        const QRect room =
            QRect(number->TextRect().topLeft() + window.inWindow(number).topLeft(), number->TextRect().size());
        // The text's room lies inside the middle rectangle.
        QVERIFY(middle.contains(room));
        // The font the label actually draws with, which may be smaller than its set font.
        const QFont font = number->DisplayFont();
        const QFontMetrics metrics(font);
        // The whole number fits the room's width; the message gives both widths.
        QVERIFY2(metrics.horizontalAdvance(text) <= room.width(),
                 qPrintable(QStringLiteral("%1 px in %2").arg(metrics.horizontalAdvance(text)).arg(room.width())));
        // One line of text fits the room's height.
        QVERIFY(metrics.height() <= room.height());
        // Still large, bold type.
        QVERIFY2(font.pixelSize() >= 20, qPrintable(QString::number(font.pixelSize())));
        QVERIFY(font.bold());
        // A single digit keeps the full 70 px size.
        if (text.size() == 1)
            QCOMPARE(font.pixelSize(), 70);
    };
    verifyShownWhole(stored);
    // The right arrow still takes a tap.
    WindowDriver::click(form.SbIncCounter);
    // Lets the layout follow the new count.
    QTest::qWait(20);
    // qMin caps the expectation: 2147483646 becomes 2147483647, and 2147483647 stays as it is.
    verifyShownWhole(qMin<qint64>(stored + 1, 2147483647));
}

// Three locales times four date editors: 12 rows.
void TestLayout::dateEditorsShowWholeDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("editor");
    // The C locale is among them too.
    const QList<std::pair<const char *, QLocale>> locales = {
        {"ro_RO", QLocale(QLocale::Romanian, QLocale::Romania)},
        {"en_US", QLocale(QLocale::English, QLocale::UnitedStates)},
        {"C", QLocale::c()},
    };
    // Tags read "locale editor", for example "en_US DEDate".
    for (const auto &[name, locale] : locales)
        for (const char *editor : {"DEStartTapas", "DEEndTapas", "DateEdit1", "DEDate"})
            QTest::addRow("%s %s", name, editor) << locale << QString::fromLatin1(editor);
}

// Each editor shows its whole date, left of the picker button, for every month.
void TestLayout::dateEditorsShowWholeDate()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, editor);
    // Both kept to restore afterwards.
    const RegionalSettings previousSettings = RegionalSettings::current();
    // A default-constructed QLocale copies the current default locale.
    const QLocale previousLocale;
    // Both are set, since the window may read either.
    RegionalSettings::setCurrent(RegionalSettings(locale));
    QLocale::setDefault(locale);
    // Each editor is checked in a scene where it shows.
    const QString scene = editor == QLatin1String("DEDate")      ? QStringLiteral("astro")
                          : editor == QLatin1String("DateEdit1") ? QStringLiteral("start")
                                                                 : QStringLiteral("start, editing");
    // Built under the row's locale.
    SceneWindow window(scene);
    // Restored at once, before a check can return early.
    RegionalSettings::setCurrent(previousSettings);
    QLocale::setDefault(previousLocale);
    // Stops when entering the scene failed.
    QVERIFY(!QTest::currentTestFailed());

    auto *date = window->findChild<QDateEdit *>(editor);
    // A hidden editor has no width to check.
    QVERIFY(date && date->isVisible());
    // The line edit inside the date editor holds the text.
    auto *field = date->findChild<QLineEdit *>();
    QVERIFY(field);
    // The editor's picker button area is taken from the style as for an editable combo box.
    QStyleOptionComboBox option;
    option.initFrom(date);
    option.editable = true;
    // In the date editor's own coordinates, as the field's geometry is.
    const QRect button = date->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, date);
    // The field lies inside the editor.
    QVERIFY(date->rect().contains(field->geometry()));
    // The text stops before the button begins.
    QVERIFY2(field->geometry().right() < button.left(), "the text runs under the picker's button");

    // Qt keeps 2 px between a line edit's text and its sides.
    const QMargins margins = field->textMargins();
    // For a field 120 px wide with no margins the room is 116 px.
    const int room = field->width() - margins.left() - margins.right() - 2 * 2;
    const QFontMetrics metrics(field->font());
    // One line fits the field's height.
    QVERIFY(metrics.height() <= field->height());
    // Every month, with two-digit days and months.
    for (int month = 1; month <= 12; ++month) {
        {
            // Blocked so that setting the date runs no handlers.
            const QSignalBlocker quiet(date);
            date->setDate(QDate(2028, month, 28));
        }
        const QString text = field->text();
        // The full four-digit year shows.
        QVERIFY(text.contains(QLatin1String("2028")));
        // The widest month name in the locale decides the fit.
        QVERIFY2(
            metrics.horizontalAdvance(text) <= room,
            qPrintable(
                QStringLiteral("\"%1\" takes %2 px of %3").arg(text).arg(metrics.horizontalAdvance(text)).arg(room)));
    }
}

// Each filter box is checked as shown and, with editing on, as disabled.
void TestLayout::filterSquaresStandOutOnBlack_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("editing");
    QTest::newRow("CbShowOnlyTapas") << QStringLiteral("CbShowOnlyTapas") << false;
    QTest::newRow("CheckBox2") << QStringLiteral("CheckBox2") << false;
    // Edit mode disables the filters: they dim, and still show.
    QTest::newRow("CbShowOnlyTapas disabled") << QStringLiteral("CbShowOnlyTapas") << true;
    QTest::newRow("CheckBox2 disabled") << QStringLiteral("CheckBox2") << true;
}

// The check square must differ by a contrast of 3 or more from the black next to it, and the tick
// from the square.
void TestLayout::filterSquaresStandOutOnBlack()
{
    QFETCH(QString, box);
    QFETCH(bool, editing);
    // A new window, so clicks do not change the shared one.
    SceneWindow window(QStringLiteral("start"));
    QVERIFY(!QTest::currentTestFailed());
    auto *check = window->findChild<QCheckBox *>(box);
    QVERIFY(check);
    // The style gives the square's place.
    QStyleOptionButton option;
    option.initFrom(check);
    // Moved from box coordinates into window coordinates, like the grabbed image.
    const QRect square = check->style()
                             ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check)
                             .translated(window.inWindow(check).topLeft());
    // With editing on, the grab is taken in editing mode, then editing is left, so every shot
    // starts from the same state.
    const auto shot = [&] {
        if (editing)
            WindowDriver::click(window->SbChangeTapas);
        // Grabs the whole window as an image.
        const QImage image = window->grab().toImage();
        if (editing)
            WindowDriver::click(window->SbChangeTapas);
        return image;
    };

    // A shot with the box unchecked.
    const QImage unchecked = shot();
    // The square's centre, its fill colour.
    const QColor fill = unchecked.pixelColor(square.center());
    // 3 px to the left of the square lies the background next to it.
    const QColor beside = unchecked.pixelColor(square.left() - 3, square.center().y());
    // 3.0 or more passes: for example grey 0x808080 on black gives about 5.3.
    QVERIFY2(contrast(fill, beside) >= 3.0,
             qPrintable(QStringLiteral("square %1 on %2").arg(fill.name(), beside.name())));

    // A real click checks the box.
    WindowDriver::click(check);
    QVERIFY(check->isChecked());
    const QImage checked = shot();
    // 1.0 is the ratio of identical colours, so no change leaves it at 1.
    double mark = 1.0;
    // Only pixels changed by the tick are compared with the fill.
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x)
            if (checked.pixel(x, y) != unchecked.pixel(x, y))
                mark = qMax(mark, contrast(checked.pixelColor(x, y), fill));
    // The tick's strongest pixel must reach 3.0.
    QVERIFY2(mark >= 3.0, qPrintable(QString::number(mark)));
}

// Right-to-left scripts and open direction controls in place names.
void TestLayout::placeLabelReadsLeftToRight_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("Hebrew") << QStringLiteral("תל אביב-יפו, ישראל");
    QTest::newRow("Arabic") << QStringLiteral("القاهرة، مصر");
    // An override left open would turn the next lines around.
    QTest::newRow("right-to-left override") << QStringLiteral("\u202Ecity, country");
    // An isolate left open.
    QTest::newRow("isolate left open") << QStringLiteral("\u2067city, country");
}

// Whatever the place name, each of the three lines starts at the left, and the coordinate lines
// look the same.
void TestLayout::placeLabelReadsLeftToRight()
{
    QFETCH(QString, place);
    // The label in the shared window, restored at the end.
    TextLabel *label = m_form->lbGeoLocation;
    // The two coordinate lines follow the place.
    const QString coordinates = QStringLiteral("\r\nLatitudine:  44 26 12.00 Nord\r\nLongitudine:  26  7 43.00 Est");
    // Kept to restore.
    const QString before = label->text();
    // Renders a left-to-right place first, for comparison.
    label->setText(QStringLiteral("București, România") + coordinates);
    // Split into the three lines drawn.
    const QList<QImage> reference = inkedLines(label->grab().toImage());
    const QString text = place + coordinates;
    label->setText(text);
    // The same split for the place under test.
    const QList<QImage> shown = inkedLines(label->grab().toImage());
    // Restored before any check.
    label->setText(before);

    // The text itself stays as written.
    QCOMPARE(label->text(), before);
    // Three lines each: place, latitude, longitude.
    QCOMPARE(reference.size(), 3);
    QCOMPARE(shown.size(), 3);
    // A line starting within 2 px of the left edge reads left to right.
    for (const QImage &line : shown)
        QVERIFY2(line.text(QStringLiteral("left")).toInt() <= 2, "a line does not start at the left edge");
    // The program's own lines read exactly as beside any other place.
    QCOMPARE(shown.at(1), reference.at(1));
    QCOMPARE(shown.at(2), reference.at(2));
}

// A pasted text over 40 000 characters must stay whole in the search box.
void TestLayout::searchBoxKeepsLongText()
{
    // Longer than Qt's default limit of 32 767 characters.
    QString pasted;
    // Each piece carries the length so far, so no two pieces are the same.
    while (pasted.size() < 40000)
        pasted += QStringLiteral("Strada Ștefan cel Mare și Sfânt %1, ").arg(pasted.size());
    // The search box shows only with the inputs.
    SceneWindow window(QStringLiteral("astro, inputs"));
    // Stops when entering the scene failed.
    QVERIFY(!QTest::currentTestFailed());
    QLineEdit *search = window->EdSearchForCity;
    // A real click gives the box focus.
    WindowDriver::click(search);
    QCOMPARE(QApplication::focusWidget(), search);
    // Ctrl+A selects the text already there, so the paste replaces it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(pasted);
    // Ctrl+V pastes from the clipboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    // The length is compared first, for a short message on failure.
    QCOMPARE(search->text().size(), pasted.size());
    QCOMPARE(search->text(), pasted);
}

// Builds the program's main function, which runs every slot in order.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
