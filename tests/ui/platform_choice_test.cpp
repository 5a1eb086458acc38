// The program's own Qt settings: chosen only where the user chose nothing, and taken back out of
// the environment afterwards, leaving it as the program was given it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <map>
#include <optional>
#include <string>

#include "ui/platform_choice_qt.h"

namespace {

using Environment = std::map<std::string, std::optional<std::string>>;
// Read() snapshots exactly these names, so each map in a Case has to list all three: a name left
// out would make the map comparison fail even if the variable is unset.
const char* const kNames[] = {"DISPLAY", "QT_QPA_PLATFORM", "QT_XCB_NO_MITSHM"};

// Keeps an unset variable (nullopt) apart from one set to an empty string, a difference the
// "platform set but empty" case rests on.
Environment Read() {
  Environment environment;
  for (const char* name : kNames) {
    environment[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name).toStdString())
                                                        : std::nullopt;
  }
  return environment;
}

// Undoes Read(): nullopt removes the variable, while an empty string leaves it set and empty.
// Variables the map does not name are untouched.
void Write(const Environment& environment) {
  for (const auto& [name, value] : environment) {
    if (value) qputenv(name.c_str(), QByteArray::fromStdString(*value));
    else qunsetenv(name.c_str());
  }
}

struct Case {
  const char* what;
  Environment given;
  Environment chosen;
};

}  // namespace

TEST(PlatformChoiceTest, ChoosesWhatIsUnsetAndGivesTheEnvironmentBack) {
  const std::nullopt_t none = std::nullopt;
  const Case cases[] = {
      {"on an X display, nothing set",
       {{"DISPLAY", ":5"}, {"QT_QPA_PLATFORM", none}, {"QT_XCB_NO_MITSHM", none}},
       {{"DISPLAY", ":5"}, {"QT_QPA_PLATFORM", "xcb"}, {"QT_XCB_NO_MITSHM", "1"}}},
      {"platform set but empty",
       {{"DISPLAY", ":5"}, {"QT_QPA_PLATFORM", ""}, {"QT_XCB_NO_MITSHM", none}},
       {{"DISPLAY", ":5"}, {"QT_QPA_PLATFORM", "xcb"}, {"QT_XCB_NO_MITSHM", "1"}}},
      {"the user's platform",
       {{"DISPLAY", ":5"}, {"QT_QPA_PLATFORM", "wayland"}, {"QT_XCB_NO_MITSHM", none}},
       {{"DISPLAY", ":5"}, {"QT_QPA_PLATFORM", "wayland"}, {"QT_XCB_NO_MITSHM", "1"}}},
      {"no X display",
       {{"DISPLAY", none}, {"QT_QPA_PLATFORM", none}, {"QT_XCB_NO_MITSHM", none}},
       {{"DISPLAY", none}, {"QT_QPA_PLATFORM", none}, {"QT_XCB_NO_MITSHM", "1"}}},
      {"the user's shared-memory setting",
       {{"DISPLAY", ":5"}, {"QT_QPA_PLATFORM", none}, {"QT_XCB_NO_MITSHM", "0"}},
       {{"DISPLAY", ":5"}, {"QT_QPA_PLATFORM", "xcb"}, {"QT_XCB_NO_MITSHM", "0"}}},
  };
  // Taken before the first Write(), as the cases overwrite the real environment of the test
  // process. The checks in the loop are EXPECT, not ASSERT, so a failing case still goes on to the
  // restoring Write() at the end.
  const Environment before = Read();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.given);
    ChooseQtPlatform();
    EXPECT_EQ(Read(), c.chosen);
    WithdrawQtPlatformChoice();
    // For the empty platform this asks for "" back, not for an unset variable.
    EXPECT_EQ(Read(), c.given);
  }
  Write(before);
}
