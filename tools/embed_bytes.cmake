# Turns a binary file into a header holding it as a constant byte array.
# cmake -DINPUT=file -DOUTPUT=header.h -DNAME=Identifier -P embed_bytes.cmake
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n  " bytes "${bytes}")
get_filename_component(source ${INPUT} NAME)
file(WRITE ${OUTPUT}
"// Made by the build from ${source}; edit its source, not this file.
#pragma once
#include <array>
#include <cstdint>

inline constexpr std::array<std::uint8_t, ${size}> ${NAME}{
  ${bytes}};
")
