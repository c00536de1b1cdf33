#include "app/WindowAccessibility.h"

#include "app/AccessibleInterfaces.h"
#include "app/Controls.h"
#include "app/ListChoiceKeys.h"
#include "app/MainPublic.h"
#include "session/PhotoImage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>

#include <initializer_list>

namespace {

// The reminder takes the keyboard as it takes every click: the focus goes to
// its one button while it is shown and Tab does not leave it.
class ReminderFocus : public QObject
{
public:
    ReminderFocus(QWidget *overlay, TextLabel *button)
        : QObject(overlay)
        , m_overlay(overlay)
        , m_button(button)
    {
        overlay->installEventFilter(this);
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_overlay && event->type() == QEvent::Show) {
            m_button->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (watched == m_button && event->type() == QEvent::KeyPress && m_overlay->isVisible()) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            return key == Qt::Key_Tab || key == Qt::Key_Backtab;
        }
        return false;
    }

private:
    QWidget *m_overlay;
    TextLabel *m_button;
};

// A white ring around the button that has the focus: the style's own mark on
// a flat button is a dark panel that vanishes on the black pages. A focus
// frame, so screen readers never see it.
class FocusRing : public QFocusFrame
{
public:
    explicit FocusRing(QWidget *parent)
        : QFocusFrame(parent)
    {
        hide();
    }

    void Follow(QWidget *button)
    {
        setWidget(button);
        if (!button) {
            hide();
            return;
        }
        show();
        // Above the button, not under it where its own panel would cover it.
        raise();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool result = QFocusFrame::eventFilter(watched, event);
        if (watched == widget() && event->type() == QEvent::ZOrderChange)
            raise();
        return result;
    }
};

// Focus marks show while the keyboard is in use and go at the next click, as
// the style's own marks do (they follow the window's keyboard-focus flag,
// which Qt raises on Tab but never lowers).
class KeyboardFocusMarks : public QObject
{
public:
    KeyboardFocusMarks(TMainForm &form, QListWidget *list)
        : QObject(&form)
        , m_form(form)
        , m_list(list)
        , m_listStyle(list->styleSheet())
        , m_ring(new FocusRing(&form))
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { placeRing(); });
    }
    ~KeyboardFocusMarks() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool key = event->type() == QEvent::KeyPress;
        const bool click = event->type() == QEvent::MouseButtonPress;
        if (!(key || click) || !watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != &m_form)
            return false;
        if (key && !isFocusKey(static_cast<QKeyEvent *>(event)->key()))
            return false;
        show(key);
        return false;
    }

private:
    static bool isFocusKey(int key)
    {
        switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: return true;
        default: return false;
        }
    }

    void show(bool marks)
    {
        if (m_form.testAttribute(Qt::WA_KeyboardFocusChange) == marks)
            return;
        m_form.setAttribute(Qt::WA_KeyboardFocusChange, marks);
        // The list's current item, which the list's own style hides.
        m_list->setStyleSheet(
            marks ? m_listStyle + QStringLiteral("QListWidget::item:focus { border: 2px solid white; }") : m_listStyle);
        if (QWidget *focus = m_form.focusWidget()) {
            focus->update();
            if (focus->parentWidget())
                focus->parentWidget()->update();
        }
        placeRing();
    }

    void placeRing()
    {
        QWidget *focus = QApplication::focusWidget();
        const bool button = qobject_cast<QAbstractButton *>(focus) && focus->window() == &m_form;
        m_ring->Follow(button && m_form.testAttribute(Qt::WA_KeyboardFocusChange) ? focus : nullptr);
    }

    TMainForm &m_form;
    QListWidget *m_list;
    QString m_listStyle;
    FocusRing *m_ring;
};

void name(QWidget *control, const char *text)
{
    control->setAccessibleName(QString::fromUtf8(text));
}

// Tab and Shift+Tab run through the controls in this order; hidden pages and
// rows are stepped over. A click does not move the focus to a control that did
// not take it before.
void tabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (control->focusPolicy() == Qt::NoFocus)
            control->setFocusPolicy(Qt::TabFocus);
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void setUpPressableTexts(TMainForm &form)
{
    for (TextLabel *text : {form.Text3, form.Text96, form.TxtBtnStartStop, form.Text32})
        text->SetPressable();
    // The reset is a gesture; pressing the label is its keyboard and screen
    // reader equivalent.
    form.Text4->SetPressable(TextLabel::Press::DoubleClick);
    name(form.Text4, "Resetează contorul");
    form.Text4->setAccessibleDescription(form.Text4->text());
    // Pressable only after Qt may have made a label's interface.
    for (TextLabel *text : {form.Text3, form.Text4, form.Text96, form.TxtBtnStartStop, form.Text32})
        RefreshAccessibleInterface(text);
}

