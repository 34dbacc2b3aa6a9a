#include "ui/TLanguage.h"

#include "model/Translate.h"
#include "platform/SystemLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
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
    InstallQtTranslations(language == "en" ? "en" : "nb");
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

namespace {

// A Qt date or time pattern in the program's fields: "ap"/"AP" the half of the day, the time
// zone ("t") left out.
std::string ProgramPattern(QString pattern) {
    pattern.replace(QRegularExpression("\\s*t+\\b"), QString());
    pattern.replace(QRegularExpression("\\b(ap|a)\\b", QRegularExpression::CaseInsensitiveOption),
                    "AP");
    return pattern.trimmed().toLatin1().toStdString();
}

} // namespace

TLocale LocaleForLanguage(const std::string& language, TLocale system) {
    QLocale::Language wanted = language == "en" ? QLocale::English : QLocale::NorwegianBokmal;
    QString name = QString::fromStdString(SystemLocaleName()).section('.', 0, 0);
    QLocale locale(name);
    if (locale.language() != wanted &&
        !(wanted == QLocale::NorwegianBokmal && locale.language() == QLocale::NorwegianNynorsk)) {
        locale = wanted == QLocale::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                            : QLocale(QLocale::NorwegianBokmal, QLocale::Norway);
    }
    if (locale.decimalPoint().size() == 1 && locale.decimalPoint()[0].unicode() < 0x100) {
        system.decimalSeparator = static_cast<char>(locale.decimalPoint()[0].unicode());
    }
    // A narrow no-break space cannot be written in 8-bit text: a plain space then.
    QString group = locale.groupSeparator();
    system.thousandsSeparator =
        group.size() == 1 && group[0].unicode() < 0x100 && group[0].unicode() != 0xA0
            ? std::string(1, static_cast<char>(group[0].unicode()))
            : std::string(group.isEmpty() ? "" : " ");
    system.shortDateFormat = ProgramPattern(locale.dateFormat(QLocale::ShortFormat));
    system.longTimeFormat = ProgramPattern(locale.timeFormat(QLocale::LongFormat));
    return system;
}

void InstallQtTranslations(const std::string& language) {
    static QTranslator* qt = nullptr;
    if (qt != nullptr) {
        QCoreApplication::removeTranslator(qt);
        delete qt;
        qt = nullptr;
    }
    if (language == "en") {
        return; // Qt speaks English itself
    }
    // From qt6-translations-l10n: Bokmål where it is shipped, else Nynorsk, whose buttons and
    // dialogs read the same to a Bokmål reader ("Ja", "Nei", "Avbryt").
    QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const char* name : {"qtbase_nb", "qtbase_nn"}) {
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            qt = translator;
            return;
        }
    }
    delete translator;
}

} // namespace tallvik
