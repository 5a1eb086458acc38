// A stand-in for the proc file system in a temporary folder: one directory per process with its
// stat line, its status (the owner's user ids) and, where given, its exe link and its command line.
// Removed when it goes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct FakeProcess {
  std::uint32_t number = 0;
  std::string command{};               // the kernel's command name in the stat line
  std::optional<std::string> exe{};    // target of the exe link
  std::optional<std::string> cmdline{};// the raw command line, words ended by NULs
  std::uint32_t parent = 1;
  int nice = 0;
  std::uint32_t threads = 1;
  std::uint64_t startTime = 100;
  char state = 'S';                    // Z: a zombie
  std::uint32_t flags = 0x400100;      // 0x200000 (PF_KTHREAD): a kernel thread
  std::optional<std::uint32_t> user{}; // real and saved user id; the test's own user if not given
};

class FakeProcTree {
 public:
  FakeProcTree();
  ~FakeProcTree();
  FakeProcTree(const FakeProcTree&) = delete;
  FakeProcTree& operator=(const FakeProcTree&) = delete;

  void Add(const FakeProcess& process);
  // Any file or folder the proc file system also holds, such as "self" or "sys".
  void AddFile(const std::string& relativePath, const std::string& content);

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};
