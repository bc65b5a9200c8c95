#include "editions/web/page/web_page.h"

#include <cmath>

#include <emscripten.h>

#include "editions/web/web_keys.h"

namespace {

WebDevice* thePageDevice = nullptr;

// The rows top to bottom of the frame; the canvas keeps the others.
EM_JS(void, showFrame, (const std::uint8_t* rgba, int width, int height, int top, int bottom), {
    Module.vortanShowFrame(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, top,
                           bottom);
});

// The screen's text, UTF-8, for the page's copy of it that screen readers read (a page
// without that copy plays all the same).
EM_JS(void, showText, (const char* text), {
    if (Module.vortanShowText) Module.vortanShowText(UTF8ToString(text));
});

// Draws at the browser's next display frame; the page asks for one frame at a time.
EM_JS(void, wantFrame, (), { Module.vortanFrameWanted(); });

// The player's choice of the 9-dot cells, kept by the page from the last visit.
EM_JS(int, pageChoosesNineDots, (), { return Module.vortanNineDotsChosen() ? 1 : 0; });

// Resolves after the time (negative: never), or at the next key when asked to; with a frame
// time (not negative), at the first display frame of that time or later, to the frame's time.
EM_ASYNC_JS(double, waitForEvent, (double millis, int forKey, double frameDueMillis),
            { return await Module.vortanWait(millis, forKey != 0, frameDueMillis); });

// A line entry began, of text or of a number, or it ended.
EM_JS(void, tellLineEntry, (int running, int number), {
    if (Module.vortanLineEntry) Module.vortanLineEntry(running ? (number ? "number" : "text") : "");
});

} // namespace

WebPage browserPage() {
    return {
        [](const RgbaFrame& frame, int top, int bottom) {
            showFrame(frame.bytes.data(), frame.width, kFrameHeight, top, bottom);
        },
        [](double millis, bool forKey, std::int64_t frameDueMicros) -> std::int64_t {
            const double frame = waitForEvent(millis, forKey ? 1 : 0,
                                              frameDueMicros < 0 ? -1.0 : frameDueMicros / 1000.0);
            return frame < 0 ? -1 : std::llround(frame * 1000.0);
        },
        [] { return static_cast<std::int64_t>(emscripten_get_now() * 1000.0); },
        [](const std::string& text) { showText(text.c_str()); },
        [] { wantFrame(); },
        [](LineEntryKind kind) {
            tellLineEntry(kind != LineEntryKind::none ? 1 : 0,
                          kind == LineEntryKind::number ? 1 : 0);
        },
    };
}

void attachToPage(WebDevice* device) {
    thePageDevice = device;
    device->setTextCells(pageChoosesNineDots() != 0 ? TextCells::nineDots : TextCells::eightDots);
}

WebDevice* pageDevice() {
    return thePageDevice;
}

// The tab was hidden or shown again.
extern "C" EMSCRIPTEN_KEEPALIVE void vortanPageShown(int shown) {
    if (thePageDevice != nullptr) thePageDevice->setPageShown(shown != 0);
}

// The browser's display frame that the device asked for: the latest picture goes on the
// canvas, also while the game waits.
extern "C" EMSCRIPTEN_KEEPALIVE void vortanDrawFrame() {
    if (thePageDevice != nullptr) thePageDevice->flush();
}

// The player chose the 9-dot cells (or the 8-dot ones again) on the page: the canvas shows
// them at once, also while the game waits and after it ended.
extern "C" EMSCRIPTEN_KEEPALIVE void vortanNineDots(int nine) {
    if (thePageDevice == nullptr) return;
    thePageDevice->setTextCells(nine != 0 ? TextCells::nineDots : TextCells::eightDots);
    thePageDevice->flush();
}

// A keydown event of the page; true when the game takes it, so the page keeps it from the
// browser.
extern "C" EMSCRIPTEN_KEEPALIVE int vortanKeyDown(const char* key, int ctrl, int alt, int shift,
                                                  int meta) {
    const WebKey result = translateBrowserKey({key, ctrl != 0, alt != 0, shift != 0, meta != 0});
    if (!result.gameKey.empty() && thePageDevice != nullptr) thePageDevice->addKey(result.gameKey);
    return result.taken ? 1 : 0;
}
