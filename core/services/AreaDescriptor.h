#pragma once

class QString;
class ScreenFactory;
class Services;

// What one area of the program brings to the application: the screens it
// registers and, where it has them, the ironvale:// links it opens. Each area
// exports one (`<area>Area`, declared in its <Area>Screens.h) and names it once,
// with its QML module and tour steps, in its CMakeLists.txt (`ironvale_area`);
// the application walks the built areas' descriptors (BuiltAreas.h).
struct AreaDescriptor
{
    const char *name; // the area's folder, e.g. "catalogue"
    void (*registerScreens)(ScreenFactory &factory);
    // Opens a link of the command line, the desktop entry or a second launch;
    // false for a link that is not the area's. Null for an area without links.
    bool (*openLink)(Services &services, const QString &link) = nullptr;
};
