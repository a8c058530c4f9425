# cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=name -P EmbedFile.cmake
# Writes a C++ source that holds the bytes of INPUT as assets::SYMBOL, a span
# over a constant array, so the program carries the file and reads none.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){24})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.
#include \"assets/pictures.h\"

namespace assets {
namespace {
constexpr unsigned char kBytes[${byte_count}] = {
${bytes}
};
}  // namespace
extern const Bytes ${SYMBOL}{kBytes};
}  // namespace assets
")
