#pragma once
// How the player asked for the window, on the command line.

struct WindowOptions {
    bool monochrome = false;  // --mono, or NO_COLOR in the environment
    bool fourByThree = false; // --aspect=4:3: the frame stretched to the PC monitor's shape
};
