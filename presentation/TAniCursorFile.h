#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tallvik {

// An animated cursor file (RIFF "ACON"), read from memory: its frames (each an icon or cursor
// image in ICO form, still encoded) and the steps of its animation. Damaged input is refused
// with a TallvikError that says what is wrong.
class TAniCursorFile {
public:
    struct Step {
        std::size_t frame;     // index into Frames()
        std::uint32_t jiffies; // how long it shows, in 1/60 s
    };

    static TAniCursorFile Parse(std::string_view bytes);

    const std::vector<std::string_view>& Frames() const { return frames_; }
    const std::vector<Step>& Steps() const { return steps_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // More frames or steps than this is not a cursor but damage.
    static constexpr std::uint32_t kMaxFrames = 1024;

private:
    std::vector<std::string_view> frames_;
    std::vector<Step> steps_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace tallvik
