#include "core/click_highlight.h"

void markWord(TextSurface&, const std::string&, const std::string&, bool, const Settings&,
              ProgressSink&) {}

void highlightWord(std::string&, TextSurface&, long, const Settings&, ProgressSink&) {}

void highlightListWord(std::string&, const std::string&, TextSurface&, long, const Settings&,
                       ProgressSink&) {}
