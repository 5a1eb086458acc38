// Bytes read piece by piece from a file or from memory, so that a big file is never read whole.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <span>
#include <string>

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t Size() const = 0;
  // Fills `into` with the bytes from `offset` on; false when they are not all there.
  virtual bool Read(std::uint64_t offset, std::span<std::uint8_t> into) = 0;
};

class MemoryBytes final : public ByteSource {
 public:
  explicit MemoryBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint64_t Size() const override { return bytes_.size(); }
  bool Read(std::uint64_t offset, std::span<std::uint8_t> into) override;

 private:
  std::span<const std::uint8_t> bytes_;
};

class FileBytes final : public ByteSource {
 public:
  // Nothing when the file cannot be opened.
  static std::unique_ptr<FileBytes> Open(const std::string& path);
  std::uint64_t Size() const override { return size_; }
  bool Read(std::uint64_t offset, std::span<std::uint8_t> into) override;

 private:
  FileBytes(std::ifstream file, std::uint64_t size) : file_(std::move(file)), size_(size) {}

  std::ifstream file_;
  std::uint64_t size_;
};
