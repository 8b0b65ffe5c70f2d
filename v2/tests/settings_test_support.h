// The settings record most tests start from.
#pragma once

#include "core/settings.h"

// A record at its defaults.
inline Settings defaultSettings() {
    Settings settings;
    defaultSettings(settings);
    return settings;
}
