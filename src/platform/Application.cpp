/*
 * Holds the one Application, built at the first current() call.
 */
#include "platform/Application.h"

namespace kavela {

Application& Application::current() {
  static Application app;
  return app;
}

}  // namespace kavela
