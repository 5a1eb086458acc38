// The command line that starts a program: built from a path and an argument text, as one text
// where a platform takes the program and its arguments together, and split into words, as the
// argument text is on Linux. Standard C++ only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A double quote, the path, a double quote, one blank, the arguments. Nothing is escaped or
// trimmed: quotes and blanks the user typed stay as they are.
std::string BuildCommandLine(std::string_view path, std::string_view arguments);

// Splits a command line into words by the usual quoting rules: blanks and tabs separate words;
// "..." groups, and inside it a backslash takes a following " or \ literally; '...' groups
// literally; outside quotes a backslash takes the next character literally. Quotes are removed; a
// quote left open runs to the end. "" alone is an empty word.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);
