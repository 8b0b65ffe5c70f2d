// A MemorySurface that counts what a pass asks of it, and a gauge that keeps
// every value it is set to.
#pragma once

#include <vector>

#include "core/text_surface.h"

class RecordingSurface : public MemorySurface {
  public:
    using MemorySurface::MemorySurface;

    void setBackground(long start, long end, Colour colour) override {
        ++setBackgroundCalls;
        MemorySurface::setBackground(start, end, colour);
    }
    void show(bool shown) override {
        ++(shown ? showCalls : hideCalls);
        MemorySurface::show(shown);
    }
    void setSelection(long from, long to) override {
        selectionFrom = from;
        selectionTo = to;
    }

    int setBackgroundCalls = 0;
    int showCalls = 0;
    int hideCalls = 0;
    long selectionFrom = -1, selectionTo = -1;
};

class RecordingProgress : public ProgressSink {
  public:
    void setValue(int value) override { values.push_back(value); }
    std::vector<int> values;
};
