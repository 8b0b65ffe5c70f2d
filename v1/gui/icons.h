// The program's images, looked up by resource name ("RESSOURCE_ICONE").
#pragma once

#include <wx/icon.h>

// The named icon; an invalid icon for a name that the program does not hold.
wxIcon loadIcon(const char* resourceName);
