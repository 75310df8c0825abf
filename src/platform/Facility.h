#pragma once
#include "platform/Verify.h"

namespace kavela {

// A facility of the run that is open only while its owner lives (the stage, the art, the
// sound device, the document root): game code reaches it by `T::current()`, and reaching it
// while none is open stops the game, naming it (`T::kNotOpen`). Code that may outlive it asks
// `T::ifOpen()`. The facilities that live as long as the program (the keyboard, the main
// queue, the services, the photo writer, the application, the voice) are reached the same way
// and are always open.
template <typename T>
class Facility {
 public:
  static T& current() {
    KAVELA_VERIFY(slot(), T::kNotOpen);
    return *slot();
  }
  static T* ifOpen() { return slot(); }

 protected:
  static void open(T* facility) { slot() = facility; }
  static void close(T* facility) {
    if (slot() == facility) slot() = nullptr;
  }

 private:
  static T*& slot() {
    static T* opened = nullptr;
    return opened;
  }
};

}  // namespace kavela
