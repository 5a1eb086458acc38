#pragma once
#include <cstdint>
#include <string>

// Decimal text of n: a minus sign when negative, no padding, no leading zeros, no plus sign.
std::string IntegerToText(int32_t n);
