// The text field's editing, as a desktop text field edits: the caret and the selection moved
// by keys, the mouse and fingers; typing, deleting, the clipboard, and the field's own undo.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Stage.h"
#include "platform/text/Keyboard.h"
#include "platform/text/TextField.h"

namespace kavela {

namespace {
// Two touches this close in time and place are a double tap: it selects a word.
constexpr double kDoubleTapMs = 500, kDoubleTapSlop = 8;

// Valid UTF-8 without NUL bytes (Pango takes nothing else); `lineBreaks` false drops them too.
std::string cleaned(const std::string& s, bool lineBreaks, bool carriageReturns) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != '\0' && (lineBreaks || c != '\n') && (carriageReturns || c != '\r')) out += c;
  if (g_utf8_validate(out.data(), static_cast<gssize>(out.size()), nullptr)) return out;
  gchar* valid = g_utf8_make_valid(out.data(), static_cast<gssize>(out.size()));
  out = valid;
  g_free(valid);
  return out;
}

// The longest start of `s` that fits in `room` bytes and ends on a whole character.
std::string fitted(std::string s, size_t room) {
  if (s.size() <= room) return s;
  size_t end = room;
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xc0) == 0x80) --end;
  s.resize(end);
  return s;
}

bool endsWord(const std::string& s) { return !s.empty() && (s.back() == ' ' || s.back() == '\n'); }
}  // namespace

void TextField::setText(const std::string& text) {
  text_ = fitted(cleaned(text, true, true), maxBytes_);
  caret_ = anchor_ = text_.size();
  composition_.clear();
  history_.clear();
  changed();
}

void TextField::select(size_t anchor, size_t caret) {
  anchor = std::min(anchor, text_.size());
  caret = std::min(caret, text_.size());
  if (anchor == anchor_ && caret == caret_) return;
  anchor_ = anchor;
  caret_ = caret;
  history_.breakRun();
  changed();
}

void TextField::insert(const std::string& typed) {
  std::string s = cleaned(typed, multiline_, false);
  bool wasComposing = !composition_.empty();
  composition_.clear();  // what the IME commits replaces its composition
  if (s.empty()) {
    if (wasComposing) changed();
    return;
  }
  replaceSelection(s, TypingHistory::Edit::Typing);
  if (endsWord(s)) history_.breakRun();
}

// A composition begins in place of the selection, as typing would.
void TextField::setComposition(const std::string& composing) {
  std::string s = cleaned(composing, false, false);
  if (s == composition_) return;
  if (!s.empty() && selectionEnd() > selectionStart()) replaceSelection("", TypingHistory::Edit::Other);
  composition_ = std::move(s);
  changed();
}

void TextField::key(const std::string& name) {
  if (auto press = KeyPress::parse(name)) key(*press);
}

void TextField::key(const KeyPress& press) {
  if (!composition_.empty()) return;  // the IME owns the keys while it composes
  if (press.alt) return;
  if (press.key == "Escape" && press.plain()) unfocus();
  else if (press.key == "Return" && press.plain()) multiline_ ? insert("\n") : unfocus();
  else if (!moveKey(press)) editKey(press);
}

// The caret's keys; Shift extends the selection.
bool TextField::moveKey(const KeyPress& press) {
  const std::string& k = press.key;
  if (press.ctrl) {
    if (k != "A" || press.shift) return false;
    selectAll();
    return true;
  }
  if (k == "Left" || k == "Right") {
    bool left = k == "Left";
    size_t to = !press.shift && selectionEnd() > selectionStart() ? (left ? selectionStart() : selectionEnd())
                                                                    : stepCaret(caret_, left ? -1 : 1, false);
    moveCaret(to, press.shift);
  } else if (k == "Home" || k == "End") {
    moveCaret(lineEnd(caret_, k == "End"), press.shift);
  } else {
    return false;
  }
  return true;
}

// The keys that change the text: deleting, the clipboard, undo and redo.
bool TextField::editKey(const KeyPress& press) {
  const std::string& k = press.key;
  if (!press.ctrl && !press.shift && (k == "BackSpace" || k == "Delete")) {
    deleteOrSelection(k == "BackSpace" ? -1 : 1);
  } else if (press.ctrl && !press.shift && (k == "C" || k == "X")) {
    if (selectionEnd() == selectionStart()) return true;
    Keyboard::current().setClipboardText(selectedText());
    if (k == "X") replaceSelection("", TypingHistory::Edit::Other);
  } else if (press.ctrl && !press.shift && k == "V") {
    std::string pasted = cleaned(Keyboard::current().clipboardText(), multiline_, false);
    if (!pasted.empty()) replaceSelection(pasted, TypingHistory::Edit::Other);
  } else if (press.ctrl && k == (press.shift ? "Z" : "Y")) {
    TypingHistory::State now = state();
    if (history_.redo(now)) restore(now);
  } else if (press.ctrl && !press.shift && k == "Z") {
    TypingHistory::State now = state();
    if (history_.undo(now)) restore(now);
  } else {
    return false;
  }
  return true;
}

void TextField::moveCaret(size_t to, bool extend) {
  select(extend ? anchor_ : to, to);
  history_.breakRun();
}

// As much of `with` as the field has room for, once the selection is gone.
void TextField::replaceSelection(const std::string& with, TypingHistory::Edit kind) {
  size_t from = selectionStart(), to = selectionEnd();
  size_t kept = text_.size() - (to - from);
  std::string put = fitted(with, maxBytes_ - std::min(maxBytes_, kept));
  if (from == to && put.empty()) return;
  history_.before(kind, state());
  text_.replace(from, to - from, put);
  caret_ = anchor_ = from + put.size();
  edited();
}

