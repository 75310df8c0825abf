#pragma once

namespace kavela {

class DisplayObject;
class Home;

// The hub a screen or a panel reports to: its nearest hub ancestor, or the root's hub when it
// stands elsewhere.
Home& hubOf(const DisplayObject& screen);

}  // namespace kavela
