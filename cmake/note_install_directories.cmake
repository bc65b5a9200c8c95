# The first step of `cmake --install`: notes the directories this install is about to make
# (those of VORTAN_DESTINATIONS, relative to the prefix, that do not exist yet), so that the
# uninstall removes them once they are empty and leaves alone those that were there before.
# Set by the install rule: VORTAN_DESTINATIONS (a file, one destination a line) and
# VORTAN_MADE_DIRECTORIES (the list it adds to, kept over installs into the same places).
file(STRINGS "${VORTAN_DESTINATIONS}" destinations)
set(made)
if(EXISTS "${VORTAN_MADE_DIRECTORIES}")
    file(STRINGS "${VORTAN_MADE_DIRECTORIES}" made)
endif()
foreach(destination IN LISTS destinations)
    cmake_path(ABSOLUTE_PATH destination BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
               OUTPUT_VARIABLE folder)
    # Noted without DESTDIR, as the manifest is.
    while(NOT IS_DIRECTORY "$ENV{DESTDIR}${folder}")
        cmake_path(GET folder PARENT_PATH parent)
        if(parent STREQUAL folder)
            break()
        endif()
        list(APPEND made "${folder}")
        set(folder "${parent}")
    endwhile()
endforeach()
list(REMOVE_DUPLICATES made)
list(JOIN made "\n" lines)
file(WRITE "${VORTAN_MADE_DIRECTORIES}" "${lines}\n")
