#include "rooms/ScreenHub.h"

#include "app/Home.h"
#include "app/Main.h"
#include "platform/Ancestor.h"

namespace kavela {

Home& hubOf(const DisplayObject& screen) {
  if (auto* hub = ancestorOf<Home>(screen)) return *hub;
  return *Main::current().home;
}

}  // namespace kavela
