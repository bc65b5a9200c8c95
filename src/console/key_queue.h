#pragma once
// The keys an edition has received and the game has not taken yet, in the order they came,
// and how many ever came, so that a wait can tell that a new one arrived.

#include <cstdint>
#include <deque>
#include <string>

struct KeyQueue {
    std::deque<std::string> keys;
    std::uint64_t arrived = 0;
};

void pushKey(KeyQueue& queue, std::string key);
// The oldest key, taken from the queue; the empty text when there is none.
std::string takeKey(KeyQueue& queue);
