#include "platform/Drawing.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "platform/text/ArtWords.h"

namespace kavela {

namespace {
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("art file missing: " + path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Collects the ids of a sheet without parsing the SVG, so start-up can check the layouts
// against the art without paying for librsvg. Takes id="..." and id='...' after any blank.
std::set<std::string> scanIds(const std::string& text) {
  std::set<std::string> ids;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  for (size_t pos = text.find("id"); pos != std::string::npos; pos = text.find("id", pos + 2)) {
    if (pos == 0 || !blank(text[pos - 1])) continue;
    size_t i = pos + 2;
    while (i < text.size() && blank(text[i])) ++i;
    if (i >= text.size() || text[i] != '=') continue;
    ++i;
    while (i < text.size() && blank(text[i])) ++i;
    if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) continue;
    size_t end = text.find(text[i], i + 1);
    if (end == std::string::npos) break;
    ids.insert(text.substr(i + 1, end - i - 1));
  }
  return ids;
}
}  // namespace

ArtSheet::ArtSheet(std::string path, const ArtWords* words) : path_(std::move(path)) {
  std::string text = readFile(path_);
  if (words && !words->empty()) {
    std::string changed = words->translate(text, std::filesystem::path(path_).stem().string());
    if (changed != text) text = translated_ = std::move(changed);
  }
  ids_ = scanIds(text);
  fingerprint_ = std::hash<std::string>{}(text);
}

ArtSheet::~ArtSheet() {
  if (handle_) g_object_unref(handle_);
}

RsvgHandle* ArtSheet::handle() {
  if (handle_) return handle_;
  GError* error = nullptr;
  if (translated_.empty()) {
    handle_ = rsvg_handle_new_from_file(path_.c_str(), &error);
  } else {
    GInputStream* in = g_memory_input_stream_new_from_data(translated_.data(), gssize(translated_.size()), nullptr);
    GFile* base = g_file_new_for_path(path_.c_str());
    handle_ = rsvg_handle_new_from_stream_sync(in, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(base);
    g_object_unref(in);
    std::string().swap(translated_);
  }
  if (!handle_) {
    std::string msg = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error("cannot read art " + path_ + ": " + msg);
  }
  rsvg_handle_set_dpi(handle_, 96);
  gboolean hasW, hasH, hasViewBox;
  RsvgLength w, h;
  RsvgRectangle vb;
  rsvg_handle_get_intrinsic_dimensions(handle_, &hasW, &w, &hasH, &h, &hasViewBox, &vb);
  if (hasViewBox) {
    viewBox_[0] = vb.x;
    viewBox_[1] = vb.y;
    viewBox_[2] = vb.width;
    viewBox_[3] = vb.height;
  } else if (hasW && hasH) {
    viewBox_[2] = w.length;
    viewBox_[3] = h.length;
  }
  return handle_;
}

namespace {
// The ink of a group is measured at this scale: precise to two user units, and quick.
constexpr double kInkScale = 0.5;
// Margin around the measured ink, in user units: antialiased edges and faint parts that the
// small measure rounds away.
constexpr double kInkPad = 4;
}  // namespace

Rect ArtSheet::inkOf(const std::string& id) {
  {
    std::lock_guard lock(mutex_);
    auto it = inks_.find(id);
    if (it != inks_.end()) return it->second;
  }
  Cropped c = renderCropped(id, kInkScale, true);
  Rect ink;
  if (c.surface) ink = {c.originX, c.originY, c.surface.width() / kInkScale, c.surface.height() / kInkScale};
  std::lock_guard lock(mutex_);
  inks_[id] = ink;
  return ink;
}

// librsvg's own measure of a group is not reliable (it counts invisible parts and misplaces
// the box), so a group is rendered over its measured ink (or the whole sheet) and cropped to
// the pixels it covers. The box sits on the whole sheet's pixel grid, so the pixels are the
// same either way (gradients may round one level apart).
ArtSheet::Cropped ArtSheet::renderCropped(const std::string& id, double scale, bool wholeSheet) {
  Cropped out;
  {
    std::lock_guard lock(mutex_);
    handle();  // reads the viewBox
  }
  double margin = 0.25;  // drawings may reach a little past the viewBox
  double ax = viewBox_[0] - viewBox_[2] * margin, ay = viewBox_[1] - viewBox_[3] * margin;
  int w = static_cast<int>(std::ceil(viewBox_[2] * (1 + 2 * margin) * scale));
  int h = static_cast<int>(std::ceil(viewBox_[3] * (1 + 2 * margin) * scale));
  int px = 0, py = 0;  // the box's top-left pixel on the whole sheet's grid
  if (!wholeSheet && scale > kInkScale) {
    Rect ink = inkOf(id);
    if (ink.empty()) return out;
    px = std::clamp(static_cast<int>(std::floor((ink.x - kInkPad - ax) * scale)), 0, w);
    py = std::clamp(static_cast<int>(std::floor((ink.y - kInkPad - ay) * scale)), 0, h);
    w = std::clamp(static_cast<int>(std::ceil((ink.right() + kInkPad - ax) * scale)), px, w) - px;
    h = std::clamp(static_cast<int>(std::ceil((ink.bottom() + kInkPad - ay) * scale)), py, h) - py;
    if (w == 0 || h == 0) return out;
  }
  Surface full(w, h);
  cairo_t* cr = cairo_create(full.get());
  cairo_translate(cr, -px, -py);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -ax, -ay);
  renderGroup(cr, id);
  cairo_destroy(cr);
  cairo_surface_flush(full.get());
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = full.row(y);
    for (int x = 0; x < w; ++x)
      if (row[x]) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = y;
      }
  }
  if (x1 >= 0) {
    out.originX = ax + (px + x0) / scale;
    out.originY = ay + (py + y0) / scale;
    out.surface = Surface(x1 - x0 + 1, y1 - y0 + 1);
    cairo_t* crop = cairo_create(out.surface.get());
    cairo_set_operator(crop, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(crop, full.get(), -x0, -y0);
    cairo_paint(crop);
    cairo_destroy(crop);
    cairo_surface_flush(out.surface.get());
  }
  return out;
}

void ArtSheet::renderGroup(cairo_t* cr, const std::string& id) {
  std::lock_guard lock(mutex_);
  RsvgHandle* h = handle();
  RsvgRectangle viewport{viewBox_[0], viewBox_[1], viewBox_[2], viewBox_[3]};
  std::string ref = "#" + id;
  rsvg_handle_render_layer(h, cr, ref.c_str(), &viewport, nullptr);
}

const Rect& Drawing::inkRect() const {
  if (!measured_) {
    ink_ = sheet_->inkOf(id_);
    measured_ = true;
  }
  return ink_;
}

}  // namespace kavela
