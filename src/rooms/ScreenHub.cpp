/*
 * Resolves the hub a screen reports to; the root is asked only as fallback.
 */
#include "rooms/ScreenHub.h"

#include "platform/Ancestor.h"
#include "rooms/GameRoot.h"

namespace kavela {

ScreenHub& hubOf(const DisplayObject& screen) {
  if (auto* hub = ancestorOf<ScreenHub>(screen)) return *hub;
  return GameRoot::current().shownHub();
}

}  // namespace kavela
