/*
 * Holds the one Application, built on the first call and shared by all callers.
 */
#include "platform/Application.h"

namespace kavela {

Application& Application::instance() {
  static Application app;
  return app;
}

}  // namespace kavela
