// The pixel renderer: its colours, glyph grid, cursor and blink, and golden frames of whole
// screens (tests/golden/frames/*.png; VORTAN_WRITE_GOLDEN=1 writes them anew for a look, and
// the test fails).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/not_possible.h"
#include "career/main_menu.h"
#include "console/graphics.h"
#include "console/pauses.h"
#include "console/printing.h"
#include "frame_png.h"
#include "game_fixture.h"
#include "opening/intro.h"
#include "picture/pixel_renderer.h"
#include "records/status_screen.h"

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBlue{0, 0, 170};
constexpr Rgb kBrown{170, 85, 0};
constexpr Rgb kLightGrey{170, 170, 170};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kYellow{255, 255, 85};
constexpr std::uint8_t kFullBlock = 0xDB;

RgbaFrame render(const Screen& screen, BlinkPhase phase = {}) {
    RgbaFrame frame;
    renderFrame(screen, phase, frame);
    return frame;
}

TEST(PixelRenderer, TextCellsAreEightBySixteenInTheirPcColours) {
    struct Case {
        std::uint8_t character;
        int foreground, background;
        bool blink;
        BlinkPhase phase;
        Rgb shown; // every pixel of the cell
    };
    const Case cases[] = {
        {kFullBlock, 6, 1, false, {}, kBrown},
        {' ', 6, 1, false, {}, kBlue},
        {kFullBlock, 15, 0, false, {}, kWhite},
        {kFullBlock, 9, 0, false, {}, {85, 85, 255}},
        {kFullBlock, 4, 0, true, {true, true}, {170, 0, 0}},
        {kFullBlock, 4, 2, true, {false, true}, {0, 170, 0}}, // the hidden half shows the paper
        {kFullBlock, 4, 2, false, {false, true}, {170, 0, 0}},
    };
    for (const Case& c : cases) {
        Screen screen;
        screen.at(3, 2) =
            Cell{c.character, std::uint8_t(c.foreground), std::uint8_t(c.background), c.blink};
        const RgbaFrame frame = render(screen, c.phase);
        for (int y = 32; y < 48; ++y)
            for (int x = 8; x < 16; ++x) ASSERT_EQ(frame.pixel(x, y), c.shown) << x << "," << y;
        EXPECT_EQ(frame.pixel(7, 40), kBlack); // the neighbours stay blank
        EXPECT_EQ(frame.pixel(16, 40), kBlack);
        EXPECT_EQ(frame.pixel(12, 31), kBlack);
        EXPECT_EQ(frame.pixel(12, 48), kBlack);
        EXPECT_EQ(frame.bytes[(40 * kFrameWidth + 12) * 4 + 3], 255); // opaque
    }
}

TEST(PixelRenderer, GlyphsAreThePcFontsAtTheirNativeSize) {
    // "A" as the PC's ROMs draw it: VGA 8 x 16 rows 2-11, CGA 8 x 8 rows 0-6.
    const std::uint8_t vgaA[16] = {0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE,
                                   0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00, 0x00, 0x00};
    const std::uint8_t cgaA[8] = {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00};
    Screen screen;
    screen.at(1, 1) = Cell{'A', 7, 0, false};
    const RgbaFrame text = render(screen);
    screen.pixels.graphicsMode = true;
    const RgbaFrame graphics = render(screen);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(text.pixel(x, y) == kLightGrey, (vgaA[y] & (0x80 >> x)) != 0)
                << x << "," << y;
            // each surface row shows twice, in the palette's foreground (white by default)
            EXPECT_EQ(graphics.pixel(x, y) == kWhite, (cgaA[y / 2] & (0x80 >> x)) != 0)
                << x << "," << y;
        }
}

TEST(PixelRenderer, TheGraphicsModeShowsTheSurfaceTwiceAndTextOnItsEightByEightGrid) {
    TestGame t;
    ASSERT_TRUE(enterGraphicsMode(t.console()));
    ASSERT_TRUE(setPaletteColour(t.console(), 1, 1));
    plotPoint(t.console(), 5, 50, Ink::foreground);
    moveCursor(t.console(), 10, 1);
    printText(t.console(), std::string(1, char(kFullBlock)));
    const RgbaFrame frame = render(t.screen());
    EXPECT_EQ(frame.pixel(5, 99), kBlack);
    EXPECT_EQ(frame.pixel(5, 100), kBlue);
    EXPECT_EQ(frame.pixel(5, 101), kBlue);
    EXPECT_EQ(frame.pixel(5, 102), kBlack);
    EXPECT_EQ(frame.pixel(4, 100), kBlack);
    // text row 10 is surface rows 72 to 79, frame rows 144 to 159
    EXPECT_EQ(frame.pixel(3, 143), kBlack);
    for (int y = 144; y < 160; ++y) EXPECT_EQ(frame.pixel(3, y), kBlue) << y;
    EXPECT_EQ(frame.pixel(3, 160), kBlack);
    EXPECT_EQ(frame.pixel(8, 150), kBlack);
}

