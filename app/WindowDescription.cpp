/*
 * Builds the main window's frame and supplies the helpers that the screen builders share.
 * BuildWindow runs buildFrame first. That gives the window its fixed size and dark palette, puts a
 * vertical scroll area around TabControl1 and its four pages, and creates the timers, sensors,
 * picture lists and media player. The screen builders then fill those pages and draw from those
 * lists, so they must run after it. The box helpers give layouts zero spacing, and DockedItem lets
 * a column drop a hidden control's margins along with the control.
 */
#include "app/WindowDescription.h"

#include "app/Controls.h"
#include "app/DateEditStyle.h"
#include "app/IntervalTimer.h"
#include "app/MainPublic.h"
#include "app/ScreenStack.h"
#include "app/WindowPictures.h"
#include "astro/LocationSensor.h"
#include "astro/SunQuery.h"

#include <QDateEdit>
#include <QPalette>
#include <QScrollArea>
#include <QToolButton>

namespace window {

// Works on a copy of the control's current font, so the family and other attributes are kept; a
// false condensed leaves any stretch already set and does not reset it.
void setFontSize(QWidget *control, int size, bool bold, bool condensed)
{
    QFont font = control->font();
    font.setPixelSize(size);
    font.setBold(bold);
    if (condensed)
        font.setStretch(QFont::Condensed);
    control->setFont(font);
}

// A one-entry family list replaces whatever families the font had before.
void setFontFamily(QWidget *control, const QString &family)
{
    QFont font = control->font();
    font.setFamilies({family});
    control->setFont(font);
}

// The one-argument setColor writes every colour group, so the colour also holds while the control
// is disabled; the three roles cover labels, editors and buttons alike.
void setTextColor(QWidget *control, quint32 argb)
{
    QPalette palette = control->palette();
    const QColor color = QColor::fromRgba(argb);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    control->setPalette(palette);
}

void setCompactPicker(QDateEdit *editor)
{
    editor->setStyle(new DateEditStyle(editor));
}

namespace {

// Passing the parent to the layout's constructor installs the layout on that widget; spacing 0
// leaves the margins as the only gaps.
template<typename Layout>
Layout *box(QWidget *parent, int left, int top, int right, int bottom)
{
    auto *layout = new Layout(parent);
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(0);
    return layout;
}

} // namespace

// Focus is off here; the keyboard setup later gives Tab focus to the buttons it lists in its tab
// order.
QToolButton *iconButton(QToolButton *&member, const char *name, QWidget *parent, const QIcon &icon,
                        const char *accessibleName, int iconSize)
{
    auto *button = create(member, name, parent);
    button->setIcon(icon);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(QString::fromUtf8(accessibleName));
    return button;
}

// The fixed 236 width and the stretch added after it keep the title in the same place on every
// bar, with the spare room going to its right.
TextLabel *barTitle(TextLabel *&member, const char *name, const QString &text, QWidget *bar, QHBoxLayout *barLayout)
{
    auto *title = create(member, name, text, bar);
    title->setFixedWidth(236);
    title->setAlignment(Qt::AlignCenter);
    setFontSize(title, 30);
    barLayout->addWidget(title);
    barLayout->addStretch();
    return title;
}

QVBoxLayout *vbox(QWidget *parent, int left, int top, int right, int bottom)
{
    return box<QVBoxLayout>(parent, left, top, right, bottom);
}

QHBoxLayout *hbox(QWidget *parent, int left, int top, int right, int bottom)
{
    return box<QHBoxLayout>(parent, left, top, right, bottom);
}

// Zero margins, so each layer covers the whole parent.
QGridLayout *layers(QWidget *parent)
{
    return box<QGridLayout>(parent, 0, 0, 0, 0);
}

namespace {

// A control in a column together with the room above and below it. A hidden
// control's item is empty and sized 0, so its room goes with it; spacing items
// or a nested layout's margins would stay behind.
class DockedItem : public QWidgetItem
{
public:
    DockedItem(QWidget *control, int above, int below)
        : QWidgetItem(control)
        , m_above(above)
        , m_below(below)
    {
    }

    QSize sizeHint() const override { return grown(QWidgetItem::sizeHint()); }
    QSize minimumSize() const override { return grown(QWidgetItem::minimumSize()); }
    QSize maximumSize() const override { return grown(QWidgetItem::maximumSize()); }
    int heightForWidth(int width) const override
    {
        const int height = QWidgetItem::heightForWidth(width);
        // A negative height means the control has no height-for-width and is passed through
        // unchanged; otherwise 40 at some width, with 10 above and 20 below, gives 70.
        return height < 0 || isEmpty() ? height : height + m_above + m_below;
    }
    void setGeometry(const QRect &rect) override
    {
        // The control gets the rect minus its room: a rect at y 0 and 70 high, with 10 above and
        // 20 below, puts the control at y 10 and 40 high. While hidden it takes the rect
        // unchanged.
        QWidgetItem::setGeometry(isEmpty() ? rect : rect.adjusted(0, m_above, 0, -m_below));
    }

private:
    QSize grown(QSize size) const
    {
        if (isEmpty())
            return size;
        // Clamped to QLAYOUTSIZE_MAX so that an unbounded maximum height plus the room stays
        // within the layout limit; the width is never changed.
        return QSize(size.width(), qMin(size.height() + m_above + m_below, QLAYOUTSIZE_MAX));
    }

