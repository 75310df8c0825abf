// Every word of the panel beside the stage stands 4.5:1 off its plate (WCAG's ratio of relative
// luminances), in English and in Japanese: the panel is drawn twice, once as it is and once with
// each piece's words blanked; the pixels that differ are letters, each measured against the
// pixel behind it, and a word's ratio is the median over its strongest half (the letters'
// cores, not their anti-aliased edges), as tools/contrast/measure.sh measures the stage.
// A dimmed piece (nothing to undo, no older page) is an inactive control, faded on purpose to
// say so; it is left out.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "app/SideLink.h"
#include "dressup/DressUpFixture.h"
#include "platform/PanelPiece.h"
#include "platform/Renderer.h"
#include "platform/adapters/TestFolders.h"
#include "platform/text/Language.h"
#include "side/SidePanel.h"

namespace kavela::testing {
namespace {

constexpr double kLeast = 4.5;
constexpr int kDiffers = 48;  // the largest channel difference that makes a pixel a letter's

double luminance(uint32_t argb) {
  auto lin = [](uint32_t c) {
    double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(argb >> 16 & 255) + 0.7152 * lin(argb >> 8 & 255) + 0.0722 * lin(argb & 255);
}

double ratio(uint32_t a, uint32_t b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int difference(uint32_t a, uint32_t b) {
  int most = 0;
  for (int shift : {16, 8, 0}) most = std::max(most, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
  return most;
}

void eachPiece(DisplayObject& node, const std::function<void(PanelPiece&)>& visit) {
  if (!node.shown()) return;
  if (auto* piece = dynamic_cast<PanelPiece*>(&node)) visit(*piece);
  for (auto& child : node.children()) eachPiece(*child, visit);
}

class PanelContrastTest : public DressUpFixture {
 protected:
  void SetUp() override {
    enterDressUp();
    ASSERT_GE(tickUntil([&] { return atChange().idle(); }), 0);
    SideHost host;
    host.dataFolder = data.path();
    host.photosFolder = pictures.path();
    host.thumbnailsFolder = cache.path();
    panel.reset(static_cast<SidePanel*>(makeSidePanel(host, *root).release()));
    // something worn, so that undo has a step and is not dimmed
    ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));
    ASSERT_GE(tickUntil([&] { return atChange().idle(); }), 0);
    tick();
  }
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      stage.tick();
      panel->update();
    }
  }
  Bitmap shot(PanelTree& tree) {
    return Renderer::capture(tree, stage.rasters(), 0, 0, {0, 0, tree.panelWidth(), tree.panelHeight()}, 0xffffffff);
  }
  // Each shown piece of `tree` with words and not dimmed: its name, and the ratio of its word.
  std::map<std::string, double> words(PanelTree& tree) {
    Bitmap with = shot(tree);
    std::vector<std::pair<PanelPiece*, std::string>> blanked;
    eachPiece(tree, [&](PanelPiece& piece) {
      if (piece.text().empty() || piece.dimmed()) return;
      blanked.emplace_back(&piece, piece.text());
      piece.setText(" ");  // a blank keeps the icon where the words put it
    });
    Bitmap without = shot(tree);
    std::map<std::string, double> found;
    for (auto& [piece, text] : blanked) {
      piece->setText(text);
      Rect box = piece->stageMatrix().mapRect(piece->localBounds());
      std::vector<std::pair<int, double>> letters;  // (difference, ratio)
      for (int y = std::max(0, int(box.y)); y < std::min(with.height, int(box.bottom())); ++y)
        for (int x = std::max(0, int(box.x)); x < std::min(with.width, int(box.right())); ++x) {
          uint32_t a = with.at(x, y), b = without.at(x, y);
          if (int d = difference(a, b); d >= kDiffers) letters.emplace_back(d, ratio(a, b));
        }
      std::sort(letters.rbegin(), letters.rend());
      if (letters.size() < 12) continue;
      letters.resize(letters.size() / 2);
      std::vector<double> ratios;
      for (auto& l : letters) ratios.push_back(l.second);
      std::sort(ratios.begin(), ratios.end());
      found[piece->name + " \"" + text + "\""] = ratios[ratios.size() / 2];
    }
    tick();
    return found;
  }
  void expectReadable(const std::string& language) {
    auto found = words(*panel);
    found.merge(words(*panel->foldedButton()));  // the panel's button while a narrow window folds it
    EXPECT_GE(found.size(), 12u) << language << ": the panel's words were not found";
    for (auto& [word, r] : found) EXPECT_GE(r, kLeast) << language << ": " << word << " stands " << r << ":1";
  }

  test::TempFolder data, pictures, cache;
  std::unique_ptr<SidePanel> panel;
};

}  // namespace

TEST_F(PanelContrastTest, EveryWordStandsOffItsPlateInBothLanguages) {
  std::string first = shownLanguage();
  expectReadable(first);
  auto* language = dynamic_cast<PanelPiece*>(panel->findPath("settings.language"));
  ASSERT_NE(language, nullptr);
  for (int i = 0; i < 3 && shownLanguage() == first; ++i) {
    auto at = panel->tapPointOf(*language);
    ASSERT_TRUE(at);
    panel->touchBegin(0, *at);
    panel->touchEnd(0, *at);
    tick();
  }
  ASSERT_NE(shownLanguage(), first) << "the language button switches the words";
  expectReadable(shownLanguage());
}

}  // namespace kavela::testing