// The underline on the cell's scan lines 13 and 14; in insert mode the lower half, 8 to 15.
TEST(PixelRenderer, TheCursorBlinksOnItsCellsLowerScanLinesAndIsTallInInsertMode) {
    struct Case {
        bool visible;
        int column;
        BlinkPhase phase;
        bool tall;
        bool lit;
    };
    const Case cases[] = {
        {true, 11, {true, true}, false, true},
        {true, 11, {true, false}, false, false},
        {false, 11, {true, true}, false, false},
        {true, 81, {true, true}, false, true}, // a full row: the cursor waits on its last cell
        {true, 11, {true, true}, true, true},
        {true, 11, {true, false}, true, false},
    };
    for (const Case& c : cases) {
        Screen screen;
        for (Cell& cell : screen.cells) cell = Cell{' ', 14, 1, false};
        screen.cursorRow = 5;
        screen.cursorColumn = c.column;
        screen.cursorVisible = c.visible;
        screen.cursorTall = c.tall;
        const RgbaFrame frame = render(screen, c.phase);
        const int left = (std::min(c.column, 80) - 1) * 8;
        const int first = c.tall ? 8 : 13;
        const int last = c.tall ? 15 : 14;
        for (int x = left; x < left + 8; ++x)
            for (int line = 0; line < 16; ++line) {
                const bool underCursor = c.lit && line >= first && line <= last;
                EXPECT_EQ(frame.pixel(x, 4 * 16 + line), underCursor ? kYellow : kBlue)
                    << "column " << c.column << (c.tall ? " tall" : "") << ", line " << line;
            }
    }
}

TEST(PixelRenderer, BlinkPhasesTurnAtTheVgaRates) {
    struct Case {
        std::int64_t micros;
        BlinkPhase phase;
        std::int64_t toNextTurn;
    };
    // the halves are 228571 us for the cells and 114285 us for the cursor
    const Case cases[] = {
        {0, {true, true}, 114285},       {114284, {true, true}, 1}, {114285, {true, false}, 114285},
        {228571, {false, true}, 114284}, // the cursor's two halves are a microsecond shorter
        {457152, {true, true}, 114273},
    };
    Screen both; // a blinking cell and the cursor
    both.at(2, 2).blink = true;
    both.cursorVisible = true;
    for (const Case& c : cases) {
        EXPECT_EQ(blinkPhaseAt(c.micros), c.phase) << c.micros;
        EXPECT_EQ(visibleBlinkPhase(both, c.micros), c.phase) << c.micros;
        EXPECT_EQ(nextVisibleBlinkTurn(both, c.micros), c.micros + c.toNextTurn) << c.micros;
    }
    EXPECT_NEAR(double(2 * kCellBlinkHalfMicros), 1e6 / 70 * 32, 2); // 32 frames at 70 Hz
}

// A device wakes and redraws only for the turns the screen shows.
TEST(PixelRenderer, OnlyWhatTheScreenShowsBlinkingTurns) {
    struct Case {
        const char* what;
        bool blinkingCell, cursor, graphics;
        std::int64_t nextTurn; // from 114285 us, in the cells' shown and the cursor's dark half
        BlinkPhase phase;
    };
    const Case cases[] = {
        {"nothing blinks", false, false, false, -1, {true, true}},
        {"a blinking cell", true, false, false, 228571, {true, true}},
        {"the cursor", false, true, false, 228570, {true, false}},
        {"both", true, true, false, 228570, {true, false}},
        {"the graphics mode blinks nothing", true, true, true, -1, {true, true}},
    };
    for (const Case& c : cases) {
        Screen screen;
        screen.at(25, 80).blink = c.blinkingCell;
        screen.cursorVisible = c.cursor;
        screen.pixels.graphicsMode = c.graphics;
        EXPECT_EQ(nextVisibleBlinkTurn(screen, 114285), c.nextTurn) << c.what;
        EXPECT_EQ(visibleBlinkPhase(screen, 114285), c.phase) << c.what;
    }
}

