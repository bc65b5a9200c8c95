/*
 * Turns the pixel surface on and off and changes its contents, with the surface and the mode flag
 * both kept in the console's screen. Entering and leaving both clear the surface. Between the two,
 * a colour change or a changed pixel raises the screen's revision; outside the graphics mode such
 * calls do nothing.
 */
#include "console/graphics.h"

#include "console/console.h"

namespace {

constexpr int kForegroundAttribute = 1;
constexpr int kDefaultForeground = 15;

void clearPixels(Console& console) {
    console.screen.pixels.cells.fill(0);
    console.screen.pixels.foregroundColour = kDefaultForeground;
    ++console.screen.revision;
}

} // namespace

bool enterGraphicsMode(Console& console) {
    if (!console.device.canShowPixels()) return false;
    clearPixels(console);
    console.screen.pixels.graphicsMode = true;
    return true;
}

bool setPaletteColour(Console& console, int attribute, int colour) {
    PixelSurface& pixels = console.screen.pixels;
    if (!pixels.graphicsMode || !console.colourDisplay) return false;
    if (attribute != kForegroundAttribute || colour < 0 || colour > 15) return false;
    pixels.foregroundColour = colour;
    ++console.screen.revision;
    return true;
}

void plotPoint(Console& console, int x, int y, Ink ink) {
    if (!console.screen.pixels.graphicsMode) return;
    // A call for which setPixel returns false leaves the revision alone.
    if (setPixel(console.screen.pixels, x, y, ink == Ink::foreground)) ++console.screen.revision;
}

void enterTextMode(Console& console) {
    clearPixels(console);
    console.screen.pixels.graphicsMode = false;
}
