// The window device on SDL's dummy video driver: its keys, its end when the window is
// closed, and that it draws only when something changed.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <SDL.h>

#include "career/tunes.h"
#include "console/console.h"
#include "console/keys.h"
#include "console/music_string.h"
#include "console/sound.h"
#include "editions/sound_card/sdl_tone_output.h"
#include "editions/window/window_device.h"
#include "sdl_disk_audio.h"

namespace {

struct WindowDeviceTest : testing::Test {
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

void pushKeyDown(SDL_Keycode symbol, Uint16 modifiers) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = symbol;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

void pushText(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    SDL_PushEvent(&event);
}

TEST_F(WindowDeviceTest, KeysArriveInOrderAndAKeyPressGivesOneKey) {
    WindowDevice device(WindowOptions{});
    pushKeyDown(SDLK_v, KMOD_NONE); // a letter: its key is the text that follows
    pushText("V");
    pushKeyDown(SDLK_c, KMOD_LCTRL); // Ctrl+C: the control character, whatever text follows
    pushText("c");
    pushKeyDown(SDLK_a, KMOD_NONE);
    pushText("\xc3\xa4");                // ä on a German layout
    pushKeyDown(SDLK_RETURN, KMOD_LALT); // full screen, no key
    pushKeyDown(SDLK_LEFT, KMOD_NONE);
    EXPECT_EQ(readKey(device, 0), "V");
    EXPECT_EQ(readKey(device, 0), "\x03");
    EXPECT_EQ(readKey(device, 0), "\x84");
    EXPECT_EQ(readKey(device, 0), std::string("\0K", 2));
    EXPECT_EQ(readKey(device, 0), "");
}

// SDL reports AltGr as Right Alt (with Left Ctrl on Windows), and the character it typed as
// text right behind the press: that text is the key. Where Right Alt is plain Alt (the US
// layout types the key's own letter, or nothing), and with Left Alt, the press is Alt+key.
TEST_F(WindowDeviceTest, AltGrTypesItsCharacterAndAltStaysAlt) {
    WindowDevice device(WindowOptions{});
    const auto press = [](SDL_Keycode symbol, Uint16 modifiers, const char* text) {
        pushKeyDown(symbol, modifiers);
        if (text != nullptr) pushText(text);
    };
    press(SDLK_q, KMOD_RALT, "@"); // a German keyboard
    press(SDLK_7, KMOD_RALT, "{");
    press(SDLK_q, KMOD_LCTRL | KMOD_RALT, "@"); // AltGr as Windows reports it
    press(SDLK_m, KMOD_RALT, "\xc2\xb5");       // a micro sign, code page 437's 230
    press(SDLK_e, KMOD_RALT, "\xe2\x82\xac");   // the euro sign, which code page 437 lacks
    press(SDLK_q, KMOD_MODE, "@");              // AltGr as SDL's Mode
    press(SDLK_q, KMOD_RALT, "q");              // the US layout's Right Alt
    press(SDLK_1, KMOD_RALT | KMOD_LSHIFT, "!");
    press(SDLK_x, KMOD_RALT, nullptr); // Right Alt that types nothing
    press(SDLK_q, KMOD_LALT, "q");     // Left Alt
    const std::string expected[] = {"@",
                                    "{",
                                    "@",
                                    "\xe6",
                                    "@",
                                    key::extended(pc::altLetterScanCode('q')),
                                    key::extended(pc::altKeyScanCode('1')),
                                    key::extended(pc::altLetterScanCode('x')),
                                    key::extended(pc::altLetterScanCode('q')),
                                    ""};
    for (const std::string& key : expected) EXPECT_EQ(readKey(device, 0), key);
}

TEST_F(WindowDeviceTest, ClosingTheWindowEndsTheGameInAnyWait) {
    for (int wait = 0; wait < 3; ++wait) {
        WindowDevice device(WindowOptions{});
        pushKeyDown(SDLK_x, KMOD_NONE);
        pushText("x");
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        try {
            if (wait == 0) readKey(device, -1);
            if (wait == 1) sleepMicros(device, 10'000'000);
            if (wait == 2) awaitNewKey(device, -1);
            ADD_FAILURE() << "wait " << wait << " went on after the window closed";
        } catch (const ProgramInterrupted& interrupted) {
            EXPECT_EQ(interrupted.status, 130) << wait;
        }
    }
}

TEST_F(WindowDeviceTest, DrawsOnlyWhenTheScreenChangedOrABlinkTurned) {
    WindowDevice device(WindowOptions{});
    Screen screen;
    screen.revision = 1;
    device.present(screen);
    readKey(device, 50'000); // a frame's time for a change just after the last draw
    const std::uint64_t drawn = device.statistics().framesDrawn;
    device.present(screen); // the same revision
    readKey(device, 300'000);
    EXPECT_EQ(device.statistics().framesDrawn, drawn);

    screen.at(1, 1).blink = true;
    ++screen.revision;
    device.present(screen);
    readKey(device, 500'000); // two or three turns of 228 ms, however busy the machine
    EXPECT_GE(device.statistics().framesDrawn, drawn + 2);
    EXPECT_LE(device.statistics().framesDrawn, drawn + 4);
}

// Nobody sees a minimised window: it draws nothing, while the game's time goes on, and draws
// again once it is shown.
TEST_F(WindowDeviceTest, AMinimisedWindowDrawsNothingUntilItIsShownAgain) {
    WindowDevice device(WindowOptions{});
    const auto windowEvent = [](Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    };
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Screen screen;
    screen.at(1, 1).blink = true; // something that changes by itself, too
    for (int i = 1; i <= 5; ++i) {
        screen.at(2, i).character = 'x';
        ++screen.revision;
        device.present(screen);
        readKey(device, 60'000);
    }
    const std::int64_t before = device.nowMicros();
    const std::uint64_t drawn = device.statistics().framesDrawn;
    readKey(device, 300'000);
    EXPECT_GE(device.nowMicros() - before, 300'000) << "the clock goes on";
    EXPECT_EQ(device.statistics().framesDrawn, drawn);
    // A screen that waits while nobody looks waits out its time, or until the window is shown.
    const std::int64_t waitFrom = device.nowMicros();
    EXPECT_TRUE(device.runWhileUnseen(waitFrom + 100'000));
    EXPECT_GE(device.nowMicros() - waitFrom, 100'000);
    EXPECT_EQ(device.statistics().framesDrawn, drawn);

    windowEvent(SDL_WINDOWEVENT_RESTORED);
    const std::int64_t restoredAt = device.nowMicros();
    EXPECT_TRUE(device.runWhileUnseen(restoredAt + 5'000'000));
    EXPECT_LT(device.nowMicros() - restoredAt, 5'000'000) << "shown again, the wait ends";
    EXPECT_FALSE(device.runWhileUnseen(device.nowMicros() + 5'000'000)) << "seen: no wait";
    readKey(device, 50'000);
    EXPECT_GT(device.statistics().framesDrawn, drawn);
}

// Nobody sees a minimised window, but the player still hears it: a tune played meanwhile
// reaches the sound card (SDL's disk driver) whole, at its own pace, while nothing is drawn.
TEST_F(WindowDeviceTest, AMinimisedWindowDrawsNothingWhileATunePlaysOn) {
    DiskAudio audio = openDiskAudio("vortan_minimised_tune");
    std::unique_ptr<SdlToneOutput>& output = audio.output;
    ASSERT_TRUE(output) << "SDL's disk audio driver did not open";
    output->start({});

    WindowDevice device(WindowOptions{});
    SDL_Event minimised{};
    minimised.type = SDL_WINDOWEVENT;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&minimised);
    Console console(device);
    console.screen.at(1, 1).character = 'x';
    console.screen.at(1, 1).blink = true; // something that changes by itself
    ++console.screen.revision;
    presentScreen(console);
    readKey(device, 0);
    const std::uint64_t drawn = device.statistics().framesDrawn;

    Sound sound(*output);
    MusicState fresh;
    const std::vector<Tone> tune = readMusicString(tune::kElected, fresh).tones;
    std::int64_t units = 0;
    for (const Tone& tone : tune) units += tone.units;
    const std::int64_t start = device.nowMicros();
    playMusic(console, sound, tune::kElected);
    // The tune lasts units * 120 samples at 48000 Hz; it has long ended after three times that.
    while (output->unfinished() > 0 && device.nowMicros() - start < units * 2500 * 3)
        sleepMicros(device, 10'000);
    EXPECT_EQ(output->unfinished(), 0) << "the tune went on playing while the window was minimised";
    EXPECT_GE(device.nowMicros() - start, units * 2500 * 9 / 10) << "the tune kept its own pace";
    EXPECT_EQ(device.statistics().framesDrawn, drawn) << "a minimised window drew";

    std::int64_t sounding = 0;
    for (const std::int16_t sample : playedSamples(audio)) sounding += sample != 0;
    std::int64_t soundingUnits = 0;
    for (const Tone& tone : tune) soundingUnits += tone.hertz != 0 ? tone.units : 0;
    EXPECT_NEAR(static_cast<double>(sounding), static_cast<double>(soundingUnits * 120),
                static_cast<double>(tune.size()));
}

TEST_F(WindowDeviceTest, AMonochromeWindowReportsTheMonochromeAdapter) {
    EXPECT_EQ(WindowDevice(WindowOptions{true, false}).equipmentWord() & 0x30, 0x30);
    EXPECT_NE(WindowDevice(WindowOptions{}).equipmentWord() & 0x30, 0x30);
}

} // namespace