// A device draws only the rows that changed: those rows, drawn over the earlier frame, give
// the frame of the new picture, and no other row is named.
TEST(PixelRenderer, OnlyTheRowsThatChangedAreDrawnAgain) {
    struct Case {
        const char* what;
        std::function<void(Screen&, BlinkPhase&)> change;
        FrameRows rows;
    };
    const auto bits = [](std::initializer_list<int> rows) {
        FrameRows set = 0;
        for (int row : rows) set |= FrameRows{1} << (row - 1);
        return set;
    };
    const Case cases[] = {
        {"nothing", [](Screen&, BlinkPhase&) {}, 0},
        {"a cell", [](Screen& s, BlinkPhase&) { s.at(7, 3).character = 'x'; }, bits({7})},
        {"a colour", [](Screen& s, BlinkPhase&) { s.at(9, 80).background = 4; }, bits({9})},
        {"the blink turned",
         [](Screen&, BlinkPhase& p) { p.cellsShown = false; },
         bits({12})}, // the blinking cell's row only
        {"the cursor moved",
         [](Screen& s, BlinkPhase&) { s.cursorRow = 20; },
         bits({5, 20})},
        {"the cursor turned", [](Screen&, BlinkPhase& p) { p.cursorShown = false; }, bits({5})},
        {"insert mode", [](Screen& s, BlinkPhase&) { s.cursorTall = true; }, bits({5})},
        {"the graphics mode", [](Screen& s, BlinkPhase&) { s.pixels.graphicsMode = true; },
         kAllFrameRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen before;
        for (Cell& cell : before.cells) cell = Cell{'.', 7, 1, false};
        before.at(12, 40).blink = true;
        before.cursorVisible = true;
        before.cursorRow = 5;
        before.cursorColumn = 10;
        const BlinkPhase beforePhase{};
        Screen now = before;
        BlinkPhase nowPhase = beforePhase;
        c.change(now, nowPhase);
        const FrameRows rows = changedRows(before, beforePhase, now, nowPhase);
        EXPECT_EQ(rows, c.rows);
        RgbaFrame frame = render(before, beforePhase);
        renderRows(now, nowPhase, rows, frame);
        EXPECT_EQ(frame.bytes, render(now, nowPhase).bytes);
    }

    // In the graphics mode a lit pixel changes its text row.
    Screen before;
    before.pixels.graphicsMode = true;
    Screen now = before;
    setPixel(now.pixels, 300, 150, true); // pixel row 150: text row 19
    EXPECT_EQ(changedRows(before, {}, now, {}), bits({19}));
}

// Whole screens against their golden frames.
struct GoldenFrame {
    const char* name;
    std::function<void(TestGame&)> draw;
    BlinkPhase phase;
};

void drawMenu(TestGame& t) {
    t.game.career.fullName = "Gaius Varius";
    t.game.career.age = 16;
    EXPECT_THROW(enterMainMenu(t.game), HeadlessOutOfKeys);
}

void drawNotice(TestGame& t) {
    drawMenu(t);
    moveCursor(t.console(), 19, 11);
    showNotPossible(t.game);
}

void drawIntroMidSweep(TestGame& t) {
    ASSERT_TRUE(enterGraphicsMode(t.console()));
    ASSERT_TRUE(setPaletteColour(t.console(), 1, 1));
    moveCursor(t.console(), 10, 27);
    printText(t.console(), "       VORTAN         ", LineEnd::yes);
    ASSERT_FALSE(introPause(t.game).has_value()); // the lower line stands
    t.device.typeKeyAt(t.device.nowMicros() + 300 * kSweepStepMicros, "\x1b");
    ASSERT_TRUE(introPause(t.game).has_value());
}

const GoldenFrame kGoldenFrames[] = {
    {"main_menu", drawMenu, {}},
    {"status_screen",
     [](TestGame& t) {
         t.game.career.fullName = "Gaius Varius";
         t.game.career.lastOffice = "praetor";
         t.game.career.money = 300000;
         EXPECT_THROW(showStatusScreen(t.game, ColoursFirst::yes), HeadlessOutOfKeys);
     },
     {}},
    {"notice_blink_shown", drawNotice, {true, true}},
    {"notice_blink_hidden", drawNotice, {false, true}},
    {"intro_mid_sweep", drawIntroMidSweep, {}},
    {"farewell",
     [](TestGame& t) {
         t.device.typeText("i");
         EXPECT_EQ(quitDialog(t.game).screen, ScreenId::endProgram);
     },
     {}},
    {"main_menu_monochrome",
     [](TestGame& t) {
         t.console().colourDisplay = false;
         drawMenu(t);
     },
     {}},
};

int differingPixels(const RgbaFrame& a, const RgbaFrame& b) {
    int count = 0;
    for (std::size_t i = 0; i < kFrameBytes; i += 4)
        count += a.bytes[i] != b.bytes[i] || a.bytes[i + 1] != b.bytes[i + 1] ||
                 a.bytes[i + 2] != b.bytes[i + 2] || a.bytes[i + 3] != b.bytes[i + 3];
    return count;
}

TEST(PixelRenderer, WholeScreensMatchTheirGoldenFrames) {
    const bool writeGolden = writingGoldens();
    for (const GoldenFrame& golden : kGoldenFrames) {
        TestGame t;
        golden.draw(t);
        const RgbaFrame frame = render(t.screen(), golden.phase);
        const std::string path = std::string(VORTAN_GOLDEN_DIR) + "/frames/" + golden.name + ".png";
        if (writeGolden) {
            EXPECT_TRUE(writeFramePng(path, frame)) << path;
            ADD_FAILURE() << "wrote the golden frame " << path
                          << "; look at it, then run the tests again without VORTAN_WRITE_GOLDEN";
            continue;
        }
        const std::optional<RgbaFrame> expected = readFramePng(path);
        ASSERT_TRUE(expected.has_value()) << "no golden frame " << path;
        const int differing = differingPixels(frame, *expected);
        if (differing != 0) writeFramePng(std::string(golden.name) + ".actual.png", frame);
        EXPECT_EQ(differing, 0) << golden.name << ": the frame drawn is in " << golden.name
                                << ".actual.png in the test's directory";
    }
}

} // namespace
