// Windows: a folder of a test's own with a blank in its name, under the temporary folder, removed
// with all it holds when the object goes; and the folder of the running test program, where the
// programs it starts are built.
#pragma once

#include <chrono>
#include <filesystem>
#include <thread>

class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::filesystem::path TestProgramFolder();

// Whether the condition came true within the limit, asked every 20 ms.
template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}
