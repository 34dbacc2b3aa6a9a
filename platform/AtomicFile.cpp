/*
 * Writes and reads whole files with POSIX calls and turns every failure into a TallvikError
 * holding a translated verb, the path and the system's error text. WriteFileAtomically resolves
 * symbolic links first, so the temporary file is made in the real target's folder and the rename
 * can replace the target in one step. Every failure path after mkstemp removes the temporary file.
 * ReadWholeFile reads in 64 KiB chunks up to the caller's byte limit.
 */
#include "platform/AtomicFile.h"

#include "model/Translate.h"

#include "model/TallvikError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tallvik::platform {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw TallvikError(what + " " + path + ": " + std::strerror(error));
}

// The file a path finally names: a symbolic link is followed (relative links from their own
// folder), so the link stays and the file it points to is replaced.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    // At most 40 links are followed, so a loop of links still ends; the path reached at that point
    // is used as it is.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) {
            return path;
        }
        std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        // A link that cannot be read is treated as the final file.
        if (ec) {
            return path;
        }
        // A relative link target is resolved against the link's own folder: /a/b pointing to ../c
        // gives /a/../c.
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

} // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::filesystem::path target = FollowLinks(path);
    // A bare file name is written in the current folder.
    std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Fail(Tr("AtomicFile", "Kunne ikke lagre"), path, ec.value());
    }
    // A hidden name in the target's own folder keeps the rename within one file system; mkstemp
    // replaces the six X's with a unique suffix.
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = mkstemp(temp.data()); // created with mode 0600
    if (fd < 0) {
        Fail(Tr("AtomicFile", "Kunne ikke lagre"), path, errno);
    }
    // Closes and removes the temporary file before throwing, so no stray file is left; Fail never
    // returns.
    auto cleanUp = [&](int error) {
        close(fd);
        unlink(temp.c_str());
        Fail(Tr("AtomicFile", "Kunne ikke lagre"), path, error);
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            // A write interrupted by a signal is retried.
            if (errno == EINTR) {
                continue;
            }
            cleanUp(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename, or a crash could leave the name pointing at
    // incomplete contents.
    if (fsync(fd) != 0) {
        cleanUp(errno);
    }
    // close can report a delayed write error, so its failure also discards the temporary file.
    if (close(fd) != 0) {
        int error = errno;
        unlink(temp.c_str());
        Fail(Tr("AtomicFile", "Kunne ikke lagre"), path, error);
    }
    // The rename swaps in the new file in one step; a link the caller named keeps pointing at it.
    if (rename(temp.c_str(), target.c_str()) != 0) {
        int error = errno;
        unlink(temp.c_str());
        Fail(Tr("AtomicFile", "Kunne ikke lagre"), path, error);
    }
    // Make the rename itself durable.
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // A failure to open or sync the folder is not reported.
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        // A missing file is not an error; it is reported as absent.
        if (errno == ENOENT) {
            return std::nullopt;
        }
        Fail(Tr("AtomicFile", "Kunne ikke lese"), path, errno);
    }
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            int error = errno;
            close(fd);
            Fail(Tr("AtomicFile", "Kunne ikke lese"), path, error);
        }
        if (n == 0) {
            break;
        }
        // The chunk is compared with the room left under maxBytes, so the sum cannot overflow.
        // Reading stops with EFBIG as soon as a chunk would pass the limit.
        if (static_cast<std::size_t>(n) > maxBytes - bytes.size()) {
            close(fd);
            Fail(Tr("AtomicFile", "Kunne ikke lese"), path, EFBIG);
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return bytes;
}

} // namespace tallvik::platform
