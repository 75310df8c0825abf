#pragma once
// The common ground of the text field tests: a stage, a keyboard backend that records what it
// was asked, and helpers to place fields, tap and read a raster's ink.
#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Stage.h"
#include "support/TestStage.h"
#include "platform/text/Keyboard.h"
#include "platform/text/TextField.h"

namespace kavela::test {

class TextTest : public ::testing::Test {
 public:
  std::vector<std::string> backend;  // "start x y w h" (stage box) and "stop", in order
  Stage stage{test::kTestStage};

  TextTest() {
    Keyboard::current().setBackend({[this](const Rect& r) {
                                  backend.push_back("start " + num(r.x) + " " + num(r.y) + " " + num(r.width) + " " +
                                                    num(r.height));
                                },
                                [this] { backend.push_back("stop"); },
                                {},
                                {}});
  }
  ~TextTest() override { Keyboard::current().setBackend({}); }

  TextField& place(double x, double y, double w, double h, DisplayObject* parent = nullptr) {
    auto field = std::make_unique<TextField>(w, h);
    field->x = x;
    field->y = y;
    return (parent ? *parent : stage).add(std::move(field));
  }
  void tapAt(double x, double y) {
    stage.touchBegin(0, {x, y});
    stage.touchEnd(0, {x, y});
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) stage.tick();
  }
  static std::string num(double v) { return std::to_string(static_cast<long>(std::lround(v))); }
};

// Where a raster has pixels that are not transparent, in pixels.
struct Ink {
  long pixels = 0;
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  int width() const { return right < left ? 0 : right - left + 1; }
};

inline Ink inkOf(const Raster& r) {
  Ink ink;
  cairo_surface_flush(r.surface.get());
  const unsigned char* data = cairo_image_surface_get_data(r.surface.get());
  int stride = cairo_image_surface_get_stride(r.surface.get());
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) {
      uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
      if ((p >> 24) < 16) continue;
      ++ink.pixels;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  return ink;
}

}  // namespace kavela::test
