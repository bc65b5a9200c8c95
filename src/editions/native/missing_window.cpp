/*
 * Gives the first reason that applies: a build without a window, then a named package, and only
 * then the place where the module was missing.
 */
#include "editions/native/missing_window.h"

std::string missingWindowLine(const WindowBuild& build, const std::string& place) {
    if (!build.hasWindow)
        return "this build has no window: it plays in the terminal alone "
               "(built with -DVORTAN_WINDOW=OFF)";
    if (!build.modulePackage.empty())
        return "the window comes with the " + build.modulePackage +
               " package, which is not installed";
    return "cannot open a window: its SDL module is missing (" + place + ")";
}
