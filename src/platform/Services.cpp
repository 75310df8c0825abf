/*
 * Holds the one set of services, built on the first current(). The getters check the pointer and
 * hand out what it points at; that is borrowed, so its owner must keep it alive meanwhile.
 */
#include "platform/Services.h"

#include "platform/Verify.h"

namespace kavela {

Services& Services::current() {
  static Services services;
  return services;
}

LocalStore& Services::store() const {
  KAVELA_VERIFY(store_, "no local store: the host or the test sets the services up before the game starts");
  return *store_;
}

PhotoLibrary& Services::photos() const {
  KAVELA_VERIFY(photos_, "no photo library: the host or the test sets the services up before the game starts");
  return *photos_;
}

Browser& Services::browser() const {
  KAVELA_VERIFY(browser_, "no browser: the host or the test sets the services up before the game starts");
  return *browser_;
}

}  // namespace kavela
