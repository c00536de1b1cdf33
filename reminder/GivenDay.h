#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The last day whose reminder was given, kept in a small file beside the user
// data file so that a restarted reminder does not give it again.
class GivenDay
{
public:
    explicit GivenDay(const QString &fileName);

    // Nothing when the file is missing or holds no ISO date.
    std::optional<QDate> Read() const;
    // Replaces the file at once; false when the system refuses.
    bool Write(QDate day) const;

private:
    QString m_fileName;
};
