#pragma once
// Names each case of a parameterised test by its `name` field, so that a case reads in the test
// list and can be picked with ctest -R.
#include <string>

inline constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };
