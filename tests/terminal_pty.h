#pragma once
// The real terminal device on a pseudo-terminal, in a child process: the test drives it and
// reads back every byte it wrote.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "editions/terminal/terminal_device.h"

// Runs drive on a terminal device of the type and size given; everything the device wrote,
// its way out included.
inline std::string terminalOutput(const char* type, unsigned short rows,
                                  const std::function<void(TerminalDevice&)>& drive) {
    winsize size{};
    size.ws_row = rows;
    size.ws_col = 80;
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child < 0) {
        ADD_FAILURE() << "forkpty failed";
        return {};
    }
    if (child == 0) {
        try {
            setenv("TERM", type, 1);
            TerminalDevice terminal(TerminalOptions{});
            drive(terminal);
        } catch (...) {
            _exit(3);
        }
        _exit(0);
    }
    std::string written;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n > 0)
            written.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break; // EIO once the child has closed the terminal
    }
    close(master);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return written;
}
