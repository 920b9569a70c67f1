/*
 * Reduces an image to an indexed palette of at most 256 entries and either writes it as a GIF
 * through giflib or hands the reduced colours back as a QImage. indexed() does the reduction for
 * both entry points. It counts the opaque colours, keeps the most frequent, maps every other
 * colour to its nearest kept entry, and puts a see-through index last. writeGif pads that palette
 * to a power of two, then writes in order the screen descriptor, a graphics control extension
 * carrying the see-through index, the image descriptor and each row. The two closer types free
 * giflib's objects on whichever early return is taken.
 */
#include "PictureWriter.h"

#include <gif_lib.h>

#include <QHash>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A GIF palette holds at most 256 entries, one byte per pixel.
constexpr int maxColours = 256;

// Closes the file on each early return of writeGif, discarding the error code; on success writeGif
// releases the pointer and closes the file itself so it can check the result.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

// Frees the map from GifMakeMapObject however writeGif returns.
struct MapCloser {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapCloser>;

// No partial transparency: alpha 127 counts as see-through, alpha 128 as fully opaque.
bool isTransparent(QRgb pixel) {
    return qAlpha(pixel) < 128;
}

// Palette indexes for every pixel. Drawings with few colours keep them exactly; otherwise the
// most frequent colours form the palette (flat fills and text stay exact) and every other
// colour takes its nearest entry. A see-through pixel gets an index of its own.
struct IndexedImage {
    std::vector<GifByteType> pixels;
    std::vector<GifColorType> palette;
    int transparentIndex = -1;
};

// Weighted squared distance in which green counts most. For example, (10,20,30) against black
// gives 2·100 + 4·400 + 3·900 = 4500.
int distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

IndexedImage indexed(const QImage& image) {
    const int count = image.width() * image.height();
    const auto* argb = reinterpret_cast<const QRgb*>(image.constBits());
    // Alpha is forced to 0xFF in the key, so opaque pixels of one colour that differ only in alpha
    // share a count.
    QHash<QRgb, int> frequency;
    bool anyTransparent = false;
    for (int i = 0; i < count; ++i) {
        if (isTransparent(argb[i])) {
            anyTransparent = true;
        } else {
            ++frequency[argb[i] | 0xFF000000u];
        }
    }
    std::vector<std::pair<int, QRgb>> byFrequency;
    for (auto it = frequency.cbegin(); it != frequency.cend(); ++it) {
        byFrequency.emplace_back(it.value(), it.key());
    }
    // Pairs compare by count first, so the most used colours come first; ties go to the higher
    // colour value, which keeps the order the same on every run.
    std::sort(byFrequency.begin(), byFrequency.end(), std::greater<>());
    // One index is kept back for see-through pixels. With 300 colours and some transparency, the
    // 255 most frequent are kept and index 255 is see-through.
    const std::size_t room = anyTransparent ? maxColours - 1 : maxColours;
    byFrequency.resize(std::min(room, byFrequency.size()));

    IndexedImage out;
    QHash<QRgb, int> indexOf;
    for (const auto& [uses, colour] : byFrequency) {
        indexOf.insert(colour, static_cast<int>(out.palette.size()));
        out.palette.push_back({static_cast<GifByteType>(qRed(colour)),
                               static_cast<GifByteType>(qGreen(colour)),
                               static_cast<GifByteType>(qBlue(colour))});
    }
    // The see-through entry always comes after every kept colour, and its RGB is white.
    if (anyTransparent) {
        out.transparentIndex = static_cast<int>(out.palette.size());
        out.palette.push_back({0xFF, 0xFF, 0xFF});
    }
    // ARGB32 rows are exactly width·4 bytes, so index i walks the pixels row by row, as
    // EGifPutLine later reads them.
    out.pixels.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (isTransparent(argb[i])) {
            out.pixels[static_cast<std::size_t>(i)] = static_cast<GifByteType>(out.transparentIndex);
            continue;
        }
        const QRgb colour = argb[i] | 0xFF000000u;
        auto found = indexOf.constFind(colour);
        // A colour that was cut from the palette is matched by a linear search over the kept
        // colours. Ties go to the earlier, more frequent entry. The answer is cached in indexOf,
        // so each such colour is searched only once.
        if (found == indexOf.cend()) {
            std::size_t best = 0;
            for (std::size_t k = 1; k < byFrequency.size(); ++k) {
                if (distance(colour, byFrequency[k].second) < distance(colour, byFrequency[best].second)) {
                    best = k;
                }
            }
            found = indexOf.insert(colour, static_cast<int>(best));
        }
        out.pixels[static_cast<std::size_t>(i)] = static_cast<GifByteType>(found.value());
    }
    return out;
}

} // namespace

// Pixels that map to the see-through index become fully transparent black; every other pixel takes
// its palette entry's colour. The result has an alpha channel only if the source had one.
QImage withPaletteColours(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const IndexedImage data = indexed(image);
    auto* argb = reinterpret_cast<QRgb*>(image.bits());
    for (std::size_t i = 0; i < data.pixels.size(); ++i) {
        const GifColorType& entry = data.palette[data.pixels[i]];
        argb[i] = static_cast<int>(data.pixels[i]) == data.transparentIndex
                      ? qRgba(0, 0, 0, 0)
                      : qRgb(entry.Red, entry.Green, entry.Blue);
    }
    return image.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QString writeGif(const QImage& source, const QString& path) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    IndexedImage data = indexed(image);
    // The palette can only be empty for an image with no pixels: an all-see-through image still
    // gets its see-through entry.
    if (data.palette.empty()) {
        return QStringLiteral("cannot reduce the colours of %1").arg(path);
    }
    // giflib wants a palette of a power of two entries.
    const int bits = std::max(1, GifBitSize(static_cast<int>(data.palette.size())));
    data.palette.resize(std::size_t{1} << bits, GifColorType{0, 0, 0});
    const ColourMap map(GifMakeMapObject(1 << bits, data.palette.data()));

    int error = 0;
    // With false, giflib overwrites a file that already exists instead of failing.
    GifFile gif(EGifOpenFileName(path.toLocal8Bit().constData(), false, &error));
    // A failed map allocation is reported here too; the message then carries the open's error
    // code.
    if (!gif || !map) {
        return QStringLiteral("cannot write %1: %2").arg(path, QString::fromLatin1(GifErrorString(error)));
    }
    // Selects GIF89a, the version that carries the graphics control extension with the transparent
    // index.
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), image.width(), image.height(), bits, 0, map.get()) == GIF_ERROR) {
        return QStringLiteral("cannot write the header of %1").arg(path);
    }
    // A transparent index of -1, used when no pixel is see-through, tells giflib there is no
    // transparent colour.
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, data.transparentIndex};
    GifByteType extension[4];
    const std::size_t extensionLength = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extensionLength), extension) ==
            GIF_ERROR ||
        EGifPutImageDesc(gif.get(), 0, 0, image.width(), image.height(), false, nullptr) == GIF_ERROR) {
        return QStringLiteral("cannot write the image of %1").arg(path);
    }
    for (int y = 0; y < image.height(); ++y) {
        if (EGifPutLine(gif.get(), data.pixels.data() + static_cast<std::size_t>(y) * image.width(),
                        image.width()) == GIF_ERROR) {
            return QStringLiteral("cannot write row %1 of %2").arg(y).arg(path);
        }
    }
    // release() keeps GifCloser from closing the file a second time; closing flushes the data and
    // can still fail.
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR) {
        return QStringLiteral("cannot finish %1: %2").arg(path, QString::fromLatin1(GifErrorString(error)));
    }
    return {};
}
