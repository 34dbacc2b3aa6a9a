#pragma once

#include <QImage>

#include <optional>
#include <string_view>

namespace tallvik {

// The kinds of picture the catalogue holds, numbered as the callers pass them.
enum PictureKind : int { pkGif = 0, pkPng = 1, pkJpeg = 2, pkIcon = 3 };

// The named picture of the program's catalogue, decoded: nothing for an empty name, for "_"
// (an empty rank plus "_") and for a name the catalogue does not hold; names ignore case.
// A picture that is there but cannot be decoded as that kind is an error (TallvikError).
std::optional<QImage> LoadResourcePicture(std::string_view name, PictureKind kind);

// Decodes picture bytes of a kind through Qt's image readers; an error names the picture.
QImage DecodePicture(std::string_view bytes, PictureKind kind, std::string_view name);

} // namespace tallvik
