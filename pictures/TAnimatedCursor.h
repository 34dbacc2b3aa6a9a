#pragma once

#include "presentation/TAniCursorFile.h"

#include <QCursor>
#include <QObject>
#include <QTimer>

#include <string_view>
#include <vector>

namespace tallvik {

// The busy cursor: the frames of an animated cursor shown in turn as the application's
// cursor while the program works. The frames are decoded from memory once; nothing is written
// to disk.
class TAnimatedCursor : public QObject {
    Q_OBJECT
public:
    // Decodes every frame; damaged bytes or a frame that does not decode is a TallvikError.
    explicit TAnimatedCursor(std::string_view aniBytes, QObject* parent = nullptr);
    // The cursor of the program's catalogue ("BF2_CURSOR").
    static std::unique_ptr<TAnimatedCursor> FromCatalogue(std::string_view name);

    // Shows the cursor over the whole application and animates it until Stop; the cursor that
    // was there before comes back then. Starts nest: only the outermost Stop ends it.
    void Start();
    void Stop();
    bool Running() const { return depth_ > 0; }

    std::size_t FrameCount() const { return frames_.size(); }
    std::size_t CurrentStep() const { return step_; }
    const QCursor& Frame(std::size_t index) const { return frames_[index]; }
    // Shows the next step (the timer calls it).
    void Advance();

private:
    std::vector<QCursor> frames_;
    std::vector<TAniCursorFile::Step> steps_;
    std::size_t step_ = 0;
    int depth_ = 0;
    QTimer timer_;
};

// Shows the busy cursor for as long as it lives, also when an error ends the work; a missing
// cursor shows nothing.
class TBusyCursor {
public:
    explicit TBusyCursor(TAnimatedCursor* cursor) : cursor_(cursor) {
        if (cursor_ != nullptr) {
            cursor_->Start();
        }
    }
    ~TBusyCursor() {
        if (cursor_ != nullptr) {
            cursor_->Stop();
        }
    }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
    TAnimatedCursor* cursor_;
};

} // namespace tallvik
