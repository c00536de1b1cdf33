#include "tapas/IniFile.h"

#include "app/AppError.h"
#include "tapas/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <limits>

namespace {

// Nothing is cached: the file is small and every read sees what is on disk.
// A file that is missing or cannot be opened reads as empty.
IniText readText(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return IniText();
    return IniText::fromBytes(file.readAll());
}

// Decimal, or hexadecimal after "0x"; a hexadecimal text is the 32 bits
// themselves, so "0xFFFFFFFF" is -1, as Delphi's StrToInt reads "$FFFFFFFF".
std::optional<qint32> parseInteger(const QString &stored)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    static const QRegularExpression hex(QStringLiteral("^0[xX][0-9A-Fa-f]+$"));
    const QString text = stored.trimmed();
    bool ok = false;
    if (hex.match(text).hasMatch()) {
        const qulonglong bits = text.mid(2).toULongLong(&ok, 16);
        if (ok && bits <= std::numeric_limits<quint32>::max())
            return qint32(quint32(bits));
    } else if (decimal.match(text).hasMatch()) {
        const qlonglong number = text.toLongLong(&ok);
        if (ok && number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max())
            return qint32(number);
    }
    return std::nullopt;
}

} // namespace

IniFile::IniFile(const QString &fileName, const RegionalSettings &settings)
    : m_fileName(fileName)
    , m_settings(settings)
{
}

QString IniFile::fileName() const
{
    return m_fileName;
}

QStringList IniFile::ReadSections() const
{
    return readText(m_fileName).sections();
}

bool IniFile::ValueExists(const QString &section, const QString &key) const
{
    return readText(m_fileName).value(section, key).has_value();
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return readText(m_fileName).value(section, key).value_or(defaultValue);
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const auto refused = [this] {
        const QString path = QDir::toNativeSeparators(QFileInfo(m_fileName).absoluteFilePath());
        return AppError(QStringLiteral("Nu se poate scrie în %1").arg(path));
    };
    // A name that could not be read back as written would corrupt the file.
    if (!IniText::isStorableSection(section) || !IniText::isStorableKey(key))
        throw refused();

    IniText text;
    QFile current(m_fileName);
    if (current.exists()) {
        // An existing file that cannot be read must not be replaced by one key.
        if (!current.open(QIODevice::ReadOnly))
            throw refused();
        text = IniText::fromBytes(current.readAll());
    }
    text.setValue(section, key, value);

    // Written beside the old file and renamed over it once flushed to disk, so
    // a crash mid-write leaves the old file whole.
    // The user's data folder is made by the first write, not at start-up.
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    QSaveFile file(m_fileName);
    file.setDirectWriteFallback(false);
    const QByteArray bytes = text.toBytes();
    // flush() is checked on its own: commit() renames over the old file even
    // when the buffered bytes could not all be written.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw refused();
}

qint32 IniFile::ReadInteger(const QString &section, const QString &key, qint32 defaultValue) const
{
    return parseInteger(ReadString(section, key, QString())).value_or(defaultValue);
}

void IniFile::WriteInteger(const QString &section, const QString &key, qint32 value)
{
    WriteString(section, key, QString::number(value));
}

double IniFile::ReadDate(const QString &section, const QString &key, double defaultValue) const
{
    double value = defaultValue;
    m_settings.parseShortDate(ReadString(section, key, QString()), value);
    return value;
}

void IniFile::WriteDate(const QString &section, const QString &key, double value)
{
    WriteString(section, key, m_settings.formatShortDate(value));
}

double IniFile::ReadTime(const QString &section, const QString &key, double defaultValue) const
{
    double value = defaultValue;
    m_settings.parseLongTime(ReadString(section, key, QString()), value);
    return value;
}

void IniFile::WriteTime(const QString &section, const QString &key, double value)
{
    WriteString(section, key, m_settings.formatLongTime(value));
}

void IniFile::UpdateFile()
{
    // Every write is already flushed to disk before it returns; nothing is
    // held here to flush.
}
