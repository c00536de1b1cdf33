// Paints the slideshow's 30 photographs: calm dawn skies, mountains, lakes, sea,
// mist and candle light. Every picture comes from a fixed seed, so each build
// embeds the same files. Usage: photogen OUTPUT_FOLDER

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// main writes one file per entry of plans, numbered 1 to this count.
constexpr int photoCount = 30;
// This is the JPEG quality passed to QImage::save for every file.
constexpr int jpegQuality = 80;
constexpr double pi = 3.14159265358979323846;

// A small generator of our own: the standard distributions differ between
// library implementations, and the pictures must not.
class Rng
{
public:
    // The whole sequence follows from the seed alone, so a photograph's number fixes every draw
    // made while it is painted.
    explicit Rng(quint64 seed)
        : m_state(seed)
    {
    }
    quint64 next()
    {
        // Each call advances the state by a fixed odd constant and scrambles a copy of it with
        // xor-shifts and multiplications. The state only ever counts up by that constant, so it
        // revisits no value before wrapping around 2^64.
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 53 bits of a draw, as many as a double's mantissa holds, are divided by 2^53 to give
    // a fraction in [0, 1). That fraction is scaled onto [low, high), so high itself is never
    // returned.
    double uniform(double low, double high) { return low + (high - low) * double(next() >> 11) / double(1ull << 53); }

private:
    quint64 m_state;
};

// Holds the colours of one picture: three sky stops from top to horizon, the sun, the distant
// haze, the nearest land, the water tint used by the reflection, and the mist.
struct Palette
{
    QColor skyTop, skyMiddle, skyHorizon, sun, haze, near, water, mist;
};

// paintPhoto picks an entry with the first draw of each picture's generator. Adding or reordering
// entries therefore changes the palette of every picture.
const Palette palettes[] = {
    // dawn rose
    {QColor(0x1d2b53), QColor(0x6b5b95), QColor(0xf4b6a0), QColor(0xfff1d6), QColor(0xb49ab8), QColor(0x2a2340),
     QColor(0x2b3a5a), QColor(0xf3e6ee)},
    // golden sunrise
    {QColor(0x24406e), QColor(0xc9826b), QColor(0xffd59a), QColor(0xfff6e0), QColor(0xc69a8a), QColor(0x3a2c33),
     QColor(0x3b4560), QColor(0xfff0d8)},
    // misty blue morning
    {QColor(0x8fa6bf), QColor(0xb9c8d6), QColor(0xe6ebef), QColor(0xfbfbf5), QColor(0xa8b8c8), QColor(0x3d4d5c),
     QColor(0x7d90a3), QColor(0xf2f5f7)},
    // lavender dusk
    {QColor(0x2e2a52), QColor(0x7d6aa8), QColor(0xe9b9c9), QColor(0xffe9e0), QColor(0x8e7fae), QColor(0x201c35),
     QColor(0x2d2c4c), QColor(0xe8dcef)},
    // mint morning
    {QColor(0x6f9fb0), QColor(0xa9cfc8), QColor(0xf3efd6), QColor(0xfffbe8), QColor(0x8fb3a8), QColor(0x2f4a44),
     QColor(0x5d8a88), QColor(0xf4f7ef)},
    // blue hour
    {QColor(0x0f1a33), QColor(0x2e4a7a), QColor(0x8fa5c8), QColor(0xe9eef8), QColor(0x4c648c), QColor(0x0e1626),
     QColor(0x182640), QColor(0xc9d4e6)},
};

// Candle pictures skip the sky and landscape entirely and are painted by paintCandle alone.
enum class Scene { Mountains, Lake, Sea, MistyHills, Candle };

// Gives the pixel size of one output file and what it shows. The plans table is indexed by the
// photograph's number minus one.
struct PhotoPlan
{
    int width, height;
    Scene scene;
};

// Mostly portrait, within 647–1600 wide and 957–3198 high.
const PhotoPlan plans[photoCount] = {
    {860, 1140, Scene::Mountains},   {961, 2132, Scene::Lake},       {720, 1280, Scene::MistyHills},
    {1080, 1920, Scene::Sea},        {647, 1150, Scene::Candle},     {800, 1200, Scene::Lake},
    {1200, 1800, Scene::Mountains},  {900, 1600, Scene::MistyHills}, {900, 3198, Scene::Lake},
    {1600, 1067, Scene::Sea},        {768, 1024, Scene::Candle},     {1024, 1536, Scene::Mountains},
    {750, 1334, Scene::Sea},         {828, 1792, Scene::MistyHills}, {1125, 2436, Scene::Lake},
    {1600, 957, Scene::Mountains},   {680, 1020, Scene::Candle},     {960, 1440, Scene::Sea},
    {1242, 2208, Scene::MistyHills}, {700, 1400, Scene::Lake},       {864, 1536, Scene::Mountains},
    {1000, 1500, Scene::Sea},        {647, 970, Scene::Candle},      {1080, 1350, Scene::MistyHills},
    {900, 1200, Scene::Lake},        {1170, 2532, Scene::Mountains}, {800, 1422, Scene::Sea},
    {1280, 1707, Scene::MistyHills}, {1050, 1400, Scene::Candle},    {1200, 1600, Scene::Lake},
};

// Blends each channel linearly: t = 0 gives a, t = 1 gives b and t = 0.5 the midpoint. Alpha comes
// from the argument, not from either colour, so the result is opaque unless an alpha is passed.
QColor mix(const QColor &a, const QColor &b, double t, int alpha = 255)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(alpha / 255.0));
}

