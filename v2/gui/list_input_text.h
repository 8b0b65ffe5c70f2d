// The text that shows a list in one of the option panel's multi-line inputs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Lines of a blank-separated list stop at the first item boundary past this many bytes: the
// toolkit lays a wrapped paragraph out in a time that grows faster than its length.
constexpr std::size_t kListInputLineBytes = 2000;

// The items joined by the separator, as joinList does, except that a blank separator becomes a
// line break where the line would pass kListInputLineBytes (the inputs read a line break as a
// blank), and that a NUL byte, which the text controls cannot hold, becomes kUnmappableByte.
std::string listInputText(const std::vector<std::string>& items, const std::string& separator);
