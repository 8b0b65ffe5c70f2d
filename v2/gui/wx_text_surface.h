// TextSurface over a wxTextCtrl, and ProgressSink over a wxGauge.
//
// setBackground calls are held and applied by flush() from the end of the text
// to its start, one SetStyle per run of equal colour: on wxGTK a SetStyle costs
// time proportional to the distance to the next style boundary after its range.
#pragma once

#include <map>

#include "core/text_surface.h"

class wxGauge;
class wxTextCtrl;

class WxTextSurface : public TextSurface {
public:
    explicit WxTextSurface(wxTextCtrl* control);
    ~WxTextSurface() override;

    std::string text() const override;
    Colour background(long pos) const override;
    void setBackground(long start, long end, Colour colour) override;
    void flush() override;
    bool isShown() const override;
    void show(bool shown) override;
    int scrollPos() const override;
    void setScrollPos(int pos) override;
    void setSelection(long from, long to) override;

private:
    wxTextCtrl* m_control;
};

class WxGaugeProgress : public ProgressSink {
public:
    explicit WxGaugeProgress(wxGauge* gauge) : m_gauge(gauge) {}
    void setValue(int value) override;

private:
    wxGauge* m_gauge;
};
