#pragma once

namespace kavela {

// SIGINT and SIGTERM end the game as closing its window does: the main loop sees
// endSignalled() between ticks and ends the game its own way. A tick that runs on (a frame
// that takes long) cannot keep the game alive: if the loop has not answered within
// kEndSignalGrace seconds, the process exits at once with the signal's status (128 + its
// number), writing nothing more.
inline constexpr unsigned kEndSignalGrace = 3;

void catchEndSignals();
bool endSignalled();
// The loop has answered: the game ends its own way, however long that takes.
void endSignalAnswered();

}  // namespace kavela
