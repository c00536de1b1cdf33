/*
 * Keeps one date per file: Write replaces the file through QSaveFile with the date in YYYY-MM-DD
 * form and a newline, and Read takes at most 32 bytes, trims them and parses an ISO date, or gives
 * nothing.
 */
#include "reminder/GivenDay.h"

#include <QFile>
#include <QSaveFile>

GivenDay::GivenDay(const QString &fileName)
    : m_fileName(fileName)
{
}

std::optional<QDate> GivenDay::Read() const
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A date is ten characters; a larger file is not ours to read.
    const QDate day = QDate::fromString(QString::fromLatin1(file.read(32)).trimmed(), Qt::ISODate);
    if (!day.isValid())
        return std::nullopt;
    return day;
}

bool GivenDay::Write(QDate day) const
{
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(day.toString(Qt::ISODate).toLatin1() + '\n');
    return file.commit();
}
