#pragma once

#include "presentation/TErrorReport.h"

#include <exception>
#include <functional>

class QWidget;

namespace tallvik {

// What an unhandled error shows: its class as the title, its message, and the call stack the
// program's own errors recorded where they were thrown.
TErrorReport ReportOf(const std::exception& error);

// Shows the error in the report dialog and returns when the user closed it. An error that
// arrives while a report is open does not open a second one: it is written to standard error.
void ReportError(const std::exception& error, QWidget* parent = nullptr);
void ReportError(const TErrorReport& report, QWidget* parent = nullptr);

// Tests put their own handler in the dialog's place; an empty one brings the dialog back.
using ErrorReportHandler = std::function<void(const TErrorReport&)>;
void SetErrorReportHandler(ErrorReportHandler handler);

} // namespace tallvik
