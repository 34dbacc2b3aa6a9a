#pragma once

#include <string>

namespace tallvik {

// The animated window caption that announces a newer version: typed one character a tick,
// then blinked (empty, whole) until it has come back five times, then erased one character a
// tick, and typed again. The window's timer calls Tick every 50 ms.
class TCaptionAnimator {
public:
    static constexpr int kTickMs = 50;
    static constexpr int kRestores = 5;

    // A new text restarts the cycle from an empty caption.
    void SetText(std::string text);
    const std::string& Text() const { return text_; }
    // Advances one step and returns the caption to show.
    const std::string& Tick();
    const std::string& Shown() const { return shown_; }

private:
    enum class Phase { Typing, Blinking, Erasing };
    std::string text_;
    std::string shown_;
    Phase phase_ = Phase::Typing;
    int restores_ = 0;
};

} // namespace tallvik