void TextField::deleteOrSelection(int direction) {
  if (selectionEnd() == selectionStart()) {
    size_t other = stepCaret(caret_, direction, direction < 0);
    if (other == caret_) return;
    anchor_ = other;
  }
  replaceSelection("", TypingHistory::Edit::Deleting);
}

void TextField::restore(const TypingHistory::State& state) {
  text_ = state.text;
  caret_ = std::min(state.caret, text_.size());
  anchor_ = std::min(state.anchor, text_.size());
  edited();
}

// The caret position one grapheme before or after `from` (a byte offset), by Pango's
// cursor positions; deleting backwards takes one code point where the script wants that.
size_t TextField::stepCaret(size_t from, int direction, bool deleting) const {
  const char* s = text_.data();
  long n = g_utf8_strlen(s, static_cast<gssize>(text_.size()));
  std::vector<PangoLogAttr> attrs(n + 1);
  pango_get_log_attrs(s, static_cast<int>(text_.size()), -1, pango_context_get_language(context_), attrs.data(),
                      static_cast<int>(n + 1));
  long at = g_utf8_pointer_to_offset(s, s + from), to = at;
  if (direction < 0 && at > 0) {
    to = at - 1;
    if (!(deleting && attrs[at].backspace_deletes_character))
      while (to > 0 && !attrs[to].is_cursor_position) --to;
  } else if (direction > 0 && at < n) {
    to = at + 1;
    while (to < n && !attrs[to].is_cursor_position) ++to;
  }
  return static_cast<size_t>(g_utf8_offset_to_pointer(s, to) - s);
}

// The start or the end of the line (as laid out in the box) that holds `from`, the caret.
size_t TextField::lineEnd(size_t from, bool end) {
  layOut();  // around the caret
  int lineNo = 0, x = 0;
  size_t inShown = std::clamp(from, laidOut_.from, laidOut_.to) - laidOut_.from;
  pango_layout_index_to_line_x(layout_, static_cast<int>(inShown), 0, &lineNo, &x);
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout_, lineNo);
  if (!line) return end ? text_.size() : 0;
  size_t start = laidOut_.from + static_cast<size_t>(line->start_index);
  if (!end) return start;
  size_t after = std::min(text_.size(), start + static_cast<size_t>(line->length));
  // A wrapped line ends before the space it broke at, so the caret stays on it.
  if (after < text_.size() && after > start && text_[after - 1] == ' ') --after;
  return after;
}

// --- the mouse and fingers ---

size_t TextField::indexAt(Point stage) {
  layOut();
  Point local = globalToLocal(stage);
  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  // Below the last line laid out is the end of what is laid out.
  if (local.y - drawnY_ >= static_cast<double>(logical.y + logical.height) / PANGO_SCALE)
    return laidOut_.to;
  int index = 0, trailing = 0;
  pango_layout_xy_to_index(layout_, static_cast<int>((local.x - drawnX_) * PANGO_SCALE),
                           static_cast<int>((local.y - drawnY_) * PANGO_SCALE), &index, &trailing);
  const char* s = text_.data();
  size_t at = std::min(laidOut_.from + static_cast<size_t>(index), text_.size());
  for (; trailing > 0 && at < text_.size(); --trailing) at = static_cast<size_t>(g_utf8_next_char(s + at) - s);
  return at;
}

void TextField::selectWordAt(size_t at) {
  const char* s = text_.data();
  long n = g_utf8_strlen(s, static_cast<gssize>(text_.size()));
  std::vector<PangoLogAttr> attrs(n + 1);
  pango_get_log_attrs(s, static_cast<int>(text_.size()), -1, pango_context_get_language(context_), attrs.data(),
                      static_cast<int>(n + 1));
  long from = g_utf8_pointer_to_offset(s, s + at), to = from;
  while (from > 0 && !attrs[from].is_word_start) --from;
  while (to < n && !attrs[to].is_word_end) ++to;
  if (to == from && to < n) ++to;  // between words: the character there
  select(static_cast<size_t>(g_utf8_offset_to_pointer(s, from) - s), static_cast<size_t>(g_utf8_offset_to_pointer(s, to) - s));
}

// A touch takes the focus and puts the caret under it; held and moved, it selects; a second
// touch soon after at the same place selects the word.
void TextField::touchBegan(const TouchEvent& e) {
  focus();
  if (!focused() || !composition_.empty() || !stage()) return;
  Stage& on = *stage();
  size_t at = indexAt(e.stage);
  bool twice = on.nowMs() - lastTouchMs_ <= kDoubleTapMs && std::abs(e.stage.x - lastTouchAt_.x) <= kDoubleTapSlop &&
               std::abs(e.stage.y - lastTouchAt_.y) <= kDoubleTapSlop;
  lastTouchMs_ = twice ? -1e9 : on.nowMs();
  lastTouchAt_ = e.stage;
  if (twice) {
    selectWordAt(at);
    return;
  }
  select(at, at);
  dragTouch_ = e.touchId;
  dragMove_ = on.onAnyTouchMove.connect([this](int id, Point p) { touchMoved(id, p); });
  dragEnd_ = on.onAnyTouchEnd.connect([this](int id) {
    if (id != dragTouch_) return;
    dragTouch_ = -1;
    dragMove_.reset();
    dragEnd_.reset();
  });
}

void TextField::touchMoved(int touchId, Point stage) {
  if (touchId != dragTouch_ || !focused()) return;
  select(anchor_, indexAt(stage));
}

}  // namespace kavela
