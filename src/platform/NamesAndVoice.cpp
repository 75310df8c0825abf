/*
 * Wires both aids up at construction: the tooltips get the stage, layer and ring, and a key-down
 * listener held by keys_ toggles the current voice.
 */
#include "platform/NamesAndVoice.h"

#include "platform/speech/Voice.h"
#include "platform/text/KeyPress.h"
#include "platform/text/Keyboard.h"

namespace kavela {

NamesAndVoice::NamesAndVoice(Stage& stage, DisplayObject& layer, FocusRing& ring) : tooltips_(stage, layer, ring) {
  keys_ = Keyboard::current().onKeyDown.connect([](const KeyPress& key) {
    if (key == KeyPress{"V", false, true, false}) Voice::current().toggle();
  });
}

}  // namespace kavela
