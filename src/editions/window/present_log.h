#pragma once
// A log of what the window shows, for the benchmark of the sweep's motion (bench builds
// only: VORTAN_BENCH). With VORTAN_PRESENT_LOG naming a file, each new screen the game
// presents and each picture put on the display are written there with the clock's time:
//   screen <micros> <revision> <hash of the text> <lit pixels on the sweep's upper row>
//   picture <micros when drawn> <micros when on the display> <revision of the screen shown>
// It reads what the window draws and changes nothing of it. Other builds keep an empty one.

#include <cstdint>
#include <cstdio>

struct Screen;

#ifdef VORTAN_PRESENT_LOG
class PresentLog {
  public:
    PresentLog();
    ~PresentLog();
    PresentLog(const PresentLog&) = delete;
    PresentLog& operator=(const PresentLog&) = delete;

    void screen(std::int64_t micros, const Screen& screen);
    void picture(std::int64_t drawnMicros, std::int64_t shownMicros, const Screen& shown);

  private:
    std::FILE* file_ = nullptr;
};
#else
struct PresentLog {
    void screen(std::int64_t, const Screen&) {}
    void picture(std::int64_t, std::int64_t, const Screen&) {}
};
#endif
