/*
 * Builds the session screen on the AsanaCounterTab page by stacking layers in one grid cell. The
 * layers are a black backdrop with an animated photo under an inversion effect, and a column with
 * the asana and side captions over a strip of two buttons. Over them lie a counter band between
 * two arrows, a hidden chronometer with step buttons and a hidden time edit. The builders store
 * each widget in its form member, and buildSessionScreen reads a member only after its builder has
 * run.
 */
#include "app/WindowDescription.h"

#include "app/Controls.h"
#include "app/FittedTextLabel.h"
#include "app/MainPublic.h"
#include "app/WindowPictures.h"
#include "session/FloatAnimation.h"
#include "session/InvertEffect.h"
#include "session/NextPhoto.h"
#include "session/PhotoImage.h"

#include <QScrollArea>
#include <QTimeEdit>
#include <QToolButton>

namespace window {
namespace {

// Colours shared by the screen's buttons and texts: the red fill, the grey outline and the wheat
// text.
constexpr quint32 startRed = 0xFFFF3F55;
constexpr quint32 lightGrey = 0xFFD3D3D3;
constexpr quint32 wheat = 0xFFF5DEB3;

void buildBackdrop(TMainForm &form, QWidget *page, QGridLayout *pageLayers)
{
    // The page's first child, so every widget added later paints above it.
    auto *backdrop = create(form.Background, "Background", page, 0xFF000000, 0);
    pageLayers->addWidget(backdrop, 0, 0);
    create(form.InvertEffect1, "InvertEffect1", backdrop);
    // The effect starts disabled, so the backdrop shows normally until it is switched on.
    backdrop->setGraphicsEffect(form.InvertEffect1);
    form.InvertEffect1->setEnabled(false);

    auto *photo = create(form.Image2, "Image2", backdrop);
    // Placed by a fixed 428 by 669 geometry rather than a layout; the animations below move and
    // scale it.
    photo->setGeometry(0, 0, 428, 669);
    // Child order matters where two animate the same property.
    using Curve = FloatAnimation::Interpolation;
    // Six animations on the photo, each with a start value, an end value and a duration. The
    // fade-in takes opacity from 0 to 0.6 in 2.0, the others run for 20.0, and FloatAnimOpacityIn
    // takes opacity back from 0.6 to 0.
    create(form.FloatAnimationFadeIn, "FloatAnimationFadeIn", photo, "Opacity", 0.0f, 0.6f, 2.0, Curve::Exponential,
           true);
    create(form.FloatAnimLeft, "FloatAnimLeft", photo, "PositionX", 0.0f, -50.0f, 20.0, Curve::Linear, false);
    create(form.FloatAnimOpacityIn, "FloatAnimOpacityIn", photo, "Opacity", 0.6f, 0.0f, 20.0, Curve::Exponential, true);
    create(form.FloatAnimScaleX, "FloatAnimScaleX", photo, "ScaleX", 1.0f, 1.3f, 20.0, Curve::Linear, true);
    create(form.FloatAnimScaleY, "FloatAnimScaleY", photo, "ScaleY", 1.0f, 1.3f, 20.0, Curve::Linear, true);
    create(form.FloatAnimationTop, "FloatAnimationTop", photo, "PositionY", 0.0f, -50.0f, 20.0, Curve::Linear, false);
    form.InvertEffect1->Cover(backdrop, photo);
    // The next photo is a child of the backdrop, so the backdrop's graphics effect covers it too.
    form.UpcomingPhoto = new NextPhoto(backdrop);
}

// A centred, wrapped caption of the given fixed height, its text decoded as UTF-8.
TextLabel *caption(TextLabel *&member, const char *name, const char *text, QWidget *parent, int size, int height)
{
    auto *label = create(member, name, QString::fromUtf8(text), parent);
    label->setFixedHeight(height);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    setFontSize(label, size);
    return label;
}

// An arrow button 128 wide and 104 high with a 104-pixel icon and no keyboard focus.
QToolButton *counterArrow(QToolButton *&member, const char *name, QWidget *parent, const QIcon &icon,
                          const char *accessibleName)
{
    auto *arrow = create(member, name, parent);
    arrow->setIcon(icon);
    arrow->setIconSize(QSize(104, 104));
    arrow->setFixedSize(128, 104);
    arrow->setAutoRaise(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setAccessibleName(QString::fromUtf8(accessibleName));
    return arrow;
}

void buildCounter(TMainForm &form, QWidget *page)
{
    auto *band = create(form.Counter, "Counter", page);
    // The arrow row's 10 + 104 + 10 = 124, the spacing of 40 and the 50-high reset row add up to
    // 124 + 40 + 50 = 214.
    band->setFixedHeight(214);
    auto *column = vbox(band);

    auto *arrows = new QHBoxLayout;
    arrows->setContentsMargins(0, 10, 0, 10);
    arrows->addWidget(
        counterArrow(form.SbDecCounter, "SbDecCounter", band, pictureIcon(QStringLiteral("arrow-left")), "Scade"));
    auto *count = create(form.RectCounter, "RectCounter", band, 0xFFFFFFFF, 10);
    count->SetOpacity(0.8);
    // Stretch factor 1 gives the count all the width the two 128-wide arrows leave.
    arrows->addWidget(count, 1);
    // A count kept for years outgrows the room between the arrows.
    auto *number = createAs<FittedTextLabel>(form.TxtCnt, "TxtCnt", QStringLiteral("0"), count);
    number->setAlignment(Qt::AlignCenter);
    setFontSize(number, 70, true);
    setTextColor(number, 0xFF000000);
    vbox(count)->addWidget(number);
    arrows->addWidget(
        counterArrow(form.SbIncCounter, "SbIncCounter", band, pictureIcon(QStringLiteral("arrow-right")), "Adaugă"));
    column->addLayout(arrows);
    column->addSpacing(40);

    auto *resetRow = create(form.Layout15, "Layout15", band);
    resetRow->setFixedHeight(50);
    auto *reset = create(form.Rectangle7, "Rectangle7", resetRow, startRed, 14);
    reset->SetStroke(lightGrey);
    reset->setFixedSize(180, 50);
    hbox(resetRow)->addWidget(reset, 0, Qt::AlignCenter);
    // This text carries the reset: BindEvents binds its click, its double click and its gesture.
    auto *resetText =
        create(form.Text4, "Text4", QStringLiteral("Apasa de 2 ori sau o dată lung pentru resetare contor"), reset);
    setFontFamily(resetText, QStringLiteral("Arial"));
    setFontSize(resetText, 14);
    setTextColor(resetText, wheat);
    resetText->setAlignment(Qt::AlignCenter);
    resetText->setWordWrap(true);
    hbox(reset, 4, 0, 4, 0)->addWidget(resetText);
    column->addWidget(resetRow);
}

void stepButton(QToolButton *&member, const char *name, QWidget *parent, const QIcon &icon, int left, int top,
                const char *accessibleName)
{
    // Placed by setGeometry inside the digits label, outside any layout, so each arrow keeps its
    // spot over its pair of digits.
    auto *step = create(member, name, parent);
    step->setIcon(icon);
    step->setIconSize(QSize(25, 11));
    step->setGeometry(left, top, 25, 48);
    // With auto repeat, a held arrow keeps emitting clicks.
    step->setAutoRepeat(true);
    step->setAutoRaise(true);
    step->setFocusPolicy(Qt::NoFocus);
    step->setAccessibleName(QString::fromUtf8(accessibleName));
}

void buildChronometer(TMainForm &form, QWidget *page)
{
    auto *panel = create(form.Cronometer, "Cronometer", page);
    panel->setFixedSize(327, 153);
    panel->hide();
    auto *back = create(form.RecCronometer, "RecCronometer", panel, 0xFFFFFFFF, 10);
    back->SetOpacity(0.7);
    vbox(panel)->addWidget(back);
    auto *digits = create(form.TxtCrono, "TxtCrono", QStringLiteral("00:00:00"), back);
    QFont font = digits->font();
    // Symbol does not exist here; the fallback's digits are wider, so a smaller
    // size keeps each pair of digits under its step arrows.
    font.setFamilies({QStringLiteral("Symbol"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
    font.setPixelSize(55);
    font.setBold(true);
    digits->setFont(font);
    digits->setAlignment(Qt::AlignCenter);
    setTextColor(digits, 0xFF000000);
    vbox(back)->addWidget(digits);

    const QIcon up = form.ImageList1->Icon(1);
    const QIcon down = form.ImageList1->Icon(0);
    // x positions of the hours, minutes and seconds arrows, and the y positions of the two rows:
    // an upper arrow spans y 4 to 52 and a lower one spans 119 to 167.
    constexpr int upperRow = 4, lowerRow = 119, hours = 45, minutes = 144, seconds = 245;
    stepButton(form.SpeedButton8, "SpeedButton8", digits, up, hours, upperRow, "Plus o oră");
    stepButton(form.SpeedButton4, "SpeedButton4", digits, down, hours, lowerRow, "Minus o oră");
    stepButton(form.SpeedButton3, "SpeedButton3", digits, up, minutes, upperRow, "Plus un minut");
    stepButton(form.SpeedButton7, "SpeedButton7", digits, down, minutes, lowerRow, "Minus un minut");
    stepButton(form.SpeedButton6, "SpeedButton6", digits, up, seconds, upperRow, "Plus o secundă");
    stepButton(form.SpeedButton5, "SpeedButton5", digits, down, seconds, lowerRow, "Minus o secundă");
}

TextLabel *buttonText(TextLabel *&member, const char *name, const char *text, RoundRect *button)
{
    auto *label = create(member, name, QString::fromUtf8(text), button);
    setFontFamily(label, QStringLiteral("Arial"));
    setFontSize(label, 14);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void buildBottomStrip(TMainForm &form, QWidget *page)
{
    auto *strip = create(form.HorzScrollBox3, "HorzScrollBox3", page);
    // The 45-high buttons plus the row's margins of 4 above and 4 below give 53.
    strip->setFixedHeight(53);
    strip->setFrameShape(QFrame::NoFrame);
    strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->setWidgetResizable(true);
    // The viewport and content draw no background, so the backdrop shows through the strip.
    strip->viewport()->setAutoFillBackground(false);
    // Given to the scroll area while empty, so that nothing is measured before the screen is shown.
    auto *content = new QWidget;
    strip->setWidget(content);
    content->setAutoFillBackground(false);
    // Side margins of 14 keep the buttons off the screen's edges.
    auto *row = hbox(content, 4 + 10, 4, 4 + 10, 4);

    auto *finish = create(form.Rectangle49, "Rectangle49", content, 0xFF008000, 14);
    finish->SetStroke(lightGrey);
    finish->setFixedSize(160, 45);
    auto *finishRow = hbox(finish);
    auto *calendar = create(form.Image37, "Image37", finish);
    calendar->SetPictureFile(pictureFile(QStringLiteral("calendar")));
    calendar->setFixedSize(54, 54);
    calendar->hide();
    finishRow->addWidget(calendar);
    finishRow->addWidget(buttonText(form.Text96, "Text96", "Închei execuția", finish));
    row->addWidget(finish);
    // The stretch pushes the finish button to the left end and start/stop to the right.
    row->addStretch();

    auto *startStop = create(form.RecBtnStartPause, "RecBtnStartPause", content, startRed, 14);
    startStop->SetStroke(lightGrey);
    startStop->setFixedSize(160, 45);
    hbox(startStop)->addWidget(buttonText(form.TxtBtnStartStop, "TxtBtnStartStop", "RELUARE", startStop));
    row->addWidget(startStop);
}

} // namespace

void buildSessionScreen(TMainForm &form)
{
    QWidget *page = form.AsanaCounterTab;
    auto *pageLayers = layers(page);
    // Runs first, so the backdrop is the page's first child and paints under all the rest.
    buildBackdrop(form, page, pageLayers);

    // The texts and buttons are the backdrop's siblings, so the inversion of
    // the alarm never reaches them.
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 20, 0, 5);
    column->setSpacing(0);
    column->addWidget(caption(form.TxtAsana, "TxtAsana", "ASANA", page, 30, 93));
    column->addSpacing(20);
    column->addWidget(caption(form.TxtSide, "TxtSide", "STÂNGA", page, 30, 36));
    column->addStretch();
    // form.HorzScrollBox3 is set by create inside buildBottomStrip, so this call has to come
    // before the next line reads it.
    buildBottomStrip(form, page);
    column->addWidget(form.HorzScrollBox3);
    pageLayers->addLayout(column, 0, 0);

    auto *band = new QVBoxLayout;
    // The 280 top margin puts the counter band lower on the page, above the backdrop.
    band->setContentsMargins(0, 280, 0, 0);
    buildCounter(form, page);
    band->addWidget(form.Counter);
    band->addStretch();
    pageLayers->addLayout(band, 0, 0);

    buildChronometer(form, page);
    // Centred in the same cell and created after the other layers, the chronometer paints over
    // them when it is shown.
    pageLayers->addWidget(form.Cronometer, 0, 0, Qt::AlignCenter);

    auto *remaining = create(form.TimeEdit, "TimeEdit", page);
    // Hours, minutes and seconds, two digits each, for this hidden edit.
    remaining->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    remaining->setFixedSize(165, 32);
    setFontSize(remaining, 30);
    remaining->hide();
    pageLayers->addWidget(remaining, 0, 0, Qt::AlignCenter);
}

} // namespace window
