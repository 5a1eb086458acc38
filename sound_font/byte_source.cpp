/*
 * Serves byte ranges from memory or from an open file under one rule: the range is checked against
 * the known size first, so a refused range leaves the target untouched.
 */
#include "sound_font/byte_source.h"

#include <algorithm>
#include <filesystem>

namespace {

// Subtracting avoids the overflow that offset + length could have: size 10, offset 8 leaves 2, so
// length 3 is refused.
bool Holds(std::uint64_t size, std::uint64_t offset, std::uint64_t length) {
  return offset <= size && length <= size - offset;
}

}  // namespace

bool MemoryBytes::Read(std::uint64_t offset, std::span<std::uint8_t> into) {
  if (!Holds(bytes_.size(), offset, into.size())) return false;
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
  return true;
}

std::unique_ptr<FileBytes> FileBytes::Open(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return nullptr;
  std::ifstream file(path, std::ios::binary);
  if (!file) return nullptr;
  return std::unique_ptr<FileBytes>(new FileBytes(std::move(file), size));
}

bool FileBytes::Read(std::uint64_t offset, std::span<std::uint8_t> into) {
  if (!Holds(size_, offset, into.size())) return false;
  // Flags left by an earlier short read would make the seek fail.
  file_.clear();
  file_.seekg(static_cast<std::streamoff>(offset));
  file_.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(into.size()));
  return file_.gcount() == static_cast<std::streamsize>(into.size());
}
