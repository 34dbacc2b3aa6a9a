#include "ui/TLanguage.h"

#include "model/Translate.h"
#include "platform/SystemLocale.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace tallvik {

namespace {

std::string TranslateWithQt(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

std::string current = "nb";

} // namespace

std::string SystemLocaleName() {
    return platform::LocaleNameFor("LC_MESSAGES");
}

std::string InstallLanguage(const std::string& language) {
    static QTranslator* english = nullptr;
    if (language != "en") {
        if (english != nullptr) {
            QCoreApplication::removeTranslator(english);
        }
        SetTranslateHook(nullptr);
        return current = "nb";
    }
    if (english == nullptr) {
        english = new QTranslator(QCoreApplication::instance());
        if (!english->load(":/i18n/tallvik_en.qm")) {
            delete english;
            english = nullptr;
            return current = "nb"; // a program built without its translation speaks Norwegian
        }
    }
    QCoreApplication::installTranslator(english);
    SetTranslateHook(&TranslateWithQt);
    return current = "en";
}

std::string CurrentLanguage() {
    return current;
}

} // namespace tallvik
