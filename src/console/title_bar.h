#pragma once

struct Console;

// The title bar across row 1; leaves the colours at 7 on 1.
void showTitleBar(Console& console);
