#include "core/repetition_analysis.h"

void processText(TextSurface& mainText, const Settings&, ProgressSink& gauge,
                 std::array<std::string, 4>& columns) {
    for (std::string& c : columns) c.clear();
    gauge.setValue(0);
    mainText.setSelection(0, 1);
}
