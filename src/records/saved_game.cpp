/*
 * Converts a career to one comma-separated line and back. kFields drives both directions, so
 * writer and reader share one order, and the type of an entry's member pointer decides whether it
 * is a number or quoted text. FieldReader keeps a position in the text and takes one field from it
 * per call. Values go into the career as they are read, so after a failure it holds the new fields
 * up to that point and the old ones from there on.
 */
#include "records/saved_game.h"

#include <array>
#include <cmath>
#include <optional>
#include <variant>

#include "career/career_state.h"
#include "console/float_text.h"
#include "console/number_form.h"

namespace {

using NumberField = float CareerState::*;
using TextField = std::string CareerState::*;
using Field = std::variant<NumberField, TextField>;

// The fields in the order of the file.
constexpr std::array<Field, 13> kFields = {
    &CareerState::age,        &CareerState::ivoryHeld,   &CareerState::ivoryPrice,
    &CareerState::money,      &CareerState::goldHeld,    &CareerState::goldPrice,
    &CareerState::philosophy, &CareerState::fullName,    &CareerState::rhetoric,
    &CareerState::silverHeld, &CareerState::silverPrice, &CareerState::lastOffice,
    &CareerState::authority,
};

std::string quoted(const std::string& text) {
    std::string field = "\"";
    // The format has no escape for a quote and the reader ends a text at the next one, so inner
    // double quotes become single ones. The cut keeps the text within the length that the reader
    // accepts.
    for (char c : text.substr(0, kSavedTextLimit)) field += c == '"' ? '\'' : c;
    return field + "\"";
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number form a save writes: a sign, digits with at most one point, an exponent.
bool isNumberForm(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    // One digit before or after the point is enough: "5." and ".5" pass, while ".", "-", "inf" and
    // an empty field fail.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        const std::size_t exponentStart = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        // An exponent mark needs digits of its own, so "1E" and "1E+" fail.
        if (i == exponentStart) return false;
    }
    return i == s.size();
}

// Walks through the text field by field. Each field ends at a comma, a line end or the end
// of the text; the separator is passed over.
class FieldReader {
  public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    std::optional<float> number() {
        skipBlanks();
        // From " 12.5 ,7" the field becomes "12.5" without its blanks, and at_ ends on the 7.
        std::size_t end = at_;
        while (end < text_.size() && text_[end] != ',' && !isLineEnd(text_[end])) ++end;
        std::string_view field = text_.substr(at_, end - at_);
        while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
        at_ = end;
        skipSeparator();
        if (!isNumberForm(field)) return std::nullopt;
        // A field that passed isNumberForm has at least one digit, so field[0] exists.
        if (field[0] == '+') field.remove_prefix(1);
        const auto [value, length, error] = readFloat(field);
        // Out of range means beyond what a single-precision number holds (above its largest
        // value, or too small to tell from zero).
        if (error != std::errc{} || length != field.size() || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    std::optional<std::string> text() {
        skipBlanks();
        if (at_ >= text_.size() || text_[at_] != '"') return std::nullopt;
        // Only the next quote closes the text, so commas and line ends before it belong to the
        // value.
        const std::size_t close = text_.find('"', at_ + 1);
        // The length lies between the quotes: at 4 and 9 they enclose 9 - 4 - 1 = 4 characters.
        if (close == std::string_view::npos || close - at_ - 1 > kSavedTextLimit)
            return std::nullopt;
        std::string value(text_.substr(at_ + 1, close - at_ - 1));
        at_ = close + 1;
        skipBlanks();
        // Only blanks may stand between the closing quote and the separator.
        if (at_ < text_.size() && text_[at_] != ',' && !isLineEnd(text_[at_])) return std::nullopt;
        skipSeparator();
        return value;
    }

  private:
    void skipBlanks() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }
    void skipSeparator() {
        if (at_ >= text_.size()) return;
        // A carriage return with its line feed is one separator; taken singly, the line feed would
        // end an extra, empty field.
        if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
        ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

std::string savedGameLine(const CareerState& career) {
    std::string line;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (i > 0) line += ',';
        // get_if gives null for a text field, which then takes the quoted branch.
        if (const NumberField* number = std::get_if<NumberField>(&kFields[i]))
            line += numberDigits(career.**number);
        else
            line += quoted(career.*std::get<TextField>(kFields[i]));
    }
    return line + "\r\n";
}

bool readSavedGame(std::string_view text, CareerState& career) {
    FieldReader reader(text);
    for (const Field& field : kFields) {
        if (const NumberField* number = std::get_if<NumberField>(&field)) {
            const std::optional<float> value = reader.number();
            if (!value) return false;
            career.** number = *value;
        } else {
            std::optional<std::string> value = reader.text();
            if (!value) return false;
            career.*std::get<TextField>(field) = std::move(*value);
        }
    }
    // Whatever follows the last field is not looked at.
    return true;
}
