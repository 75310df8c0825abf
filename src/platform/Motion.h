#pragma once

namespace kavela {

// The player's wish for calm motion (the side panel's setting): fewer and slower falling
// pieces, no idle wiggles. Off unless set.
bool reducedMotion();
void setReducedMotion(bool reduced);

}  // namespace kavela
