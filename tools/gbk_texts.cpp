// Turns the program's texts, kept readable in UTF-8 as "name = text" lines, into a header of
// GBK byte-string constants: the program works in GBK bytes, its sources stay readable.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "texts/gbk.h"

namespace {

std::string Escaped(const std::string& bytes) {
  std::string out;
  char hex[5];
  for (unsigned char c : bytes) {
    std::snprintf(hex, sizeof hex, "\\x%02X", c);
    out += hex;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: gbk_texts TEXTS.txt OUT.h\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "gbk_texts: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream out;
  out << "// Made by tools/gbk_texts from " << argv[1] << "; edit that file, not this one.\n"
      << "#pragma once\n#include <string_view>\n\nnamespace texts {\n";
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const auto sep = line.find(" = ");
    const std::optional<std::string> gbk =
        sep == std::string::npos ? std::nullopt : GbkFromUtf8(std::string_view(line).substr(sep + 3));
    if (!gbk) {
      std::cerr << argv[1] << ":" << number << ": not a 'name = text' line with a GBK text\n";
      return 1;
    }
    out << "// " << line << "\ninline constexpr std::string_view " << line.substr(0, sep) << " = \""
        << Escaped(*gbk) << "\";\n";
  }
  out << "}  // namespace texts\n";
  std::ofstream(argv[2]) << out.str();
  return 0;
}
