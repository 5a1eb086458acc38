/*
 * Sets environment variables for Qt and later puts back what was there. Choose records the earlier
 * value of each variable it changes, and WithdrawQtPlatformChoice restores from those records.
 */
#include "ui/platform_choice_qt.h"

#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace {

// A variable as the program was given it: its value, or none when it was not set.
struct Given {
  const char* name;
  std::optional<QByteArray> value;
};

std::vector<Given>& Changed() {
  static std::vector<Given> changed;
  return changed;
}

void Choose(const char* name, const char* value) {
  std::optional<QByteArray> given;
  // A variable set to an empty value is recorded as set, so it is restored as empty rather than
  // removed.
  if (qEnvironmentVariableIsSet(name)) given = qgetenv(name);
  qputenv(name, value);
  Changed().push_back({name, std::move(given)});
}

}  // namespace

void ChooseQtPlatform() {
  // A QT_QPA_PLATFORM that is set but empty counts as no choice. Without DISPLAY there is no X
  // server to name, so Qt decides.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
    Choose("QT_QPA_PLATFORM", "xcb");
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) Choose("QT_XCB_NO_MITSHM", "1");
}

void WithdrawQtPlatformChoice() {
  for (const Given& given : Changed()) {
    if (given.value) qputenv(given.name, *given.value);
    else qunsetenv(given.name);
  }
  // A second withdrawal then has nothing to restore.
  Changed().clear();
}
