/*
 * Builds an animated busy cursor. The constructor parses the animated-cursor data, decodes every
 * frame into a QCursor and keeps the list of steps. Start and Stop nest through a depth count
 * around Qt's override-cursor stack. A single-shot timer drives Advance, which restarts the timer
 * with each step's own duration, so steps may last different lengths of time.
 */
#include "pictures/TAnimatedCursor.h"

#include "model/TallvikError.h"
#include "pictures/ResourcePictures.h"
#include "resources/ResourceCatalogue.h"

#include <QGuiApplication>
#include <QPixmap>

namespace tallvik {

namespace {

// A cursor frame (ICO with type 2, the hot spot in place of planes and bit count) decoded as
// an icon; the hot spot comes from its directory entry.
QCursor DecodeFrame(std::string_view bytes, std::size_t index) {
    // The header is patched on a copy because the caller's bytes are read-only.
    std::string copy(bytes);
    int hotX = 0, hotY = 0;
    if (copy.size() >= 22) {
        // Byte 2 is the ICO type field; type 2 marks a cursor whose first entry holds the
        // little-endian hot spot at bytes 10 to 13 (bytes 10 and 11 of 0x05 0x00 give hotX 5). It
        // is rewritten as a type-1 icon with 1 plane and 32 bits so the icon reader accepts it.
        // The 6-byte header plus the 16-byte entry explain the 22-byte minimum.
        if (copy[2] == 2) {
            hotX = static_cast<unsigned char>(copy[10]) | static_cast<unsigned char>(copy[11]) << 8;
            hotY = static_cast<unsigned char>(copy[12]) | static_cast<unsigned char>(copy[13]) << 8;
            copy[2] = 1;
            copy[10] = 1; // planes
            copy[11] = 0;
            copy[12] = 32; // bits per pixel
            copy[13] = 0;
        }
    }
    QImage image = DecodePicture(copy, pkIcon, "cursor frame " + std::to_string(index));
    return QCursor(QPixmap::fromImage(image), hotX, hotY);
}

} // namespace

TAnimatedCursor::TAnimatedCursor(std::string_view aniBytes, QObject* parent) : QObject(parent) {
    TAniCursorFile file = TAniCursorFile::Parse(aniBytes);
    for (std::size_t i = 0; i < file.Frames().size(); ++i) {
        frames_.push_back(DecodeFrame(file.Frames()[i], i));
    }
    steps_ = file.Steps();
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &TAnimatedCursor::Advance);
}

std::unique_ptr<TAnimatedCursor> TAnimatedCursor::FromCatalogue(std::string_view name) {
    std::optional<std::string_view> bytes = resources::ResourceCatalogue::Find(name);
    if (!bytes) {
        throw TallvikError("The cursor " + std::string(name) + " is not in the program");
    }
    return std::make_unique<TAnimatedCursor>(*bytes);
}

void TAnimatedCursor::Start() {
    // Only the outermost Start installs the cursor; nested calls only raise the depth.
    if (depth_++ > 0) {
        return;
    }
    step_ = 0;
    QGuiApplication::setOverrideCursor(frames_[steps_[0].frame]);
    // Durations are in jiffies of 1/60 second, so 6 jiffies give 6*1000/60 = 100 ms.
    timer_.start(static_cast<int>(steps_[0].jiffies * 1000 / 60));
}

void TAnimatedCursor::Stop() {
    // A Stop without a matching Start is ignored. Only the Stop that brings the depth to zero
    // restores the previous cursor.
    if (depth_ == 0 || --depth_ > 0) {
        return;
    }
    timer_.stop();
    QGuiApplication::restoreOverrideCursor();
}

void TAnimatedCursor::Advance() {
    // A timeout that arrives after the last Stop does nothing.
    if (depth_ == 0) {
        return;
    }
    // After the last step it wraps to step 0, so the animation loops.
    step_ = (step_ + 1) % steps_.size();
    QGuiApplication::changeOverrideCursor(frames_[steps_[step_].frame]);
    timer_.start(static_cast<int>(steps_[step_].jiffies * 1000 / 60));
}

} // namespace tallvik
