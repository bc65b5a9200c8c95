/*
 * Finds glossary entries by trying the whole table at each word start of a line, comparing byte
 * for byte, so case matters. glossScreen gathers the finds of all rows and drops repeats. The
 * entry pointers handed out lead into the static table and stay valid while the program runs.
 */
#include "glossary/glossary.h"

#include <algorithm>
#include <string>

#include "console/screen_text.h"

namespace {

constexpr GlossaryEntry kGlossary[] = {
#include "glossary_table.inc"
};

bool letterAt(std::string_view line, std::size_t at) {
    // A position past the end counts as no letter, so callers may look one byte beyond the line.
    return at < line.size() && isGlossaryLetter(static_cast<unsigned char>(line[at]));
}

// The longest entry whose Latin stands in the line at the start of a word.
const GlossaryEntry* longestAt(std::string_view line, std::size_t start) {
    const GlossaryEntry* best = nullptr;
    for (const GlossaryEntry& entry : kGlossary) {
        const std::size_t end = start + entry.latin.size();
        // Equal length is skipped too, so of two entries with the same Latin the first in the
        // table wins.
        if (best != nullptr && entry.latin.size() <= best->latin.size()) continue;
        if (line.substr(start, entry.latin.size()) != entry.latin) continue;
        // An entry that ends on a letter must end where the word does.
        if (letterAt(line, end - 1) && letterAt(line, end)) continue;
        best = &entry;
    }
    return best;
}

} // namespace

std::span<const GlossaryEntry> glossary() {
    return kGlossary;
}

bool isGlossaryLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

std::vector<GlossedSpan> glossLine(std::string_view line) {
    std::vector<GlossedSpan> found;
    std::size_t at = 0;
    while (at < line.size()) {
        // Only a letter with no letter before it starts a word.
        if (!letterAt(line, at) || (at > 0 && letterAt(line, at - 1))) {
            ++at;
            continue;
        }
        if (const GlossaryEntry* entry = longestAt(line, at)) {
            found.push_back({at, entry->latin.size(), entry});
            // "forum romanum" moves on 13 bytes, past its second word. An entry's Latin must not
            // be empty, or the scan would stand still here.
            at += entry->latin.size();
            continue;
        }
        while (letterAt(line, at)) ++at;
    }
    return found;
}

std::vector<const GlossaryEntry*> glossScreen(const Screen& screen) {
    std::vector<const GlossaryEntry*> entries;
    for (int row = 1; row <= kScreenRows; ++row) {
        for (const GlossedSpan& span : glossLine(rowText(screen, row)))
            if (std::find(entries.begin(), entries.end(), span.entry) == entries.end())
                entries.push_back(span.entry);
    }
    return entries;
}
