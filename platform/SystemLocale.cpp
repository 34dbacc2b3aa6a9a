/*
 * Reads the user's number, time and collation settings from the locale environment variables into
 * a TLocale. Each category's name comes from LocaleNameFor and is opened as a separate locale_t,
 * so the process's global locale is not changed. It is queried with nl_langinfo_l and then freed.
 * Any value that cannot be used leaves TLocale's default in place.
 */
#include "platform/SystemLocale.h"

#include "model/Latin1.h"

#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <string>

namespace tallvik::platform {

std::string LocaleNameFor(const char* category) {
    // LC_ALL overrides the category's own variable, which overrides LANG; an empty variable counts
    // as unset.
    for (const char* var : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(var);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

namespace {

// The named locale, or "C" when the system does not know that name.
locale_t OpenLocale(int mask, const std::string& name) {
    locale_t locale = newlocale(mask, name.c_str(), nullptr);
    return locale != nullptr ? locale : newlocale(mask, "C", nullptr);
}

// strftime-style pattern ("%d.%m.%Y") to the program's pattern ("dd.MM.yyyy").
std::string FromStrftime(std::string_view pattern, const std::string& fallback) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A '%' as the last character is copied as it is. Example: "%d.%m.%Y" gives dd, '.', MM,
        // '.', yyyy, that is "dd.MM.yyyy".
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            out.push_back(pattern[i]);
            continue;
        }
        char c = pattern[++i];
        // The modifier is skipped and the letter after it converted, so "%-d" is read as "%d"; a
        // pattern that ends right after a modifier stops here with what was built so far.
        if (c == 'E' || c == 'O' || c == '-') { // modifiers
            if (i + 1 == pattern.size()) {
                break;
            }
            c = pattern[++i];
        }
        switch (c) {
        case 'd':
        case 'e':
            out += "dd";
            break;
        case 'm':
            out += "MM";
            break;
        case 'Y':
            out += "yyyy";
            break;
        case 'y':
            out += "yy";
            break;
        case 'H':
        case 'k':
            out += "HH";
            break;
        case 'I':
        case 'l':
            out += "hh";
            break;
        case 'M':
            out += "mm";
            break;
        case 'S':
            out += "ss";
            break;
        case 'p':
            out += "AP";
            break;
        case 'T':
            out += "HH:mm:ss";
            break;
        case 'R':
            out += "HH:mm";
            break;
        case 'D':
            out += "MM/dd/yy";
            break;
        case 'F':
            out += "yyyy-MM-dd";
            break;
        case '%':
            out += '%';
            break;
        default:
            // Any conversion without an equivalent here, such as a month name, discards the whole
            // pattern, not just that part.
            return fallback;
        }
    }
    return out.empty() ? fallback : out;
}

} // namespace

TLocale ReadSystemLocale() {
    TLocale result;
    locale_t numeric = OpenLocale(LC_NUMERIC_MASK, LocaleNameFor("LC_NUMERIC"));
    if (numeric != nullptr) {
        std::string decimal = Utf8ToLatin1(nl_langinfo_l(RADIXCHAR, numeric));
        // A separator longer than one byte after conversion cannot go in the one-character field,
        // so the default stays.
        if (decimal.size() == 1) {
            result.decimalSeparator = decimal[0];
        }
        std::string thousands = Utf8ToLatin1(nl_langinfo_l(THOUSEP, numeric));
        // Narrow no-break spaces and the like cannot be written in 8-bit text: a space then.
        if (thousands == "?") {
            thousands = " ";
        }
        result.thousandsSeparator = thousands;
        freelocale(numeric);
    }
    locale_t time = OpenLocale(LC_TIME_MASK, LocaleNameFor("LC_TIME"));
    if (time != nullptr) {
        result.shortDateFormat = FromStrftime(nl_langinfo_l(D_FMT, time), result.shortDateFormat);
        result.longTimeFormat = FromStrftime(nl_langinfo_l(T_FMT, time), result.longTimeFormat);
        freelocale(time);
    }
    std::string collation = LocaleNameFor("LC_COLLATE");
    // The locale is opened only to check that the system knows the name; when it does not, the
    // default collation stays.
    if (locale_t probe = newlocale(LC_COLLATE_MASK, collation.c_str(), nullptr)) {
        freelocale(probe);
        result.collation = collation;
    }
    return result;
}

} // namespace tallvik::platform
