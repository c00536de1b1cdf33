/*
 * Builds the main window's start screen and its floating editor for planned values, creating each
 * control into the TMainForm member that holds it. buildStartScreen stacks a black rectangle and
 * the flame picture in one layered cell. It then gives the flame a column of rows, from top to
 * bottom: the title bar, the tapas panel, the exercise list, the filter row and a hint line. Each
 * builder creates its widgets with the flame or a row as parent before the column places them, and
 * later code reads the members, as column->addWidget(form.Text1) does after buildTitleBar filled
 * it. The order of the column's add calls fixes the rows' order on screen. buildPlannedValueEditor
 * makes a separate editor parented to the form itself, outside every layout.
 */
#include "app/WindowDescription.h"

#include "app/Controls.h"
#include "app/ExerciseItem.h"
#include "app/MainPublic.h"
#include "app/Tag.h"
#include "app/WindowPictures.h"
#include "app/WordWrapButtons.h"
#include "session/ExerciseName.h"
#include "tapas/DescriptionMemo.h"
#include "tapas/ExerciseCatalogue.h"
#include "tapas/ExerciseItemDelegate.h"
#include "tapas/ExerciseTag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

namespace window {
namespace {

// The flame shows through the list.
const char *const exerciseListStyle = R"(
QListWidget { background: rgba(0, 0, 0, 120); color: white; border: none; outline: 0; }
QListWidget::item { height: 40px; border-bottom: 1px solid rgba(255, 255, 255, 26); padding-left: 8px; }
QListWidget::item:selected { background: rgba(235, 82, 47, 110); color: white; }
QScrollBar:vertical { background: transparent; width: 6px; margin: 0; }
QScrollBar::handle:vertical { background: rgba(255, 255, 255, 70); border-radius: 3px; min-height: 30px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
)";

// Text colour, with full opacity, of the edit switch and the sunrise button in the title bar.
constexpr quint32 titleAccent = 0xFFEB522F;
// Both the fill and the stroke of the save button, so it shows as one solid shape.
constexpr quint32 saveRed = 0xFFFF3F55;
// Every editor made by dateEditor shows dates day first: 29 July 2018 reads 29/07/2018.
const char *const dateFormat = "dd/MM/yyyy";

// Creates a date editor into member, with a calendar popup and the compact picker. It starts on a
// fixed day (29/07/2018) until something sets another date.
QDateEdit *dateEditor(QDateEdit *&member, const char *name, QWidget *parent, int fontSize)
{
    auto *editor = create(member, name, QDate(2018, 7, 29), parent);
    editor->setDisplayFormat(QLatin1String(dateFormat));
    setFontSize(editor, fontSize, false, true);
    editor->setCalendarPopup(true);
    setCompactPicker(editor);
    return editor;
}

// A checkable caption button whose text wraps within the width its caller fixes; alignment places
// the wrapped lines, right-aligned for the start-date caption so it sits against its editor.
QToolButton *toggleCaption(QToolButton *&member, const char *name, QWidget *parent, const char *text, int size,
                           bool condensed = false, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto *button = createAs<WrapToolButton>(member, name, parent, alignment);
    button->setText(QString::fromUtf8(text));
    button->setCheckable(true);
    setFontSize(button, size, false, condensed);
    return button;
}

// The title label is also the bar. Its hbox lays the menu button, the edit switch, a stretch, the
// sunrise button and the info button over the centred "TAPAS", so the stretch keeps the first two
// at the left and the last two at the right.
void buildTitleBar(TMainForm &form, QWidget *parent)
{
    auto *title = create(form.Text1, "Text1", QStringLiteral("TAPAS"), parent);
    title->setFixedHeight(48);
    title->setAlignment(Qt::AlignCenter);
    setFontSize(title, 30);
    auto *row = hbox(title);

    // Index 8 of ImageList1 is "menu", the last of the nine icons fillIconList adds in order.
    row->addWidget(iconButton(form.SpeedButton1, "SpeedButton1", title, form.ImageList1->Icon(8), "Meniu", 26));
    form.SpeedButton1->setFixedWidth(36);

    auto *editSwitch = toggleCaption(form.SbChangeTapas, "SbChangeTapas", title, "Editare", 14);
    editSwitch->setFixedWidth(101);
    setFontSize(editSwitch, 14, true);
    setTextColor(editSwitch, titleAccent);
    row->addWidget(editSwitch);
    row->addStretch();

    // Not checkable, unlike the edit switch; ChangeSunriseLabelWithTextTimer swaps its text
    // between "Răsărit" and the sunrise time, and the fixed width keeps the bar still while it
    // does.
    auto *sunrise = createAs<WrapToolButton>(form.LbSunriseTime, "LbSunriseTime", title);
    sunrise->setText(QStringLiteral("Răsărit"));
    sunrise->setFixedWidth(103);
    setFontSize(sunrise, 14, true);
    setTextColor(sunrise, titleAccent);
    row->addWidget(sunrise);

    // Index 6 is "information" in fillIconList's order.
    row->addWidget(iconButton(form.SpeedButton2, "SpeedButton2", title, form.ImageList1->Icon(6), "Informații", 26));
    form.SpeedButton2->setFixedWidth(37);
}

void buildProgrammeRow(TMainForm &form, QWidget *panel, QVBoxLayout *column)
{
    auto *row = create(form.Layout17, "Layout17", panel);
    row->setFixedHeight(32);
    auto *layout = hbox(row, 5, 0, 5, 0);
    // The combo takes stretch 1, so it gets all the row's width the two arrow buttons leave.
    layout->addWidget(create(form.CbTapasList, "CbTapasList", row), 1);
    // Stepper arrows through the programmes.
    layout->addWidget(
        iconButton(form.SpeedButton20, "SpeedButton20", row, form.ImageList1->Icon(4), "Precedentul", 26));
    // Indices 4 and 5 are "arrow-left" and "arrow-right" in fillIconList's order.
    layout->addWidget(iconButton(form.SpeedButton19, "SpeedButton19", row, form.ImageList1->Icon(5), "Următorul", 26));
    form.SpeedButton20->setFixedSize(47, 34);
    form.SpeedButton19->setFixedSize(47, 34);
    column->addWidget(row);
}

void buildNameRow(TMainForm &form, QWidget *panel, QVBoxLayout *column)
{
    // Shown with the panel: the programme's name is typed here or chosen from the popup.
    auto *row = create(form.Layout12, "Layout12", panel);
    row->setFixedHeight(32);
    auto *layout = hbox(row, 5, 0, 5, 0);
    auto *name = create(form.EdTapasName, "EdTapasName", row);
    name->setPlaceholderText(QStringLiteral("Numele tapasului"));
    layout->addWidget(name, 1);
    layout->addWidget(
        iconButton(form.SpeedButton16, "SpeedButton16", row, form.ImageList1->Icon(4), "Precedentul", 26));
    form.SpeedButton16->setFixedWidth(47);

    // The choose button is laid inside the line edit, a stretch pushing it to the right end, over
    // the end of the text area. Index 2 is "arrow-down".
    auto *inside = hbox(name);
    inside->addStretch();
    inside->addWidget(
        iconButton(form.SpeedButton15, "SpeedButton15", name, form.ImageList1->Icon(2), "Alege tapasul", 26));

    // A Qt::Popup window owned by the name edit. Three layers share its one cell: the backing at
    // 0.85 opacity, the list of current programmes over it, and the "no tapas yet" text, hidden
    // here.
    auto *popup = create(form.PopupTapasList, "PopupTapasList", name, Qt::Popup);
    popup->setFixedSize(273, 257);
    auto *popupLayers = layers(popup);
    auto *backing = create(form.Popup, "Popup", popup, 0xFF000000, 0);
    backing->SetOpacity(0.85);
    popupLayers->addWidget(backing, 0, 0);
    auto *list = create(form.LbCurrentTapasList, "LbCurrentTapasList", popup);
    // Transparent, so the dark backing under it shows through.
    list->setStyleSheet(QStringLiteral("QListWidget { background: transparent; color: white; border: none; }"
                                       "QListWidget::item { height: 38px; }"));
    popupLayers->addWidget(list, 0, 0);
    auto *none = create(form.TxtNoTapas, "TxtNoTapas", QStringLiteral("Nu ați programat niciun tapas încă"), popup);
    setFontSize(none, 20);
    none->setAlignment(Qt::AlignCenter);
    none->setWordWrap(true);
    none->hide();
    popupLayers->addWidget(none, 0, 0);
    column->addWidget(row);
}

void buildDatesRow(TMainForm &form, QWidget *panel, QVBoxLayout *column)
{
    auto *row = create(form.LayTapasDates, "LayTapasDates", panel);
    // Three caption and value pairs in one row, 2 pixels apart. The captions' narrow fixed widths
    // (40, 52, 40) work because WrapToolButton wraps text and caps its minimum width hint at 40.
    auto *layout = hbox(row, 5, 4, 5, 4);
    layout->setSpacing(2);

    auto *startCaption = toggleCaption(form.SpeedButton10, "SpeedButton10", row, "Data început", 10, true,
                                       Qt::AlignRight | Qt::AlignVCenter);
    startCaption->setFixedWidth(40);
    layout->addWidget(startCaption);
    auto *start = dateEditor(form.DEStartTapas, "DEStartTapas", row, 10);
    start->setFixedWidth(67);
    layout->addWidget(start);

    auto *endCaption = toggleCaption(form.SpeedButton12, "SpeedButton12", row, "Data finalizare", 10, true);
    endCaption->setFixedWidth(52);
    layout->addWidget(endCaption);
    auto *end = dateEditor(form.DEEndTapas, "DEEndTapas", row, 10);
    // Only the end editor takes stretch 1, so it absorbs whatever width the fixed-width pieces
    // leave.
    layout->addWidget(end, 1);

    auto *daysCaption = toggleCaption(form.SpeedButton13, "SpeedButton13", row, "Total zile", 10, true);
    daysCaption->setFixedWidth(40);
    layout->addWidget(daysCaption);
    auto *days = create(form.SpbTapasDays, "SpbTapasDays", row);
    // A long sadhana: up to 1000 days.
    days->setRange(0, 1000);
    setFontSize(days, 10);
    days->setFixedWidth(70);
    layout->addWidget(days);
    // Stretch 1 in the column: the dates row takes the height the panel's fixed rows leave.
    column->addWidget(row, 1);
}

void buildTapasPanel(TMainForm &form, QWidget *parent)
{
    auto *panel = create(form.LayTapasInfo, "LayTapasInfo", parent);
    // 227 and the name row's 32.
    panel->setFixedHeight(259);
    auto *panelLayers = layers(panel);
    // The background layer; the column of rows is added to the same cell after it, and so lies on
    // top.
    panelLayers->addWidget(create(form.Rectangle2, "Rectangle2", panel, 0xFF253C3C, 0), 0, 0);

    // A layout with no widget of its own, placed in the panel's layered cell rather than on the
    // panel.
    auto *column = vbox(nullptr, 0, 4, 0, 4);
    panelLayers->addLayout(column, 0, 0);
    // The call order sets the rows' order: programme chooser, name, dates; the memo and save rows
    // follow.
    buildProgrammeRow(form, panel, column);
    buildNameRow(form, panel, column);
    buildDatesRow(form, panel, column);

    auto *memoRow = new QHBoxLayout;
    memoRow->setContentsMargins(5, 0, 5, 0);
    auto *memo = create(form.Memo2, "Memo2", panel);
    memo->setFixedHeight(113);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The placeholder is real text, not QPlainTextEdit's own placeholder, so reading Memo2 now
    // yields DescriptionPlaceholder, not an empty string.
    memo->setPlainText(DescriptionPlaceholder);
    // Grey text is the placeholder; white text is the user's.
    setTextColor(memo, placeholderColour);
    memoRow->addWidget(memo);
    column->addLayout(memoRow);

    auto *saveRow = create(form.Layout13, "Layout13", panel);
    saveRow->setFixedHeight(32);
    auto *saveLayout = hbox(saveRow, 5, 0, 5, 0);
    // The current programme's day and days practised, at the left of the
    // centred button; a blank of the same width balances it at the right.
    constexpr int progressWidth = 88;
    auto *progress = create(form.LbTapasProgress, "LbTapasProgress", QString(), saveRow);
    progress->setFixedWidth(progressWidth);
    progress->setWordWrap(true);
    setFontSize(progress, 10);
    setTextColor(progress, 0xFFFFFFFF);
    // It opens the progress screen; a white frame shows the keyboard's focus on it.
    progress->SetPressable();
    progress->setCursor(Qt::PointingHandCursor);
    progress->setStyleSheet(QStringLiteral("TextLabel:focus { border: 1px solid white; border-radius: 3px; }"));
    // Hidden at start; the save button stays centred between the two stretches.
    progress->hide();
    saveLayout->addWidget(progress);
    saveLayout->addStretch();
    // The save button is a filled Rectangle4 with the Text3 label laid inside it, not a push
    // button; its 32-pixel height fills the row.
    auto *save = create(form.Rectangle4, "Rectangle4", saveRow, saveRed, 16);
    save->SetStroke(saveRed);
    save->setFixedSize(200, 32);
    saveLayout->addWidget(save, 0, Qt::AlignCenter);
    saveLayout->addStretch();
    saveLayout->addSpacing(progressWidth);
    auto *saveText = create(form.Text3, "Text3", QStringLiteral("Salvează datele"), save);
    setFontFamily(saveText, QStringLiteral("Arial"));
    setFontSize(saveText, 18);
    saveText->setAlignment(Qt::AlignCenter);
    saveText->setCursor(Qt::PointingHandCursor);
    hbox(save)->addWidget(saveText);
    column->addWidget(saveRow);
}

void buildExerciseList(TMainForm &form, QWidget *parent)
{
    auto *list = create(form.ListBox1, "ListBox1", parent);
    // The list's background is semi-transparent black, so the flame shows behind it; selected
    // items take the accent colour.
    list->setStyleSheet(QLatin1String(exerciseListStyle));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Draws each item's detail text and accessory mark at its right edge.
    list->setItemDelegate(new ExerciseItemDelegate(list));
    for (const QString &text : ExerciseTexts()) {
        auto *item = new QListWidgetItem(text, list);
        // Width 0 lets the list's own width decide; 40 matches the style sheet's item height.
        item->setSizeHint(QSize(0, 40));
        // The exercises of the counter plan repetitions, every other minutes.
        SetTag(item, IsCountedExercise(ExerciseName(item->text())) ? repetitionsKind : minutesKind);
        // Each item starts with an empty detail text and no accessory mark, so the delegate draws
        // nothing extra until they are set.
        item->setData(DetailTextRole, QString());
        item->setData(AccessoryRole, int(aNone));
    }
}

// The style fills a check box's square with the input colour, dark teal that
// vanishes on the black row: light squares with dark marks read there.
void setLightSquare(QCheckBox *box)
{
    QPalette palette = box->palette();
    // Light square with a dark mark while enabled; disabled boxes get a darker grey square and
    // mark, so they look dimmed.
    palette.setColor(QPalette::Base, QColor::fromRgba(0xFFF2F5F5));
    palette.setColor(QPalette::Text, QColor::fromRgba(0xFF102020));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor::fromRgba(0xFF8C9696));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgba(0xFF283434));
    box->setPalette(palette);
}

