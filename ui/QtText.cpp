#include "ui/QtText.h"

#include <QLabel>
#include <QStringDecoder>
#include <QTextDocument>

namespace tallvik {

QString Latin1Text(std::string_view latin1) {
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

std::string ToLatin1(const QString& text) {
    return text.toLatin1().toStdString();
}

QString Utf8Text(std::string_view utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    // A message that is not UTF-8 after all (a system's or a service's 8-bit text) is Latin-1.
    return decoder.hasError() ? Latin1Text(utf8) : text;
}

void SetPlainText(QLabel* label, const QString& text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

QString PlainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text)) {
        return text; // Qt shows it as it is already
    }
    // Escaped and kept in its lines: markup in the text shows as the characters it is made of.
    return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

} // namespace tallvik
