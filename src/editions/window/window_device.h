#pragma once
// The pixel edition's device: the game in a window of its own (SDL2 video), drawn by the
// pixel renderer as the PC showed it, with keys from SDL's keyboard events. It redraws only
// when the screen model changed or a blink phase turned, and sleeps on SDL's event queue.

#include <cstdint>
#include <string>

#include "console/device.h"
#include "console/key_queue.h"
#include "console/screen.h"
#include "editions/window/present_log.h"
#include "editions/window/window_options.h"
#include "editions/window/window_picture.h"
#include "picture/frame_pacer.h"
#include "picture/pixel_renderer.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

// What the window did, for the benchmarks and tests that watch it.
struct WindowStatistics {
    std::uint64_t framesDrawn = 0; // frames rendered and handed to SDL
};

class WindowDevice : public Device {
  public:
    explicit WindowDevice(const WindowOptions& options);
    ~WindowDevice() override;
    WindowDevice(const WindowDevice&) = delete;
    WindowDevice& operator=(const WindowDevice&) = delete;

    void present(const Screen& screen) override;
    // Handles SDL's events until the deadline or the next key, drawing what is due on the way
    // and sleeping on the event queue in between.
    bool runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) override;
    // While the window is minimised or hidden: handles its events until the deadline, the next
    // key or the window being shown again.
    bool runWhileUnseen(std::int64_t deadlineMicros) override;
    std::string takeKey() override;
    std::int64_t nowMicros() override;
    void ringBell() override;
    std::uint16_t equipmentWord() override;
    bool canShowPixels() override { return true; }

    // Shows the game's last screen (the closing line) until the player presses a key or
    // closes the window, as a terminal leaves it in view; at once when the window is closed.
    void holdLastScreen(const Screen& screen);

    const WindowStatistics& statistics() const { return statistics_; }

  private:
    // runUntil, which may also stop once the window can be seen again.
    bool run(std::int64_t deadlineMicros, bool stopAtNewKey, bool stopWhenSeen);
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void drawIfDue(std::int64_t now);
    void draw(std::int64_t now);
    // Puts the frame's rows on the display; false when the window has no surface to take them.
    bool show(FrameRows rows);
    TextCells textCells() const {
        return options_.nineDots ? TextCells::nineDots : TextCells::eightDots;
    }

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    Screen shown_{};
    Screen drawn_{};           // what the frame shows
    bool wholeWindow_ = true;  // the next picture fills the whole window
    bool visible_ = true;      // not minimised or hidden
    FramePlacement placement_; // where the frame stood in the last picture
    std::uint64_t presentedRevision_ = ~0ull;
    FramePacer pacer_;
    RgbaFrame frame_;
    KeyQueue keys_;
    bool swallowText_ = false; // the text input of a key press that already gave a key
    bool closed_ = false;
    WindowStatistics statistics_;
    PresentLog presentLog_;
};
