/*
 * Turns a typed line into a text or a refusal: leading blanks, tabs and line feeds go first, then
 * quoted and unquoted lines follow separate rules.
 */
#include "console/text_rules.h"

namespace {
bool isLeadingSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
} // namespace

TextConversion convertTextLine(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && isLeadingSpace(line[start])) ++start;
    std::string_view rest = line.substr(start);

    if (!rest.empty() && rest.front() == '"') {
        rest.remove_prefix(1);
        const std::size_t close = rest.find('"');
        // A quote left open is accepted: "a, b without its closing quote gives a, b, trailing
        // blanks included.
        if (close == std::string_view::npos) return {Refusal::none, std::string(rest)};
        const std::string_view after = rest.substr(close + 1);
        // Only blanks and tabs may follow the closing quote: "a" b is refused.
        if (after.find_first_not_of(" \t") != std::string_view::npos) return {Refusal::plain, {}};
        return {Refusal::none, std::string(rest.substr(0, close))};
    }

    // Only blanks are trimmed at the end; a trailing tab stays part of the text.
    const std::size_t last = rest.find_last_not_of(' ');
    // A line of blanks only ends here as an empty text, which is accepted.
    rest = last == std::string_view::npos ? std::string_view{} : rest.substr(0, last + 1);
    if (rest.find(',') != std::string_view::npos) return {Refusal::plain, {}};
    return {Refusal::none, std::string(rest)};
}
