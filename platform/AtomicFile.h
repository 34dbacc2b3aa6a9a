#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallvik::platform {

// Replaces the file with the bytes in one step: a temporary file in the same folder is
// written, flushed to disk and renamed over the old one, so a failure at any point leaves the
// old file whole. The file is readable and writable by its owner only. The folder is created
// when missing. Throws TallvikError naming the path when anything fails.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The whole file; nothing when it does not exist. Throws TallvikError naming the path when it
// exists but cannot be read, or holds more than maxBytes (a device such as /dev/zero never
// ends).
std::optional<std::string> ReadWholeFile(const std::string& path,
                                         std::size_t maxBytes = std::string().max_size());

} // namespace tallvik::platform
