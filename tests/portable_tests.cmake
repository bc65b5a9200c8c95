# The tests that need the game library and the headless twins only: no terminal, window, SDL,
# PNG, real disk or page. The native build runs them with every other test; the Emscripten
# build compiles them with em++ and node runs them (tests/node/), so that both builds' rules
# are tested. A new test file that needs no device belongs here.
set(VORTAN_PORTABLE_TESTS
    career_system_test.cpp
    colours_test.cpp
    cp437_test.cpp
    education_test.cpp
    elections_test.cpp
    endings_test.cpp
    float_text_test.cpp
    games_test.cpp
    glossary_test.cpp
    golden_screen.cpp
    golden_screen_test.cpp
    keys_test.cpp
    line_entry_editor_test.cpp
    line_entry_rules_test.cpp
    line_entry_screen_test.cpp
    main_menu_test.cpp
    market_test.cpp
    memory_file_system_test.cpp
    number_form_test.cpp
    opening_examination_test.cpp
    opening_intro_test.cpp
    pc_keys_test.cpp
    printing_test.cpp
    professions_test.cpp
    records_dialogs_test.cpp
    records_saved_game_test.cpp
    records_screens_test.cpp
    smoke_test.cpp
    sound_music_test.cpp
    time_test.cpp)
