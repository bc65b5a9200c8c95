#pragma once
// What converting a typed line can say besides its value: why it was refused. The entry
// answers every refusal with "Korrigieren Sie die Eingabe"; two reasons put a message of
// their own on the row before it.

#include <string_view>

enum class Refusal { none, plain, overflow, typeMismatch };

inline constexpr std::string_view kCorrectTheEntry = "Korrigieren Sie die Eingabe";
inline constexpr std::string_view kOverflowMessage = "\x9A"
                                                     "berlauf";
inline constexpr std::string_view kTypeMismatchMessage = "Unvertr\x84"
                                                         "gliche Datentypen";

// The reason's own message, or the empty text for none and plain.
constexpr std::string_view reasonMessage(Refusal refusal) {
    switch (refusal) {
    case Refusal::overflow:
        return kOverflowMessage;
    case Refusal::typeMismatch:
        return kTypeMismatchMessage;
    default:
        return {};
    }
}
