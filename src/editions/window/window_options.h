#pragma once
// How the player asked for the window, on the command line.

struct WindowOptions {
    bool monochrome = false;  // --mono, or NO_COLOR in the environment
    bool fourByThree = false; // --aspect=4:3: the frame stretched to the PC monitor's shape
    bool nineDots = false;    // --vga9: the text mode's cells 9 dots wide, the frame 720 x 400
};
