// The debug traces of core/: sent to the toolkit's debug log, which a release
// build of the program keeps quiet. The program defines debugTrace beside the
// wx conversions (gui/wx_convert.cpp); the core tests define their own.
#pragma once

#include <string>

// The message as bytes (codec.h).
void debugTrace(const std::string& message);
