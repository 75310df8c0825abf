#pragma once

namespace kavela {

class DisplayObject;
class Main;

// The close button of whatever is open on the screen shown now, the one Esc taps: the item
// panel or editor open in the dressing room, the study room, the guide. nullptr when nothing
// is open (the title, the home room, the dressing room with no panel).
DisplayObject* closeButtonOfWhatIsOpen(Main& root);

}  // namespace kavela