void buildFilterRow(TMainForm &form, QWidget *parent)
{
    auto *row = create(form.LayFilter, "LayFilter", parent);
    row->setFixedHeight(50);
    auto *layout = hbox(row, 5, 0, 5, 0);
    layout->setSpacing(4);
    // The only date editor at the default font size; the two in the dates row use 10 points.
    auto *date = dateEditor(form.DateEdit1, "DateEdit1", row, defaultFontSize);
    date->setFixedWidth(109);
    layout->addWidget(date);
    auto *onlyTapas =
        createAs<WrapCheckBox>(form.CbShowOnlyTapas, "CbShowOnlyTapas", QStringLiteral("Numai asanele din tapas"), row);
    setFontSize(onlyTapas, 11);
    // Fixed at 122 pixels so its caption wraps, while the second box takes stretch 1 and the rest
    // of the row.
    onlyTapas->setFixedWidth(122);
    setLightSquare(onlyTapas);
    layout->addWidget(onlyTapas);
    auto *done = createAs<WrapCheckBox>(form.CheckBox2, "CheckBox2", QStringLiteral("Numai asanele executate"), row);
    setFontSize(done, 11);
    setLightSquare(done);
    layout->addWidget(done, 1);
}

} // namespace

void buildStartScreen(TMainForm &form)
{
    QWidget *page = form.StartScreenTab;
    auto *pageLayers = layers(page);
    // Black layer beneath the flame in the same cell of the page's layered layout.
    pageLayers->addWidget(create(form.Rectangle1, "Rectangle1", page, 0xFF000000, 0), 0, 0);
    auto *flame = create(form.Image1, "Image1", page, PictureBox::Fit::Cover);
    // The largest drawing of the first frame: its rendering is kept for the next start.
    flame->SetPictureFile(pictureFile(QStringLiteral("flame")), PictureBox::Keep::AcrossStarts);
    pageLayers->addWidget(flame, 0, 0);

    // The column is the flame's own layout, so every row lies over the picture, with a top margin
    // of 20.
    auto *column = vbox(flame, 0, 20, 0, 0);
    buildTitleBar(form, flame);
    column->addWidget(form.Text1);
    buildTapasPanel(form, flame);
    // The panel goes in through addDocked, unlike the title, which is added directly.
    addDocked(column, form.LayTapasInfo, 10, 10);

    buildExerciseList(form, flame);
    auto *listRow = new QHBoxLayout;
    // Margins of 20 above and below set the list apart from the panel and the filter row; stretch
    // 1 gives it the height the other rows leave.
    listRow->setContentsMargins(5, 20, 5, 20);
    listRow->addWidget(form.ListBox1);
    column->addLayout(listRow, 1);

    buildFilterRow(form, flame);
    column->addWidget(form.LayFilter);
    auto *hint =
        create(form.Text2, "Text2",
               QStringLiteral("Selectează asana din listă, apoi continuă cu cronometru sau numărător."), flame);
    hint->setFixedHeight(36);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    setFontSize(hint, 11);
    // Light grey, dimmer than the white of the list and labels.
    setTextColor(hint, 0xFFCAC8C8);
    column->addWidget(hint);
}

