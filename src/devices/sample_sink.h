#pragma once
// Where a tone generator hands every sample it synthesises (the recording of --record-sound):
// a plain function and its context, so that the sound card's generator in the SDL module
// needs no code of the program that opened it.

#include <cstddef>
#include <cstdint>

struct SampleSink {
    void (*append)(void* context, const std::int16_t* samples, std::size_t count) = nullptr;
    void* context = nullptr;
};
