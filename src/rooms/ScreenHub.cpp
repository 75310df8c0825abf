#include "rooms/ScreenHub.h"

#include "app/Home.h"
#include "app/Main.h"

namespace kavela {

Home& hubOf(const DisplayObject& screen) {
  if (auto* hub = dynamic_cast<Home*>(screen.parent())) return *hub;
  return *Main::root().home;
}

}  // namespace kavela
