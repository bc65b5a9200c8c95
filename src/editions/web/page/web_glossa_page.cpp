// The glossa panel's entries: the game's words on the screen the page shows now, with their
// English, one "latin<TAB>english" line each in the order they are read.

#include <emscripten.h>
#include <string>

#include "editions/web/page/web_page.h"
#include "glossary/glossary.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* vortanGlossa() {
    static std::string text;
    text.clear();
    const WebDevice* device = pageDevice();
    if (device == nullptr) return text.c_str();
    for (const GlossaryEntry* entry : glossScreen(device->shown())) {
        text.append(entry->latin);
        text += '\t';
        text.append(entry->english);
        text += '\n';
    }
    return text.c_str();
}
