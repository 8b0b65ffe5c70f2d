// Reading the option panel's number fields.
#pragma once

#include <string>

// The value of a number field as the C library's atoi reads it: leading blanks
// skipped, an optional sign, then the digits up to the first other character;
// 0 when no digit follows. Values beyond the int range stop at its bounds.
int readNumberText(const std::string& text);
