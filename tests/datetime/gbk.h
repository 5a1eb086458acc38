#pragma once
// Test texts are written in UTF-8 for readability and turned into the program's GBK bytes.
#include <stdexcept>
#include <string>
#include <string_view>

#include "texts/gbk.h"

inline std::string Gbk(std::string_view utf8) {
  if (auto gbk = GbkFromUtf8(utf8)) return *gbk;
  throw std::runtime_error("text not in GBK");
}
