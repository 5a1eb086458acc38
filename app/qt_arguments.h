#pragma once
// The command line that Qt is given. The program reads no command line, and Qt reads its own
// options (-reverse, -style, -platform…) from what it is given: it is given the program's name
// alone. Qt's environment variables still work.

struct QtArguments {
  // From main's argv, which outlives the QApplication made with these.
  explicit QtArguments(char** argv) : count(argv && argv[0] ? 1 : 0), values{argv ? argv[0] : nullptr, nullptr} {}

  int count;
  char* values[2];
};
