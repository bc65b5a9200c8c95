# Run by `cmake --install` (an install(CODE) rule of data/CMakeLists.txt): writes the menu entry with
# the program where this install puts it, CMAKE_INSTALL_PREFIX as the install step sees it
# (`--prefix` may move it away from the configure step's), and installs it.
# Set by the install rule: VORTAN_APP_ID, VORTAN_DESKTOP_IN, VORTAN_ENTRY_DIR, VORTAN_GAMESDIR, VORTAN_DATADIR.
cmake_path(ABSOLUTE_PATH VORTAN_GAMESDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
           OUTPUT_VARIABLE games_folder)
set(program "${games_folder}/vortan")
if(program MATCHES "[^A-Za-z0-9/._+-]")
    # The entry's Exec quotes an argument with other characters, a backslash before each of
    # \ " ` $ inside; the key's value doubles every backslash once more.
    string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" program "${program}")
    string(REPLACE "\\" "\\\\" program "${program}")
    set(program "\"${program}\"")
endif()
set(VORTAN_DESKTOP_EXEC "${program} --window --user-saves")
# One entry per destination, so that installs into several prefixes at once never share one.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(entry_folder "${VORTAN_ENTRY_DIR}/${destination}")
configure_file("${VORTAN_DESKTOP_IN}" "${entry_folder}/${VORTAN_APP_ID}.desktop" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${VORTAN_DATADIR}/applications" TYPE FILE
     FILES "${entry_folder}/${VORTAN_APP_ID}.desktop")
