#pragma once
// Whole careers played on random keys on the headless device, with the dice left to the
// game's own generator. After every key the career is checked: every number finite, the age
// never lower than before (unless a saved game was loaded), the cursor on the screen, and a
// program that ends only with one of its closing lines. Used by the system test (a short
// run) and by the benchmark (millions of keys).

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "career/game.h"
#include "console/clock_dice.h"
#include "game_loop.h"
#include "testing/headless_device.h"
#include "testing/headless_file_system.h"
#include "testing/headless_tone_output.h"
#include "testing/scripted_dice.h"

namespace random_keys {

// What a whole run did, and on a fault what it was, with the seed and the last keys.
struct Report {
    std::uint64_t keys = 0;
    int careers = 0;
    int quits = 0;
    int deaths = 0;
    int victories = 0;
    std::string failure; // empty when every check held
};

// A saved game may be older than the career that loads it.
struct CountingFiles : HeadlessFileSystem {
    int opens = 0;
    bool open(const std::string& name) override {
        ++opens;
        return HeadlessFileSystem::open(name);
    }
};

struct Fault {
    std::string what;
};
struct KeysUsedUp {};

inline std::string shown(const std::string& key) {
    std::ostringstream out;
    for (unsigned char c : key) {
        if (c >= 32 && c < 127 && c != '\\')
            out << c;
        else
            out << "\\x" << std::hex << static_cast<int>(c) << std::dec;
    }
    return out.str();
}

// Keys weighted towards what the screens ask for: menu digits, numbers for the entries,
// the yes/no letters and a few editor keys, and now and then a whole typed number, huge ones
// among them, so that entries get amounts that matter. The quit key is rare so that careers
// last.
class KeySource {
  public:
    explicit KeySource(std::uint64_t seed) : random_(seed) {}

    // One key, or the keys of one typed number.
    std::vector<std::string> next() {
        const int roll = static_cast<int>(random_() % 1000);
        if (roll < 3) return {"f"};
        if (roll < 60) {
            static const char* const kNumbers[] = {
                "3E38\r", "7e36\r", "1e38\r", "-1\r",   "0.5\r",      "400\r",     "200\r",
                "50\r",   "2.5\r",  "1\r",    "1E30\r", "99999999\r", "-3.4e38\r", "0\r"};
            const char* number = kNumbers[random_() % std::size(kNumbers)];
            std::vector<std::string> keys;
            for (const char* c = number; *c; ++c) keys.emplace_back(1, *c);
            return keys;
        }
        static const std::string kPlain = "0123456789012345678912345678.-eEinincxXN ";
        static const std::string kKeys[] = {"\r",
                                            "\r",
                                            "\r",
                                            "\r",
                                            "\r",
                                            "\x08",
                                            "\x1b",
                                            "\t",
                                            "\x01",
                                            "\x05",
                                            "\x0b",
                                            std::string{'\0', 72},
                                            std::string{'\0', 75},
                                            std::string{'\0', 77},
                                            std::string{'\0', 82},
                                            std::string{'\0', 83},
                                            std::string{'\0', 59},
                                            std::string{'\0', 71},
                                            std::string{'\0', 79},
                                            "\x84",
                                            "\x9a"};
        const std::size_t pick = random_() % (kPlain.size() + std::size(kKeys));
        if (pick < kPlain.size()) return {std::string(1, kPlain[pick])};
        return {kKeys[pick - kPlain.size()]};
    }

  private:
    std::mt19937_64 random_;
};

class Run {
  public:
    Run(std::uint64_t seed, std::uint64_t keyBudget)
        : seed_(seed), budget_(keyBudget), source_(seed) {}

    Report play() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        // No threads in this build: the test's time limit ends a stalled run instead.
        while (report_.keys < budget_ && report_.failure.empty()) playCareer();
#else
        std::thread watchdog([this] { watch(); });
        while (report_.keys < budget_ && report_.failure.empty()) playCareer();
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        wake_.notify_one();
        watchdog.join();
#endif
        return report_;
    }

  private:
    void playCareer() {
        HeadlessDevice device;
        CountingFiles files;
        HeadlessToneOutput tones(device);
        ClockDice dice(clockSeed(device));
        Game game(device, tones, files, dice);
        ++report_.careers;
        lastAge_ = 0;
        opensSeen_ = 0;
        device.whenOutOfKeys = [&] {
            check(game, files, device);
            if (report_.keys >= budget_) throw KeysUsedUp{};
            for (std::string& key : source_.next()) {
                remember(key);
                ++report_.keys;
                device.typeKey(std::move(key));
            }
            progress_.store(report_.keys, std::memory_order_relaxed);
        };
        try {
            const int status = runGame(game, {ScreenId::startCareer});
            check(game, files, device);
            checkEnding(game, status);
        } catch (const KeysUsedUp&) {
            // The career was still going: a fine place to stop.
        } catch (const Fault& fault) {
            fail(fault.what);
        } catch (const std::exception& error) {
            fail(std::string("exception: ") + error.what());
        }
    }

