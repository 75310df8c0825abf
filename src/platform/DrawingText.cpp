/*
 * Cuts one group out of an SVG text by scanning its tags, without building an XML tree. One pass
 * finds the end of the root's start tag, the root's direct children and its closing tag. The
 * result is joined from slices of the sheet, and a second scan then compares the ids it refers to
 * with those it defines. A failure at either stage gives an empty string.
 */
#include "platform/DrawingText.h"

#include <set>
#include <string_view>
#include <vector>

namespace kavela {

namespace {
// The end of the tag that starts at `at` (just past its '>'), its quoted values skipped; npos
// when it does not end.
size_t tagEnd(std::string_view text, size_t at) {
  for (size_t i = at + 1; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"' || c == '\'') {
      // Leaves i on the closing quote, so a '>' inside a value, as in t="a>b", does not end the
      // tag.
      i = text.find(c, i + 1);
      if (i == std::string_view::npos) return i;
    } else if (c == '>') {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

// The value of attribute `name` in a start tag; empty when it has none.
std::string_view attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // The tag starts with '<', so a match on an attribute name is never at 0 and there is a
    // character before it. Requiring whitespace there keeps "data-id" from passing as "id".
    char before = tag[at - 1];
    size_t eq = at + name.size();
    if ((before != ' ' && before != '\t' && before != '\n' && before != '\r') || eq + 1 >= tag.size() ||
        tag[eq] != '=' || (tag[eq + 1] != '"' && tag[eq + 1] != '\''))
      continue;
    size_t end = tag.find(tag[eq + 1], eq + 2);
    if (end == std::string_view::npos) return {};
    return tag.substr(eq + 2, end - eq - 2);
  }
  return {};
}

// An element of the root: where its text starts and ends, and the id of a group.
struct Child {
  size_t from, to;
  std::string_view groupId;
};

// The root's start tag's end and its children, in order; false where the text cannot be followed.
bool rootChildren(std::string_view text, size_t& rootOpen, size_t& rootClose, std::vector<Child>& children) {
  size_t root = text.find("<svg");
  if (root == std::string_view::npos || (rootOpen = tagEnd(text, root)) == std::string_view::npos) return false;
  // Counts open elements, the root included. In <svg><g><path/></g></svg> it goes 1, 2, stays 2 at
  // the path, 1 at </g>, where the child is complete, and 0 at </svg>.
  int depth = 1;
  Child child{};
  for (size_t i = text.find('<', rootOpen); i != std::string_view::npos; i = text.find('<', i)) {
    std::string_view rest = text.substr(i);
    size_t end;
    // Comments and CDATA end at their own three-character marks, since a lone apostrophe inside
    // would send tagEnd() astray. An npos must stay npos, hence the conditional add.
    if (rest.substr(0, 4) == "<!--") end = text.find("-->", i), end += end == std::string_view::npos ? 0 : 3;
    else if (rest.substr(0, 9) == "<![CDATA[") end = text.find("]]>", i), end += end == std::string_view::npos ? 0 : 3;
    else if (rest.substr(0, 2) == "<?" || rest.substr(0, 2) == "<!") end = tagEnd(text, i);
    else end = tagEnd(text, i);
    if (end == std::string_view::npos) return false;
    std::string_view tag = text.substr(i, end - i);
    bool closing = tag.substr(0, 2) == "</";
    bool element = !closing && tag[1] != '!' && tag[1] != '?';
    if (closing && --depth == 0) {
      rootClose = i;
      return true;
    }
    if (element && depth == 1) {
      child = {i, end, {}};
      bool group = tag.substr(0, 3) == "<g " || tag.substr(0, 3) == "<g>" || tag.substr(0, 3) == "<g\n" ||
                   tag.substr(0, 3) == "<g\t" || tag.substr(0, 3) == "<g/";
      if (group) child.groupId = attribute(tag, "id");
    }
    bool selfClosing = element && tag.size() >= 2 && tag[tag.size() - 2] == '/';
    if (element && !selfClosing) ++depth;
    // True for a self-closing child or the closing tag of a longer one. Comments and loose text
    // directly under the root are not recorded, so they drop out of the result.
    if (depth == 1 && (element || closing)) {
      child.to = end;
      children.push_back(child);
    }
    i = end;
  }
  return false;
}

// The ids a text defines and those it refers to (url(#...) and href="#...").
void idsOf(std::string_view text, std::set<std::string_view>& defined, std::set<std::string_view>& used) {
  for (size_t at = text.find("id="); at != std::string_view::npos; at = text.find("id=", at + 3)) {
    if (at == 0 || (text[at - 1] != ' ' && text[at - 1] != '\n' && text[at - 1] != '\t' && text[at - 1] != '\r')) continue;
    char q = at + 3 < text.size() ? text[at + 3] : 0;
    size_t end = q == '"' || q == '\'' ? text.find(q, at + 4) : std::string_view::npos;
    if (end != std::string_view::npos) defined.insert(text.substr(at + 4, end - at - 4));
  }
  for (std::string_view mark : {"url(#", "href=\"#", "href='#"}) {
    // What precedes the mark is not checked, so xlink:href counts as well.
    for (size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1)) {
      size_t from = at + mark.size();
      size_t end = text.find_first_of(")\"' ", from);
      if (end == std::string_view::npos) end = text.size();
      used.insert(text.substr(from, end - from));
    }
  }
}
}  // namespace

std::string drawingText(const std::string& sheet, const std::string& id) {
  std::string_view text = sheet;
  size_t rootOpen = 0, rootClose = 0;
  std::vector<Child> children;
  if (!rootChildren(text, rootOpen, rootClose, children)) return "";
  std::string own(text.substr(0, rootOpen));
  bool found = false;
  for (const Child& c : children) {
    // Elements other than groups, and groups without an id, have an empty groupId and are kept as
    // shared.
    if (!c.groupId.empty() && c.groupId != id) continue;
    found = found || c.groupId == id;
    own += '\n';
    own.append(text.substr(c.from, c.to - c.from));
  }
  if (!found) return "";
  own += '\n';
  own.append(text.substr(rootClose));
  // These views point into `own`, which must not change from here on.
  std::set<std::string_view> defined, used;
  idsOf(own, defined, used);
  for (std::string_view ref : used)
    if (!defined.count(ref)) return "";
  return own;
}

}  // namespace kavela
