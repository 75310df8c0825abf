#include "platform/Drawing.h"

#include <cairo.h>
#include <dlfcn.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include <fstream>
#include <functional>
#include <list>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include "platform/DrawingText.h"
#include "platform/text/ArtWords.h"

namespace kavela {

namespace {
// librsvg, loaded when the first sheet is parsed rather than with the game: a start whose art
// is in the disk cache never needs it before its first frame, and linking it (with the XML
// and Unicode libraries it brings) costs about ten milliseconds.
struct Rsvg {
  decltype(&rsvg_handle_new_from_file) newFromFile;
  decltype(&rsvg_handle_new_from_stream_sync) newFromStream;
  decltype(&rsvg_handle_set_dpi) setDpi;
  decltype(&rsvg_handle_get_intrinsic_dimensions) intrinsicDimensions;
  decltype(&rsvg_handle_render_layer) renderLayer;
  decltype(&g_memory_input_stream_new_from_data) memoryStream;  // GIO, which librsvg brings
  decltype(&g_file_new_for_path) fileForPath;
};

const Rsvg& rsvg() {
  static const Rsvg loaded = [] {
    void* lib = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) throw std::runtime_error(std::string("cannot load librsvg: ") + dlerror());
    Rsvg r;
    auto take = [lib](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
      if (!fn) throw std::runtime_error(std::string("librsvg lacks ") + name);
    };
    take(r.newFromFile, "rsvg_handle_new_from_file");
    take(r.newFromStream, "rsvg_handle_new_from_stream_sync");
    take(r.setDpi, "rsvg_handle_set_dpi");
    take(r.intrinsicDimensions, "rsvg_handle_get_intrinsic_dimensions");
    take(r.renderLayer, "rsvg_handle_render_layer");
    take(r.memoryStream, "g_memory_input_stream_new_from_data");
    take(r.fileForPath, "g_file_new_for_path");
    return r;
  }();
  return loaded;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw std::runtime_error("art file missing: " + path);
  std::string text(static_cast<size_t>(in.tellg()), '\0');  // read once, straight into place
  in.seekg(0);
  if (!in.read(text.data(), std::streamsize(text.size()))) throw std::runtime_error("art file unreadable: " + path);
  return text;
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

// The sheet's text in the language it is shown in; "" when that is the file as it stands.
std::string translatedText(const std::string& path, const std::string& text, const ArtWords* words) {
  if (!words || words->empty()) return "";
  std::string changed = words->translate(text, std::filesystem::path(path).stem().string());
  return changed != text ? changed : "";
}

// Parses the sheet from its file, or from its translated text (`text`, when not empty).
RsvgHandle* parseSheet(const std::string& path, const std::string& text) {
  GError* error = nullptr;
  RsvgHandle* handle;
  if (text.empty()) {
    handle = rsvg().newFromFile(path.c_str(), &error);
  } else {
    GInputStream* in = rsvg().memoryStream(text.data(), gssize(text.size()), nullptr);
    GFile* base = rsvg().fileForPath(path.c_str());
    handle = rsvg().newFromStream(in, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(base);
    g_object_unref(in);
  }
  if (!handle) {
    std::string msg = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error("cannot read art " + path + ": " + msg);
  }
  rsvg().setDpi(handle, 96);
  return handle;
}

void readViewBox(RsvgHandle* handle, double viewBox[4]) {
  gboolean hasW, hasH, hasViewBox;
  RsvgLength w, h;
  RsvgRectangle vb;
  rsvg().intrinsicDimensions(handle, &hasW, &w, &hasH, &h, &hasViewBox, &vb);
  if (hasViewBox) {
    viewBox[0] = vb.x;
    viewBox[1] = vb.y;
    viewBox[2] = vb.width;
    viewBox[3] = vb.height;
  } else if (hasW && hasH) {
    viewBox[2] = w.length;
    viewBox[3] = h.length;
  }
}

void renderLayer(RsvgHandle* handle, const double viewBox[4], cairo_t* cr, const std::string& id) {
  RsvgRectangle viewport{viewBox[0], viewBox[1], viewBox[2], viewBox[3]};
  std::string ref = "#" + id;
  rsvg().renderLayer(handle, cr, ref.c_str(), &viewport, nullptr);
}

// Drawings may reach a little past the viewBox: the whole sheet's grid has this margin.
constexpr double kMargin = 0.25;

// The whole sheet's pixel grid at a scale: its top-left corner in user units and its size.
struct SheetGrid {
  double ax, ay;
  int w, h;
};
SheetGrid sheetGrid(const double viewBox[4], double scale) {
  return {viewBox[0] - viewBox[2] * kMargin, viewBox[1] - viewBox[3] * kMargin,
          static_cast<int>(std::ceil(viewBox[2] * (1 + 2 * kMargin) * scale)),
          static_cast<int>(std::ceil(viewBox[3] * (1 + 2 * kMargin) * scale))};
}

// Renders the box of the sheet's grid at (px, py) the size of `full` with `draw` into it.
Surface renderGrid(const std::function<void(cairo_t*)>& draw, const SheetGrid& grid, double scale, int px, int py,
                   Surface full) {
  cairo_t* cr = cairo_create(full.get());
  cairo_translate(cr, -px, -py);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -grid.ax, -grid.ay);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(full.get());
  return full;
}

// Cairo hands a gradient to pixman with its transform in 16.16 fixed point, made exact at the
// middle of the area the fill covers on its surface: one step of an objectBoundingBox gradient
// over a tall drawing is a few 1/65536ths, so away from that middle its levels drift, and the
// same rows rendered on a surface of another size come out a level or two apart. A drawing is
// therefore always rendered in the same pieces, each on a surface of its own: its whole box at a
// window's scale, and above any window's (a picture many times the stage's size) tiles of the
// sheet grid's rows about this many bytes each. Any part of the drawing is then the whole
// render's, and a tile's levels stay closer to the gradient's than a whole tall box's do.
constexpr double kTiledAboveScale = 3;
constexpr size_t kTileBytes = 8u << 20;
constexpr int kLeastTileRows = 64;

// The tile of the box (py, w, h on the grid) that holds its row `row`, as rows of the box.
std::pair<int, int> tileAt(double scale, int py, int w, int h, int row) {
  if (scale <= kTiledAboveScale) return {0, h};
  const int rows = static_cast<int>(std::max<size_t>(kLeastTileRows, kTileBytes / (size_t(std::max(w, 1)) * 4)));
  const int top = (py + row) / rows * rows - py;
  return {std::max(top, 0), std::min(top + rows, h)};
}

// The rows [from, from + count) of `surface` as a surface of their own over the same pixels.
Surface rowsOf(const Surface& surface, int from, int count) {
  return Surface::adopt(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(surface.row(from)),
                                                            CAIRO_FORMAT_ARGB32, surface.width(), count,
                                                            surface.stride()));
}

// Renders the rows [from, to) of a box (py, w, h on the grid at `scale`) into `rows` (w wide, to - from
// tall, transparent) tile by tile with `tile` (its rows [top, bottom), the surface they go in):
// a tile the rows hold whole is rendered in place, one they cut is rendered whole aside and
// its rows copied.
void renderBoxRows(double scale, int py, int w, int h, int from, int to, const Surface& rows,
                   const std::function<void(int top, int bottom, const Surface& into)>& tile) {
  for (int row = from; row < to;) {
    auto [top, bottom] = tileAt(scale, py, w, h, row);
    if (top >= from && bottom <= to) {
      tile(top, bottom, rowsOf(rows, top - from, bottom - top));
    } else {
      Surface aside(w, bottom - top);
      tile(top, bottom, aside);
      for (int r = row; r < std::min(bottom, to); ++r) std::copy(aside.row(r - top), aside.row(r - top) + w, rows.row(r - from));
    }
    row = bottom;
  }
  rows.markDirty();
}

// Crops `full`, the box of the sheet's grid at (px, py), to the pixels it covers.
// A part of `full` as a surface of its own over the same pixels, which keeps them while it lasts.
cairo_user_data_key_t sharedFrom;
Surface sharedPart(const Surface& full, int x, int y, int w, int h) {
  cairo_surface_t* part = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(full.row(y) + x),
                                                              CAIRO_FORMAT_ARGB32, w, h, full.stride());
  cairo_surface_t* owner = cairo_surface_reference(full.get());
  if (cairo_surface_set_user_data(part, &sharedFrom, owner, [](void* s) {
        cairo_surface_destroy(static_cast<cairo_surface_t*>(s));
      }) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(owner);
    cairo_surface_destroy(part);
    throw std::runtime_error("out of memory for a part of a picture");
  }
  return Surface::adopt(part);
}

