// The program's images, looked up by resource name ("ICON_A_APP", "ICON_HELP", ...).
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

// The named image at size x size pixels (scaled when drawn at another size).
// An unknown name gives a transparent image of that size, never an invalid one.
wxBitmap loadBitmap(const char* resourceName, int size = 16);
wxIcon loadIcon(const char* resourceName, int size = 16);
// Whether an image of that name exists.
bool hasIcon(const char* resourceName);
