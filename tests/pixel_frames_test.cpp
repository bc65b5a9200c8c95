// The pixel renderer: its colours, glyph grid, cursor and blink, and golden frames of whole
// screens (tests/golden/frames/*.png; VORTAN_WRITE_GOLDEN=1 writes them anew for a look, and
// the test fails).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/not_possible.h"
#include "career/main_menu.h"
#include "console/colours.h"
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

RgbaFrame render(const Screen& screen, BlinkPhase phase = {},
                 TextCells cells = TextCells::eightDots) {
    RgbaFrame frame;
    renderFrame(screen, phase, frame, cells);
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

// The VGA's 9-dot cells: each glyph's ninth column blank, but the eighth again for the
// line-drawing codes C0h to DFh, and a few glyphs redrawn for the wider cell.
TEST(PixelRenderer, NineDotCellsRepeatTheEighthColumnOnlyForLineDrawingCodes) {
    struct Case {
        std::uint8_t character;
        bool ninthRepeatsEighth;
    };
    const Case cases[] = {
        {kFullBlock, true}, {0xC4, true},  {0xC0, true},  {0xDF, true}, // ─ └ ▀
        {0xBF, false},      {0xB0, false}, {0xE0, false}, {'A', false}, // ┐ ░ α
    };
    for (const Case& c : cases) {
        Screen screen;
        screen.at(3, 2) = Cell{c.character, 15, 1, false};
        const RgbaFrame nine = render(screen, {}, TextCells::nineDots);
        const RgbaFrame eight = render(screen);
        ASSERT_EQ(nine.width, 720);
        ASSERT_EQ(nine.bytes.size(), std::size_t{720} * 400 * 4);
        int ninthLit = 0;
        for (int line = 0; line < 16; ++line) {
            const int y = 32 + line;
            const bool eighthLit = nine.pixel(16, y) == kWhite;
            const bool ninth = nine.pixel(17, y) == kWhite;
            ninthLit += ninth;
            EXPECT_EQ(ninth, c.ninthRepeatsEighth && eighthLit) << int(c.character) << "," << line;
            EXPECT_EQ(nine.pixel(17, y) == kBlue, !ninth); // the ninth dot is the cell's paper
            EXPECT_EQ(nine.pixel(8, y), kBlack);           // the neighbours stay blank
            EXPECT_EQ(nine.pixel(18, y), kBlack);
            for (int x = 0; x < 8; ++x) // these glyphs are the 8-dot ones
                EXPECT_EQ(nine.pixel(9 + x, y), eight.pixel(8 + x, y)) << int(c.character);
        }
        EXPECT_EQ(ninthLit > 0, c.ninthRepeatsEighth) << int(c.character);
    }
    // The cell at the end of a row ends the frame; the cursor crosses all nine columns.
    Screen screen;
    screen.at(25, 80) = Cell{kFullBlock, 14, 0, false};
    screen.cursorRow = 1;
    screen.cursorColumn = 80;
    screen.cursorVisible = true;
    const RgbaFrame frame = render(screen, {true, true}, TextCells::nineDots);
    for (int x = 711; x < 720; ++x) {
        EXPECT_EQ(frame.pixel(x, 399), kYellow) << x;
        EXPECT_EQ(frame.pixel(x, 13), kLightGrey) << x; // the cursor on row 1, column 80
        EXPECT_EQ(frame.pixel(x, 12), kBlack) << x;
    }
    EXPECT_EQ(frame.pixel(710, 13), kBlack);
}

TEST(PixelRenderer, NineDotGlyphsAreTheVgasOwnForTheWiderCell) {
    // "M" of the 9-dot font, rows 2 to 11 of its first eight columns: drawn anew for the cell,
    // and with its ninth column blank.
    const std::uint8_t nineDotM[16] = {0x00, 0x00, 0xC3, 0xE7, 0xFF, 0xFF, 0xDB, 0xC3,
                                       0xC3, 0xC3, 0xC3, 0xC3, 0x00, 0x00, 0x00, 0x00};
    Screen screen;
    screen.at(1, 2) = Cell{'M', 7, 0, false};
    const RgbaFrame frame = render(screen, {}, TextCells::nineDots);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(frame.pixel(9 + x, y) == kLightGrey, x < 8 && (nineDotM[y] & (0x80 >> x)))
                << x << "," << y;
}

// The graphics mode has no ninth column: in the 720-wide frame its 640 x 200 surface stands in
// the middle, with black either side, also where text stood before.
TEST(PixelRenderer, TheGraphicsModeStandsInTheMiddleOfANineDotFrame) {
    Screen screen;
    for (Cell& cell : screen.cells) cell = Cell{kFullBlock, 15, 1, false};
    RgbaFrame frame = render(screen, {}, TextCells::nineDots);
    screen.pixels.graphicsMode = true;
    for (Cell& cell : screen.cells) cell = Cell{' ', 7, 0, false};
    setPixel(screen.pixels, 0, 50, true);
    setPixel(screen.pixels, 639, 199, true);
    renderRows(screen, {}, kAllFrameRows, frame, TextCells::nineDots);
    ASSERT_EQ(frame.width, 720);
    EXPECT_EQ(frame.pixel(40, 100), kWhite);
    EXPECT_EQ(frame.pixel(40, 101), kWhite);
    EXPECT_EQ(frame.pixel(679, 399), kWhite);
    for (int y = 0; y < 400; y += 3)
        for (int x : {0, 39, 680, 719}) ASSERT_EQ(frame.pixel(x, y), kBlack) << x << "," << y;
    EXPECT_EQ(frame.pixel(41, 100), kBlack);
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
        {"the blink turned", [](Screen&, BlinkPhase& p) { p.cellsShown = false; },
         bits({12})}, // the blinking cell's row only
        {"the cursor moved", [](Screen& s, BlinkPhase&) { s.cursorRow = 20; }, bits({5, 20})},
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
    TextCells cells = TextCells::eightDots;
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

// Code page 437's line-drawing characters in boxes, tees, crosses and blocks, and the letters
// the VGA drew anew for its 9-dot cells: in 9 dots the lines of C0h to DFh join across the
// ninth column and the others leave it blank.
void drawLineDrawing(TestGame& t) {
    applyColour(t.console(), 14, 1);
    clearScreen(t.console());
    const char* const rows[] = {
        "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xCD\xCD\xCD\xBB   "
        "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xBF   "
        "\xD5\xCD\xCD\xCD\xCD\xB8   \xD6\xC4\xC4\xC4\xC4\xB7",
        "\xBAVORTAN\xBAMWmw0 \xBA   \xB3TVXYZ \xB3 vwx  \xB3   "
        "\xB3    \xB3   \xBA    \xBA",
        "\xCC\xCD\xCD\xCD\xCD\xCD\xCD\xCE\xCD\xCD\xCD\xCD\xCD\xCD\xB9   "
        "\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC4\xC4\xC4\xB4   "
        "\xC6\xCD\xCD\xCD\xCD\xB5   \xC7\xC4\xC4\xC4\xC4\xB6",
        "\xBA      \xBA      \xBA   \xB3      \xB3      \xB3   "
        "\xB3    \xB3   \xBA    \xBA",
        "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCA\xCD\xCD\xCD\xCD\xCD\xCD\xBC   "
        "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xD9   "
        "\xD4\xCD\xCD\xCD\xCD\xBE   \xD3\xC4\xC4\xC4\xC4\xBD",
        "",
        "\xDB\xDB\xDB\xDB\xDC\xDC\xDC\xDC\xDF\xDF\xDF\xDF\xDD\xDD\xDD\xDD"
        "\xDE\xDE\xDE\xDE\xB0\xB0\xB0\xB0\xB1\xB1\xB1\xB1\xB2\xB2\xB2\xB2",
        "",
        "\xB0\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xBB\xBC\xBD\xBE\xBF"
        "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
        "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF",
    };
    int row = 3;
    for (const char* text : rows) {
        moveCursor(t.console(), row++, 5);
        printText(t.console(), text);
    }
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
    {"main_menu_vga9", drawMenu, {}, TextCells::nineDots},
    {"line_drawing", drawLineDrawing, {}},
    {"line_drawing_vga9", drawLineDrawing, {}, TextCells::nineDots},
};

int differingPixels(const RgbaFrame& a, const RgbaFrame& b) {
    if (a.width != b.width || a.bytes.size() != b.bytes.size()) return a.width * kFrameHeight;
    int count = 0;
    for (std::size_t i = 0; i < a.bytes.size(); i += 4)
        count += a.bytes[i] != b.bytes[i] || a.bytes[i + 1] != b.bytes[i + 1] ||
                 a.bytes[i + 2] != b.bytes[i + 2] || a.bytes[i + 3] != b.bytes[i + 3];
    return count;
}

TEST(PixelRenderer, WholeScreensMatchTheirGoldenFrames) {
    const bool writeGolden = writingGoldens();
    for (const GoldenFrame& golden : kGoldenFrames) {
        TestGame t;
        golden.draw(t);
        const RgbaFrame frame = render(t.screen(), golden.phase, golden.cells);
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
