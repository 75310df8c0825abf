#include "platform/Motion.h"

namespace kavela {

namespace {
bool reduced = false;
}

bool reducedMotion() { return reduced; }
void setReducedMotion(bool on) { reduced = on; }

}  // namespace kavela