// The colour is taken by value, so the palette entry it comes from stays unchanged.
QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

void paintSky(QPainter &p, QSize size, double horizon, const Palette &pal)
{
    // The gradient spans from the top of the picture to the horizon, with the middle stop a little
    // past halfway down.
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, pal.skyTop);
    sky.setColorAt(0.55, pal.skyMiddle);
    sky.setColorAt(1, pal.skyHorizon);
    // The fill reaches one pixel past a fractional horizon, so no unpainted row is left between
    // the sky and what is drawn below it.
    p.fillRect(QRectF(0, 0, size.width(), horizon + 1), sky);
}

void paintSun(QPainter &p, QPointF centre, double radius, const Palette &pal)
{
    // The glow reaches nine times the disc's radius and fades to transparent at its edge. It is
    // drawn before the disc, so the disc lies on top.
    QRadialGradient glow(centre, radius * 9);
    glow.setColorAt(0, withAlpha(pal.sun, 150));
    glow.setColorAt(0.25, withAlpha(pal.sun, 45));
    glow.setColorAt(1, withAlpha(pal.sun, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius * 9, radius * 9);
    // The disc is solid out to 85% of 1.15 times the radius and fades in the last ring, which
    // gives a soft rim at about the nominal radius.
    QRadialGradient disc(centre, radius * 1.15);
    disc.setColorAt(0, pal.sun);
    disc.setColorAt(0.85, pal.sun);
    disc.setColorAt(1, withAlpha(pal.sun, 0));
    p.setBrush(disc);
    p.drawEllipse(centre, radius * 1.15, radius * 1.15);
}

// A ridge line by midpoint displacement, then smoothed so that distant ranges stay soft.
std::vector<double> ridge(Rng &rng, int points, double roughness, int smoothing)
{
    // All heights start at zero. Only the two ends are drawn at random before the subdivision
    // fills in the rest.
    std::vector<double> h(points, 0.0);
    h.front() = rng.uniform(-1, 1);
    h.back() = rng.uniform(-1, 1);
    double amplitude = 1.0;
    // With 257 points the step runs 256, 128, … down to 2. Each pass sets the midpoint of every
    // current interval to the average of its ends plus noise, so each interior point is set
    // exactly once; the first pass, for example, sets h[128] from h[0] and h[256]. The noise range
    // shrinks by roughness each pass, so fine detail stays weaker than the coarse shape.
    for (int step = points - 1; step > 1; step /= 2) {
        for (int i = step / 2; i < points - 1; i += step)
            h[i] = (h[i - step / 2] + h[i + step / 2]) / 2 + rng.uniform(-amplitude, amplitude);
        amplitude *= roughness;
    }
    // Each smoothing pass takes a 1-2-1 weighted average into a copy and leaves both ends fixed.
    // More passes give rounder ridges.
    for (int pass = 0; pass < smoothing; ++pass) {
        std::vector<double> s(h);
        for (int i = 1; i < points - 1; ++i)
            s[i] = (h[i - 1] + 2 * h[i] + h[i + 1]) / 4;
        h.swap(s);
    }
    return h;
}

// One range of mountains or hills: ridge around baseY, filled down to bottom.
QPainterPath rangePath(Rng &rng, QSize size, double baseY, double amplitude, double roughness, int smoothing,
                       double bottom)
{
    // 257 is 2^8 + 1, the count that the halving in ridge needs to reach every point.
    const int points = 257;
    const std::vector<double> h = ridge(rng, points, roughness, smoothing);
    QPainterPath path(QPointF(0, bottom));
    for (int i = 0; i < points; ++i)
        path.lineTo(size.width() * double(i) / (points - 1), baseY - h[i] * amplitude);
    // The path closes along the bottom edge, so the filled shape is everything under the ridge.
    path.lineTo(size.width(), bottom);
    path.closeSubpath();
    return path;
}

void paintRange(QPainter &p, const QPainterPath &path, const QColor &colour)
{
    const QRectF box = path.boundingRect();
    // The vertical gradient spans the shape's own bounds: the plain colour at the highest peak and
    // darker(125) at its lowest point.
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    fill.setColorAt(0, colour);
    fill.setColorAt(1, colour.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

void paintMist(QPainter &p, Rng &rng, QSize size, double centreY, double thickness, const QColor &mist, int alpha)
{
    // The band is transparent at both edges and reaches the given alpha on its centre line, so it
    // has no hard border.
    QLinearGradient band(0, centreY - thickness, 0, centreY + thickness);
    band.setColorAt(0, withAlpha(mist, 0));
    band.setColorAt(0.5, withAlpha(mist, alpha));
    band.setColorAt(1, withAlpha(mist, 0));
    p.fillRect(QRectF(0, centreY - thickness, size.width(), 2 * thickness), band);
    // Drifting wisps make the band uneven.
    for (int i = 0; i < 5; ++i) {
        // Five wisps are placed at random across the width, each within half the band's thickness
        // of its centre line.
        const QPointF at(rng.uniform(0, size.width()), centreY + rng.uniform(-thickness, thickness) * 0.5);
        const double rx = rng.uniform(0.2, 0.5) * size.width();
        QRadialGradient wisp(at, rx);
        wisp.setColorAt(0, withAlpha(mist, alpha / 2));
        wisp.setColorAt(1, withAlpha(mist, 0));
        p.save();
        p.translate(at);
        // Scaling vertically about the wisp's centre turns a circle of radius rx into an ellipse
        // whose half-height is 0.6 times the band's thickness. The save and restore keep this
        // transform away from later drawing.
        p.scale(1, thickness * 0.6 / rx);
        p.translate(-at);
        p.setPen(Qt::NoPen);
        p.setBrush(wisp);
        p.drawEllipse(at, rx, rx);
        p.restore();
    }
}

// Layered ranges from the haze of the distance to the dark of the foreground,
// with mist settling between them.
void paintRanges(QPainter &p, Rng &rng, QSize size, const Palette &pal, double top, double bottom, int layers,
                 double amplitude, double roughness, bool mist)
{
    for (int layer = 0; layer < layers; ++layer) {
        // t runs from 0 for the farthest layer to 1 for the nearest, and a single layer counts as
        // nearest. With 5 layers, layer 2 gets t = 0.5 and a base at top + 0.525 × (bottom − top).
        const double t = layers == 1 ? 1.0 : double(layer) / (layers - 1);
        const double baseY = top + (bottom - top) * (0.15 + 0.75 * t);
        // Far layers take the haze tinted by the horizon sky. The exponent 1.3 keeps them pale a
        // little longer before they darken towards the near colour.
        const QColor colour = mix(mix(pal.skyHorizon, pal.haze, 0.6), pal.near, std::pow(t, 1.3));
        // Nearer layers get less relief, down to 55% of the amplitude, and fewer smoothing passes:
        // 3 at t = 0, 2 from t = 0.5 and 1 at t = 1.
        const double a = amplitude * (1.0 - 0.45 * t);
        paintRange(p, rangePath(rng, size, baseY, a, roughness, 3 - int(2 * t), bottom), colour);
        // Mist settles just below each layer's base, but never after the nearest layer.
        if (mist && layer + 1 < layers)
            paintMist(p, rng, size, baseY + a * 0.35, a * 0.6, pal.mist, 70);
    }
}

// Mirrors everything above the horizon into the water below it, with ripples
// that widen towards the viewer and the water's own colour in the depth.
void paintReflection(QImage &image, int horizon, const QColor &water, Rng &rng)
{
    const int width = image.width();
    const int height = image.height();
    const double phase = rng.uniform(0, 2 * pi);
    const int wr = water.red(), wg = water.green(), wb = water.blue();
    for (int y = horizon; y < height; ++y) {
        // Depth goes from 0 on the horizon row to almost 1 at the bottom. The max(1, …) avoids
        // dividing by zero when the horizon is the last row.
        const double depth = double(y - horizon) / std::max(1, height - horizon);
        // Rows below the horizon mirror the rows above it, compressed to 90%. With the horizon at
        // 600, row 700 copies row 599 − 90 = 509, and the source is clamped at row 0 when the
        // water is tall.
        const int source = std::max(0, horizon - 1 - int((y - horizon) * 0.9));
        // Each whole row is shifted sideways by a sine whose frequency falls and whose swing grows
        // from 1 to 11 pixels with depth, so the ripples widen towards the viewer.
        const double ripple = std::sin(y * (0.9 - 0.6 * depth) + phase) * (1.0 + 10.0 * depth);
        // The share of water colour rises from 25% at the horizon to 75% at the bottom. It is laid
        // over a reflection darkened to 82%.
        const double tint = 0.25 + 0.5 * depth;
        const double shade = 0.82;
        // Pixels are read and written as 32-bit values, which relies on the Format_RGB32 image
        // made in paintPhoto. The source row always lies above the horizon, so the loop never
        // reads a row it has already written.
        const QRgb *from = reinterpret_cast<const QRgb *>(image.constScanLine(source));
        QRgb *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The clamp makes shifted rows repeat their edge pixel rather than read past the line.
            const int sx = std::clamp(x + int(ripple), 0, width - 1);
            const QRgb c = from[sx];
            to[x] = qRgb(int(qRed(c) * shade * (1 - tint) + wr * tint), int(qGreen(c) * shade * (1 - tint) + wg * tint),
                         int(qBlue(c) * shade * (1 - tint) + wb * tint));
        }
    }
}

// Short bright strokes on the water under the sun.
void paintGlitter(QPainter &p, Rng &rng, QSize size, double horizon, double sunX, const Palette &pal)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 500; ++i) {
        // Raising a uniform draw to 1.6 crowds the strokes near the horizon.
        const double depth = std::pow(rng.uniform(0, 1), 1.6);
        const double y = horizon + 2 + depth * (size.height() - horizon);
        const double spread = size.width() * (0.03 + 0.25 * depth);
        // Multiplying two draws concentrates the strokes under the sun. Their spread widens from
        // 3% to 28% of the width with depth.
        const double x = sunX + rng.uniform(-1, 1) * rng.uniform(0, 1) * spread;
        // Nearer strokes are longer and thicker, and their alpha drops by up to 60%.
        const double length = rng.uniform(4, 18) * (0.4 + 2 * depth);
        p.setBrush(withAlpha(pal.sun, int(rng.uniform(40, 150) * (1 - 0.6 * depth))));
        p.drawRect(QRectF(x - length / 2, y, length, 1 + 2 * depth));
    }
}

