#pragma once

#include <QHash>
#include <QString>

#include <functional>

// One of the photographs the slideshow shows, 1 to 29 with equal chances (the 30th
// is never shown). The generator is seeded once per run from a high-resolution
// clock, so the sequence differs from run to run.
int DrawShownPhoto();

// The slideshow's photographs, looked up by number under the name "JpgImage_<n>"
// with case ignored (the embedded names are stored in capitals), and the draw that
// picks the next one.
class PhotoLibrary
{
public:
    using Draw = std::function<int()>;

    explicit PhotoLibrary(const QString &folder, Draw draw = DrawShownPhoto);

    // The embedded photographs, unless a test has put others in place.
    static const PhotoLibrary &current();
    static void setCurrent(const PhotoLibrary &library);
    // Changes with every setCurrent: what was drawn from an earlier set is stale.
    static quint64 Generation();

    int DrawNumber() const { return m_draw(); }
    // The file of photograph number; AppError ("Resursa JpgImage_31 nu a fost găsită")
    // when the set has none.
    QString Path(int number) const;

private:
    QHash<QString, QString> m_paths; // lower-cased name → file path
    Draw m_draw;
};
