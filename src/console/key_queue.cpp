/*
 * Appends keys at the back and takes them from the front; taking leaves the arrival count alone.
 */
#include "console/key_queue.h"

#include <utility>

void pushKey(KeyQueue& queue, std::string key) {
    queue.keys.push_back(std::move(key));
    ++queue.arrived;
}

std::string takeKey(KeyQueue& queue) {
    if (queue.keys.empty()) return {};
    std::string key = std::move(queue.keys.front());
    queue.keys.pop_front();
    return key;
}
