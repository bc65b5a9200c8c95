#pragma once
// The spectators' verdict on a show, from the mix of gladiators and animals ordered.

struct GamesOrder;

enum class Verdict { applause, jeers };

// Adds this show to showScore and sets authorityGain (0 to 20 on applause).
Verdict judgeShow(GamesOrder& order);
