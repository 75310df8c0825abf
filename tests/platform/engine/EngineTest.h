#pragma once
// The common ground of the engine tests: a stage, the fixture art, and small helpers to place
// elements and run ticks.
#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "platform/Stage.h"
#include "support/TestStage.h"

namespace kavela::test {

inline const std::string kFixtureDir = KAVELA_ENGINE_FIXTURES;

// Every pixel of an image surface, row by row (ARGB as the frame holds it).
inline std::vector<uint32_t> pixelsOf(cairo_surface_t* s) {
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  std::vector<uint32_t> out;
  out.reserve(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
  return out;
}

class EngineTest : public ::testing::Test {
 public:
  Stage stage{test::kTestStage};
  ArtLibrary art{kFixtureDir};

  void ticks(int n) {
    for (int i = 0; i < n; ++i) stage.tick();
  }
  // Creates an instance of a symbol and adds it to `parent` (the stage by default) at (x, y).
  Clip& place(const std::string& symbol, double x = 0, double y = 0, DisplayObject* parent = nullptr) {
    auto clip = std::make_unique<Clip>(symbol);
    clip->x = x;
    clip->y = y;
    return (parent ? *parent : stage).add(std::move(clip));
  }
  // Taps the stage at a point with touch point 0.
  void tap(double x, double y, int id = 0) {
    stage.touchBegin(id, {x, y});
    stage.touchEnd(id, {x, y});
  }
};

// An element that tells when it is destroyed.
class Watched : public Clip {
 public:
  explicit Watched(bool* destroyed, const std::string& symbol = "Square") : Clip(symbol), destroyed_(destroyed) {}
  ~Watched() override { *destroyed_ = true; }

 private:
  bool* destroyed_;
};

}  // namespace kavela::test
