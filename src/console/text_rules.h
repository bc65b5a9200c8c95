#pragma once
// The text rules: how a typed line becomes a text. An entry holds one item, so a comma
// needs double quotes around the text.

#include <string>
#include <string_view>

#include "console/line_rules.h"

struct TextConversion {
    Refusal refusal = Refusal::none; // none or plain
    std::string text;                // only when accepted
};

TextConversion convertTextLine(std::string_view line);
