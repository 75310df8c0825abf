#include "platform/Drawing.h"

#include <librsvg/rsvg.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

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

ArtSheet::ArtSheet(std::string path) : path_(std::move(path)) {
  std::string text = readFile(path_);
  ids_ = scanIds(text);
  fingerprint_ = std::hash<std::string>{}(text);
}

ArtSheet::~ArtSheet() {
  if (handle_) g_object_unref(handle_);
}

RsvgHandle* ArtSheet::handle() {
  if (handle_) return handle_;
  GError* error = nullptr;
  handle_ = rsvg_handle_new_from_file(path_.c_str(), &error);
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

Rect ArtSheet::groupInkRect(const std::string& id) {
  std::lock_guard lock(mutex_);
  RsvgHandle* h = handle();
  RsvgRectangle viewport{viewBox_[0], viewBox_[1], viewBox_[2], viewBox_[3]};
  RsvgRectangle ink, logical;
  std::string ref = "#" + id;
  if (!rsvg_handle_get_geometry_for_layer(h, ref.c_str(), &viewport, &ink, &logical, nullptr)) return {};
  return {ink.x, ink.y, ink.width, ink.height};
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
    ink_ = sheet_->groupInkRect(id_);
    measured_ = true;
  }
  return ink_;
}

}  // namespace kavela
