// 进程组合框's list, taken afresh from the running processes each time it drops down.
#include <QComboBox>

#include <gmock/gmock.h>

#include "alarm/refresh_process_list.h"
#include "system/process_list_linux.h"
#include "tests/system/child_processes.h"
#include "tests/system/fake_proc_tree.h"
#include "tests/alarm/system_ui_fixture.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;

class ProcessBoxTest : public SystemUiTest {
 protected:
  QComboBox* Box() { return Find<QComboBox>("进程组合框"); }

  // Gives the entries in list order as UTF-8, so names that GBK cannot hold compare unchanged.
  std::vector<std::string> Items() {
    std::vector<std::string> items;
    for (int i = 0; i < Box()->count(); ++i) items.push_back(Box()->itemText(i).toStdString());
    return items;
  }
};

TEST_F(ProcessBoxTest, OpeningTheListDropsWhatWasTypedAndListsTheRunningProcesses) {
  Children children;
  ASSERT_GT(children.Start(), 0);
  w().进程组合框.SetText("typed");

  // The refresh is not called here: opening the list has to trigger it through the events the
  // fixture wired.
  Box()->showPopup();

  EXPECT_EQ(w().进程组合框.Text(), "");
  EXPECT_THAT(Items(), Contains(children.name()));
  EXPECT_LE(Items().size(), 1024u);
  Box()->hidePopup();
}

// Names show as the system gives them, also where GBK lacks a character.
TEST_F(ProcessBoxTest, ListsTheFirst1024ProcessesInOrderWithRepeatedNamesKept) {
  FakeProcTree proc;
  std::vector<std::string> expected;
  // 1100 processes exceed the limit by 76, which must be left out. The remainder by 7 makes names
  // repeat: 1 and 8 are both "program-1", 7 and 14 both "program-😀0".
  for (std::uint32_t number = 1; number <= 1100; ++number) {
    const std::string name = (number % 7 == 0 ? "program-😀" : "program-") + std::to_string(number % 7);
    proc.Add({.number = number, .command = name});
    if (number <= 1024) expected.push_back(name);
  }
  // An older entry and typed text are put in first, since the refresh has to replace the list and
  // clear the edit field.
  w().进程组合框.AppendItem("from before");
  w().进程组合框.SetText("typed");

  RefreshProcessList(w(), ProcessListNames(proc.root()));

  EXPECT_THAT(Items(), ElementsAreArray(expected));
  EXPECT_EQ(w().进程组合框.Text(), "");
}

}  // namespace
