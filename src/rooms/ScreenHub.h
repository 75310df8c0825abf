#pragma once

namespace kavela {

class DisplayObject;
class Home;

// The hub a screen reports to: its parent, or the root's hub when the screen stands elsewhere.
Home& hubOf(const DisplayObject& screen);

}  // namespace kavela