// Each row is looked at from its ends only as far as its first and last covered pixel.
ArtSheet::Cropped cropToInk(const Surface& full, const SheetGrid& grid, double scale, int px, int py,
                            bool shared = false) {
  ArtSheet::Cropped out;
  int w = full.width(), h = full.height();
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = full.row(y);
    int first = 0;
    while (first < w && !row[first]) ++first;
    if (first == w) continue;
    int last = w - 1;
    while (!row[last]) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 >= 0 && shared) {
    out.originX = grid.ax + (px + x0) / scale;
    out.originY = grid.ay + (py + y0) / scale;
    out.surface = sharedPart(full, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  } else if (x1 >= 0) {
    out.originX = grid.ax + (px + x0) / scale;
    out.originY = grid.ay + (py + y0) / scale;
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

// Renders the box (px, py, w, h) of the sheet's grid with `draw` and crops it to the pixels
// it covers.
ArtSheet::Cropped renderBox(const std::function<void(cairo_t*)>& draw, const SheetGrid& grid, double scale, int px,
                            int py, int w, int h) {
  return cropToInk(renderGrid(draw, grid, scale, px, py, Surface(w, h)), grid, scale, px, py);
}
}  // namespace

ArtSheet::ArtSheet(std::string path, const ArtWords* words) : path_(std::move(path)), words_(words) {
  std::string text = readFile(path_);
  translated_ = translatedText(path_, text, words_);
  if (!translated_.empty()) text = translated_;
  ids_ = scanIds(text);
  fingerprint_ = std::hash<std::string>{}(text);
  textBytes_ = text.size();
}

void ArtSheet::loadLibrary() { rsvg(); }

namespace {
// A parsed sheet takes about sixteen times its text in memory: only the few used last stay
// parsed, the others are parsed again when a drawing of theirs is rasterised (rare once the
// disk cache holds the art and its measures).
constexpr size_t kParsedSheets = 4;
std::mutex parsedMutex;
std::list<ArtSheet*> parsedSheets;  // under parsedMutex, the one used last first
}  // namespace

ArtSheet::~ArtSheet() {
  {
    std::lock_guard lock(parsedMutex);
    parsedSheets.remove(this);
  }
  if (handle_) g_object_unref(handle_);
}

bool ArtSheet::translateAgain() {
  std::string text = readFile(path_);
  std::string translated = translatedText(path_, text, words_);
  size_t fingerprint = std::hash<std::string>{}(translated.empty() ? text : translated);
  if (fingerprint == fingerprint_) return false;
  {
    std::lock_guard lock(parsedMutex);
    parsedSheets.remove(this);
  }
  std::lock_guard lock(mutex_);
  if (handle_) g_object_unref(handle_);
  handle_ = nullptr;
  translated_ = std::move(translated);
  parsedBefore_ = false;
  fingerprint_ = fingerprint;
  std::lock_guard inks(inksMutex_);
  inks_.clear();
  measuresRead_ = false;
  return true;
}

// Under mutex_: this sheet goes first among the parsed ones; past the few kept, the one used
// longest ago lets its parse go, unless another thread is using it right now.
void ArtSheet::noteUse() {
  std::lock_guard lock(parsedMutex);
  auto it = std::find(parsedSheets.begin(), parsedSheets.end(), this);
  if (it == parsedSheets.begin() && it != parsedSheets.end()) return;
  if (it != parsedSheets.end()) parsedSheets.erase(it);
  parsedSheets.push_front(this);
  for (auto victim = std::prev(parsedSheets.end()); parsedSheets.size() > kParsedSheets && victim != parsedSheets.begin();) {
    ArtSheet* sheet = *victim;
    auto before = std::prev(victim);
    if (sheet->mutex_.try_lock()) {
      g_object_unref(sheet->handle_);
      sheet->handle_ = nullptr;
      sheet->mutex_.unlock();
      parsedSheets.erase(victim);
    }
    victim = before;
  }
}

void ArtSheet::letParsesGo() {
  std::lock_guard lock(parsedMutex);
  for (auto it = parsedSheets.begin(); it != parsedSheets.end();) {
    ArtSheet* sheet = *it;
    if (!sheet->mutex_.try_lock()) {
      ++it;
      continue;
    }
    g_object_unref(sheet->handle_);
    sheet->handle_ = nullptr;
    sheet->mutex_.unlock();
    it = parsedSheets.erase(it);
  }
}

RsvgHandle* ArtSheet::handle() {
  if (handle_) {
    noteUse();
    return handle_;
  }
  // Parsed again after it was let go: its words are translated again.
  if (parsedBefore_) translated_ = translatedText(path_, readFile(path_), words_);
  handle_ = parseSheet(path_, translated_);
  parsedBefore_ = true;
  std::string().swap(translated_);
  readViewBox(handle_, viewBox_);
  noteUse();
  return handle_;
}

ArtSheet::Reading::Reading(ArtSheet& sheet)
    : sheet_(sheet), handle_(parseSheet(sheet.path_, translatedText(sheet.path_, readFile(sheet.path_), sheet.words_))) {
  readViewBox(handle_, viewBox_);
  std::copy(viewBox_, viewBox_ + 4, viewport_);
}

namespace {
// The sheet's text as it is shown (its words translated where they are).
std::string shownText(const std::string& path, const ArtWords* words) {
  std::string text = readFile(path);
  std::string translated = translatedText(path, text, words);
  return translated.empty() ? text : translated;
}
}  // namespace

ArtSheet::Reading::Reading(ArtSheet& sheet, const std::string& id) : sheet_(sheet), handle_(nullptr) {
  std::string text = shownText(sheet.path_, sheet.words_);
  std::string own = drawingText(text, id);
  handle_ = parseSheet(sheet.path_, own.empty() ? text : own);
  readViewBox(handle_, viewBox_);
  std::copy(viewBox_, viewBox_ + 4, viewport_);
}

namespace {
// The sheet's text with its root's viewBox `height` user units tall from `top`, and the
// viewBox it had.
std::string bandText(std::string text, double top, double height, double viewBox[4]) {
  size_t root = text.find("<svg");
  size_t end = text.find('>', root);
  size_t at = text.find("viewBox=\"", root);
  if (root == std::string::npos || at == std::string::npos || at > end) throw std::runtime_error("sheet without a viewBox");
  at += 9;
  size_t close = text.find('"', at);
  if (std::sscanf(text.c_str() + at, "%lf %lf %lf %lf", &viewBox[0], &viewBox[1], &viewBox[2], &viewBox[3]) != 4)
    throw std::runtime_error("sheet with an unreadable viewBox");
  char cut[128];
  std::snprintf(cut, sizeof cut, "%.17g %.17g %.17g %.17g", viewBox[0], top, viewBox[2], height);
  return text.replace(at, close - at, cut);
}
}  // namespace

// librsvg composes a group in a surface over the viewport: a render of the whole box composes
// only the rows the viewBox covers. The band's viewBox covers the band's part of those rows,
// its edges whole pixels from the viewBox's, so it composes the same pixels.
ArtSheet::Reading::Reading(ArtSheet& sheet, const GridBox& box, double scale, int from, int to, const std::string& id)
    : sheet_(sheet), handle_(nullptr) {
  std::string text = shownText(sheet.path_, sheet.words_);
  if (!id.empty())
    if (std::string own = drawingText(text, id); !own.empty()) text = std::move(own);
  double whole[4];
  bandText(text, 0, 1, whole);
  double top = whole[3] * kMargin * scale - box.py;  // the viewBox's top, in the box's rows
  int composed = static_cast<int>(std::ceil(whole[3] * scale));
  int first = std::clamp(static_cast<int>(std::floor(from - top)) - 2, 0, composed - 1);
  int last = std::clamp(static_cast<int>(std::ceil(to - top)) + 2, first + 1, composed);
  handle_ = parseSheet(sheet.path_, bandText(std::move(text), whole[1] + first / scale, (last - first - 0.5) / scale,
                                             viewBox_));
  readViewBox(handle_, viewport_);
}

ArtSheet::Reading::~Reading() { g_object_unref(handle_); }

namespace {
// The ink of a group is measured at this scale: precise to two user units, and quick.
constexpr double kInkScale = 0.5;
// Margin around the measured ink, in user units: antialiased edges and faint parts that the
// small measure rounds away.
constexpr double kInkPad = 4;

// The box of the sheet's grid to render a group in at `scale`: the whole grid at a scale no
// larger than the measure's, else the group's measured ink with its margin (none: no ink).
std::optional<std::array<int, 4>> boxToRender(const SheetGrid& grid, double scale, bool wholeSheet,
                                              const std::function<Rect()>& ink) {
  int px = 0, py = 0, w = grid.w, h = grid.h;
  if (!wholeSheet && scale > kInkScale) {
    Rect r = ink();
    if (r.empty()) return std::nullopt;
    px = std::clamp(static_cast<int>(std::floor((r.x - kInkPad - grid.ax) * scale)), 0, w);
    py = std::clamp(static_cast<int>(std::floor((r.y - kInkPad - grid.ay) * scale)), 0, h);
    w = std::clamp(static_cast<int>(std::ceil((r.right() + kInkPad - grid.ax) * scale)), px, w) - px;
    h = std::clamp(static_cast<int>(std::ceil((r.bottom() + kInkPad - grid.ay) * scale)), py, h) - py;
    if (w == 0 || h == 0) return std::nullopt;
  }
  return std::array<int, 4>{px, py, w, h};
}
}  // namespace

std::optional<std::array<int, 4>> ArtSheet::Reading::box(const std::string& id, double scale) {
  return boxToRender(sheetGrid(viewBox_, scale), scale, false, [&] {
    return sheet_.inkOf(id, [&] {
      SheetGrid whole = sheetGrid(viewBox_, kInkScale);
      return renderBox([&](cairo_t* cr) { renderLayer(handle_, viewBox_, cr, id); }, whole, kInkScale, 0, 0, whole.w,
                       whole.h);
    });
  });
}

size_t ArtSheet::Reading::scratchBytes(const std::string& id, double scale) {
  auto b = box(id, scale);
  return b ? size_t((*b)[2]) * size_t((*b)[3]) * 4 : 0;
}

ArtSheet::Cropped ArtSheet::Reading::render(const std::string& id, double scale) {
  GridBox b = boxOf(id, scale);
  if (b.empty()) return {};
  Surface whole(b.w, b.h);
  renderTiles(sheet_, viewBox_, id, scale, b, 0, b.h, whole, [&](cairo_t* cr) { renderLayer(handle_, viewBox_, cr, id); });
  return cropToInk(whole, sheetGrid(viewBox_, scale), scale, b.px, b.py);
}

ArtSheet::GridBox ArtSheet::Reading::boxOf(const std::string& id, double scale) {
  auto b = box(id, scale);
  if (!b) return {};
  SheetGrid grid = sheetGrid(viewBox_, scale);
  auto [px, py, w, h] = *b;
  return {px, py, w, h, grid.ax + px / scale, grid.ay + py / scale};
}

// The band's rows are a surface of their own over the whole box's pixels, its grid moved by
// whole pixels: each pixel is rendered as in a render of the whole box.
void ArtSheet::Reading::renderRows(const std::string& id, double scale, const GridBox& box, int from, int to,
                                   const Surface& whole) {
  renderInto(id, scale, box, from, rowsOf(whole, from, to - from));
}

void ArtSheet::Reading::renderInto(const std::string& id, double scale, const GridBox& box, int from,
                                   const Surface& rows) {
  renderGrid([&](cairo_t* cr) { renderLayer(handle_, viewport_, cr, id); }, sheetGrid(viewBox_, scale), scale, box.px,
             box.py + from, rowsOf(rows, 0, rows.height()));
}

ArtSheet::Cropped ArtSheet::Reading::crop(const Surface& whole, double scale, const GridBox& box) {
  whole.markDirty();
  return cropToInk(whole, sheetGrid(viewBox_, scale), scale, box.px, box.py, true);
}

namespace {
std::mutex measuresMutex;
std::string measuresFolder;  // under measuresMutex
std::string shippedFolder;   // under measuresMutex

// A line of a measure file: "x y width height id", exact to the bit (hexadecimal floats).
std::string measureLine(const Rect& r, const std::string& id) {
  char line[160];
  std::snprintf(line, sizeof line, "%a %a %a %a ", r.x, r.y, r.width, r.height);
  return line + id + '\n';
}

void readMeasureLines(const std::string& file, std::map<std::string, Rect>& inks) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    Rect r;
    int used = 0;
    if (std::sscanf(line.c_str(), "%la %la %la %la %n", &r.x, &r.y, &r.width, &r.height, &used) == 4 && used > 0)
      inks.emplace(line.substr(used), r);
  }
}
}  // namespace

