// A file that lives in memory only, for a library that reads from files: FluidSynth reads a
// trimmed SoundFont from one for as long as loading it takes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "system/unique_fd_linux.h"

class MemoryFile {
 public:
  // A file holding `bytes`; nothing when it cannot be made or written.
  static std::optional<MemoryFile> Holding(std::span<const std::uint8_t> bytes);
  // A path that opens the file while it lives.
  std::string Path() const;

 private:
  explicit MemoryFile(UniqueFd descriptor) : descriptor_(std::move(descriptor)) {}
  UniqueFd descriptor_;
};
