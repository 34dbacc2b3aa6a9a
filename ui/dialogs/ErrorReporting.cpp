/*
 * Turns an exception into a report and shows it. The report's title is the short class name, its
 * message is what(), and its call stack comes only from a TallvikError. The report goes to the
 * test handler if one is set, and otherwise to the modal TdlgExcept dialog. A file-wide flag keeps
 * reports from nesting: any report that arrives while one is open goes to standard error instead.
 */
#include "ui/dialogs/ErrorReporting.h"

#include "model/TallvikError.h"
#include "ui/dialogs/TdlgExcept.h"

#include <boost/core/demangle.hpp>

#include <cstdio>
#include <typeinfo>

namespace tallvik {

namespace {

ErrorReportHandler& Handler() {
    static ErrorReportHandler handler;
    return handler;
}

bool g_reportOpen = false;

} // namespace

TErrorReport ReportOf(const std::exception& error) {
    TErrorReport report;
    std::string name = boost::core::demangle(typeid(error).name());
    std::size_t colon = name.rfind("::");
    // The demangled name loses its namespaces unless it is a standard one; e.g.
    // "tallvik::model::ParseError" gives "ParseError", while "std::runtime_error" stays whole.
    report.title =
        colon == std::string::npos || name.rfind("std::", 0) == 0 ? name : name.substr(colon + 2);
    report.message = error.what();
    if (const auto* own = dynamic_cast<const TallvikError*>(&error)) {
        for (const std::string& line : own->CallStack(20)) {
            // At most twenty lines, joined by newlines, with no newline before the first.
            report.callStack += (report.callStack.empty() ? "" : "\n") + line;
        }
    }
    return report;
}

void ReportError(const std::exception& error, QWidget* parent) {
    ReportError(ReportOf(error), parent);
}

void ReportError(const TErrorReport& report, QWidget* parent) {
    // A report raised from inside the open dialog or handler lands here, so a second modal dialog
    // is never stacked.
    if (g_reportOpen) {
        std::fprintf(stderr, "tallvik: %s: %s\n", report.title.c_str(), report.message.c_str());
        return;
    }
    g_reportOpen = true;
    try {
        if (Handler()) {
            Handler()(report);
        } else {
            TdlgExcept dialog(parent);
            dialog.SetTitle(report.title);
            dialog.SetMessage(report.message);
            dialog.SetCallStack(report.callStack);
            dialog.exec();
        }
    } catch (const std::exception& e) {
        // A failed save inside the dialog, say: it cannot be reported in the dialog itself.
        std::fprintf(stderr, "tallvik: %s\n", e.what());
    }
    g_reportOpen = false;
}

void SetErrorReportHandler(ErrorReportHandler handler) {
    Handler() = std::move(handler);
}

} // namespace tallvik
