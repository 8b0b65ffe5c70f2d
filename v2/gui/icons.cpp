/*
 * Finds the compiled-in XPM images by name and returns them as bitmaps or icons of the requested
 * size. Icons go through loadBitmap, so both follow the same rules for scaling and unknown names.
 */
#include "gui/icons.h"

#include <wx/image.h>

#include <cstring>

#include "v2/icon_app.xpm"
#include "v2/icon_clear.xpm"
#include "v2/icon_help.xpm"
#include "v2/icon_help2.xpm"
#include "v2/icon_info.xpm"
#include "v2/icon_list.xpm"
#include "v2/icon_options.xpm"
#include "v2/icon_process.xpm"

namespace {

struct NamedImage {
    const char* name;
    const char* const* xpm;
};

// A new image needs its include above and an entry here.
const NamedImage kImages[] = {
    {"ICON_A_APP", icon_app_xpm},       {"ICON_OPTIONS", icon_options_xpm},
    {"ICON_PROCESS", icon_process_xpm}, {"ICON_CLEAR", icon_clear_xpm},
    {"ICON_INFO", icon_info_xpm},       {"ICON_LIST", icon_list_xpm},
    {"ICON_HELP", icon_help_xpm},       {"ICON_HELP2", icon_help2_xpm},
};

// The match is exact, case included; a null or unknown name gives null.
const char* const* findImage(const char* name) {
    if (name == nullptr) return nullptr;
    for (const NamedImage& image : kImages)
        if (std::strcmp(image.name, name) == 0) return image.xpm;
    return nullptr;
}

}  // namespace

bool hasIcon(const char* resourceName) { return findImage(resourceName) != nullptr; }

wxBitmap loadBitmap(const char* resourceName, int size) {
    // A zero or negative size falls back to 16, so the image created below has a valid size.
    if (size <= 0) size = 16;
    const char* const* xpm = findImage(resourceName);
    wxImage image;
    if (xpm != nullptr) image = wxImage(xpm);
    if (!image.IsOk()) {
        image.Create(size, size);
        image.InitAlpha();
        // InitAlpha starts opaque; zero alpha makes the blank image invisible.
        std::memset(image.GetAlpha(), 0, static_cast<size_t>(size) * size);
    } else if (image.GetWidth() != size || image.GetHeight() != size) {
        image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
    }
    return wxBitmap(image);
}

wxIcon loadIcon(const char* resourceName, int size) {
    wxIcon icon;
    icon.CopyFromBitmap(loadBitmap(resourceName, size));
    return icon;
}
