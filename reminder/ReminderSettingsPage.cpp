/*
 * Lays a settings page for the daily reminder over its whole parent window, with a switch, a
 * choice between minutes relative to sunrise and a fixed clock time, a live preview, an error line
 * and Save and Cancel buttons. The constructor fills the controls from the given settings, then
 * connects every edit to updateControls, which reads them back through settings() and refreshes
 * the preview. While the page is open it disables the window's other child widgets and filters key
 * events application-wide. release() undoes both and hands the focus back, and both close() and
 * the destructor call it. Save only emits saveRequested, so the window decides whether to call
 * showError or close.
 */
#include "reminder/ReminderSettingsPage.h"

#include "reminder/ReminderPreview.h"

#include "app/BackKeyFilter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimeZone>
#include <QVBoxLayout>

namespace {

// Several rules select by the object names set in the constructor (ReminderTitle, ReminderPreview,
// ReminderError, ReminderCancel), so renaming one of those objects drops its style. The disabled
// rules grey out the minutes editor when updateControls turns it off.
const char *const pageStyle = R"(
ReminderSettingsPage { background: black; }
QLabel, QCheckBox, QRadioButton { color: white; font-size: 16px; }
QCheckBox::indicator, QRadioButton::indicator { width: 16px; height: 16px; border: 2px solid white;
    background: transparent; }
QCheckBox::indicator { border-radius: 4px; }
QRadioButton::indicator { border-radius: 10px; }
QCheckBox::indicator:checked, QRadioButton::indicator:checked { background: #FF3F55; }
QRadioButton::indicator:disabled { border-color: #707070; }
QRadioButton::indicator:checked:disabled { background: #707070; }
QCheckBox:focus, QRadioButton:focus { text-decoration: underline; }
QLabel#ReminderTitle { color: #EB522F; font-size: 22px; font-weight: bold; }
QLabel#ReminderPreview { color: #EB522F; }
QLabel#ReminderError { color: #FF3F55; font-weight: bold; }
QSpinBox, QTimeEdit { background: #202020; color: white; border: 1px solid #808080; border-radius: 6px;
    padding: 4px 8px; font-size: 16px; min-height: 28px; }
QSpinBox:disabled, QTimeEdit:disabled, QRadioButton:disabled, QLabel:disabled { color: #707070; }
QPushButton { background: #FF3F55; color: white; border: 2px solid #FF3F55; border-radius: 22px;
    font-family: Arial; font-size: 18px; font-weight: bold; min-height: 40px; padding: 0 18px; }
QPushButton:focus { border-color: white; }
QPushButton#ReminderCancel { background: transparent; }
)";

// The label is owned by parent, and word wrap lets long Romanian texts fold to the page's width
// instead of widening it.
QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// A choice's editor, under its button and indented, with a hint beside it.
void addEditorRow(QVBoxLayout *column, QWidget *editor, const QString &hint)
{
    // The row is indented 28 pixels so the editor sits under its radio button's text. The hint
    // gets stretch 1, so the editor keeps its own size and the hint takes the remaining width.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(28, 0, 0, 0);
    QLabel *label = wrappedLabel(hint, editor->parentWidget());
    label->setBuddy(editor);
    row->addWidget(editor);
    row->addWidget(label, 1);
    column->addLayout(row);
}

} // namespace

// The place is copied and kept, because every later preview is computed from it.
ReminderSettingsPage::ReminderSettingsPage(const ReminderSettings &initial, const RememberedPlace &place,
                                           QWidget *window)
    : QWidget(window)
    , m_place(place)
{
    setObjectName(QStringLiteral("ReminderSettingsPage"));
    // A plain QWidget subclass paints its style-sheet background only with this attribute, so
    // without it the black cover would be transparent over the window.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(pageStyle));
    setAccessibleName(QStringLiteral("Amintire zilnică"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 28, 24, 28);
    column->setSpacing(14);

    auto *title = new QLabel(QStringLiteral("Amintire zilnică"), this);
    title->setObjectName(QStringLiteral("ReminderTitle"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addWidget(wrappedLabel(QStringLiteral("O notificare în fiecare zi, chiar cu fereastra închisă: ce a "
                                                  "rămas de practicat azi din programul curent."),
                                   this));

    m_enabled = new QCheckBox(QStringLiteral("Amintirea zilnică este pornită"), this);
    m_enabled->setObjectName(QStringLiteral("ReminderEnabled"));
    column->addWidget(m_enabled);

    m_atSunrise = new QRadioButton(QStringLiteral("Față de răsărit"), this);
    m_atSunrise->setObjectName(QStringLiteral("ReminderAtSunrise"));
    column->addWidget(m_atSunrise);
    m_minutes = new QSpinBox(this);
    m_minutes->setObjectName(QStringLiteral("ReminderMinutes"));
    // The range is symmetric: negative values mean minutes before sunrise and positive ones after.
    m_minutes->setRange(-ReminderSettings::largestMinutes, ReminderSettings::largestMinutes);
    m_minutes->setSuffix(QStringLiteral(" min"));
    m_minutes->setAccessibleName(QStringLiteral("Minute față de răsărit"));
    m_minutes->setAccessibleDescription(QStringLiteral("Negativ înainte de răsărit, pozitiv după"));
    addEditorRow(column, m_minutes, QStringLiteral("înainte (−) sau după răsărit"));

    m_atClock = new QRadioButton(QStringLiteral("La o oră fixă"), this);
    m_atClock->setObjectName(QStringLiteral("ReminderAtClock"));
    column->addWidget(m_atClock);
    m_clock = new QTimeEdit(this);
    m_clock->setObjectName(QStringLiteral("ReminderClock"));
    m_clock->setDisplayFormat(QStringLiteral("HH:mm"));
    m_clock->setAccessibleName(QStringLiteral("Ora amintirii"));
    addEditorRow(column, m_clock, QStringLiteral("și în zilele în care soarele nu răsare"));

    // The group makes the two choices mutually exclusive and is owned by the page.
    auto *group = new QButtonGroup(this);
    group->addButton(m_atSunrise);
    group->addButton(m_atClock);

    m_preview = wrappedLabel(QString(), this);
    m_preview->setObjectName(QStringLiteral("ReminderPreview"));
    column->addWidget(m_preview);
    m_error = wrappedLabel(QString(), this);
    m_error->setObjectName(QStringLiteral("ReminderError"));
    // The error line stays hidden until showError, and nothing in this class hides it again.
    m_error->hide();
    column->addWidget(m_error);
    // The stretch pushes the buttons to the bottom of the page.
    column->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_cancel = new QPushButton(QStringLiteral("Renunță"), this);
    m_cancel->setObjectName(QStringLiteral("ReminderCancel"));
    m_save = new QPushButton(QStringLiteral("Salvează"), this);
    m_save->setObjectName(QStringLiteral("ReminderSave"));
    m_save->setDefault(true);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);
    column->addLayout(buttons);

    // The values are set before any signal is connected, so filling them triggers no
    // updateControls. The single explicit call below brings the enabled states and the preview in
    // line.
    m_enabled->setChecked(initial.enabled);
    (initial.at == ReminderSettings::At::Clock ? m_atClock : m_atSunrise)->setChecked(true);
    m_minutes->setValue(initial.minutes);
    m_clock->setTime(initial.clock);
    updateControls();

    connect(m_enabled, &QCheckBox::toggled, this, &ReminderSettingsPage::updateControls);
    connect(m_atSunrise, &QRadioButton::toggled, this, &ReminderSettingsPage::updateControls);
    connect(m_minutes, &QSpinBox::valueChanged, this, &ReminderSettingsPage::updateControls);
    connect(m_clock, &QTimeEdit::timeChanged, this, &ReminderSettingsPage::updateControls);
    // Saving does not close the page. The window applies the settings and either closes the page
    // or shows an error on it.
    connect(m_save, &QPushButton::clicked, this, [this] { emit saveRequested(settings()); });
    connect(m_cancel, &QPushButton::clicked, this, &ReminderSettingsPage::close);

    // Over the whole window, the window's controls out of reach.
    m_previousFocus = window->focusWidget();
    // Only direct children that are enabled at this moment are disabled and recorded, so widgets
    // that were already disabled stay that way after release. Their descendants are blocked
    // through them, and the page itself and any top-level windows are skipped.
    for (QObject *child : window->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget != this && !widget->isWindow() && widget->isEnabled()) {
            widget->setEnabled(false);
            m_disabled.append(widget);
        }
    }
    // The window is watched so the page can follow its resizes.
    window->installEventFilter(this);
    // The page's keys before the window's own back-key handling sees them
    // (the filter installed last runs first).
    qApp->installEventFilter(this);
    // The page covers the window's whole client area, and raise puts it above the siblings created
    // earlier.
    setGeometry(window->rect());
    show();
    raise();
    m_enabled->setFocus(Qt::OtherFocusReason);
}

ReminderSettingsPage::~ReminderSettingsPage()
{
    // This runs after close() too. release() then finds an empty list and no saved focus, so the
    // second call only removes the application filter again.
    release();
}

void ReminderSettingsPage::release()
{
    qApp->removeEventFilter(this);
    // Any widget deleted while the page was open is held as a null QPointer and skipped here.
    for (const QPointer<QWidget> &widget : std::as_const(m_disabled)) {
        if (widget)
            widget->setEnabled(true);
    }
    m_disabled.clear();
    // The focus goes back only after the widgets are re-enabled, because a disabled widget cannot
    // take it.
    if (m_previousFocus)
        m_previousFocus->setFocus(Qt::OtherFocusReason);
    m_previousFocus = nullptr;
}

// Both the minutes and the clock time are returned whichever choice is made, so switching between
// them loses neither value.
ReminderSettings ReminderSettingsPage::settings() const
{
    ReminderSettings chosen;
    chosen.enabled = m_enabled->isChecked();
    chosen.at = m_atClock->isChecked() ? ReminderSettings::At::Clock : ReminderSettings::At::Sunrise;
    chosen.minutes = m_minutes->value();
    chosen.clock = m_clock->time();
    return chosen;
}

void ReminderSettingsPage::showError(const QString &message)
{
    m_error->setText(message);
    m_error->show();
}

bool ReminderSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    // A resize of the window makes the page refit its geometry. The event still goes on to the
    // window.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    auto *widget = qobject_cast<QWidget *>(watched);
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // Only keys to the page's own controls: not those of a box opened over it.
    if (!key || !widget || !isVisible() || !(widget == this || isAncestorOf(widget)))
        return QWidget::eventFilter(watched, event);
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::KeyPress) {
        // Every key the window takes for "back" closes the page, and goes no
        // further: the page is closed when the key is let go, as the window goes back.
        if (keyEvent->key() == Qt::Key_Back || BackKeyFilter::isDesktopBackKey(keyEvent)) {
            // The key code is remembered and the press is swallowed. The matching release, handled
            // below, closes the page.
            m_backKeyDown = keyEvent->key();
            return true;
        }
        // Enter as in a dialog: a button takes it as a click, anything else saves.
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
            // A focused push button clicks itself, so Enter on Cancel cancels. From any other
            // control Enter clicks Save, the default button.
            auto *button = qobject_cast<QPushButton *>(widget);
            (button ? button : m_save)->click();
            return true;
        }
        // Every other key press reaches its control as usual.
        return false;
    }
    // A release passes through unless its key matches a back press recorded here, so a back key
    // pressed before the page opened never closes it.
    if (m_backKeyDown == 0 || keyEvent->key() != m_backKeyDown)
        return false;
    // Auto-repeat releases are swallowed without closing. Only the real release closes the page,
    // and only once, because the recorded key is cleared first.
    if (!keyEvent->isAutoRepeat()) {
        m_backKeyDown = 0;
        close();
    }
    return true;
}

void ReminderSettingsPage::updateControls()
{
    // The moment can be chosen before the reminder is switched on; the clock
    // time always, since it also stands in where the sun does not rise.
    const ReminderSettings current = settings();
    // Only the minutes editor depends on the choice. The clock editor stays enabled under either
    // choice.
    m_minutes->setEnabled(current.at == ReminderSettings::At::Sunrise);
    // The preview is recomputed from the current controls for today in the system time zone on
    // each call, and a switched-off reminder shows a fixed sentence instead.
    m_preview->setText(current.enabled
                           ? ReminderPreview(current, m_place, QDate::currentDate(), QTimeZone::systemTimeZone())
                           : QStringLiteral("Amintirea zilnică este oprită."));
}

void ReminderSettingsPage::close()
{
    // The page is hidden first, so the event filter ignores keys from now on. The window gets its
    // controls back before closed is emitted. Deletion is deferred because close can run from
    // inside this page's own click handler or event filter.
    hide();
    release();
    emit closed();
    deleteLater();
}
