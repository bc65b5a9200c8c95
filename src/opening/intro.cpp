#include "opening/intro.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "career/game.h"
#include "console/display_kind.h"
#include "console/graphics.h"
#include "console/keys.h"
#include "console/pauses.h"
#include "console/printing.h"

namespace {

constexpr std::string_view kBlanks = "                                      ";

constexpr std::string_view blanks(std::size_t count) {
    return kBlanks.substr(0, count);
}

// Each credit keeps the length of its place, so the line or the blanks printed there next
// cover it completely.
constexpr std::string_view kPresenter = "  grex operis VORTAN  ";
constexpr std::string_view kWriter = "auctoribus ";
constexpr std::string_view kFirstComposer = "compositore primo ";
constexpr std::string_view kSecondComposer = "et secundo     ";
constexpr std::string_view kThirdComposer = "compositore tertio ";
constexpr std::string_view kFourthComposer = "et quarto      ";
constexpr std::string_view kTranslation = "grex interpretum VORTANis";
constexpr std::string_view kTranslators = "cum sodalibus adiuvantibus";
constexpr std::string_view kClosing = "  fecit grex operis VORTAN   ";
constexpr std::string_view kClosingWriter = " et auctores eius ";
static_assert(kPresenter.size() == 22 && kWriter.size() == 11 && kFirstComposer.size() == 18 &&
              kSecondComposer.size() == 15 && kThirdComposer.size() == 19 &&
              kFourthComposer.size() == 15 && kTranslation.size() == 25 &&
              kTranslators.size() == 26 && kClosing.size() == 29 && kClosingWriter.size() == 18);

struct IntroStep {
    int row; // 0: nothing is printed
    int column;
    std::string_view text;
    bool pauseAfter;
};

constexpr IntroStep kIntroSteps[] = {
    {0, 0, "", true},
    {10, 27, kPresenter, true},
    {13, 32, " demonstrat", true},
    {13, 32, blanks(11), false},
    {10, 27, "       VORTAN         ", true},
    {10, 27, "  pro PC scriptum a    ", true},
    {13, 32, kWriter, true},
    {13, 32, blanks(11), false},
    {10, 29, "       musica a     ", true},
    {10, 29, kFirstComposer, true},
    {13, 29, kSecondComposer, true},
    {13, 29, blanks(15), false},
    {10, 29, kThirdComposer, true},
    {13, 29, kFourthComposer, true},
    {13, 29, blanks(21), false},
    {10, 29, "in Latinum convertit", true},
    {10, 25, kTranslation, true},
    {13, 25, kTranslators, true},
    {13, 20, blanks(38), false},
    {10, 25, kClosing, true},
    {13, 28, kClosingWriter, true},
};

// The sweep draws along these pixel rows, which frame the text rows 10 and 13.
constexpr int kUpperLineY = 50;
constexpr int kLowerLineY = 150;
// The sweep runs to one past the right edge; that last step draws nothing.
constexpr int kSweepEndX = 640;
constexpr int kSweepRounds = 2;
constexpr int kSweepSteps = kSweepRounds * 2 * (kSweepEndX + 1);
constexpr int kPlainPausePolls = 10000;
// Waits shorter than a display frame are gathered: no edition shows the sweep more often, and
// a game that wakes a thousand times a second costs processor time for nothing. The steps of
// a frame are done at once, at the clock's time, and a key is seen within it.
constexpr std::int64_t kShortestSleepMicros = kDisplayFrameMicros;

// Keeps a pause's steps in time with the clock, however fast the machine runs them.
struct PauseClock {
    std::int64_t startMicros;
    std::int64_t stepMicros;
    std::int64_t totalSteps;
    std::int64_t steps = 0;
    // A key is looked at once a display frame's worth of steps, and after every wait: the
    // steps of a frame run at once, so looking at each of them would find nothing new.
    std::int64_t nextLookStep = 0;

