/*
 * Builds the help screen and the hidden reminder overlay of the main form, storing each widget in
 * its form member through create. buildHelpScreen puts a bar with back and info buttons and a
 * title above a read-only black memo showing helpLines. buildReminderOverlay stacks a dim layer
 * and a centred white message box in one grid cell. It also places a round airplane badge half
 * over the box's top edge, which BadgeOverBox keeps in place.
 */
#include "app/WindowDescription.h"

#include "app/Controls.h"
#include "app/MainPublic.h"
#include "app/WindowPictures.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QToolButton>

namespace window {
namespace {

// One entry per line of help text; an empty string gives a blank line and leading spaces indent
// the line.
const char *const helpLines[] = {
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

// Qt clips a child to its parent, so the badge that overhangs the top edge of
// the message box is the box's sibling and follows it.
class BadgeOverBox : public QObject
{
public:
    // Parented to the badge, so it is deleted with it, yet it filters the box's events.
    BadgeOverBox(QWidget *badge, QWidget *box, int overhang)
        : QObject(badge)
        , m_badge(badge)
        , m_overhang(overhang)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            const QRect box = static_cast<QWidget *>(watched)->geometry();
            // Centres the badge over the box and lifts it by the overhang. With the box at left
            // 50, top 100 and 292 wide, its centre x is (50 + 341) / 2 = 195, so the 116-wide
            // badge goes to x 137, y 44, and 60 of its pixels lie inside the box.
            m_badge->move(box.center().x() - m_badge->width() / 2, box.top() - m_overhang);
        }
        // False leaves the box's own move and resize handling untouched.
        return false;
    }

private:
    QWidget *m_badge;
    int m_overhang;
};

} // namespace

void buildHelpScreen(TMainForm &form)
{
    QWidget *page = form.HelpTab;
    auto *column = vbox(page, 0, 20, 0, 0);

    auto *bar = create(form.Layout16, "Layout16", page);
    bar->setFixedHeight(48);
    auto *barLayout = hbox(bar);
    auto *back = create(form.SpeedButton14, "SpeedButton14", bar);
    // Icons are picked by index from the form's image list; index 4 is also the progress screen's
    // back arrow.
    back->setIcon(form.ImageList1->Icon(4));
    back->setAccessibleName(QStringLiteral("Înapoi"));
    auto *info = create(form.SpeedButton17, "SpeedButton17", bar);
    info->setIcon(form.ImageList1->Icon(6));
    info->setAccessibleName(QStringLiteral("Informații"));
    for (QToolButton *button : {back, info}) {
        button->setFixedSize(48, 48);
        button->setIconSize(QSize(28, 28));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        barLayout->addWidget(button);
    }
    barTitle(form.Text6, "Text6", QStringLiteral("Punct de ajutor"), bar, barLayout);
    column->addWidget(bar);
    column->addSpacing(10);

    auto *help = create(form.Memo3, "Memo3", page);
    QStringList lines;
    // Each line is decoded as UTF-8, and the lines are joined with single line breaks into one
    // text.
    for (const char *line : helpLines)
        lines.append(QString::fromUtf8(line));
    help->setPlainText(lines.join(QLatin1Char('\n')));
    help->setReadOnly(true);
    help->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    help->setFrameShape(QFrame::NoFrame);
    QPalette palette = help->palette();
    // Base is the text area's background role, so the memo's text sits on black.
    palette.setColor(QPalette::Base, Qt::black);
    help->setPalette(palette);
    setFontSize(help, 15);
    // The memo fills the rest of the page; its text keeps off the window's edges.
    help->document()->setDocumentMargin(14);
    // Stretch factor 1 gives the memo all the height the bar and spacing leave.
    column->addWidget(help, 1);
}

void buildReminderOverlay(TMainForm &form)
{
    // The overlay is a child of the form itself, not of a tab page, and starts hidden.
    auto *overlay = create(form.LayNoRadioNotification, "LayNoRadioNotification", &form);
    overlay->hide();
    auto *overlayLayers = layers(overlay);
    auto *dim = create(form.Rectangle19, "Rectangle19", overlay, 0xFF000000, 0);
    dim->SetOpacity(0.4);
    // The dim layer and the box share grid cell 0, 0; the dim layer was created first, so the box
    // paints above it.
    overlayLayers->addWidget(dim, 0, 0);

    auto *box = create(form.RectMessageWindow, "RectMessageWindow", overlay, 0xFFFFFFFF, 15);
    box->setFixedSize(292, 301);
    overlayLayers->addWidget(box, 0, 0, Qt::AlignCenter);

    // A child of the overlay beside the box, not inside it, and in no layout: BadgeOverBox sets
    // its position.
    auto *badge = create(form.Circle2, "Circle2", overlay, 0xFFFFFFFF, 0);
    badge->SetEllipse(true);
    badge->setFixedSize(116, 116);
    new BadgeOverBox(badge, box, 56);
    auto *airplane = create(form.Image12, "Image12", badge, PictureBox::Fit::KeepAspect);
    airplane->SetPictureFile(pictureFile(QStringLiteral("airplane-mode")));
    vbox(badge, 22, 22, 22, 22)->addWidget(airplane);

    // The 70-pixel top margin keeps the heading below the 60 pixels of badge that reach into the
    // box.
    auto *column = vbox(box, 0, 70, 0, 0);
    auto *heading = create(form.Text29, "Text29", QStringLiteral("Amintește-ți!"), box);
    setFontSize(heading, 18, true);
    heading->setAlignment(Qt::AlignCenter);
    setTextColor(heading, 0xFF000000);
    column->addWidget(heading);
    column->addSpacing(8);

    auto *message = create(form.Text30, "Text30",
                           QStringLiteral("Nu uita să treci pe mod avion, înainte de a începe tapasul. Sau dacă nu "
                                          "este posibil, măcar închide din WiFi, 4G, Bluetooth."),
                           box);
    setFontSize(message, 16);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    setTextColor(message, 0xFF000000);
    auto *messageRow = new QHBoxLayout;
    messageRow->setContentsMargins(40, 0, 40, 0);
    messageRow->addWidget(message);
    // Stretch factor 1 gives the message the box's spare height, which pushes the button row to
    // the bottom.
    column->addLayout(messageRow, 1);

    auto *buttons = create(form.FlowLayout4, "FlowLayout4", box);
    auto *buttonsRow = hbox(buttons, 0, 20, 0, 20);
    buttonsRow->setSpacing(10);
    // The confirm button is a rounded rectangle with its text as a child; Text32 is the part
    // BindEvents binds to a click handler.
    auto *confirm = create(form.Rectangle21, "Rectangle21", buttons, 0xFFFF3F55, 22);
    confirm->SetStroke(0xFFFF3F55);
    confirm->setFixedSize(179, 44);
    buttonsRow->addWidget(confirm, 0, Qt::AlignCenter);
    auto *confirmText = create(form.Text32, "Text32", QStringLiteral("Desigur"), confirm);
    setFontFamily(confirmText, QStringLiteral("Arial"));
    setFontSize(confirmText, 18, true);
    confirmText->setAlignment(Qt::AlignCenter);
    confirmText->setCursor(Qt::PointingHandCursor);
    hbox(confirm)->addWidget(confirmText);
    column->addWidget(buttons);
}

} // namespace window
