#include "tapas/IniFile.h"

#include "app/AppError.h"
#include "tapas/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <limits>

namespace {

// How long a write waits for another writer's lock: far beyond any write of a small file.
constexpr int lockWaitMs = 10000;
// A writer killed while it made its lock file leaves one that names no process;
// no write holds the lock this long, so such a lock is taken over after it.
constexpr int staleLockMs = 5000;

// Puts into text every key of held that text lacks; whether there was any.
bool fillGaps(IniText &text, const IniText &held)
{
    bool filled = false;
    for (const QString &section : held.sections()) {
        for (const QString &key : held.keys(section)) {
            if (text.value(section, key))
                continue;
            text.setValue(section, key, held.value(section, key).value_or(QString()));
            filled = true;
        }
    }
    return filled;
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

AppError refusedWrite(const QString &fileName)
{
    const QString path = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
    return AppError(QStringLiteral("Nu se poate scrie în %1").arg(path));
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

// Nothing is cached for reading: the file is small and every read sees what
// is on disk. A file that is missing or cannot be opened reads as empty.
IniText IniFile::read() const
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return IniText();
    const QByteArray bytes = file.readAll();
    IniText text = IniText::fromBytes(bytes);
    if (!m_held) {
        m_held = text;
        m_heldHash = qHash(bytes);
    }
    return text;
}

QStringList IniFile::ReadSections() const
{
    return read().sections();
}

bool IniFile::ValueExists(const QString &section, const QString &key) const
{
    return read().value(section, key).has_value();
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return read().value(section, key).value_or(defaultValue);
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    // A name that could not be read back as written would corrupt the file.
    if (!IniText::isStorableSection(section) || !IniText::isStorableKey(key))
        throw refusedWrite(m_fileName);
    rewrite([&](IniText &text) {
        text.setValue(section, key, value);
        return true;
    });
}

void IniFile::WriteChangedString(const QString &section, const QString &key, const QString &value)
{
    if (!ValueExists(section, key) || ReadString(section, key, QString()) != value)
        WriteString(section, key, value);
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

void IniFile::EraseSections(const QStringList &sections)
{
    rewrite([&](IniText &text) {
        bool removed = false;
        for (const QString &section : sections)
            removed = text.removeSection(section) || removed;
        return removed;
    });
}

void IniFile::DeleteKey(const QString &section, const QString &key)
{
    rewrite([&](IniText &text) { return text.removeEntry(section, key); });
}

void IniFile::rewrite(const std::function<bool(IniText &)> &change)
{
    // The user's data folder is made by the first write, not at start-up.
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    // Another writer's lock is taken over when its process is gone.
    QLockFile lock(m_fileName + QStringLiteral(".lock"));
    lock.setStaleLockTime(staleLockMs);
    if (!lock.tryLock(lockWaitMs))
        throw refusedWrite(m_fileName);

    IniText text;
    bool writtenBack = false;
    QFile current(m_fileName);
    if (current.exists()) {
        // An existing file that cannot be read must not be replaced by what little is known of it.
        if (!current.open(QIODevice::ReadOnly))
            throw refusedWrite(m_fileName);
        const QByteArray bytes = current.readAll();
        text = IniText::fromBytes(bytes);
        if (m_held && qHash(bytes) != m_heldHash)
            writtenBack = fillGaps(text, *m_held);
    } else if (m_held) {
        writtenBack = fillGaps(text, *m_held);
    }
    // Nothing to change: the file is left as it is (a missing one is not made).
    if (!change(text))
        return;

    // Written beside the old file and renamed over it once flushed to disk, so
    // a crash mid-write leaves the old file whole.
    QSaveFile file(m_fileName);
    file.setDirectWriteFallback(false);
    const QByteArray bytes = text.toBytes();
    // flush() is checked on its own: commit() renames over the old file even
    // when the buffered bytes could not all be written.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw refusedWrite(m_fileName);
    lock.unlock();
    m_held = text;
    m_heldHash = qHash(bytes);
    if (writtenBack && m_writtenBack)
        m_writtenBack();
}

void IniFile::UpdateFile()
{
    // Every write is already flushed to disk before it returns; nothing is
    // held here to flush.
}
