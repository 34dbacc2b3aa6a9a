/*
 * Builds the error dialog's texts from the struct's three fields.
 */
#include "presentation/TErrorReport.h"

#include "model/Translate.h"

namespace tallvik {

namespace {
const char kSeparator[] = "========================================";
}

std::string TErrorReport::Build(std::string_view systemName, std::string_view systemRelease) const {
    std::string report = "Teknisk: \r\n\r\n";
    report += std::string(systemName) + "\r\n";
    report += std::string(systemName) + " " + std::string(systemRelease) + "\r\n";
    report += std::string(kSeparator) + "\r\n";
    report += "Exception:\r\n\r\n";
    report += message + "\r\n";
    report += std::string(kSeparator) + "\r\n";
    // The stack's own line breaks become CR LF too.
    for (char c : callStack) {
        // A '\n' already preceded by '\r' is left alone, so "a\nb" becomes "a\r\nb" and "a\r\nb"
        // is not doubled. Line breaks in message are not converted.
        if (c == '\n') {
            if (report.empty() || report.back() != '\r') {
                report += '\r';
            }
        }
        report += c;
    }
    return report;
}

std::string TErrorReport::Subject() const {
    // Only the first "Source" counts: "x Source: y" gives "… - Source: y".
    std::size_t source = message.find("Source");
    return "Feil i programmet Tallvik - " +
           (source == std::string::npos ? message : message.substr(source));
}

std::string TErrorReport::Caption() const {
    return " " + Tr("TErrorReport", "Feil i programmet \"Tallvik\"") + ": " + title;
}

} // namespace tallvik
