#include "editions/web/page/web_transcript_page.h"

#include <emscripten.h>
#include <optional>
#include <string>

#include "devices/transcript_device.h"

namespace {

std::string gTranscript;
std::optional<TranscriptDevice> gDevice;

} // namespace

Device& transcribedPageDevice(Device& page) {
    if (!gDevice) gDevice.emplace(page, [](std::string_view entry) { gTranscript.append(entry); });
    return *gDevice;
}

// The whole transcript as UTF-8, the screen shown now included when it is due.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vortanTranscript() {
    if (gDevice) gDevice->writeDue();
    return gTranscript.c_str();
}
