#pragma once

#include <stdexcept>
#include <string>

namespace tallvik {

// The program's own error: the message is what the user sees in the error report.
class TallvikError : public std::runtime_error {
public:
    explicit TallvikError(const std::string& message) : std::runtime_error(message) {}
};

// A text that should have been a number, e.g. "'abc' is not a valid integer value".
class TConvertError : public TallvikError {
public:
    using TallvikError::TallvikError;
};

} // namespace tallvik
