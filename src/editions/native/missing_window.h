#pragma once
// What --window says when the program finds no SDL module to open.

#include <string>

// How this program was built and packaged, as far as its window goes.
struct WindowBuild {
    bool hasWindow = true;     // false: built for the terminal alone, with no module at all
    std::string modulePackage; // the package the module comes in, when the game is packaged
};

// The one line (without the program's name) for a module missing where it was looked for
// first (place): a build without a window says so, a packaged game names the package that
// brings the window, and any other build says where the module should have been.
std::string missingWindowLine(const WindowBuild& build, const std::string& place);
