/*
 * Hands each debugTrace message to the capture last constructed, through a file-local pointer that
 * a destructor clears.
 */
#include "tests/trace_capture.h"

#include "core/debug_trace.h"

namespace {

TraceCapture* g_capture = nullptr;

}  // namespace

TraceCapture::TraceCapture() { g_capture = this; }

TraceCapture::~TraceCapture() { g_capture = nullptr; }

void debugTrace(const std::string& message) {
    if (g_capture != nullptr) g_capture->messages.push_back(message);
}
