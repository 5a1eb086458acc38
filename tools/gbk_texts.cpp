// Turns the program's texts, kept readable in UTF-8 as "name = text" lines, into a header of
// GBK byte-string constants: the program works in GBK bytes, its sources stay readable.
#include <iconv.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool ToGbk(const std::string& utf8, std::string& gbk) {
  iconv_t cd = iconv_open("GBK", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string in = utf8;
  gbk.assign(in.size() * 2, '\0');
  char* inPtr = in.data();
  size_t inLeft = in.size();
  char* outPtr = gbk.data();
  size_t outLeft = gbk.size();
  const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1);
  iconv_close(cd);
  gbk.resize(gbk.size() - outLeft);
  return ok;
}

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
    std::string gbk;
    if (sep == std::string::npos || !ToGbk(line.substr(sep + 3), gbk)) {
      std::cerr << argv[1] << ":" << number << ": not a 'name = text' line with a GBK text\n";
      return 1;
    }
    out << "// " << line << "\ninline constexpr std::string_view " << line.substr(0, sep) << " = \""
        << Escaped(gbk) << "\";\n";
  }
  out << "}  // namespace texts\n";
  std::ofstream(argv[2]) << out.str();
  return 0;
}
