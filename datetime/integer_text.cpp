/*
 * Formats through std::to_string, which handles INT32_MIN and gives "0" for zero.
 */
#include "datetime/integer_text.h"

std::string IntegerToText(int32_t n) { return std::to_string(n); }
