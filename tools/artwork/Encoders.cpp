/*
 * Turns QImages into complete file bytes held in memory: Qt's image writers for the formats they
 * support, giflib for GIF, and a RIFF ACON container assembled by hand for the animated cursor.
 * Each encoder returns the whole file as a QByteArray, and the Qt and GIF paths report failure by
 * throwing std::runtime_error. The cursor encoder reuses EncodeWithQt to make each frame an ICO,
 * patches its header into a cursor, and wraps the frames with the little-endian chunk helpers.
 */
#include "Encoders.h"

#include <QBuffer>
#include <QImageWriter>

#include <gif_lib.h>

#include <stdexcept>

namespace artwork {

// Writes through a QBuffer into the returned array, so nothing touches the disk. A negative
// quality, the default, leaves the writer's own setting, and only jpeg also gets optimized
// writing. A failed write throws with Qt's error text instead of returning partial bytes.
QByteArray EncodeWithQt(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0) {
        writer.setQuality(quality);
    }
    if (QByteArray(format) == "jpeg") {
        writer.setOptimizedWrite(true);
    }
    if (!writer.write(image)) {
        throw std::runtime_error("cannot write " + std::string(format) + ": " +
                                 writer.errorString().toStdString());
    }
    return bytes;
}

namespace {

// giflib's output callback: gif->UserData is the QByteArray handed to EGifOpen, and returning
// length reports every byte as written.
int AppendToByteArray(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

} // namespace

QByteArray EncodeGif(const QImage& source) {
    // RGB888 gives three bytes per pixel in red, green, blue order, which the split below relies
    // on. Rows are read through constScanLine because a row may be padded past width * 3.
    QImage image = source.convertToFormat(QImage::Format_RGB888);
    const int width = image.width(), height = image.height();
    std::vector<GifByteType> red(width * height), green(width * height), blue(width * height);
    for (int y = 0; y < height; ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            red[y * width + x] = line[x * 3];
            green[y * width + x] = line[x * 3 + 1];
            blue[y * width + x] = line[x * 3 + 2];
        }
    }
    // giflib's own quantizer picks the 256 colours.
    int colours = 256;
    std::vector<GifColorType> palette(256);
    std::vector<GifByteType> indices(width * height);
    // colours goes in as the palette size asked for; the quantizer fills palette and writes one
    // palette index per pixel into indices.
    if (GifQuantizeBuffer(width, height, &colours, red.data(), green.data(), blue.data(),
                          indices.data(), palette.data()) == GIF_ERROR) {
        throw std::runtime_error("GIF quantization failed");
    }
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, AppendToByteArray, &error);
    if (gif == nullptr) {
        throw std::runtime_error(GifErrorString(error));
    }
    ColorMapObject* map = GifMakeMapObject(256, palette.data());
    // false selects the GIF87a header; no extension blocks are written.
    EGifSetGifVersion(gif, false);
    // Colour resolution 8 and background index 0, then one image covering the whole screen, not
    // interlaced, using the global map.
    bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) != GIF_ERROR &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) != GIF_ERROR;
    // Rows are written in order and the loop stops at the first failure, but the file is still
    // closed below before the error is thrown.
    for (int y = 0; ok && y < height; ++y) {
        ok = EGifPutLine(gif, indices.data() + y * width, width) != GIF_ERROR;
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) == GIF_ERROR || !ok) {
        throw std::runtime_error("GIF encoding failed");
    }
    return bytes;
}

namespace {

// Little-endian: 0x12345678 appends the bytes 78 56 34 12.
void PutU32(QByteArray& out, quint32 v) {
    for (int i = 0; i < 4; ++i) {
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

// A RIFF chunk: four-character id, data size, data, then a pad byte when the size is odd. The size
// field counts the data without the pad.
void PutChunk(QByteArray& out, const char* id, const QByteArray& data) {
    out.append(id, 4);
    PutU32(out, static_cast<quint32>(data.size()));
    out.append(data);
    if (data.size() % 2 != 0) {
        out.append('\0');
    }
}

} // namespace

QByteArray EncodeAnimatedCursor(const std::vector<QImage>& frames, int jiffies, int hotX,
                                int hotY) {
    QByteArray header;
    const QImage& first = frames.front();
    // The anih header is nine 32-bit fields, hence its size 36: frame count, step count, width,
    // height, bit count 32, planes 1, rate in jiffies and flags. Steps equal frames because no
    // sequence chunk is written, and width and height come from the first frame.
    for (quint32 v : {36u, static_cast<quint32>(frames.size()), static_cast<quint32>(frames.size()),
                      static_cast<quint32>(first.width()), static_cast<quint32>(first.height()),
                      32u, 1u, static_cast<quint32>(jiffies), 1u /* frames are icons */}) {
        PutU32(header, v);
    }
    QByteArray list("fram", 4);
    for (const QImage& frame : frames) {
        QByteArray icon = EncodeWithQt(frame, "ico");
        // Made a cursor: type 2, and the hot spot where an icon keeps planes and bit count.
        icon[2] = 2;
        // Only the low byte of each hot-spot coordinate is kept and the high bytes are zeroed, so
        // coordinates above 255 wrap.
        icon[10] = static_cast<char>(hotX);
        icon[11] = 0;
        icon[12] = static_cast<char>(hotY);
        icon[13] = 0;
        PutChunk(list, "icon", icon);
    }
    // The nesting is RIFF holding ACON, anih and a LIST of fram icon chunks. PutChunk takes each
    // size from the finished inner array, so the inner parts are built first.
    QByteArray body("ACON", 4);
    PutChunk(body, "anih", header);
    PutChunk(body, "LIST", list);
    QByteArray file;
    PutChunk(file, "RIFF", body);
    return file;
}

} // namespace artwork
