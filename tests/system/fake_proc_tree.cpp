/*
 * Builds a throwaway folder laid out like /proc, so that code given a proc root can read made-up
 * processes from it. The constructor makes the folder, Add turns a FakeProcess into files through
 * AddFile, and the destructor deletes the whole tree.
 */
#include "tests/system/fake_proc_tree.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

FakeProcTree::FakeProcTree() {
  std::string pattern = (std::filesystem::temp_directory_path() / "fake-proc-XXXXXX").string();
  // mkdtemp fills in the six X's in place, so pattern holds the real name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  root_ = pattern;
}

FakeProcTree::~FakeProcTree() {
  // With an error code remove_all reports failure instead of throwing, which in a destructor would
  // end the program.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void FakeProcTree::Add(const FakeProcess& process) {
  const std::string number = std::to_string(process.number);
  // Position gives each number its meaning: flags must stay 9th, nice 19th, threads 20th,
  // startTime 22nd.
  AddFile(number + "/stat", number + " (" + process.command + ") " + process.state + " " +
                                std::to_string(process.parent) + " " + number + " " + number + " 0 -1 " +
                                std::to_string(process.flags) + " 100 0 0 0 5 3 0 0 20 " +
                                std::to_string(process.nice) + " " + std::to_string(process.threads) + " 0 " +
                                std::to_string(process.startTime) + " 1024000 300 18446744073709551615\n");
  const std::string user = std::to_string(process.user.value_or(getuid()));
  AddFile(number + "/status", "Name:\t" + process.command + "\nUmask:\t0022\nState:\t" + process.state +
                                  "\nTgid:\t" + number + "\nPid:\t" + number + "\nUid:\t" + user + "\t" + user +
                                  "\t" + user + "\t" + user + "\nGid:\t0\t0\t0\t0\n");
  if (process.cmdline) AddFile(number + "/cmdline", *process.cmdline);
  // The target need not exist; the folder does, since the stat file made it.
  if (process.exe) std::filesystem::create_symlink(*process.exe, root_ / number / "exe");
}

void FakeProcTree::AddFile(const std::string& relativePath, const std::string& content) {
  const std::filesystem::path path = root_ / relativePath;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}
