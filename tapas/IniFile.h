#pragma once

#include "app/RegionalSettings.h"
#include "tapas/IniText.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The user data file: INI text laid out and matched as the Windows
// profile-string functions keep it (see IniText.h), in the file's own
// encoding (see IniEncoding.h). Every write goes to disk at once and replaces the file atomically;
// a refused write throws AppError("Nu se poate scrie în <full path>").
//
// A write holds a lock beside the file ("user.data.lock") from reading the
// file to replacing it, so that writers in several processes never lose each
// other's keys. What the file held when this object first read it, and what
// it wrote since, is kept: a write that finds the file gone, or changed by
// another program so that some of those keys are missing, writes them back
// with the new value (and tells, see SetWrittenBackNotice).
class IniFile
{
public:
    // Opening touches nothing on disk.
    IniFile(const QString &fileName, const RegionalSettings &settings = RegionalSettings::current());

    QString fileName() const;

    QStringList ReadSections() const;
    bool ValueExists(const QString &section, const QString &key) const;

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    void WriteString(const QString &section, const QString &key, const QString &value);
    // Writes only when the file holds another value or none: every write replaces the file.
    void WriteChangedString(const QString &section, const QString &key, const QString &value);

    qint32 ReadInteger(const QString &section, const QString &key, qint32 defaultValue) const;
    void WriteInteger(const QString &section, const QString &key, qint32 value);

    double ReadDate(const QString &section, const QString &key, double defaultValue) const;
    void WriteDate(const QString &section, const QString &key, double value);

    double ReadTime(const QString &section, const QString &key, double defaultValue) const;
    void WriteTime(const QString &section, const QString &key, double value);

    // Removes sections with all their keys in one replacement of the file, or
    // one key; a file without them is left untouched (a missing one is not made).
    void EraseSections(const QStringList &sections);
    void DeleteKey(const QString &section, const QString &key);

    // Asks the system to flush what it caches of the file.
    void UpdateFile();

    // Called after a write that put back keys the file had lost.
    void SetWrittenBackNotice(std::function<void()> notice) { m_writtenBack = std::move(notice); }

private:
    // Under the lock: reads the file (with what it lost put back), lets change
    // alter its text and, when it did, replaces the file.
    void rewrite(const std::function<bool(IniText &)> &change);
    IniText read() const;

    QString m_fileName;
    RegionalSettings m_settings;
    // The file as first read here, then as last written here, and a hash of its bytes.
    mutable std::optional<IniText> m_held;
    mutable size_t m_heldHash = 0;
    std::function<void()> m_writtenBack;
};
