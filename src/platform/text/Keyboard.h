#pragma once
#include <functional>
#include <string>

#include "platform/Matrix.h"
#include "platform/Signal.h"
#include "platform/text/KeyPress.h"

namespace kavela {

class TextField;

// The text input of the game: which text field has the focus (one at most), the host's
// keyboard that is raised for it, and the typed input that goes to it.
class Keyboard {
 public:
  static Keyboard& current();  // always open

  // What raises and lowers the host's keyboard (the window's text input with its IME). `start`
  // gets the focused field's box in stage coordinates, for placing the IME's candidates. Without
  // one (headless, by default) raising and lowering do nothing beyond the fields' events.
  // Its clipboard (the system's) is read and written through `paste` and `copy`; without
  // them a clipboard of the keyboard's own stands in.
  struct Backend {
    std::function<void(const Rect& stageBox)> start;
    std::function<void()> stop;
    std::function<std::string()> paste;
    std::function<void(const std::string&)> copy;
  };
  void setBackend(Backend backend) { backend_ = std::move(backend); }

  TextField* focused() const { return focused_; }

  // The clipboard's text, as the fields copy, cut and paste it.
  std::string clipboardText() const { return backend_.paste ? backend_.paste() : clipboard_; }
  void setClipboardText(const std::string& text) { backend_.copy ? backend_.copy(text) : void(clipboard_ = text); }

  // Input from the host, for the focused field (ignored when none has the focus).
  void text(const std::string& typed);          // text typed or committed by the IME
  void editing(const std::string& composing);   // the IME's composition under way ("" = none)
  // A key by its name (see KeyPress). A focused field gets every known key and no key goes
  // further; with no field focused every known key is told to onKeyDown.
  void key(const std::string& name);

  // Keys pressed while no text field has the focus: the game's own keys.
  Signal<const KeyPress&> onKeyDown;

 private:
  friend class TextField;
  Keyboard() = default;
  void focus(TextField& field);
  void unfocus(TextField& field);
  // A focused field going away without its events (destroyed off the stage).
  void forget(TextField& field);

  Backend backend_;
  TextField* focused_ = nullptr;
  std::string clipboard_;
  Connection touchWatch_;  // a touch-begin anywhere but on the focused field takes its focus
};

}  // namespace kavela
