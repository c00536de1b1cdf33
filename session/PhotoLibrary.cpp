/*
 * Holds the slideshow's photograph set as lower-cased file names mapped to paths, with a draw of
 * numbers 1 to 29. The installed set is built from the :/photos resources on first use, and each
 * replacement bumps a generation counter.
 */
#include "session/PhotoLibrary.h"

#include "app/AppError.h"

#include <QDir>

#include <chrono>
#include <optional>
#include <random>

namespace {

constexpr int shownPhotos = 29;

std::optional<PhotoLibrary> &installed()
{
    static std::optional<PhotoLibrary> library;
    return library;
}

quint64 &generation()
{
    static quint64 number = 0;
    return number;
}

} // namespace

int DrawShownPhoto()
{
    // Static, so it is seeded once, on the first draw.
    static std::mt19937 generator(
        std::mt19937::result_type(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<int>(1, shownPhotos)(generator);
}

PhotoLibrary::PhotoLibrary(const QString &folder, Draw draw)
    : m_draw(std::move(draw))
{
    const QDir dir(folder);
    // A later name that differs only in case replaces the earlier entry.
    for (const QString &name : dir.entryList(QDir::Files))
        m_paths.insert(name.toLower(), dir.filePath(name));
}

const PhotoLibrary &PhotoLibrary::current()
{
    std::optional<PhotoLibrary> &library = installed();
    if (!library)
        library.emplace(QStringLiteral(":/photos"));
    return *library;
}

void PhotoLibrary::setCurrent(const PhotoLibrary &library)
{
    installed() = library;
    // Counts up even when the new set equals the old one.
    ++generation();
}

quint64 PhotoLibrary::Generation()
{
    return generation();
}

QString PhotoLibrary::Path(int number) const
{
    const QString name = QStringLiteral("JpgImage_%1").arg(number);
    const QString path = m_paths.value(name.toLower());
    // A number with no file throws, rather than returning an empty path.
    if (path.isEmpty())
        throw AppError(QStringLiteral("Resursa %1 nu a fost găsită").arg(name));
    return path;
}
