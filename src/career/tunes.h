#pragma once
// The game's nine tunes in the music notation, one table for the screens that play them and
// for the tests that read them.

#include <string_view>

namespace tune {
inline constexpr std::string_view kExamA = "mbl13o2ag+l3al11p8gfedl3c+d";
inline constexpr std::string_view kExamB = "mbp6o1l13ag+l3al4p8efd-.d.";
inline constexpr std::string_view kGames =
    "mfmno3l4gl8a.l16gl4eel8e.l16dl8e.l16fl4mleemnfl8d.l16gmll4eemnco2l8ao3l8do2l4g";
inline constexpr std::string_view kApplause = "mfo3l4d.o2l8abap8l4o3d.o2l8abap16";
inline constexpr std::string_view kElected = "o3l4d.o2l8abap8l4o3d.o2l8abap16";
inline constexpr std::string_view kDeathA = "o3l4el8eel4e.l8ed.l16emll2e.l4d";
inline constexpr std::string_view kDeathB = "mfmnp4l8del4f.l8fe.l16dmll4fmnee";
inline constexpr std::string_view kVictoryA = "o3l4bbo4cddco3baggabb.l8al2a";
inline constexpr std::string_view kVictoryB = "o3l4bbo4cddco3baggaba.l8gl2g";
} // namespace tune