void ArtSheet::keepMeasuresIn(std::string folder) {
  std::lock_guard lock(measuresMutex);
  measuresFolder = std::move(folder);
}

void ArtSheet::readShippedMeasuresIn(std::string folder) {
  std::lock_guard lock(measuresMutex);
  shippedFolder = std::move(folder);
}

// By the sheet's name and its text alone: the same wherever the game is installed.
std::string ArtSheet::measuresName() const {
  char tail[48];
  std::snprintf(tail, sizeof tail, "-%016zx.ink", fingerprint_);
  return std::filesystem::path(path_).stem().string() + tail;
}

std::string ArtSheet::measureLines() {
  std::lock_guard lock(inksMutex_);
  std::string lines;
  for (const auto& [id, r] : inks_) lines += measureLine(r, id);
  return lines;
}

// One file per sheet and version of its text (and of the way it is measured).
std::string ArtSheet::measuresFile() const {
  std::lock_guard lock(measuresMutex);
  if (measuresFolder.empty()) return "";
  char name[64];
  std::snprintf(name, sizeof name, "/%016zx-ink1.txt", fingerprint_ ^ std::hash<std::string>{}(path_));
  return measuresFolder + name;
}

// Lines of "x y width height id", exact to the bit (hexadecimal floats).
void ArtSheet::readMeasures() {
  measuresRead_ = true;
  std::string file = measuresFile(), shipped;
  {
    std::lock_guard lock(measuresMutex);
    if (!shippedFolder.empty()) shipped = shippedFolder + "/" + measuresName();
  }
  if (!file.empty()) readMeasureLines(file, inks_);
  if (!shipped.empty()) readMeasureLines(shipped, inks_);
}

