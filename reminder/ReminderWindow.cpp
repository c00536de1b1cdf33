#include "app/MainPublic.h"

#include "astro/RememberedPlace.h"
#include "reminder/ReminderFiles.h"
#include "reminder/ReminderMoment.h"
#include "reminder/ReminderSettings.h"
#include "reminder/ReminderSettingsPage.h"
#include "reminder/ReminderSwitch.h"
#include "tapas/IniFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace {

// A reminder's text is one line of a few hundred characters.
constexpr qint64 longestReminderText = 4096;

} // namespace

void TMainForm::ShowReminderSettings()
{
    if (auto *open = findChild<ReminderSettingsPage *>(); open && open->isVisible()) {
        open->raise();
        return;
    }
    RunGuarded([this] {
        const RememberedPlace place = RememberedPlace::Load(*Ini).value_or(RememberedPlace::Defaults());
        auto *page = new ReminderSettingsPage(ReminderSettings::Load(*Ini), place, this);
        connect(page, &ReminderSettingsPage::saveRequested, this, [this, page](const ReminderSettings &settings) {
            RunGuarded([&] {
                settings.Save(*Ini);
                // The reminder reads its settings from the folder it is given.
                const QString folder = QFileInfo(Ini->fileName()).absolutePath();
                QString error;
                const bool switched =
                    settings.enabled ? SwitchReminderOn(folder, &error) : SwitchReminderOff(folder, &error);
                if (!switched) {
                    page->showError(error);
                    return;
                }
                // A data folder made by this save is watched from now on.
                if (auto *watcher = findChild<QFileSystemWatcher *>(QStringLiteral("UndeliveredReminders"));
                    watcher && !watcher->directories().contains(m_dataFolder) && QFileInfo::exists(m_dataFolder))
                    watcher->addPath(m_dataFolder);
                page->close();
            });
        });
    });
}

void TMainForm::WatchUndeliveredReminders()
{
    // The folder is made at start; one that could not be made then has
    // nothing to watch until a save makes it.
    auto *watcher = new QFileSystemWatcher(this);
    watcher->setObjectName(QStringLiteral("UndeliveredReminders"));
    if (QFileInfo::exists(m_dataFolder))
        watcher->addPath(m_dataFolder);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this,
            [this] { RunGuarded([this] { ShowUndeliveredReminder(); }); });
    RunGuarded([this] { ShowUndeliveredReminder(); });
}

void TMainForm::ShowUndeliveredReminder()
{
    QFile file(ReminderFiles::ForWindow(m_dataFolder));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const qint64 age = QFileInfo(file).lastModified().secsTo(QDateTime::currentDateTime());
    const QString text = QString::fromUtf8(file.read(longestReminderText)).trimmed();
    file.close();
    // Taken once, by this window; one left while no window was open is as late as the reminder allows.
    file.remove();
    if (!text.isEmpty() && age < lateReminderSeconds)
        ShowMessageDialog(text, mtInformation, buttonBit(mbOK), mbOK, 0, nullptr);
}