void buildPlannedValueEditor(TMainForm &form)
{
    // Parented to the form and added to no layout, so its size comes from the resize call alone.
    // It starts hidden.
    auto *editor = create(form.LayEditor, "LayEditor", &form, 0xFF294343, 5);
    editor->SetOpacity(0.9);
    editor->resize(321, 41);
    editor->hide();
    auto *row = hbox(editor, 5, 0, 5, 0);

    auto *countUnit = create(form.TxtNrExec, "TxtNrExec", QStringLiteral("Nr. execuții"), editor);
    // The unit labels keep the size the editor's row gives them; fixed here, so
    // that the hidden editor need not be laid out at start.
    countUnit->setFixedSize(76, 41);
    row->addWidget(countUnit);
    auto *value = create(form.SpinBox1, "SpinBox1", editor);
    // Repetitions or minutes, both between 0 and 100; the two unit labels sit on either side of
    // it.
    value->setRange(0, 100);
    value->setFixedWidth(88);
    row->addWidget(value);
    auto *minutesUnit = create(form.TxtMins, "TxtMins", QStringLiteral("Minute"), editor);
    minutesUnit->setFixedSize(52, 41);
    minutesUnit->setAlignment(Qt::AlignCenter);
    row->addWidget(minutesUnit);
    auto *apply = create(form.SbSetEditorValue, "SbSetEditorValue", editor);
    apply->setText(QStringLiteral("Aplică"));
    apply->setAutoRaise(true);
    apply->setFixedWidth(60);
    setFontSize(apply, defaultFontSize, true);
    setTextColor(apply, 0xFFFE5C5C);
    row->addWidget(apply);
    row->addStretch();
}

} // namespace window
