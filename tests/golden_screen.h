#pragma once
// Golden screens: 25-line text fixtures in tests/golden/, one file per screen.

#include <filesystem>
#include <string>

// Compares a screen's text with its fixture in tests/golden/. A missing fixture fails like a
// different one. With VORTAN_WRITE_GOLDEN=1 in the environment the fixture is written
// instead and the comparison fails all the same, so a written fixture only counts once it
// has been read by eye and the tests run again without the variable.
void expectGoldenScreen(const std::string& screen, const std::string& fileName);

// The same against the fixture at the given path.
void expectGoldenFile(const std::string& screen, const std::filesystem::path& path);

// Whether the run writes its golden fixtures (VORTAN_WRITE_GOLDEN=1), for fixtures of other
// kinds that follow the same rule.
bool writingGoldens();
