#pragma once
// The recording wrappers: a device and dice that pass everything to the edition's own and
// hand every key the game takes, and every die it throws, to the recording as one line.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "console/device.h"
#include "console/dice.h"
#include "console/forwarding_device.h"
#include "devices/line_file.h"

// Where the lines go: each is one whole line, written at once.
using RecordLine = std::function<void(std::string_view line)>;

// Creates the file of a recording and writes its first line; nullptr and the reason when it
// cannot. Each line is in the file as soon as it is written, so the file is complete and
// valid however the program ends (a signal included); a line that cannot be written ends the
// recording.
std::unique_ptr<LineFile> createRecording(const std::string& path, std::string& error);

class KeysRecorder : public ForwardingDevice {
  public:
    // The clock's time now is the recording's zero.
    KeysRecorder(Device& device, RecordLine record)
        : ForwardingDevice(device), record_(std::move(record)), start_(device.nowMicros()) {}

    std::string takeKey() override;

  private:
    RecordLine record_;
    std::int64_t start_;
};

class DiceRecorder : public Dice {
  public:
    DiceRecorder(Dice& dice, RecordLine record) : dice_(dice), record_(std::move(record)) {}
    int draw(int sides) override;

  private:
    Dice& dice_;
    RecordLine record_;
};
