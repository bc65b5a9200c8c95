/*
 * Compares file names without regard to the case of A to Z, for finding a file by name and for
 * matching listing patterns; both go through sameLetter.
 */
#include "console/file_system.h"

#include <algorithm>

namespace {

char foldedCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameLetter(char a, char b) {
    return foldedCase(a) == foldedCase(b);
}

} // namespace

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameLetter);
}

std::optional<std::string> nameIgnoringCase(const std::vector<std::string>& names,
                                            std::string_view wanted) {
    std::optional<std::string> found;
    // An exact match gets no preference: with LUDUS.VRT and ludus.vrt both present, the capitals
    // win because they sort first in byte order.
    for (const std::string& name : names)
        if (sameNameIgnoringCase(name, wanted) && (!found || name < *found)) found = name;
    return found;
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    // Greedy match with one step back to the last '*': linear in practice, never recursive.
    std::size_t n = 0, p = 0;
    std::size_t starAt = std::string_view::npos, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || sameLetter(pattern[p], name[n]))) {
            ++n;
            ++p;
        } else if (starAt != std::string_view::npos) {
            // On a mismatch the last star swallows one more character and matching restarts just
            // after it: for *.vrt and a.b.vrt, resumeAt moves from 0 to 3, where .vrt fits.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Anything left besides stars means the name ended too soon.
    return p == pattern.size();
}
