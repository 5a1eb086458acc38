/*
 * Copies bytes into an anonymous memory file and names it by a path; a short write counts as
 * failure.
 */
#include "synth/memory_file_linux.h"

#include <sys/mman.h>
#include <unistd.h>

std::optional<MemoryFile> MemoryFile::Holding(std::span<const std::uint8_t> bytes) {
  UniqueFd descriptor(memfd_create("melody-sound-font", MFD_CLOEXEC));
  if (!descriptor ||
      write(descriptor.get(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    return std::nullopt;
  return MemoryFile(std::move(descriptor));
}

// Opening this path starts reading at offset 0, though the descriptor's own offset is at the end.
std::string MemoryFile::Path() const { return "/proc/self/fd/" + std::to_string(descriptor_.get()); }