Rect ArtSheet::inkOf(const std::string& id) {
  return inkOf(id, [&] { return renderCropped(id, kInkScale, true); });
}

Rect ArtSheet::inkOf(const std::string& id, const std::function<Cropped()>& measure) {
  {
    std::lock_guard lock(inksMutex_);
    if (!measuresRead_) readMeasures();
    auto it = inks_.find(id);
    if (it != inks_.end()) return it->second;
  }
  Cropped c = measure();
  Rect ink;
  if (c.surface) ink = {c.originX, c.originY, c.surface.width() / kInkScale, c.surface.height() / kInkScale};
  std::lock_guard lock(inksMutex_);
  if (inks_.emplace(id, ink).second) {
    std::string file = measuresFile();
    if (!file.empty()) std::ofstream(file, std::ios::app) << measureLine(ink, id);
  }
  return ink;
}

// librsvg's own measure of a group is not reliable (it counts invisible parts and misplaces
// the box), so a group is rendered over its measured ink (or the whole sheet) and cropped to
// the pixels it covers. The box sits on the whole sheet's pixel grid, so the pixels are the
// same either way (gradients may round one level apart).
ArtSheet::Cropped ArtSheet::renderCropped(const std::string& id, double scale, bool wholeSheet) {
  GridBox box = boxOf(id, scale, wholeSheet);  // the box sits on the whole sheet's grid
  if (box.empty()) return {};
  Surface whole(box.w, box.h);
  renderTiles(*this, viewBox_, id, scale, box, 0, box.h, whole, [&](cairo_t* cr) { renderGroup(cr, id); });
  return cropToInk(whole, sheetGrid(viewBox_, scale), scale, box.px, box.py);
}