    void check(const Game& game, const CountingFiles& files, const HeadlessDevice& device) {
        const CareerState& c = game.career;
        const GamesOrder& o = game.gamesOrder;
        const struct {
            const char* name;
            float value;
        } numbers[] = {
            {"money", c.money},
            {"goldPrice", c.goldPrice},
            {"silverPrice", c.silverPrice},
            {"ivoryPrice", c.ivoryPrice},
            {"age", c.age},
            {"goldHeld", c.goldHeld},
            {"silverHeld", c.silverHeld},
            {"ivoryHeld", c.ivoryHeld},
            {"rhetoric", c.rhetoric},
            {"philosophy", c.philosophy},
            {"authority", c.authority},
            {"gladiatorCount", o.gladiatorCount},
            {"lionCount", o.lionCount},
            {"bearCount", o.bearCount},
            {"fourthKindCount", o.fourthKindCount},
            {"elephantCount", o.elephantCount},
            {"orderTotal", o.orderTotal},
            {"showScore", o.showScore},
            {"authorityGain", o.authorityGain},
        };
        for (const auto& n : numbers)
            if (!std::isfinite(n.value)) throw Fault{std::string(n.name) + " is not finite"};
        if (files.opens != opensSeen_) {
            opensSeen_ = files.opens;
            lastAge_ = c.age;
        }
        if (c.age < lastAge_) throw Fault{"the age went down"};
        lastAge_ = c.age;
        const Screen& s = game.console.screen;
        // Column 81 is the state of a full row whose next character wraps first.
        if (s.cursorRow < 1 || s.cursorRow > kScreenRows || s.cursorColumn < 1 ||
            s.cursorColumn > kScreenColumns + 1)
            throw Fault{"the cursor left the screen"};
        // a terminal of 24 rows shows rows 1 to 24 only
        if (device.framesUsingRow25 > 0) throw Fault{"row 25 showed text"};
    }

    void checkEnding(const Game& game, int status) {
        if (status != 0) throw Fault{"the program ended with status " + std::to_string(status)};
        const std::string top = rowText(game.console.screen, 1);
        if (top.starts_with("VORTANem finisti...   Ave !"))
            ++report_.quits;
        else if (top.starts_with("VORTAN finitum est."))
            ++report_.deaths;
        else if (top.starts_with("vivat VORTAN "))
            ++report_.victories;
        else
            throw Fault{"the program ended without a closing line: " + top};
    }

    void remember(const std::string& key) {
        std::lock_guard lock(mutex_);
        lastKeys_.push_back(key);
        if (lastKeys_.size() > 60) lastKeys_.pop_front();
    }

    std::string describe(const std::string& what, std::uint64_t keys) {
        std::ostringstream out;
        out << what << " (seed " << seed_ << ", key " << keys << "); last keys:";
        std::lock_guard lock(mutex_);
        for (const std::string& k : lastKeys_) out << " " << shown(k);
        return out.str();
    }

    void fail(const std::string& what) {
        report_.failure =
            describe(what + " in career " + std::to_string(report_.careers), report_.keys);
    }

    // A screen that spins without asking for keys would hang the run: after a long time
    // without a new key, report where it got stuck and stop the whole program.
    void watch() {
        std::unique_lock lock(mutex_);
        std::uint64_t seen = ~0ull;
        while (!wake_.wait_for(lock, kStallLimit, [this] { return finished_; })) {
            const std::uint64_t now = progress_.load(std::memory_order_relaxed);
            if (now == seen) {
                lock.unlock();
                std::fprintf(stderr, "%s\n", describe("no key was asked for in 30 s", now).c_str());
                std::abort();
            }
            seen = now;
        }
    }

    static constexpr std::chrono::seconds kStallLimit{30};

    std::uint64_t seed_;
    std::uint64_t budget_;
    KeySource source_;
    Report report_;
    std::deque<std::string> lastKeys_;
    float lastAge_ = 0;
    int opensSeen_ = 0;

    std::mutex mutex_; // guards lastKeys_ and finished_ against the watchdog
    std::condition_variable wake_;
    bool finished_ = false;
    std::atomic<std::uint64_t> progress_{0};
};

inline Report play(std::uint64_t seed, std::uint64_t keys) {
    return Run(seed, keys).play();
}

} // namespace random_keys