void nameInputs(TMainForm &form)
{
    name(form.ListBox1, "Lista de asane");
    name(form.DateEdit1, "Data filtrului");
    name(form.CbTapasList, "Tapasuri");
    name(form.EdTapasName, "Nume tapas");
    name(form.LbCurrentTapasList, "Tapasuri programate");
    name(form.DEStartTapas, "Data început");
    name(form.DEEndTapas, "Data finalizare");
    name(form.SpbTapasDays, "Total zile");
    name(form.Memo2, "Descriere");
    name(form.LayEditor, "Valoare planificată");
    name(form.SpinBox1, "Valoare planificată");
    name(form.DEDate, "Data calculului");
    name(form.EdLatitude, "Latitudine");
    name(form.EdLongitude, "Longitudine");
    name(form.EdSearchForCity, "Căutare localitate");
    name(form.cbTimeZone, "Fus orar");
    name(form.sbSummerTime, "Diferență oră de vară");
    name(form.Memo1, "Informații extinse");
    name(form.Memo3, "Punct de ajutor");
    // The search box's magnifier is a button of the box's own.
    for (QAction *action : form.EdSearchForCity->actions())
        for (QObject *shown : action->associatedObjects())
            if (auto *button = qobject_cast<QToolButton *>(shown))
                name(button, "Căutare");
}

void hideDecorations(TMainForm &form)
{
    for (QWidget *picture : std::initializer_list<QWidget *>{form.Image12, form.Image37, form.Image2})
        MarkDecorative(picture);
}

void orderTabs(TMainForm &form)
{
    // Frames that never scroll; the focus has nothing to do there.
    form.VertScrollBox1->setFocusPolicy(Qt::NoFocus);
    form.HorzScrollBox3->setFocusPolicy(Qt::NoFocus);
    // Tab leaves the memos instead of being typed into them.
    for (QPlainTextEdit *memo : {form.Memo1, form.Memo2, form.Memo3})
        memo->setTabChangesFocus(true);
    tabOrder({form.SpeedButton1, form.SbChangeTapas, form.LbSunriseTime, form.SpeedButton2, form.CbTapasList,
              form.SpeedButton20, form.SpeedButton19, form.EdTapasName, form.SpeedButton15, form.SpeedButton10,
              form.DEStartTapas, form.SpeedButton12, form.DEEndTapas, form.SpeedButton13, form.SpbTapasDays, form.Memo2,
              form.Text3, form.ListBox1, form.SpinBox1, form.SbSetEditorValue, form.DateEdit1, form.CbShowOnlyTapas,
              form.CheckBox2,
              // Session screen
              form.SbDecCounter, form.SbIncCounter, form.Text4, form.SpeedButton8, form.SpeedButton4, form.SpeedButton3,
              form.SpeedButton7, form.SpeedButton6, form.SpeedButton5, form.TxtBtnStartStop, form.Text96,
              // Astro screen
              form.SpeedButton11, form.SpeedButton18, form.SpeedButton9, form.DEDate, form.EdLatitude, form.EdLongitude,
              form.BtnCalcToCurrentGeoPos, form.BtnCalcToGeoPos, form.EdSearchForCity, form.cbTimeZone,
              form.sbSummerTime, form.Button5, form.Memo1,
              // Help screen
              form.SpeedButton14, form.Memo3,
              // Reminder overlay
              form.Text32});
}

} // namespace

void SetUpKeyboardAndScreenReaderAccess(TMainForm &form)
{
    // Qt names a window's interface after its title once asked; a frame it must be.
    RefreshAccessibleInterface(&form);
    setUpPressableTexts(form);
    nameInputs(form);
    hideDecorations(form);
    // The planned-value editor is shown inside the list's viewport, which the
    // tree does not reach; it is reported beside the list.
    AdoptAccessibleChild(form.ListBox1->parentWidget(), form.LayEditor);
    orderTabs(form);
    new ListChoiceKeys(form.ListBox1);
    new KeyboardFocusMarks(form, form.ListBox1);
    new ReminderFocus(form.LayNoRadioNotification, form.Text32);
}
