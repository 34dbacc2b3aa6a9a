#pragma once

// Small helpers shared by the test suites.

#include "model/TLocale.h"

#include <fstream>
#include <initializer_list>
#include <ostream>
#include <sstream>
#include <string>

namespace tallvik {
// How a locale parameter shows in test names and messages.
inline void PrintTo(const TLocale& locale, std::ostream* os) {
    *os << "decimal separator '" << locale.decimalSeparator << "'";
}
} // namespace tallvik

namespace tallvik::test {

// A file under tests/fixtures, byte for byte.
inline std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(TALLVIK_FIXTURES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Fields joined by the program's row separator "¤".
inline std::string Row(std::initializer_list<std::string> fields) {
    std::string row;
    for (const auto& field : fields) {
        if (&field != fields.begin()) {
            row += '\xA4';
        }
        row += field;
    }
    return row;
}

} // namespace tallvik::test
