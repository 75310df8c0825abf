#include "platform/Services.h"

namespace kavela {

Services& Services::get() {
  static Services services;
  return services;
}

}  // namespace kavela