void paintPines(QPainter &p, Rng &rng, QSize size, double baseY, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Sizes are given for an 800-pixel-wide picture and scaled to the actual width.
    const double scale = size.width() / 800.0;
    // Trees start just left of the edge and step 14–40 scaled pixels apart until past the right
    // edge, so both edges stay covered.
    for (double x = rng.uniform(-20, 0); x < size.width() + 20; x += rng.uniform(14, 40) * scale) {
        const double h = rng.uniform(40, 120) * scale;
        const double w = h * rng.uniform(0.22, 0.3);
        // Each foot is varied around baseY, so the treeline is uneven.
        const double foot = baseY + rng.uniform(-8, 25) * scale;
        QPainterPath tree(QPointF(x, foot - h));
        // The right half of the outline runs from the tip down, with each of four tiers jutting
        // out to tier/4 of the width and stepping back in to tier/8. The left half mirrors it back
        // up to the tip.
        for (int tier = 1; tier <= 4; ++tier) {
            const double ty = foot - h + h * tier / 4.0;
            tree.lineTo(x + w * tier / 4.0, ty);
            tree.lineTo(x + w * tier / 8.0, ty - h * 0.04);
        }
        tree.lineTo(x - w * 0.5, foot - h * 0.04);
        for (int tier = 4; tier >= 1; --tier) {
            const double ty = foot - h + h * tier / 4.0;
            tree.lineTo(x - w * tier / 8.0, ty - h * 0.04);
            tree.lineTo(x - w * tier / 4.0, ty);
        }
        tree.closeSubpath();
        p.drawPath(tree);
        // Each trunk runs from just above the foot to past the image's bottom edge.
        p.drawRect(QRectF(x - w * 0.06, foot - h * 0.05, w * 0.12, size.height() - foot + h));
    }
}

