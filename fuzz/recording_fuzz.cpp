// Feeds any bytes to the recording's reader; whatever it accepts is played back at full
// speed, which must end (as recorded or diverged), never crash or hang.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "recording/fast_replay.h"
#include "recording/recording_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const std::optional<Recording> recording = parseRecording(text, error))
        replayFast(*recording);
    return 0;
}
