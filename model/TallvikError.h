#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallvik {

// The program's own error: the message (UTF-8) is what the user sees in the error report.
// It records the call stack where it is thrown; the stack is turned into text only when the
// report asks for it.
class TallvikError : public std::runtime_error {
public:
    explicit TallvikError(const std::string& message);

    // At most maxLines lines, innermost call first, the error's own construction left out:
    // "function at file:line" where the debug information tells, else the address.
    std::vector<std::string> CallStack(std::size_t maxLines = 20) const;

private:
    struct Frames;
    std::shared_ptr<const Frames> frames_;
};

// A failure of the world, not of the program: no network, a name that does not resolve, a
// time-out, the service's error reply, a player it does not know, a reply it garbled. The
// window shows these itself (its message bar, a mark on the player's row) and goes on; the
// error report is for faults of the program.
class TServiceError : public TallvikError {
public:
    // retryable: trying again may mend it (no network, a time-out, the service failing on its
    // side); not when the service said there is nothing to fetch ("Player Not Found!").
    explicit TServiceError(const std::string& message, bool retryable = true)
        : TallvikError(message), retryable_(retryable) {}
    bool Retryable() const { return retryable_; }

private:
    bool retryable_ = true;
};

// A text of a reply that should have been a number, e.g. "'abc' is not a valid integer value".
class TConvertError : public TServiceError {
public:
    explicit TConvertError(const std::string& message) : TServiceError(message, false) {}
};

} // namespace tallvik
