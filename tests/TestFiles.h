#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

// Files as another program leaves them and as a test checks them: bytes only,
// nothing decoded.

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
