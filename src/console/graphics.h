#pragma once
// The graphics mode: the 640 x 200 two-colour pixel surface under the 80 x 25 text grid.
// Only the intro's animation uses it.

struct Console;

enum class Ink { background, foreground };

// Switches to the pixel surface, blank and in its default colours. False, and nothing
// changes, on a device that cannot show it.
bool enterGraphicsMode(Console& console);
// Shows the attribute (1, the foreground) in the given colour 0-15. False outside the
// graphics mode, on a monochrome display and for any other attribute.
bool setPaletteColour(Console& console, int attribute, int colour);
// Sets one pixel; a point outside the surface, or any point in the text mode, is ignored.
void plotPoint(Console& console, int x, int y, Ink ink);
// Back to the text screen; the pixels are gone.
void enterTextMode(Console& console);