void paintCandle(QPainter &p, Rng &rng, QSize size)
{
    const double w = size.width(), h = size.height();
    const QPointF flame(w * rng.uniform(0.42, 0.58), h * rng.uniform(0.42, 0.52));
    // Every size in the candle scene is a multiple of a tenth of the width.
    const double unit = w / 10;

    // The room is lit warm around the flame and darkens to near black at 90% of the longer side.
    QRadialGradient room(flame, std::max(w, h) * 0.9);
    room.setColorAt(0, QColor(0x5a3418));
    room.setColorAt(0.35, QColor(0x26140b));
    room.setColorAt(1, QColor(0x070403));
    p.fillRect(QRectF(0, 0, w, h), room);

    // The table the candle stands on, lit from the flame.
    const double table = flame.y() + unit * rng.uniform(3.2, 4.2);
    // The table top lies 3.2–4.2 tenths of the width below the flame and is brightest directly
    // under it.
    QRadialGradient surface(QPointF(flame.x(), table), w * 0.8);
    surface.setColorAt(0, QColor(0x6b3f1f));
    surface.setColorAt(0.5, QColor(0x2c180c));
    surface.setColorAt(1, QColor(0x0b0604));
    p.fillRect(QRectF(0, table, w, h - table), surface);

    const double bodyWidth = unit * rng.uniform(1.3, 1.8);
    // The wax body runs from just below the flame down to the table top.
    const QRectF body(flame.x() - bodyWidth / 2, flame.y() + unit * 0.9, bodyWidth, table - flame.y() - unit * 0.9);
    // A horizontal gradient, lightest left of centre, makes the candle read as round.
    QLinearGradient wax(body.left(), 0, body.right(), 0);
    wax.setColorAt(0, QColor(0x8a6a4a));
    wax.setColorAt(0.35, QColor(0xf2e2c4));
    wax.setColorAt(0.6, QColor(0xe6d0ac));
    wax.setColorAt(1, QColor(0x6e5238));
    p.setPen(Qt::NoPen);
    p.setBrush(wax);
    p.drawRoundedRect(body, bodyWidth * 0.08, bodyWidth * 0.08);
    // The top of the wax is a flattened ellipse, lit from above.
    QRadialGradient rim(QPointF(flame.x(), body.top()), bodyWidth / 2);
    rim.setColorAt(0, QColor(0xffe9b0));
    rim.setColorAt(1, QColor(0xc9a77c));
    p.setBrush(rim);
    p.drawEllipse(QPointF(flame.x(), body.top()), bodyWidth / 2, bodyWidth * 0.12);

    // The wick is a short dark stroke that leans slightly right from the top of the body.
    p.setPen(QPen(QColor(0x1a120c), unit * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(flame.x(), body.top()), QPointF(flame.x() + unit * 0.03, body.top() - unit * 0.28));
    p.setPen(Qt::NoPen);

    QRadialGradient glow(flame, std::max(w, h) * 0.55);
    glow.setColorAt(0, QColor(255, 190, 110, 120));
    glow.setColorAt(0.2, QColor(255, 150, 70, 45));
    glow.setColorAt(1, QColor(255, 120, 40, 0));
    // Plus adds the glow's light onto what is already painted, brightening it instead of covering
    // it. The mode is reset at once, so later shapes paint over normally.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setBrush(glow);
    p.drawEllipse(flame, std::max(w, h) * 0.55, std::max(w, h) * 0.55);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // The wax falls into shadow away from the flame, and so does the table's edge.
    QLinearGradient shadow(0, body.top(), 0, body.bottom());
    // The shadow is drawn after the glow, so the base of the wax stays dark even near the light.
    shadow.setColorAt(0, QColor(20, 10, 5, 0));
    shadow.setColorAt(1, QColor(20, 10, 5, 130));
    p.setBrush(shadow);
    p.drawRoundedRect(body, bodyWidth * 0.08, bodyWidth * 0.08);
    QLinearGradient edge(0, table - unit * 0.15, 0, table + unit * 0.15);
    edge.setColorAt(0, QColor(0, 0, 0, 0));
    edge.setColorAt(0.5, QColor(0, 0, 0, 50));
    edge.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, table - unit * 0.15, w, unit * 0.3), edge);

    // A teardrop flame with a blue foot.
    const double fh = unit * rng.uniform(1.1, 1.4);
    // The flame is a third as wide as it is tall.
    const double fw = fh * 0.32;
    const QPointF base(flame.x(), body.top() - unit * 0.12);
    QPainterPath drop(QPointF(base.x(), base.y() - fh));
    // Two cubic curves, the right side down from the tip to the base and the left side back up,
    // form the teardrop.
    drop.cubicTo(base.x() + fw * 0.3, base.y() - fh * 0.6, base.x() + fw, base.y() - fh * 0.2, base.x(), base.y());
    drop.cubicTo(base.x() - fw, base.y() - fh * 0.2, base.x() - fw * 0.3, base.y() - fh * 0.6, base.x(), base.y() - fh);
    // The gradient is centred low in the flame, so the white core sits near the base and the tip
    // fades to transparent.
    QRadialGradient fire(QPointF(base.x(), base.y() - fh * 0.3), fh * 0.75);
    fire.setColorAt(0, QColor(255, 255, 245));
    fire.setColorAt(0.3, QColor(255, 236, 170));
    fire.setColorAt(0.65, QColor(255, 170, 60));
    fire.setColorAt(1, QColor(230, 90, 20, 0));
    p.setBrush(fire);
    p.drawPath(drop);
    // The small blue glow is drawn last, so it lies over the flame's foot.
    QRadialGradient foot(QPointF(base.x(), base.y() - fh * 0.08), fw * 0.5);
    foot.setColorAt(0, QColor(90, 120, 255, 150));
    foot.setColorAt(1, QColor(90, 120, 255, 0));
    p.setBrush(foot);
    p.drawEllipse(QPointF(base.x(), base.y() - fh * 0.08), fw * 0.5, fw * 0.35);
}

