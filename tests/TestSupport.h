#pragma once

// Small helpers shared by the test suites.

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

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
