// Placeholder bodies until the user data file is built.
#include "tapas/IniFile.h"

IniFile::IniFile(const QString &fileName, const RegionalSettings &settings) : m_fileName(fileName), m_settings(settings) {}
QString IniFile::fileName() const { return m_fileName; }
QStringList IniFile::ReadSections() const { return {}; }
bool IniFile::ValueExists(const QString &, const QString &) const { return false; }
QString IniFile::ReadString(const QString &, const QString &, const QString &d) const { return d; }
void IniFile::WriteString(const QString &, const QString &, const QString &) {}
qint32 IniFile::ReadInteger(const QString &, const QString &, qint32 d) const { return d; }
void IniFile::WriteInteger(const QString &, const QString &, qint32) {}
double IniFile::ReadDate(const QString &, const QString &, double d) const { return d; }
void IniFile::WriteDate(const QString &, const QString &, double) {}
double IniFile::ReadTime(const QString &, const QString &, double d) const { return d; }
void IniFile::WriteTime(const QString &, const QString &, double) {}
void IniFile::UpdateFile() {}
