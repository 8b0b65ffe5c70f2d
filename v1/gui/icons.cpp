/*
 * Finds a resource by exact, case-sensitive name in a table of compiled-in XPM images; null is
 * turned away first, because strcmp must not receive it.
 */
#include "gui/icons.h"

#include <wx/bitmap.h>

#include <cstring>

#include "v1/ressource_icone.xpm"

namespace {

struct NamedImage {
    const char* name;
    const char* const* xpm;
};

const NamedImage kImages[] = {
    {"RESSOURCE_ICONE", ressource_icone_xpm},
};

}  // namespace

wxIcon loadIcon(const char* resourceName) {
    wxIcon icon;
    if (resourceName == nullptr) return icon;
    for (const NamedImage& image : kImages)
        if (std::strcmp(image.name, resourceName) == 0) icon.CopyFromBitmap(wxBitmap(image.xpm));
    return icon;
}
