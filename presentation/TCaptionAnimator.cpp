/*
 * Runs a three-phase cycle that only Tick advances and SetText restarts. In Typing and Erasing the
 * shown text is a prefix of text_, one std::string char longer or shorter per tick; in Blinking it
 * alternates between empty and whole.
 */
#include "presentation/TCaptionAnimator.h"

namespace tallvik {

void TCaptionAnimator::SetText(std::string text) {
    text_ = std::move(text);
    shown_.clear();
    phase_ = Phase::Typing;
    restores_ = 0;
}

const std::string& TCaptionAnimator::Tick() {
    if (text_.empty()) {
        // An empty text leaves the phase where it is and shows nothing.
        return shown_;
    }
    switch (phase_) {
    case Phase::Typing:
        shown_ = text_.substr(0, shown_.size() + 1);
        if (shown_.size() == text_.size()) {
            phase_ = Phase::Blinking;
            restores_ = 0;
        }
        break;
    case Phase::Blinking:
        if (shown_.empty()) {
            shown_ = text_;
            ++restores_;
        } else if (restores_ == kRestores) {
            phase_ = Phase::Erasing;
            shown_.pop_back();
        } else {
            shown_.clear();
        }
        break;
    case Phase::Erasing:
        if (shown_.empty()) {
            phase_ = Phase::Typing;
            shown_ = text_.substr(0, 1);
        } else {
            shown_.pop_back();
        }
        break;
    }
    return shown_;
}

} // namespace tallvik
