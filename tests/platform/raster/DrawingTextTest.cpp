/*
 * Checks that one drawing can be cut out of an SVG sheet's text as a small document of its own,
 * with an empty string meaning that the whole sheet must be used. Small sheets built in the test
 * pin the exact output and the refusals. The game's real art then goes through the same call,
 * where a refusal for any drawing is a failure.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ArtLibrary.h"
#include "platform/Drawing.h"
#include "platform/DrawingText.h"
#include "platform/Stage.h"
#include "support/TestStage.h"

namespace kavela {
namespace {

// Begins both the sheets and the expected results, so the declaration and the root tag with its
// viewBox must come through unchanged.
const std::string kHead = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 640 960\">";

// What a drawing's own text keeps of a sheet, and where it gives up (empty: the whole sheet).
TEST(DrawingText, KeepsTheRootItsDefinitionsAndTheDrawingOnly) {
  struct Case {
    const char* what;
    std::string body, id, own;  // own: the children kept, one a line ("" = none cut)
  };
  // The refusals matter as much as the cuts: where "a" refers to something defined inside "b",
  // leaving "b" out would break the reference, so the answer must be empty.
  const std::vector<Case> cases = {
      {"other drawings left out, shared definitions kept",
       "<defs><linearGradient id=\"g\"/></defs><g id=\"a\"><path fill=\"url(#g)\"/></g><g id=\"b\"><path/></g>", "a",
       "<defs><linearGradient id=\"g\"/></defs>\n<g id=\"a\"><path fill=\"url(#g)\"/></g>"},
      {"the last drawing, a style and a group without an id kept",
       "<style>.x{}</style><g id=\"a\"/><g><rect/></g>\n<g id=\"b\" opacity=\"0.5\"><g id=\"b1\"/></g>", "b",
       "<style>.x{}</style>\n<g><rect/></g>\n<g id=\"b\" opacity=\"0.5\"><g id=\"b1\"/></g>"},
      {"a '>' and quotes inside values, comments between drawings",
       "<!-- a <g id=\"b\"> --><g id=\"a\" data-x='1>0 \"q\"'><text>a &gt; b</text></g><![CDATA[<g>]]><g id=\"b\"/>", "a",
       "<g id=\"a\" data-x='1>0 \"q\"'><text>a &gt; b</text></g>"},
      {"a definition inside another drawing", "<g id=\"a\"><use href=\"#p\"/></g><g id=\"b\"><path id=\"p\"/></g>", "a", ""},
      {"a gradient inside another drawing",
       "<g id=\"a\"><path fill=\"url(#g)\"/></g><g id=\"b\"><linearGradient id=\"g\"/></g>", "a", ""},
      {"a drawing nested in a group, not of the root", "<g id=\"a\"><g id=\"inner\"/></g>", "inner", ""},
      {"no such drawing", "<g id=\"a\"/>", "z", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string sheet = kHead + c.body + "</svg>\n";
    std::string own = drawingText(sheet, c.id);
    if (c.own.empty()) {
      EXPECT_EQ(own, "");
      continue;
    }
    // Kept children are joined by one newline however the sheet spaced them: the style and group
    // that touch in the second case come out on separate lines.
    EXPECT_EQ(own, kHead + "\n" + c.own + "\n</svg>\n");
  }
  EXPECT_EQ(drawingText(kHead + "<g id=\"a\">", "a"), "") << "a sheet that never ends";
  EXPECT_EQ(drawingText("<g id=\"a\"/>", "a"), "") << "no root";
}

// Every drawing of the game's art reads from its own text: a start from an empty cache parses
// no sheet whole.
TEST(DrawingText, EveryDrawingOfTheArtHasItsOwnText) {
  Stage stage{test::kTestStage};
  ArtLibrary art(ArtLibrary::defaultDir());
  std::vector<const Drawing*> all = art.drawingsInOrder({});
  // Without this, an empty list would let the loop pass having checked nothing.
  ASSERT_GT(all.size(), 300u);
  std::string path, text;
  for (const Drawing* d : all) {
    // Rereads only when the sheet changes, so neighbours from one sheet share a single read.
    if (d->sheet().path() != path) {
      path = d->sheet().path();
      std::ifstream in(path);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string own = drawingText(text, d->id());
    EXPECT_FALSE(own.empty()) << d->id() << " of " << path;
  }
}

}  // namespace
}  // namespace kavela
