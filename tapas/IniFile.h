#pragma once

#include "app/RegionalSettings.h"

#include <QString>
#include <QStringList>

// The user data file: INI text laid out and matched as the Windows
// profile-string functions keep it (see IniText.h), in the file's own
// encoding (see IniEncoding.h). Every write goes to disk at once and replaces the file atomically;
// a refused write throws AppError("Nu se poate scrie în <full path>").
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

    // Asks the system to flush what it caches of the file.
    void UpdateFile();

private:
    QString m_fileName;
    RegionalSettings m_settings;
};
