#include "model/TallvikError.h"

#include <boost/stacktrace.hpp>

namespace tallvik {

struct TallvikError::Frames {
    boost::stacktrace::stacktrace stack;
};

TallvikError::TallvikError(const std::string& message)
    : std::runtime_error(message),
      // Only the return addresses are taken here; names are looked up when they are shown.
      frames_(std::make_shared<Frames>(Frames{boost::stacktrace::stacktrace(1, 64)})) {}

std::vector<std::string> TallvikError::CallStack(std::size_t maxLines) const {
    std::vector<std::string> lines;
    if (!frames_) {
        return lines;
    }
    for (const boost::stacktrace::frame& frame : frames_->stack) {
        if (lines.size() == maxLines) {
            break;
        }
        std::string name = frame.name();
        // Constructors of the error classes themselves say nothing about where it happened.
        if (lines.empty() && name.find("Error::") != std::string::npos &&
            name.find("tallvik::") != std::string::npos) {
            continue;
        }
        lines.push_back(boost::stacktrace::to_string(frame));
    }
    return lines;
}

} // namespace tallvik
