#include "texts/gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// How many bytes that iconv stopped at make up the one thing a stand-in replaces: a UTF-8
// character GBK lacks takes its continuation bytes along; a byte that starts no GBK character
// goes alone, and the byte after it is read afresh.
std::size_t Utf8CharacterLength(std::string_view rest) {
  std::size_t length = 1;
  while (length < rest.size() && IsUtf8Continuation(rest[length])) ++length;
  return length;
}

std::size_t OneByte(std::string_view) { return 1; }

struct Direction {
  const char* to;
  const char* from;
  std::size_t (*unconvertibleLength)(std::string_view rest);
  std::string_view standIn;
};

constexpr Direction kToGbk{"GBK", "UTF-8", Utf8CharacterLength, "?"};
constexpr Direction kToUtf8{"UTF-8", "GBK", OneByte, "\uFFFD"};

// One open iconv conversion; opening one looks up its tables, so each thread keeps its own open.
class Converter {
 public:
  explicit Converter(const Direction& direction)
      : direction_(direction), cd_(iconv_open(direction.to, direction.from)) {}
  ~Converter() {
    if (Usable()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Nothing when the text cannot be converted and `replace` is false.
  std::optional<std::string> Convert(std::string_view input, bool replace) {
    if (!Usable()) return std::nullopt;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string output;
    char buffer[256];
    while (!input.empty()) {
      char* in = const_cast<char*>(input.data());
      std::size_t inLeft = input.size();
      char* out = buffer;
      std::size_t outLeft = sizeof buffer;
      const bool stopped = iconv(cd_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
      const int error = errno;
      output.append(buffer, out);
      input.remove_prefix(input.size() - inLeft);
      if (!stopped || error == E2BIG) continue;
      if (!replace) return std::nullopt;
      output += direction_.standIn;
      // EINVAL: a cut character at the end, which is all there is left.
      input.remove_prefix(error == EILSEQ ? direction_.unconvertibleLength(input) : input.size());
    }
    return output;
  }

 private:
  bool Usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  const Direction& direction_;
  iconv_t cd_;
};

// ASCII is the same in both, and most texts the clock converts every second are digits.
std::optional<std::string> Convert(std::string_view input, const Direction& direction, bool replace) {
  if (IsAscii(input)) return std::string(input);
  thread_local Converter toGbk(kToGbk);
  thread_local Converter toUtf8(kToUtf8);
  return (&direction == &kToGbk ? toGbk : toUtf8).Convert(input, replace);
}

// Without a GBK converter in the C library nothing but ASCII converts.
std::string ConvertReplacing(std::string_view input, const Direction& direction) {
  if (std::optional<std::string> converted = Convert(input, direction, true)) return std::move(*converted);
  std::string output;
  for (char c : input) output += static_cast<unsigned char>(c) < 0x80 ? std::string_view(&c, 1) : direction.standIn;
  return output;
}

}  // namespace

std::optional<std::string> GbkFromUtf8(std::string_view utf8) { return Convert(utf8, kToGbk, false); }

std::optional<std::string> Utf8FromGbk(std::string_view gbk) { return Convert(gbk, kToUtf8, false); }

std::string GbkFromUtf8Replacing(std::string_view utf8) { return ConvertReplacing(utf8, kToGbk); }

std::string Utf8FromGbkReplacing(std::string_view gbk) { return ConvertReplacing(gbk, kToUtf8); }
