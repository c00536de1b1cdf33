/*
 * Builds the astro page as a black rectangle layer with a column above it in the same grid cell.
 * The column holds a top bar with back and info buttons, then a margined area. That area shows the
 * sunrise time, the Brahma muhurta line, a date editor and the place text. A block of extra inputs
 * follows: coordinates, two calculation buttons, a city search with its clear button and busy
 * text, the time zone list, the summer-time offset, a report button and a memo. Each control is
 * created into its form member through create or createAs, and a hidden chart is added last.
 */
#include "app/WindowDescription.h"

#include "app/Controls.h"
#include "app/LeftToRightLabel.h"
#include "app/MainPublic.h"
#include "app/RegionalSettings.h"
#include "app/WindowPictures.h"
#include "app/WordWrapButtons.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

namespace window {
namespace {

// The time zones; the hour offset is read back from the chosen entry's text.
const char *const timeZoneTexts[] = {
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
// Index 15 of timeZoneTexts, the GMT+02:00 entry, is selected once the list has been filled.
constexpr int preselectedTimeZone = 15;
// The place text is kept exactly, beyond Qt's 32 767 characters: as long as any
// address a geocoding answer (at most 1 MiB) can hold, and still bounded, so a
// huge paste cannot stall the window.
constexpr int searchTextLimit = 1 << 20;

// The fixed height sets the row's height whatever its contents ask for.
QWidget *row(QWidget *&member, const char *name, QWidget *parent, int height)
{
    auto *widget = create(member, name, parent);
    widget->setFixedHeight(height);
    return widget;
}

// A fixed width, so captions in different rows end at the same x.
TextLabel *label(TextLabel *&member, const char *name, const char *text, QWidget *parent, int width)
{
    auto *widget = create(member, name, QString::fromUtf8(text), parent);
    widget->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    widget->setFixedWidth(width);
    return widget;
}

void buildTopBar(TMainForm &form, QWidget *page, QVBoxLayout *column)
{
    // 50 high with 1-pixel top and bottom margins, leaving exactly 48 for the 48 by 48 back
    // button.
    auto *bar = row(form.Layout14, "Layout14", page, 50);
    auto *layout = hbox(bar, 0, 1, 0, 1);
    auto *back = iconButton(form.SpeedButton11, "SpeedButton11", bar, form.ImageList1->Icon(4), "Înapoi", 28);
    // The text is set, but the icon-only style keeps it from being drawn.
    back->setText(QStringLiteral("Back"));
    back->setToolButtonStyle(Qt::ToolButtonIconOnly);
    back->setFixedSize(48, 48);
    layout->addWidget(back);
    // The stretch pushes the info button to the right edge of the bar.
    layout->addStretch();
    auto *info = iconButton(form.SpeedButton18, "SpeedButton18", bar, form.ImageList1->Icon(6), "Informații", 28);
    info->setFixedWidth(40);
    layout->addWidget(info);
    column->addWidget(bar);
}

void buildSunriseRows(TMainForm &form, QWidget *parent, QVBoxLayout *column)
{
    auto *sunriseRow = row(form.Layout10, "Layout10", parent, 49);
    auto *sunriseLayout = hbox(sunriseRow);
    auto *caption = label(form.Label2, "Label2", "Ora de răsărit a soarelui:", sunriseRow, 169);
    // One unit short of the row's inner width; the caption gives it up.
    caption->setMinimumWidth(160);
    // Wrapping lets the caption break into lines within the 49-high row once the layout narrows
    // it.
    caption->setWordWrap(true);
    sunriseLayout->addWidget(caption);
    auto *time = label(form.lbSunRaiseTime, "lbSunRaiseTime", "00:00 AM", sunriseRow, 160);
    setFontSize(time, 24, true);
    sunriseLayout->addWidget(time);
    sunriseLayout->addStretch();
    // A text button showing a large plus sign, 48 square inside the 49-high row.
    auto *more = create(form.SpeedButton9, "SpeedButton9", sunriseRow);
    more->setText(QStringLiteral("+"));
    more->setAutoRaise(true);
    more->setAccessibleName(QStringLiteral("Mai multe"));
    more->setFixedSize(48, 48);
    setFontSize(more, 28);
    sunriseLayout->addWidget(more);
    column->addWidget(sunriseRow);

    auto *muhurta =
        create(form.lbBrahmaMuhurta, "lbBrahmaMuhurta", QStringLiteral("Brahma muhurta: --:-- – --:--"), parent);
    muhurta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    muhurta->setFixedHeight(26);
    setFontSize(muhurta, 16, true);
    setTextColor(muhurta, 0xFFEB522F);
    // Its name is its text; the description says what the times are.
    muhurta->setAccessibleDescription(QStringLiteral("De la 96 la 48 de minute înainte de răsărit"));
    column->addWidget(muhurta);

    auto *dateRow = row(form.Layout5, "Layout5", parent, 40);
    auto *dateLayout = hbox(dateRow);
    dateLayout->addWidget(label(form.Text22, "Text22", "La data de: ", dateRow, 169));
    auto *date = create(form.DEDate, "DEDate", QDate(2018, 7, 23), dateRow);
    // The display format follows the regional short date format; the picker opens a calendar popup
    // and is narrowed to fit within the 120 width.
    date->setDisplayFormat(RegionalSettings::current().shortDateFormat());
    date->setCalendarPopup(true);
    setCompactPicker(date);
    date->setFixedWidth(120);
    // The fallback font's digits run wider than the original's: at its full
    // size the year would not fit beside the picker's button.
    setFontSize(date, 16, true, true);
    dateLayout->addWidget(date);
    dateLayout->addStretch();
    column->addWidget(dateRow);

    auto *placeRow = row(form.Layout4, "Layout4", parent, 72);
    // The place text starts as a zero latitude and longitude pattern.
    auto *place = createAs<LeftToRightLabel>(form.lbGeoLocation, "lbGeoLocation",
                                             QStringLiteral("00°00'00\"N  00°00'00\" E"), placeRow);
    place->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFontSize(place, 14, true);
    hbox(placeRow)->addWidget(place);
    column->addWidget(placeRow);
}

QLineEdit *coordinateEdit(QLineEdit *&member, const char *name, const char *text, const char *prompt, QWidget *parent)
{
    // Both coordinate edits are 114 wide; together with the two 47-wide captions they take 322
    // pixels of the row, and the stretch between them takes the rest.
    auto *edit = create(member, name, QString::fromUtf8(text), parent);
    edit->setPlaceholderText(QString::fromUtf8(prompt));
    edit->setFixedWidth(114);
    return edit;
}

QPushButton *calculationButton(QPushButton *&member, const char *name, const char *text, QWidget *parent)
{
    // A WrapPushButton held in a QPushButton member; at 166 by 52 with 14-pixel text, two of them
    // fit in a row with a stretch between.
    auto *button = createAs<WrapPushButton>(member, name, QString::fromUtf8(text), parent);
    button->setFixedSize(166, 52);
    setFontSize(button, 14);
    return button;
}

void buildSearchBox(TMainForm &form, QWidget *parent)
{
    auto *search = create(form.EdSearchForCity, "EdSearchForCity", parent);
    search->setMaxLength(searchTextLimit);
    search->setPlaceholderText(QStringLiteral("Căutare coordonate: localitate, țară etc."));
    search->setFixedHeight(32);
    setTextColor(search, 0xFFFFFFFF);
    // The leading action shows the magnifier; the keyboard setup later names the tool button that
    // Qt makes for it.
    search->addAction(pictureIcon(QStringLiteral("search")), QLineEdit::LeadingPosition);

    // The clear button is a child of the edit itself and is laid out inside it by the layout
    // below.
    auto *clear = create(form.ClearEditButton1, "ClearEditButton1", search);
    clear->setIcon(pictureIcon(QStringLiteral("clear")));
    clear->setIconSize(QSize(18, 18));
    // With no focus, clicking it leaves the edit focused; the arrow cursor replaces the edit's
    // text cursor over it.
    clear->setFocusPolicy(Qt::NoFocus);
    clear->setAutoRaise(true);
    clear->setCursor(Qt::ArrowCursor);
    clear->setAccessibleName(QStringLiteral("Șterge textul"));
    // Hidden while the text is empty, as it is at creation; the connection shows it from the first
    // character and hides it again once the text is cleared.
    clear->setVisible(false);
    QObject::connect(search, &QLineEdit::textChanged, clear,
                     [clear](const QString &text) { clear->setVisible(!text.isEmpty()); });
    // A right margin of 4 and the stretch push the 18-pixel icon to the right end; the 24-pixel
    // right text margin keeps typed text from running under it.
    auto *inside = hbox(search, 0, 0, 4, 0);
    inside->addStretch();
    inside->addWidget(clear);
    search->setTextMargins(0, 0, 24, 0);
}

void buildExtraInputs(TMainForm &form, QWidget *parent, QVBoxLayout *column)
{
    auto *extra = create(form.LayExtraGeoInfo, "LayExtraGeoInfo", parent);
    auto *inputs = vbox(extra);
    // With stretch 1, this block takes the column's spare height.
    column->addWidget(extra, 1);

    auto *coordinates = row(form.Layout9, "Layout9", extra, 40);
    auto *coordinatesLayout = hbox(coordinates);
    coordinatesLayout->addWidget(label(form.Text5, "Text5", "Lat.", coordinates, 47));
    coordinatesLayout->addWidget(
        coordinateEdit(form.EdLatitude, "EdLatitude", "44 26 12", "Latitudine [° ' \"]", coordinates));
    coordinatesLayout->addStretch();
    coordinatesLayout->addWidget(label(form.Text7, "Text7", "Long.", coordinates, 47));
    coordinatesLayout->addWidget(
        coordinateEdit(form.EdLongitude, "EdLongitude", "26 7 43", "Longitudine [° ' \"]", coordinates));
    inputs->addWidget(coordinates);

    auto *calculate = row(form.Layout7, "Layout7", extra, 52);
    auto *calculateLayout = hbox(calculate);
    auto *here = calculationButton(form.BtnCalcToCurrentGeoPos, "BtnCalcToCurrentGeoPos",
                                   "Calculează la poziția geografică actuală", calculate);
    // Checkable, so this button keeps a pressed state between clicks.
    here->setCheckable(true);
    calculateLayout->addWidget(here);
    calculateLayout->addStretch();
    calculateLayout->addWidget(calculationButton(form.BtnCalcToGeoPos, "BtnCalcToGeoPos",
                                                 "Calculează la această poziție geografică", calculate));
    // Docked with 10 above and 20 below, the 52-high row takes 82 pixels, and none while hidden.
    addDocked(inputs, calculate, 10, 20);

    auto *searchRow = row(form.Layout11, "Layout11", extra, 40);
    // The search box is created with searchRow as its parent before the row has a layout;
    // addWidget then places it to the left of the busy text.
    buildSearchBox(form, searchRow);
    auto *searchLayout = hbox(searchRow);
    searchLayout->addWidget(form.EdSearchForCity);
    auto *busy = create(form.TxtSearchBusy, "TxtSearchBusy", QStringLiteral("Se caută…"), searchRow);
    setTextColor(busy, 0xFFFF3F55);
    setFontSize(busy, 14);
    // The busy text starts hidden.
    busy->hide();
    searchLayout->addWidget(busy);
    inputs->addWidget(searchRow);

    auto *zoneRow = row(form.Layout8, "Layout8", extra, 40);
    auto *zones = create(form.cbTimeZone, "cbTimeZone", zoneRow);
    // One entry per text in array order, so an entry's index matches its place in timeZoneTexts.
    for (const char *text : timeZoneTexts)
        zones->addItem(QString::fromUtf8(text));
    zones->setCurrentIndex(preselectedTimeZone);
    // A 20-character minimum with this policy keeps the long entries from setting the box's width.
    zones->setMinimumContentsLength(20);
    zones->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Margins of 4 above and below leave 32 of the row's 40 pixels for the list.
    hbox(zoneRow, 0, 4, 0, 4)->addWidget(zones);
    inputs->addWidget(zoneRow);

    auto *summerRow = row(form.Layout6, "Layout6", extra, 40);
    auto *summerLayout = hbox(summerRow, 0, 4, 0, 4);
    auto *summerCaption = label(form.Label5, "Label5", "Diferență oră de vară", summerRow, 225);
    setFontSize(summerCaption, 18);
    summerLayout->addWidget(summerCaption);
    summerLayout->addStretch();
    auto *summer = create(form.sbSummerTime, "sbSummerTime", summerRow);
    // The offset runs from 0 to 2 and starts at 1.
    summer->setRange(0, 2);
    summer->setValue(1);
    summer->setFixedWidth(119);
    summerLayout->addWidget(summer);
    inputs->addWidget(summerRow);

    auto *reportRow = row(form.Layout3, "Layout3", extra, 31);
    auto *report = create(form.Button5, "Button5", QStringLiteral("Infomații Extinse"), reportRow);
    // A 185 by 31 button, centred in a row of the same 31-pixel height.
    report->setFixedSize(185, 31);
    setFontSize(report, 14);
    hbox(reportRow)->addWidget(report, 0, Qt::AlignCenter);
    // 10 above; when the row is hidden, that room goes with it.
    addDocked(inputs, reportRow, 10, 0);

    addDocked(inputs, create(form.Memo1, "Memo1", extra), 10, 0, 1);
    // Only the report fills; while it is hidden the rows above stay docked at
    // the top instead of spreading over its room.
    inputs->addStretch();
}

} // namespace

void buildAstroScreen(TMainForm &form)
{
    QWidget *page = form.AstroTab;
    auto *pageLayers = layers(page);
    // The rectangle and the column share cell 0,0 of the one-cell grid; the rectangle is added
    // first, so the column lies over it.
    pageLayers->addWidget(create(form.Rectangle6, "Rectangle6", page, 0xFF000000, 0), 0, 0);

    // A layout without a parent, which the grid takes over through addLayout; spacing 0, like the
    // other boxes.
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    pageLayers->addLayout(column, 0, 0);
    buildTopBar(form, page, column);

    auto *rest = create(form.Layout2, "Layout2", page);
    // Margins of 5 pixels on the left and right only.
    auto *restColumn = vbox(rest, 5, 0, 5, 0);
    column->addWidget(rest, 1);
    buildSunriseRows(form, rest, restColumn);
    buildExtraInputs(form, rest, restColumn);
    // Keeps the rows together while the extra inputs are hidden.
    restColumn->addStretch();

    // The chart is created hidden, and Series1 is parented to it.
    create(form.Chart1, "Chart1", page)->hide();
    create(form.Series1, "Series1", form.Chart1);
}

} // namespace window
