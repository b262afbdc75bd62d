/*
 * Generates each table background procedurally. PaintTableBackground walks every pixel of the
 * tile, converts it to tile coordinates u and v in (0, 1), and asks ColourAt for the colour of
 * that point in the design's material. The materials are built from value noise on a torus whose
 * lattice wraps at an integer frequency, from sine waves with whole periods, and from per-pixel
 * hash grain. Every ingredient therefore repeats exactly at the tile edge, so the tile joins
 * seamlessly. Each background has its own seed, so two backgrounds of the same material still look
 * different, and a separate list of light backgrounds decides the table text colour.
 */
#include "app/table/art/table_backgrounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "app/table/art/art_image.h"

namespace karvolint {

namespace {

// The backgrounds that take dark table texts. The pictures are drawn to match: these are light,
// all the others are dark.
constexpr std::array<int, 11> kLightBackgrounds = {1, 2, 6, 7, 8, 9, 13, 14, 15, 16, 18};

enum class Texture {
    Felt,
    Wood,
    Planks,
    Linen,
    Weave,
    Paper,
    Marble,
    Velvet,
    Leather,
    Damask,
    Polka,
    Stars,
    Slate
};

// The material of a background, its main colour and the colour its grain, threads or veins are
// drawn in.
struct BackgroundDesign {
    Texture texture;
    QRgb base;
    QRgb accent;
};

// Indexed by background number, so the array needs exactly kBackgrounds entries and its order must
// agree with kLightBackgrounds.
constexpr std::array<BackgroundDesign, kBackgrounds> kBackgroundDesigns = {{
    {Texture::Felt, 0xff23764a, 0xff145234},     // 0 green baize
    {Texture::Linen, 0xffe6dcc4, 0xffc9bb98},    // 1 sand linen
    {Texture::Wood, 0xffe2c48e, 0xffc09a5c},     // 2 birch
    {Texture::Wood, 0xff5a3620, 0xff2f1a0e},     // 3 walnut
    {Texture::Felt, 0xff1f4f86, 0xff12325a},     // 4 blue baize
    {Texture::Felt, 0xff7d1f2a, 0xff4e1018},     // 5 casino red
    {Texture::Paper, 0xffefe3c2, 0xffcdb98a},    // 6 parchment
    {Texture::Weave, 0xffd3dce6, 0xffaab8c8},    // 7 grey-blue cloth
    {Texture::Planks, 0xffd8b683, 0xffa98150},   // 8 oak parquet
    {Texture::Damask, 0xffeee6d2, 0xffd6c8a4},   // 9 cream damask
    {Texture::Damask, 0xff165454, 0xff0c3a3a},   // 10 teal damask
    {Texture::Planks, 0xff6b2e1c, 0xff3d160c},   // 11 mahogany
    {Texture::Slate, 0xff3c4248, 0xff262b30},    // 12 slate
    {Texture::Linen, 0xffd4e4cc, 0xffafc7a4},    // 13 pale green linen
    {Texture::Marble, 0xffeceae6, 0xffa9a6a0},   // 14 marble
    {Texture::Weave, 0xffe8d6aa, 0xffc4a96c},    // 15 wicker
    {Texture::Polka, 0xffd4e6f4, 0xffb4cde3},    // 16 pale blue with dots
    {Texture::Stars, 0xff17224a, 0xff0d1430},    // 17 night blue with stars
    {Texture::Paper, 0xffe3d5bc, 0xffc2ad86},    // 18 canvas
    {Texture::Velvet, 0xff47204f, 0xff26102c},   // 19 plum velvet
    {Texture::Leather, 0xff1f3326, 0xff0f1c14},  // 20 dark leather
}};

// Noise on a torus: the lattice wraps at the period, so any integer frequency tiles seamlessly.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    // Mixes both coordinates and the seed, then shifts and multiplies so that neighbouring inputs
    // give unrelated outputs; unsigned overflow wraps modulo 2^32, which the language defines.
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

double Lattice(int x, int y, int periodX, int periodY, std::uint32_t seed)
{
    // The double modulo maps negative values into range too: with period 6, the inputs 6 and -1
    // wrap to 0 and 5.
    const auto wrap = [](int v, int period) { return std::uint32_t(((v % period) + period) % period); };
    // Only the low 24 bits are kept, which a double holds exactly, giving a value from 0 to 1
    // inclusive.
    return (Hash(wrap(x, periodX), wrap(y, periodY), seed) & 0xffffff) / double(0xffffff);
}

double Smooth(double t)
{
    // Smoothstep: 0, 0.5 and 1 map to themselves and the slope is zero at both ends, so
    // neighbouring lattice cells join without visible creases.
    return t * t * (3 - 2 * t);
}

// Value noise in 0..1 at torus point (u, v) in [0, 1) with integer frequencies fx, fy.
double Noise(double u, double v, int fx, int fy, std::uint32_t seed)
{
    const double x = u * fx;
    const double y = v * fy;
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double tx = Smooth(x - x0);
    const double ty = Smooth(y - y0);
    const double a = Lattice(x0, y0, fx, fy, seed);
    const double b = Lattice(x0 + 1, y0, fx, fy, seed);
    const double c = Lattice(x0, y0 + 1, fx, fy, seed);
    const double d = Lattice(x0 + 1, y0 + 1, fx, fy, seed);
    // Blends the four corners bilinearly with smoothed weights. Because Lattice wraps, the cell
    // right of the last one reuses column 0: at u = 0.99 and fx = 6, x = 5.94, x0 = 5, and x0 + 1
    // = 6 reads the same value as u = 0 does.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double Fractal(double u, double v, int fx, int fy, int octaves, std::uint32_t seed)
{
    double sum = 0;
    double weight = 0.5;
    double total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave doubles both frequencies, halves the weight and shifts the seed; doubling an
        // integer frequency keeps it an integer, so every octave still tiles.
        sum += weight * Noise(u, v, fx << o, fy << o, seed + o);
        total += weight;
        weight *= 0.5;
    }
    // Dividing by the total weight keeps the result in 0..1 whatever the octave count. Callers
    // pass at least one octave, since the total is otherwise zero.
    return sum / total;
}

struct Rgb {
    double r, g, b;
};

Rgb Mix(QRgb a, QRgb b, double t)
{
    // Clamping lets callers pass sums that overshoot; alpha is ignored because every pixel is
    // written opaque.
    t = std::clamp(t, 0.0, 1.0);
    return {qRed(a) + (qRed(b) - qRed(a)) * t, qGreen(a) + (qGreen(b) - qGreen(a)) * t,
            qBlue(a) + (qBlue(b) - qBlue(a)) * t};
}

Rgb Scale(Rgb c, double k)
{
    // Results can leave 0..255; Channel clamps them when the pixel is written.
    return {c.r * k, c.g * k, c.b * k};
}

double Wave(double t)
{
    // A sine rescaled to 0..1 with period 1, so an integer multiple of u or v completes whole
    // waves across the tile.
    return 0.5 + 0.5 * std::sin(2 * std::numbers::pi * t);
}

// Pixel noise that only depends on the pixel, which tiles by itself.
double Grain(int x, int y, std::uint32_t seed)
{
    // Keeps 8 bits of the hash and centres them, giving a value from -0.5 to 0.5.
    return (Hash(std::uint32_t(x), std::uint32_t(y), seed) & 0xff) / 255.0 - 0.5;
}

Rgb WoodAt(const BackgroundDesign& d, double u, double v, std::uint32_t seed)
{
    // Rings run along the tile; the warp bends them and fine streaks follow the fibres.
    const double warp = Fractal(u, v, 3, 2, 3, seed);
    // Seven whole waves along v keep the rings seamless, and the fourth power narrows each crest
    // into a thin band of accent colour.
    const double rings = std::pow(Wave(7 * v + 1.4 * warp), 4);
    // A frequency of 96 down against 3 across stretches the noise into fine streaks running across
    // the tile.
    const double fibres = Fractal(u, v, 3, 96, 3, seed + 7);
    // The warp also brightens or darkens the whole board by up to 4 per cent, a factor from 0.96
    // to 1.04.
    return Scale(Mix(d.base, d.accent, 0.5 * rings + 0.45 * fibres * fibres), 0.96 + 0.08 * warp);
}

Rgb ColourAt(const BackgroundDesign& d, double u, double v, int px, int py, std::uint32_t seed)
{
    switch (d.texture) {
        case Texture::Felt: {
            const double cloud = Fractal(u, v, 6, 6, 4, seed);
            return Scale(Mix(d.base, d.accent, 0.35 * cloud), 1.0 + 0.07 * Grain(px, py, seed));
        }
        case Texture::Velvet: {
            const double sheen = Fractal(u, v, 3, 3, 3, seed);
            return Scale(Mix(d.accent, d.base, 0.35 + 0.65 * sheen), 1.0 + 0.05 * Grain(px, py, seed));
        }
        case Texture::Wood:
            return Scale(WoodAt(d, u, v, seed), 1.0 + 0.03 * Grain(px, py, seed));
        case Texture::Planks: {
            // Four planks per tile, each with its own stretch of grain and a butt joint somewhere.
            constexpr int kPlanks = 4;
            // The min guards the index against v reaching 1; for v = 0.6 the plank is 2 and within
            // is 0.4.
            const int plank = std::min(int(v * kPlanks), kPlanks - 1);
            const double within = v * kPlanks - plank;
            // Each plank gets its own offset into the wood so neighbouring planks do not line up;
            // fmod wraps the shifted coordinates back into 0..1.
            const double shift = Lattice(plank, 0, kPlanks, 1, seed + 3);
            Rgb c = WoodAt(d, std::fmod(u + shift, 1.0), std::fmod(v + shift * 0.37, 1.0), seed + plank);
            // Each plank's brightness varies from 0.93 to 1.05.
            c = Scale(c, 0.93 + 0.12 * Lattice(plank, 1, kPlanks, 2, seed + 5));
            // Odd planks add half a tile, so the joints on neighbouring planks are staggered.
            const double joint = std::fmod(u + shift + (plank % 2) * 0.5, 1.0);
            // The first 3.5 per cent of each plank forms the seam along its edge, and a narrow
            // band marks the joint; both are darkened to 62 per cent.
            if (within < 0.035 || joint < 0.006)
                c = Scale(c, 0.62);
            return c;
        }
        case Texture::Linen: {
            // Threads of slightly different thickness in both directions.
            constexpr int kThreads = 64;
            // Each of the 64 threads across and down gets its own hashed weight, so some threads
            // show stronger than others; the different second arguments keep the two directions
            // from sharing values.
            const double warpThread = Lattice(int(u * kThreads), 0, kThreads, 1, seed);
            const double weftThread = Lattice(int(v * kThreads), 1, kThreads, 2, seed);
            const double t = 0.5 * Wave(u * kThreads) * warpThread + 0.5 * Wave(v * kThreads) * weftThread;
            return Scale(Mix(d.base, d.accent, 0.55 * t), 1.0 + 0.04 * Grain(px, py, seed));
        }
        case Texture::Weave: {
            // Basket weave: square cells whose threads alternate between running across and down.
            constexpr int kCells = 8;
            constexpr int kStrands = 4;
            const int cx = int(u * kCells);
            const int cy = int(v * kCells);
            // Cells alternate like a chessboard: where cx + cy is even the strands run across,
            // otherwise they run down.
            const bool across = (cx + cy) % 2 == 0;
            const double along = across ? v * kCells * kStrands : u * kCells * kStrands;
            // Wave(along - 0.25) is zero at each whole value of along, which darkens the strand
            // boundaries; a power below 1 widens the bright middle of each strand.
            const double edge = std::pow(Wave(along - 0.25), 0.6);
            // The fibre frequencies are swapped with the direction so the fibres run along each
            // strand.
            const double fibre = Fractal(u, v, across ? 4 : 96, across ? 96 : 4, 1, seed);
            return Mix(d.accent, d.base, 0.35 + 0.5 * edge + 0.15 * fibre);
        }
        case Texture::Paper: {
            const double blotch = Fractal(u, v, 4, 4, 4, seed);
            const double fibre = Fractal(u, v, 32, 32, 2, seed + 11);
            return Scale(Mix(d.base, d.accent, 0.45 * blotch * blotch + 0.15 * fibre),
                         1.0 + 0.035 * Grain(px, py, seed));
        }
        case Texture::Marble: {
            const double turbulence = Fractal(u, v, 4, 4, 5, seed);
            // The integer coefficients of u and v keep the veins seamless while the turbulence
            // bends them.
            const double vein = std::abs(std::sin(2 * std::numbers::pi * (u + 2 * v + 2.2 * turbulence)));
            const double cloud = Fractal(u, v, 3, 3, 3, seed + 9);
            // (1 - vein)^10 is near zero except where the sine crosses zero, which keeps the veins
            // thin.
            return Mix(d.base, d.accent, 0.7 * std::pow(1.0 - vein, 10) + 0.15 * cloud);
        }
        case Texture::Leather: {
            // Ridged noise makes the creases, fine grain the pores.
            const double ridge = 1.0 - std::abs(2 * Fractal(u, v, 12, 12, 3, seed) - 1);
            return Scale(Mix(d.accent, d.base, 0.45 + 0.55 * (1 - std::pow(ridge, 6))),
                         1.0 + 0.08 * Grain(px, py, seed));
        }
        case Texture::Slate: {
            // A low frequency across and a higher one down stretch the noise into horizontal
            // layers.
            const double layers = Fractal(u, v, 2, 6, 5, seed);
            return Scale(Mix(d.accent, d.base, 0.2 + 0.8 * layers), 1.0 + 0.06 * Grain(px, py, seed));
        }
        case Texture::Damask: {
            // A quiet repeat of lozenges and rosettes, woven in a shade close to the ground.
            constexpr int kRepeat = 3;
            // x and y run from -0.5 to 0.5 around the centre of each repeat in the 3 by 3 grid.
            const double x = std::fmod(u * kRepeat, 1.0) - 0.5;
            const double y = std::fmod(v * kRepeat, 1.0) - 0.5;
            // The lozenge is a diamond outline with a half-width of 0.025 around |x| + |y| = 0.42.
            const double lozenge = std::abs(std::abs(x) + std::abs(y) - 0.42) < 0.025 ? 1.0 : 0.0;
            const double r = std::hypot(x, y);
            const double petals =
                r < 0.2 ? Wave(std::atan2(y, x) * 8 / (2 * std::numbers::pi)) * (r > 0.05) : 0;
            const double cloth = Fractal(u, v, 8, 8, 2, seed);
            // Taking the maximum keeps the lozenge and the petals from adding up where they meet.
            return Scale(Mix(d.base, d.accent, 0.7 * std::max(lozenge, petals * 0.8) + 0.2 * cloth),
                         1.0 + 0.025 * Grain(px, py, seed));
        }
        case Texture::Polka: {
            constexpr int kDots = 6;
            const double x = std::fmod(u * kDots, 1.0) - 0.5;
            const double y = std::fmod(v * kDots, 1.0) - 0.5;
            // A second grid shifted by half a cell puts a dot between every four, giving a
            // staggered pattern.
            const double ox = std::fmod(u * kDots + 0.5, 1.0) - 0.5;
            const double oy = std::fmod(v * kDots + 0.5, 1.0) - 0.5;
            const double dist = std::min(std::hypot(x, y), std::hypot(ox, oy));
            // Full strength within 0.115 of a dot centre, fading to nothing at 0.14.
            const double dot = std::clamp((0.14 - dist) * 40, 0.0, 1.0);
            return Scale(Mix(d.base, d.accent, 0.9 * dot + 0.15 * Fractal(u, v, 6, 6, 2, seed)),
                         1.0 + 0.02 * Grain(px, py, seed));
        }
        case Texture::Stars: {
            // Small soft stars, one per cell at a hashed place, over a deep clouded ground.
            constexpr int kCells = 8;
            const int cx = int(u * kCells);
            const int cy = int(v * kCells);
            // Each of the 8 by 8 cells places its star between 0.2 and 0.8 of the cell, away from
            // the cell edges, so the neighbouring cell does not cut off its glow.
            const double sx = 0.2 + 0.6 * Lattice(cx, cy, kCells, kCells, seed);
            const double sy = 0.2 + 0.6 * Lattice(cx, cy, kCells, kCells, seed + 1);
            // Distances are converted to logical tile pixels, 24 per cell, so the star size does
            // not depend on the pixel ratio.
            const double dx = (u * kCells - cx - sx) * kBackgroundTileSize.width() / kCells;
            const double dy = (v * kCells - cy - sy) * kBackgroundTileSize.height() / kCells;
            // The glow is full within about 0.67 pixels of the star and gone beyond about 1.78;
            // the last hash varies each star's brightness from 0.4 to 1.
            const double glow = std::clamp(1.6 - 0.9 * std::hypot(dx, dy), 0.0, 1.0) *
                                (0.4 + 0.6 * Lattice(cx, cy, kCells, kCells, seed + 2));
            const Rgb ground = Mix(d.accent, d.base, 0.4 + 0.6 * Fractal(u, v, 4, 4, 3, seed));
            const double t = 0.55 * glow;
            // The ground is blended up to 55 per cent towards a pale warm star colour.
            return {ground.r + (220 - ground.r) * t, ground.g + (214 - ground.g) * t,
                    ground.b + (170 - ground.b) * t};
        }
    }
    // Only reached for a value outside the enumerators; it returns the base colour unchanged.
    return Mix(d.base, d.base, 0);
}

int Channel(double value)
{
    // Rounds to the nearest integer and clamps to a channel value, since Scale can overshoot 255.
    return std::clamp(int(std::lround(value)), 0, 255);
}

}  // namespace

QImage PaintTableBackground(int background, qreal pixelRatio)
{
    background = std::clamp(background, 0, kBackgrounds - 1);
    const BackgroundDesign& design = kBackgroundDesigns[background];
    // A fixed base plus the background number times 7919: background 2 adds 15838, so every
    // background gets its own noise.
    const std::uint32_t seed = 0x5eed0000u + std::uint32_t(background) * 7919u;
    QImage image = NewArtImage(kBackgroundTileSize, pixelRatio);
    for (int py = 0; py < image.height(); ++py) {
        // Each scan line is treated as QRgb values, so the image format must store 32 bits per
        // pixel.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        // Sampling at pixel centres keeps u and v strictly inside (0, 1); with a height of 192,
        // row 0 gives v = 0.5 / 192.
        const double v = (py + 0.5) / image.height();
        for (int px = 0; px < image.width(); ++px) {
            const double u = (px + 0.5) / image.width();
            const Rgb c = ColourAt(design, u, v, px, py, seed);
            // qRgb sets full alpha, so every pixel is opaque.
            line[px] = qRgb(Channel(c.r), Channel(c.g), Channel(c.b));
        }
    }
    return image;
}

bool BackgroundIsLight(int background)
{
    // Clamping first makes an out-of-range number answer like background 0 or 20.
    return std::find(kLightBackgrounds.begin(), kLightBackgrounds.end(),
                     std::clamp(background, 0, kBackgrounds - 1)) != kLightBackgrounds.end();
}

QColor TableTextColor(int background, const QColor& buttonFace)
{
    // Near black on light backgrounds; dark ones hand back the caller's button-face colour
    // unchanged.
    return BackgroundIsLight(background) ? QColor(15, 15, 15) : buttonFace;
}

}  // namespace karvolint
