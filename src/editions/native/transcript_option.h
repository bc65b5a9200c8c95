#pragma once
// What --transcript makes of a run: the file opened before any device, and the game's device
// wrapped to write the screen's text there.

#include <memory>
#include <optional>
#include <string>

#include "devices/line_file.h"
#include "devices/transcript_device.h"
#include "editions/native/command_line.h"

class TranscriptOption {
  public:
    // Opens the file; DeviceUnusable when it cannot.
    explicit TranscriptOption(const CommandLine& line);

    // The device the game is given: the one handed in, or its transcribing wrapper.
    Device& device(Device& inner);
    // After the game (at once or again later): its last screen goes in, and what failed is
    // left in complaint.
    void finish();
    std::string complaint;

  private:
    std::string path_;
    std::unique_ptr<LineFile> file_;
    std::optional<TranscriptDevice> device_;
};
