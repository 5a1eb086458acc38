#include "app/gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace {

// One iconv conversion that replaces what cannot be converted and goes on.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Usable()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // skip: how many input bytes an unconvertible character takes; replacement: what stands in.
  template <typename SkipFn>
  std::string Convert(std::string_view in, SkipFn skip, std::string_view replacement) {
    std::string out;
    if (!Usable()) return out;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char buffer[256];
    while (inLeft > 0) {
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      const size_t done = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      out.append(buffer, outPtr);
      if (done != static_cast<size_t>(-1) || errno == E2BIG) continue;
      if (errno == EINVAL) break;  // an incomplete character at the end
      const size_t n = std::min(skip(static_cast<unsigned char>(*inPtr)), inLeft);
      inPtr += n;
      inLeft -= n;
      out += replacement;
    }
    return out;
  }

 private:
  bool Usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// ASCII stays as it is in GBK, and most texts that the clock converts every second are digits.
bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsAscii(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

}  // namespace

// Opening a conversion looks up its tables each time, so each thread keeps its two open.
QString FromGbk(std::string_view gbk) {
  if (IsAscii(gbk)) return QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()));
  thread_local Converter toUtf8("UTF-8", "GBK");
  const std::string utf8 = toUtf8.Convert(gbk, [](unsigned char) { return size_t{1}; }, "\uFFFD");
  return QString::fromStdString(utf8);
}

std::string ToGbk(const QString& text) {
  if (IsAscii(text)) return text.toLatin1().toStdString();
  thread_local Converter toGbk("GBK", "UTF-8");
  return toGbk.Convert(text.toStdString(), Utf8SequenceLength, "?");
}