void paintLandscape(QPainter &p, QImage &image, Rng &rng, Scene scene, const Palette &pal)
{
    const QSize size = image.size();
    const double w = size.width(), h = size.height();
    // Water scenes place the horizon at 50–62% of the height and other scenes at 55–70%, which
    // leaves water scenes more room below.
    const double horizon =
        h * (scene == Scene::Lake || scene == Scene::Sea ? rng.uniform(0.5, 0.62) : rng.uniform(0.55, 0.7));
    paintSky(p, size, horizon, pal);
    const double sunX = w * rng.uniform(0.3, 0.7);
    const double sunRadius = w * rng.uniform(0.035, 0.06);
    // Over the sea the sun sits just above the horizon, and in the other scenes it sits higher.
    const double sunY = horizon - h * (scene == Scene::Sea ? rng.uniform(0.02, 0.1) : rng.uniform(0.08, 0.2));
    paintSun(p, QPointF(sunX, sunY), sunRadius, pal);
    // Every landscape gets a faint mist band a little above the horizon.
    paintMist(p, rng, size, horizon - h * 0.12, h * 0.05, pal.mist, 40);

    switch (scene) {
    case Scene::Mountains:
        // Mountains are five ranges from 30% of the height above the horizon down to the bottom,
        // with mist at their foot.
        paintRanges(p, rng, size, pal, horizon - h * 0.3, h, 5, h * 0.12, 0.55, true);
        paintMist(p, rng, size, h * 0.9, h * 0.08, pal.mist, 60);
        break;
    case Scene::MistyHills:
        // Hills are seven lower ranges with pines along the bottom edge in front of them.
        paintRanges(p, rng, size, pal, horizon - h * 0.25, h, 7, h * 0.05, 0.45, true);
        paintPines(p, rng, size, h * 0.93, pal.near.darker(130));
        paintMist(p, rng, size, h * 0.97, h * 0.06, pal.mist, 50);
        break;
    case Scene::Lake:
        // The ranges stop at the horizon, and the reflection paints the water below.
        paintRanges(p, rng, size, pal, horizon - h * 0.22, horizon, 4, h * 0.08, 0.55, true);
        // The painter is ended so that everything drawn so far is in the image before
        // paintReflection works on its pixels. QPainter::begin resets the render hints, so
        // antialiasing has to be set again.
        p.end();
        paintReflection(image, int(horizon), pal.water, rng);
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // A denser mist along the horizon softens the seam between the land and its reflection.
        paintMist(p, rng, size, horizon, h * 0.025, pal.mist, 90);
        break;
    case Scene::Sea:
        // A flat, barely raised far shore sits right on the horizon line.
        paintRange(p, rangePath(rng, size, horizon, h * 0.015, 0.5, 3, horizon + 1),
                   mix(pal.haze, pal.skyHorizon, 0.3));
        p.end();
        paintReflection(image, int(horizon), pal.water, rng);
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintGlitter(p, rng, size, horizon, sunX, pal);
        break;
    case Scene::Candle: break;
    }
}

