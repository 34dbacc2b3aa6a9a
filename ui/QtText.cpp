#include "ui/QtText.h"

#include <QLabel>

namespace tallvik {

QString Latin1Text(std::string_view latin1) {
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

std::string ToLatin1(const QString& text) {
    return text.toLatin1().toStdString();
}

QString Utf8Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void SetPlainText(QLabel* label, const QString& text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

QString PlainToolTip(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    // Escaped and kept in its lines: markup in the text shows as the characters it is made of.
    return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

} // namespace tallvik