ArtSheet::GridBox ArtSheet::boxOf(const std::string& id, double scale, bool wholeSheet) {
  {
    std::lock_guard lock(mutex_);
    handle();  // reads the viewBox
  }
  SheetGrid grid = sheetGrid(viewBox_, scale);
  auto box = boxToRender(grid, scale, wholeSheet, [&] { return inkOf(id); });
  if (!box) return {};
  auto [px, py, w, h] = *box;
  return {px, py, w, h, grid.ax + px / scale, grid.ay + py / scale};
}

std::pair<int, int> ArtSheet::tileOf(const GridBox& box, double scale, int row) {
  return tileAt(scale, box.py, box.w, box.h, row);
}

Surface ArtSheet::renderRows(const std::string& id, double scale, const GridBox& box, int from, int to,
                             uint32_t* pixels) {
  {
    std::lock_guard lock(mutex_);
    handle();  // reads the viewBox
  }
  Surface rows;
  if (pixels) {
    std::fill(pixels, pixels + size_t(box.w) * (to - from), 0u);
    rows = Surface::adopt(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32,
                                                              box.w, to - from, box.w * 4));
  } else {
    rows = Surface(box.w, to - from);
  }
  renderTiles(*this, viewBox_, id, scale, box, from, to, rows, [&](cairo_t* cr) { renderGroup(cr, id); });
  return rows;
}

