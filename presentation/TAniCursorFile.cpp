/*
 * Parses an animated cursor held in memory in two layers. Chunks splits a byte range into id and
 * data views; it runs once over the RIFF body and again inside each "fram" LIST. Parse keeps the
 * header, rate and sequence chunks and the icon frames, checks them against each other, and then
 * builds one Step per animation step. Frames are string_views into the given bytes, so those bytes
 * must outlive the result.
 */
#include "presentation/TAniCursorFile.h"

#include "model/TallvikError.h"

#include <optional>
#include <string>

namespace tallvik {

namespace {

[[noreturn]] void Damaged(const std::string& why) {
    throw TallvikError("Damaged animated cursor: " + why);
}

// Reads four bytes little-endian, the last byte first, so 01 02 00 00 gives 513. It does no bounds
// check: each caller first makes sure at + 4 is within the view.
std::uint32_t U32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

struct Chunk {
    std::string_view id;
    std::string_view data;
};

// The chunks one after another; a size that reaches past the end is damage.
std::vector<Chunk> Chunks(std::string_view bytes) {
    std::vector<Chunk> chunks;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // Once this passes, bytes.size() - at - 8 below cannot wrap around.
        if (bytes.size() - at < 8) {
            Damaged("a chunk header is cut off");
        }
        std::uint32_t size = U32(bytes, at + 4);
        // Example: with 20 bytes left, a size of 13 exceeds 12 and is refused.
        if (size > bytes.size() - at - 8) {
            Damaged("chunk \"" + std::string(bytes.substr(at, 4)) + "\" reaches past the end");
        }
        chunks.push_back({bytes.substr(at, 4), bytes.substr(at + 8, size)});
        // An odd last chunk may step one past the end without its pad byte; the loop then just
        // stops.
        at += 8 + size + (size % 2); // chunks are padded to even sizes
    }
    return chunks;
}

} // namespace

TAniCursorFile TAniCursorFile::Parse(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "ACON") {
        Damaged("not a RIFF \"ACON\" file");
    }
    std::uint32_t riffSize = U32(bytes, 4);
    // riffSize counts from byte 8 and includes "ACON", so it must be at least 4 for riffSize - 4
    // not to wrap. Bytes past it are ignored.
    if (riffSize < 4 || riffSize > bytes.size() - 8) {
        Damaged("the file's size field reaches past the end");
    }
    std::optional<std::string_view> header;
    std::optional<std::string_view> rate, sequence;
    std::vector<std::string_view> frames;
    bool frameList = false;
    // A later anih, rate or seq chunk replaces an earlier one, while icons from every fram LIST
    // add up.
    for (const Chunk& chunk : Chunks(bytes.substr(12, riffSize - 4))) {
        if (chunk.id == "anih") {
            header = chunk.data;
        } else if (chunk.id == "rate") {
            rate = chunk.data;
        } else if (chunk.id == "seq ") {
            sequence = chunk.data;
        } else if (chunk.id == "LIST" && chunk.data.substr(0, 4) == "fram") {
            frameList = true;
            for (const Chunk& frame : Chunks(chunk.data.substr(4))) {
                if (frame.id == "icon") {
                    frames.push_back(frame.data);
                }
            }
        }
    }
    if (!header || header->size() < 36) {
        Damaged("no animation header");
    }
    // The header check of 36 bytes covers every offset read here, up to flags at 32.
    std::uint32_t frameCount = U32(*header, 4);
    std::uint32_t stepCount = U32(*header, 8);
    std::uint32_t defaultRate = U32(*header, 28);
    std::uint32_t flags = U32(*header, 32);
    // The limit also bounds the step loop and the rate and sequence sizes needed.
    if (frameCount == 0 || frameCount > kMaxFrames || stepCount == 0 || stepCount > kMaxFrames) {
        Damaged("frame count " + std::to_string(frameCount) + ", step count " +
                std::to_string(stepCount));
    }
    if ((flags & 1) == 0) {
        Damaged("the frames are not icons");
    }
    if (!frameList || frames.size() != frameCount) {
        Damaged("the header promises " + std::to_string(frameCount) + " frames, the file holds " +
                std::to_string(frames.size()));
    }
    // Each step takes four bytes in the rate table and four in the sequence table.
    if ((rate && rate->size() < 4 * std::size_t{stepCount}) ||
        (sequence && sequence->size() < 4 * std::size_t{stepCount})) {
        Damaged("the timing table is shorter than the animation");
    }
    // Without a sequence, step i shows frame i, so every frame needs exactly one step.
    if (!sequence && stepCount != frameCount) {
        Damaged("steps without a sequence");
    }
    TAniCursorFile file;
    file.frames_ = std::move(frames);
    file.width_ = static_cast<int>(U32(*header, 12));
    file.height_ = static_cast<int>(U32(*header, 16));
    for (std::uint32_t i = 0; i < stepCount; ++i) {
        std::size_t frame = sequence ? U32(*sequence, 4 * i) : i;
        std::uint32_t jiffies = rate ? U32(*rate, 4 * i) : defaultRate;
        if (frame >= frameCount) {
            Damaged("step " + std::to_string(i) + " shows frame " + std::to_string(frame));
        }
        // A zero duration becomes one jiffy, so every step shows for at least 1/60 s.
        file.steps_.push_back({frame, jiffies == 0 ? 1 : jiffies});
    }
    return file;
}

} // namespace tallvik