void vignette(QPainter &p, QSize size)
{
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // The radius is half the diagonal, so the corners reach the darkest stop while the inner 55%
    // stays untouched.
    const double radius = std::hypot(size.width(), size.height()) / 2;
    QRadialGradient shade(centre, radius);
    shade.setColorAt(0.55, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(QRectF(QPointF(), size), shade);
}

// A faint film grain, so that the smooth gradients read as a photograph and do
// not band; slight enough that the files stay small.
void grain(QImage &image, Rng &rng)
{
    // The grain uses a separate linear congruential sequence seeded from one Rng draw.
    quint32 state = quint32(rng.next());
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            // The top three bits give 0–7, minus 4 gives −4 to 3, and one more bit extends that to
            // −4 to 4. The same offset goes to all three channels, so the grain has no colour.
            const int n = int(state >> 29) - 4 + int((state >> 26) & 1);
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
}

QImage paintPhoto(int number)
{
    // Numbers are 1-based, so photograph 1 uses plans[0].
    const PhotoPlan &plan = plans[number - 1];
    // The seed depends on the number alone, so each photograph comes out the same on every run.
    Rng rng(0xD1B0u * 1000003u + quint64(number));
    // The first draw chooses the palette. Candle pictures draw it too but do not use it.
    const Palette &pal = palettes[rng.next() % std::size(palettes)];
    // paintReflection and grain treat the scan lines as arrays of QRgb, which needs this format.
    QImage image(plan.width, plan.height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (plan.scene == Scene::Candle)
        paintCandle(p, rng, image.size());
    else
        paintLandscape(p, image, rng, plan.scene, pal);
    vignette(p, image.size());
    // The painter is ended before grain edits the pixels directly.
    p.end();
    grain(image, rng);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The exit code is 2 for wrong usage, 1 when the folder or a file cannot be made, and 0 once
    // all files are written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: photogen OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "photogen: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int number = 1; number <= photoCount; ++number) {
        // Files are named JPGIMAGE_1.jpg to JPGIMAGE_30.jpg, without zero padding.
        const QString path = out.filePath(QStringLiteral("JPGIMAGE_%1.jpg").arg(number));
        // The loop stops at the first file that cannot be written, and the files already written
        // stay in place.
        if (!paintPhoto(number).save(path, "JPEG", jpegQuality)) {
            std::fprintf(stderr, "photogen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
