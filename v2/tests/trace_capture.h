// The core tests' debugTrace: it drops every trace, except that while a
// TraceCapture lives the traces are kept in it.
#pragma once

#include <string>
#include <vector>

class TraceCapture {
  public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<std::string> messages;
};