// A tile that is the whole box is rendered by `draw`, the reading at hand; any other by a
// reading cut to the tile's rows, so that librsvg composes its opacity groups in surfaces the
// tile's size: each tile the same pixels whoever renders it.
void ArtSheet::renderTiles(ArtSheet& sheet, const double viewBox[4], const std::string& id, double scale,
                           const GridBox& box, int from, int to, const Surface& rows,
                           const std::function<void(cairo_t*)>& draw) {
  const SheetGrid grid = sheetGrid(viewBox, scale);
  renderBoxRows(scale, box.py, box.w, box.h, from, to, rows, [&](int top, int bottom, const Surface& into) {
    if (top == 0 && bottom == box.h) {
      renderGrid(draw, grid, scale, box.px, box.py, rowsOf(into, 0, into.height()));
    } else {
      Reading(sheet, box, scale, top, bottom, id).renderInto(id, scale, box, top, into);
    }
  });
}

void ArtSheet::renderGroup(cairo_t* cr, const std::string& id) {
  std::lock_guard lock(mutex_);
  renderLayer(handle(), viewBox_, cr, id);
}

const Rect& Drawing::inkRect() const {
  if (!measured_) {
    ink_ = sheet_->inkOf(id_);
    measured_ = true;
  }
  return ink_;
}

}  // namespace kavela
