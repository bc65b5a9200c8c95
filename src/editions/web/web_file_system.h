#pragma once
// The saved games in the browser: one record each in the page's IndexedDB, under its file
// name. A save collects its line and stores it with one put when it closes, so it writes the
// one saved game it made and nothing else, and two pages that save the same name at once
// leave one whole game. Every listing and load asks IndexedDB anew, so the games that other
// pages of the game saved meanwhile appear. The page does the storing (web_saved_games_page);
// this side keeps the rules of the names.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "career/career_state.h"
#include "console/file_system.h"

// What the saved games need of the page. Names are file names in UTF-8.
struct WebSavedGames {
    // Stores the content under the name as one record; false when the browser refused.
    std::function<bool(const std::string& name, std::string_view content)> write;
    // Up to limit bytes of the named saved game; none when there is none of that name or the
    // browser refused.
    std::function<std::optional<std::string>(const std::string& name, std::size_t limit)> read;
    // The names of the saved games; none when the browser refused.
    std::function<std::optional<std::vector<std::string>>()> names;
    // The room the browser leaves the page's storage; none where it does not say.
    std::function<std::optional<std::uint64_t>()> freeBytes;
};

// The folder of the saved games, as the load dialog's listing shows it.
inline constexpr const char* kWebSavesFolder = "/ludi";

class WebFileSystem : public FileSystem {
  public:
    explicit WebFileSystem(WebSavedGames games);

    bool create(const std::string& name) override;
    bool write(std::string_view text) override;
    bool open(const std::string& name) override;
    std::optional<std::size_t> read(char* buffer, std::size_t size) override;
    bool close() override;
    std::optional<FileListing> list(std::string_view pattern) override;

    // The line of the career last saved or loaded here (a blank career's before either), as a
    // save writes it.
    const std::string& lastCareerLine() const { return lastCareer_; }

  private:
    enum class Mode { closed, writing, reading };

    WebSavedGames games_;
    Mode mode_ = Mode::closed;
    std::string name_;    // the file name being written
    std::string content_; // what is being written, or what is read
    std::size_t readAt_ = 0;
    std::string lastCareer_;
};

// Whether closing the page would lose the career: a save would write other than the career
// last saved or loaded, so a career under way has changed since (a page begins with a blank
// career, which has nothing to lose).
bool careerUnsaved(const CareerState& career, const WebFileSystem& files);
