#pragma once
// The game's texts are code page 437; the names on the disk are in the locale's encoding
// (UTF-8, usually). A name the player types becomes a proper file name there, and the names
// the disk holds are shown back in code page 437.

#include <string>
#include <string_view>

// Characters above 127 become their glyph in the locale's encoding; one that the locale's
// character set lacks keeps its code page 437 byte, so it still names the same file.
std::string localFileName(std::string_view cp437);
// The names a listing shows: each character in the locale's encoding becomes its code page
// 437 code ('?' when code page 437 has no such glyph); a byte that is no character there is
// taken as a code page 437 byte, the way localFileName may have left it.
std::string cp437FileName(std::string_view local);
