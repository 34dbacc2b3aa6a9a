# One resource file as a C++ array, for toolchains without the GNU assembler's .incbin:
#   cmake -DIN=file -DOUT=file.cpp -DSYMBOL=name -P EmbedFile.cmake
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," body "${hex}")
file(WRITE "${OUT}" "#include <cstddef>\n"
  "extern \"C\" const char ${SYMBOL}[] = {${body}'\\0'};\n"
  "extern \"C\" const std::size_t ${SYMBOL}_size = ${size};\n")
