// The analysis written out step by step, on its own, for the differential
// test: every record of the two-byte prefix range is compared, the marks go
// into ordered maps and are painted one by one in order.
#pragma once

#include <array>
#include <string>

#include "core/settings.h"
#include "core/text_surface.h"

void referenceProcessText(MemorySurface& mainText, const Settings& settings, ProgressSink& gauge,
                          std::array<std::string, 4>& columns);