    std::int64_t endMicros() const { return startMicros + totalSteps * stepMicros; }
    std::int64_t stepsPerLook() const {
        return std::max<std::int64_t>(1, kDisplayFrameMicros / stepMicros);
    }
};

// Shows the steps done and sleeps until the time they should have taken, once that is
// `shortest` or more away. While nobody sees the picture it waits instead for the pause's
// end, a key or the picture being seen again, and the steps then catch up with the clock.
void keepPace(Console& console, PauseClock& clock, std::int64_t shortest) {
    const std::int64_t ahead =
        clock.startMicros + clock.steps * clock.stepMicros - console.device.nowMicros();
    if (ahead < shortest) return;
    presentScreen(console);
    clock.nextLookStep = clock.steps;
    if (console.device.runWhileUnseen(clock.endMicros())) return;
    sleepMicros(console.device, ahead);
}

void finishStep(Console& console, PauseClock& clock) {
    ++clock.steps;
    keepPace(console, clock, kShortestSleepMicros);
}

// The pause lasts its whole time, whoever looks.
void finishPause(Console& console, PauseClock& clock) {
    while (clock.startMicros + clock.steps * clock.stepMicros > console.device.nowMicros())
        keepPace(console, clock, 1);
}

bool timeToLook(PauseClock& clock) {
    if (clock.steps < clock.nextLookStep) return false;
    clock.nextLookStep = clock.steps + clock.stepsPerLook();
    return true;
}

// Escape skips the rest of the intro, "c" opens the status screen; any other key is
// thrown away.
std::optional<Next> actOnKey(Game& game, PauseClock& clock) {
    if (!timeToLook(clock)) return std::nullopt;
    // The picture is shown before each wait (keepPace), not here: steps that catch up with
    // the clock show only where they got to.
    const std::string typed = readKey(game.console.device, 0);
    if (typed == std::string(1, key::kEscape)) return Next{ScreenId::examination};
    if (typed == "c") {
        enterTextMode(game.console);
        return statusScreen(ColoursFirst::yes);
    }
    return std::nullopt;
}

std::optional<Next> sweepPause(Game& game) {
    Console& c = game.console;
    PauseClock clock{c.device.nowMicros(), kSweepStepMicros, kSweepSteps};
    for (int round = 0; round < kSweepRounds; ++round) {
        for (int x = 0; x <= kSweepEndX; ++x) {
            if (auto leave = actOnKey(game, clock)) return leave;
            plotPoint(c, x, kUpperLineY, Ink::foreground);
            plotPoint(c, x, kLowerLineY, Ink::background);
            finishStep(c, clock);
        }
        for (int x = kSweepEndX; x >= 0; --x) {
            if (auto leave = actOnKey(game, clock)) return leave;
            plotPoint(c, x, kLowerLineY, Ink::foreground);
            plotPoint(c, x, kUpperLineY, Ink::background);
            finishStep(c, clock);
        }
    }
    finishPause(c, clock);
    return std::nullopt;
}

std::optional<Next> plainPause(Game& game) {
    Console& c = game.console;
    PauseClock clock{c.device.nowMicros(), kIntroPollStepMicros, kPlainPausePolls};
    for (int poll = 0; poll < kPlainPausePolls; ++poll) {
        if (auto leave = actOnKey(game, clock)) return leave;
        finishStep(c, clock);
    }
    finishPause(c, clock);
    return std::nullopt;
}

} // namespace

std::optional<Next> introPause(Game& game) {
    return game.graphicsFailed ? plainPause(game) : sweepPause(game);
}

Next runIntro(Game& game) {
    Console& c = game.console;
    readDisplayKind(c);
    clearScreen(c);
    game.graphicsFailed = !enterGraphicsMode(c);
    // A display that keeps its own foreground colour shows the intro in that one.
    if (!game.graphicsFailed) setPaletteColour(c, 1, 1);
    if (game.graphicsFailed) enterTextMode(c);
    for (const IntroStep& step : kIntroSteps) {
        if (step.row != 0) {
            printAt(c, {step.row, step.column, step.text}, LineEnd::yes);
        }
        if (!step.pauseAfter) continue;
        if (auto leave = introPause(game)) return *leave;
    }
    clearScreen(c);
    return {ScreenId::examination};
}