    // Room in pixels above and below the control, fixed for the item's life.
    int m_above;
    int m_below;
};

} // namespace

void addDocked(QBoxLayout *column, QWidget *control, int above, int below, int stretch)
{
    column->addItem(new DockedItem(control, above, below));
    // The item was just appended, so its index is count() - 1.
    column->setStretch(column->count() - 1, stretch);
}

namespace {

// White text on black, with quiet teal surfaces for the inputs.
QPalette darkPalette()
{
    // Roles not set below keep the defaults of a freshly made QPalette.
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, quint32 argb) {
        palette.setColor(role, QColor::fromRgba(argb));
    };
    set(QPalette::Window, 0xFF000000);
    set(QPalette::WindowText, 0xFFFFFFFF);
    set(QPalette::Base, 0xFF1B2626);
    set(QPalette::AlternateBase, 0xFF223030);
    set(QPalette::Text, 0xFFFFFFFF);
    set(QPalette::PlaceholderText, 0xFF8A9A9A);
    set(QPalette::Button, 0xFF253C3C);
    set(QPalette::ButtonText, 0xFFFFFFFF);
    set(QPalette::Light, 0xFF3F6060);
    set(QPalette::Midlight, 0xFF335050);
    set(QPalette::Mid, 0xFF203030);
    set(QPalette::Dark, 0xFF101818);
    set(QPalette::Shadow, 0xFF000000);
    set(QPalette::Highlight, 0xFF3F8F8F);
    set(QPalette::HighlightedText, 0xFFFFFFFF);
    set(QPalette::ToolTipBase, 0xFF253C3C);
    set(QPalette::ToolTipText, 0xFFFFFFFF);
    // These must come after the all-group settings above, which would otherwise overwrite them;
    // only the three text roles turn grey when disabled.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgba(0xFF707878));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgba(0xFF707878));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor::fromRgba(0xFF707878));
    return palette;
}

void buildFrame(TMainForm &form)
{
    QWidget *window = &form;
    window->setObjectName(QStringLiteral("MainForm"));
    window->setWindowTitle(QStringLiteral("Dhivoro"));
    window->setFixedSize(386, 748);
    window->setPalette(darkPalette());
    setFontSize(window, defaultFontSize);
    // Without auto-fill, the black Window colour would not be painted behind the controls.
    window->setAutoFillBackground(true);

    create(form.VertScrollBox1, "VertScrollBox1", window);
    form.VertScrollBox1->setFrameShape(QFrame::NoFrame);
    // Resizable, so the page column follows the scroll area's width; with the horizontal bar off,
    // only vertical scrolling remains.
    form.VertScrollBox1->setWidgetResizable(true);
    form.VertScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vbox(window)->addWidget(form.VertScrollBox1);

    // Created without a parent; setWidget on the scroll area gives TabControl1 one.
    create(form.TabControl1, "TabControl1");
    const auto addPage = [&form](QWidget *&page, const char *name, const char *tabText) {
        create(page, name);
        page->setWindowTitle(QLatin1String(tabText));
        form.TabControl1->addWidget(page);
    };
    addPage(form.StartScreenTab, "StartScreenTab", "StartScreenTab");
    addPage(form.AsanaCounterTab, "AsanaCounterTab", "AsanaCounterTab");
    addPage(form.AstroTab, "AstroTab", "Astro");
    addPage(form.HelpTab, "HelpTab", "HelpTab");
    form.VertScrollBox1->setWidget(form.TabControl1);

    create(form.CronometerTimer, "CronometerTimer", 1000, false, window);
    create(form.InversePicTimer, "InversePicTimer", 1000, false, window);
    create(form.ChangeBkPicTimer, "ChangeBkPicTimer", 20000, false, window);
    create(form.ChangeSunriseLabelWithText, "ChangeSunriseLabelWithText", 5000, true, window);
    create(form.LocationSensor1, "LocationSensor1", window);
    create(form.SunQuery1, "SunQuery1", window);

    // The icon list is filled here, before any screen builder asks it for icons such as the astro
    // bar's back and info icons.
    create(form.ImageList1, "ImageList1", window);
    fillIconList(*form.ImageList1);
    create(form.ImgListAsanas, "ImgListAsanas", window);
    fillAsanaPictograms(*form.ImgListAsanas);
    create(form.MediaPlayer1, "MediaPlayer1", window);
}

} // namespace
} // namespace window

// buildFrame must come first, because it creates the pages and picture lists that the later
// builders fill and draw from.
void TMainForm::BuildWindow()
{
    using namespace window;
    buildFrame(*this);
    buildStartScreen(*this);
    buildPlannedValueEditor(*this);
    buildSessionScreen(*this);
    buildAstroScreen(*this);
    buildHelpScreen(*this);
    buildReminderOverlay(*this);
    buildStartMenu(*this);
    buildProgressScreen(*this);
}
