/*
 * Supplies the window's icons: named SVG drawings from the resources, and thirteen stick figures
 * drawn in code. Both kinds are wrapped in IconOnFirstUse, a QIconEngine holding a recipe that
 * runs on the first paint or size query and then keeps its result, so filling an image list costs
 * only the wrappers. pictureFile maps a name to its resource path, and pictureIcon and
 * fillIconList build on it. The name order in fillIconList fixes the indices the window uses, for
 * example 4 for arrow-left and 8 for menu. fillAsanaPictograms adds one icon per pose, in the
 * table's order.
 */
#include "app/WindowPictures.h"

#include "app/Controls.h"

#include <QIconEngine>
#include <QLineF>
#include <QPainter>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace window {

namespace {

// An icon made the first time it is asked for: the first frame shows few of
// the window's icons, and making them all (reading and checking each drawing,
// drawing the figures antialiased) would delay it.
class IconOnFirstUse : public QIconEngine
{
public:
    explicit IconOnFirstUse(std::function<QIcon()> make)
        : m_make(std::move(make))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Centred in rect, with the mode and state passed on, so disabled and checked looks come
        // from the made icon.
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // Sizes here are in device pixels already: the made icon must not scale
    // them again by the screen's density, or a double-density icon would come
    // out twice as large.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        // The scale argument is dropped and pixmap applies a factor of 1.0, so the density is
        // never applied twice.
        return pixmap(size, mode, state);
    }
    // Even a size query makes the icon, so asking a button for its size reads the file.
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return made().availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("IconOnFirstUse"); }
    // The copy takes m_made too: a clone made after first use keeps the made icon, while one made
    // before runs the recipe for itself.
    QIconEngine *clone() const override { return new IconOnFirstUse(*this); }

private:
    // The first call runs m_make and stores whatever it returns, a null icon included; later calls
    // return the stored one without retrying.
    const QIcon &made()
    {
        if (!m_made)
            m_made = m_make();
        return *m_made;
    }

    std::function<QIcon()> m_make;
    std::optional<QIcon> m_made;
};

} // namespace

QIcon pictureIcon(const QString &name)
{
    const QString file = pictureFile(name);
    // Only the path is captured, so the SVG file is read on first use, not here.
    return QIcon(new IconOnFirstUse([file] { return QIcon(file); }));
}

QString pictureFile(const QString &name)
{
    // "flame" gives ":/pictures/flame.svg".
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

void fillIconList(ImageList &list)
{
    // The list's order is the index order the window refers to: arrow-down-small 0, arrow-up-small
    // 1, arrow-down 2, and so on up to menu 8.
    for (const char *name : {"arrow-down-small", "arrow-up-small", "arrow-down", "arrow-down-filled", "arrow-left",
                             "arrow-right", "information", "question", "menu"})
        list.Add(pictureIcon(QLatin1String(name)));
}

namespace {

struct Pose
{
    // Centre of the head; each limb is a segment x1, y1, x2, y2 on the 64-pixel grid.
    QPointF head;
    std::vector<QLineF> limbs;
};

// Stick figures on a 64 x 64 grid.
const std::vector<Pose> &asanaPoses()
{
    // Built once, on the first call, and kept for the program's life.
    static const std::vector<Pose> poses = {
        {{32, 12}, {{32, 18, 32, 38}, {32, 22, 22, 34}, {32, 22, 42, 34}, {32, 38, 26, 56}, {32, 38, 38, 56}}},
        {{32, 14}, {{32, 20, 32, 40}, {32, 22, 24, 4}, {32, 22, 40, 4}, {32, 40, 28, 58}, {32, 40, 36, 58}}},
        {{32, 14},
         {{32, 20, 32, 40}, {32, 22, 26, 6}, {32, 22, 38, 6}, {32, 40, 32, 58}, {32, 40, 42, 46}, {42, 46, 32, 50}}},
        {{18, 26}, {{22, 30, 36, 36}, {28, 33, 24, 56}, {28, 33, 32, 10}, {36, 36, 20, 58}, {36, 36, 50, 58}}},
        {{26, 50}, {{36, 28, 28, 44}, {30, 40, 28, 58}, {36, 28, 36, 58}}},
        {{32, 16}, {{32, 22, 32, 42}, {32, 26, 22, 40}, {32, 26, 42, 40}, {32, 42, 18, 48}, {18, 48, 46, 50}}},
        {{50, 28}, {{10, 56, 34, 56}, {34, 56, 46, 36}, {44, 40, 44, 56}}},
        {{18, 36}, {{24, 44, 42, 44}, {24, 44, 20, 40}, {42, 44, 48, 30}, {22, 40, 48, 30}}},
        {{48, 56}, {{40, 56, 36, 30}, {36, 30, 14, 52}, {40, 56, 58, 56}}},
        {{32, 54}, {{32, 48, 32, 24}, {32, 24, 30, 4}, {32, 24, 34, 4}, {32, 46, 24, 56}, {32, 46, 40, 56}}},
        {{32, 12},
         {{32, 18, 32, 36}, {32, 22, 12, 22}, {32, 22, 52, 22}, {32, 36, 16, 44}, {16, 44, 16, 58}, {32, 36, 50, 58}}},
        {{16, 50}, {{44, 50, 22, 44}, {22, 46, 6, 56}, {44, 50, 48, 58}, {48, 58, 24, 58}}},
        {{20, 20}, {{20, 26, 20, 46}, {20, 46, 56, 46}, {20, 30, 24, 46}}},
    };
    return poses;
}

QIcon drawPose(const Pose &pose)
{
    // 64 by 64 pixels, the size of the grid, so pose coordinates map one to one onto pixels; the
    // transparent fill leaves only the figure showing.
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QLineF &limb : pose.limbs)
        painter.drawLine(limb);
    painter.setBrush(Qt::white);
    // Drawn after the limbs as a filled circle of radius 5, covering the limb ends that meet it.
    painter.drawEllipse(pose.head, 5, 5);
    return QIcon(pixmap);
}

} // namespace

void fillAsanaPictograms(ImageList &list)
{
    for (const Pose &pose : asanaPoses())
        list.Add(QIcon(new IconOnFirstUse([pose] { return drawPose(pose); })));
}

} // namespace window
