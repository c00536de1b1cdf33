#pragma once

#include "app/RegionalSettings.h"

#include <QString>
#include <QStringList>

#include <functional>

class IniText;

// The user data file: INI text laid out and matched as the Windows
// profile-string functions keep it (see IniText.h), in the file's own
// encoding (see IniEncoding.h). Every write goes to disk at once and replaces the file atomically;
// a refused write throws AppError("Unable to write to <full path>").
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

private:
    // Reads the file, lets change alter its text and, when it did, replaces the
    // file as WriteString does.
    void rewrite(const std::function<bool(IniText &)> &change);

    QString m_fileName;
    RegionalSettings m_settings;
};
