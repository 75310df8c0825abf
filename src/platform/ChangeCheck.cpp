/*
 * Reduces an element's drawing state to one comparable Look, which the tree walk in the header
 * holds against the Look of the previous check, and turns the first unmarked change into a printed
 * path and an abort.
 */
#include "platform/ChangeCheck.h"

#include <cstdio>
#include <cstdlib>

namespace kavela {

ChangeCheck::Look ChangeCheck::lookOf(const DisplayObject& e) {
  // Folds the child count and the children's addresses, in order, into one number, so that
  // swapping two children shows as well as adding one: for a and b it is (2 * 1000003 + a) *
  // 1000003 + b, wrapping at 64 bits.
  uint64_t children = e.children().size();
  for (auto& c : e.children()) children = children * 1000003u + reinterpret_cast<uintptr_t>(c.get());
  // Positional: the order must follow the fields of Look.
  return {e.x, e.y, e.scaleX, e.scaleY, e.shearX, e.shearY, e.rotation, e.alpha, e.visible, e.presentOnFrame,
          e.colorTransform(), children, e.ownRasterVersion()};
}

namespace {
// NaN stays NaN; 0 and -0 draw alike.
bool same(double a, double b) { return a == b || (a != a && b != b); }
}  // namespace

bool ChangeCheck::Look::operator==(const Look& o) const {
  return same(x, o.x) && same(y, o.y) && same(scaleX, o.scaleX) && same(scaleY, o.scaleY) &&
         same(shearX, o.shearX) && same(shearY, o.shearY) && same(rotation, o.rotation) && same(alpha, o.alpha) &&
         visible == o.visible && presentOnFrame == o.presentOnFrame && ct == o.ct && children == o.children &&
         ownVersion == o.ownVersion;
}

uint64_t ChangeCheck::nextEpoch() { return DisplayObject::newChangeEpoch(); }

void ChangeCheck::verify(const DisplayObject& root) {
  check(root, [](const DisplayObject& e, const char* what) {
    std::string path = e.name;
    for (const DisplayObject* p = e.parent(); p; p = p->parent()) path = p->name + "." + path;
    std::fprintf(stderr, "kavela: %s (%s) %s: change tracking missed it, the frame would be wrong\n", path.c_str(),
                 e.kind().c_str(), what);
    std::abort();
  });
}

}  // namespace kavela
