/*
 * Turns picture bytes held in the program's resource catalogue into QImages. LoadResourcePicture
 * trims the name, returns nothing for empty or "_" names and for names the catalogue lacks, and
 * hands the bytes it finds to DecodePicture. DecodePicture reads them with the Qt reader for the
 * requested kind and throws when reading fails.
 */
#include "pictures/ResourcePictures.h"

#include "model/Latin1.h"
#include "model/TallvikError.h"
#include "resources/ResourceCatalogue.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace tallvik {

QImage DecodePicture(std::string_view bytes, PictureKind kind, std::string_view name) {
    // Indexed by PictureKind, so kind must be 0 to 3.
    static const char* const formats[] = {"gif", "png", "jpeg", "ico"};
    // fromRawData wraps the bytes without copying them, so they must stay alive until the reader
    // is done.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formats[kind]);
    QImage image = reader.read();
    if (image.isNull()) {
        throw TallvikError("The picture " + std::string(name) +
                           " cannot be read: " + reader.errorString().toStdString());
    }
    return image;
}

std::optional<QImage> LoadResourcePicture(std::string_view name, PictureKind kind) {
    std::string_view trimmed = Trim(name);
    if (trimmed.empty() || trimmed == "_") {
        return std::nullopt;
    }
    std::optional<std::string_view> bytes = resources::ResourceCatalogue::Find(trimmed);
    if (!bytes) {
        return std::nullopt;
    }
    return DecodePicture(*bytes, kind, trimmed);
}

} // namespace tallvik
