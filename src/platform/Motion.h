#pragma once
#include <initializer_list>
#include <string>

namespace kavela {

// The player's wish for calm motion (the side panel's setting): fewer and slower falling
// pieces, no idle wiggles. Off unless set.
bool reducedMotion();
void setReducedMotion(bool reduced);

// The art's looping idle animations (a guide arrow's pulse, the finger's hint, a sparkle), by
// symbol: while motion is calm, a clip of one holds its first frame. Named by the game before
// its clips are made (at program start).
bool holdStillWhenCalm(std::initializer_list<const char*> symbols);
bool holdsStillWhenCalm(const std::string& symbol);

}  // namespace kavela
