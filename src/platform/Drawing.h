#pragma once
#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/DisplayObject.h"
#include "platform/Matrix.h"
#include "platform/Surface.h"

typedef struct _RsvgHandle RsvgHandle;
typedef struct _cairo cairo_t;

namespace kavela {

// One SVG file of the art. Its drawings are groups addressed by id. The file is parsed when
// one of its drawings is measured or rasterised; only the few sheets used last stay parsed.
class ArtWords;

class ArtSheet {
 public:
  // `words`, when given, translates the words of the sheet's text elements as it loads.
  explicit ArtSheet(std::string path, const ArtWords* words = nullptr);
  ~ArtSheet();
  // Loads librsvg now (the first sheet parsed loads it otherwise); throws if it cannot be.
  static void loadLibrary();
  // Every parsed sheet not in use right now lets its parse go (a burst of rasterising is
  // over: what follows loads from the disk cache, and a sheet needed again is parsed again).
  static void letParsesGo();
  const std::string& path() const { return path_; }
  // The length of the sheet's text: what a reading of it costs to parse, about.
  size_t textBytes() const { return textBytes_; }
  // Changes whenever the sheet's text changes.
  size_t fingerprint() const { return fingerprint_; }
  // Translates the sheet's words again (its words were changed to another language): false
  // when its text stays the same. A changed sheet is parsed and measured anew when next used.
  // Only while no other thread reads the sheet.
  bool translateAgain();
  bool hasGroup(const std::string& id) const { return ids_.count(id) > 0; }
  // Renders one group at `scale` (device pixels per user unit), cropped to the pixels it
  // covers. The surface is null when the group draws nothing; origin is in user units.
  struct Cropped {
    Surface surface;
    double originX = 0, originY = 0;
  };
  // Only the box around the group's ink (measured once at a small scale) is rendered, so a
  // drawing costs what it covers, not the whole sheet; `wholeSheet` renders all of it.
  Cropped renderCropped(const std::string& id, double scale, bool wholeSheet = false);
  // The box of the sheet's pixel grid renderCropped renders a group over at `scale` before it
  // crops (px, py, w, h in pixels), with its top-left corner in user units; empty when the
  // group draws nothing.
  struct GridBox {
    int px = 0, py = 0, w = 0, h = 0;
    double originX = 0, originY = 0;
    bool empty() const { return w <= 0 || h <= 0; }
  };
  GridBox boxOf(const std::string& id, double scale, bool wholeSheet = false);
  // The rows [from, to) of that box, uncropped: a tall drawing rendered a band at a time, each
  // pixel as renderCropped() renders it. Into `pixels` when given (room for the rows, rows box.w
  // apart, kept by the caller): a band after another reuses the same memory.
  Surface renderRows(const std::string& id, double scale, const GridBox& box, int from, int to, uint32_t* pixels = nullptr);
  // The rows [from, to) of `box` that are rendered together, on a surface of their own, with its
  // row `row`: the whole box, or at a scale above any window's a tile of the sheet grid's rows.
  // renderRows() costs least asked for whole tiles: a tile the rows cut is rendered whole for
  // the rows they take.
  std::pair<int, int> tileOf(const GridBox& box, double scale, int row);
  // The box a group covers in user units (empty when it draws nothing), measured once.
  Rect inkOf(const std::string& id);
  // Keeps the measured boxes of every sheet in this folder ("" = nowhere), one file per sheet
  // and version of its text, so a later start measures nothing and parses a sheet only to
  // rasterise it.
  static void keepMeasuresIn(std::string folder);
  // Measures made with the game (kavela-desktop-art ink), read where the kept ones lack a box:
  // one file per sheet, named by measuresName(), for the sheet's text as it ships. A start
  // from an empty cache then measures only sheets whose words were translated.
  static void readShippedMeasuresIn(std::string folder);
  std::string measuresName() const;
  // Every box measured so far, as the measure files hold them ("x y width height id" lines).
  std::string measureLines();
  // Renders one group into `cr` with the sheet's user units mapped by cr's current matrix.
  void renderGroup(cairo_t* cr, const std::string& id);

  // A reading of the sheet of one thread's own: threads that each hold one render drawings of
  // the same sheet side by side (a librsvg handle serves one thread at a time). It renders a
  // group as renderCropped does, over its ink box (measured with this reading where the
  // sheet's measures lack it): the same pixels.
  class Reading {
   public:
    explicit Reading(ArtSheet& sheet);
    // A reading of one drawing only, parsed from its own text where the sheet allows (see
    // drawingText): measures and renders that drawing as a reading of the whole sheet does.
    Reading(ArtSheet& sheet, const std::string& id);
    // A reading for renderRows() of the rows [from, to) of `box` only (a group's box at
    // `scale`): its viewBox is cut to those rows, so its opacity groups are composed in
    // surfaces the band's size, not the whole sheet's (librsvg makes them the size of the
    // viewport). Measures and renders nothing else. With `id`, only that drawing's own text is
    // parsed, where the sheet allows (see drawingText).
    Reading(ArtSheet& sheet, const GridBox& box, double scale, int from, int to, const std::string& id = "");
    ~Reading();
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    Cropped render(const std::string& id, double scale);
    // The bytes render() draws the group into before it crops (its ink box at `scale`).
    size_t scratchBytes(const std::string& id, double scale);
    // A large drawing in bands, each rendered by a reading of its own: the box render() draws
    // the group in (empty when it draws nothing); the rows [from, to) of it into `whole`, a
    // surface the box's size shared by the bands; and `whole`, every band in, cropped as
    // render() crops. The same pixels as render().
    GridBox boxOf(const std::string& id, double scale);
    void renderRows(const std::string& id, double scale, const GridBox& box, int from, int to, const Surface& whole);
    // The crop shares `whole`'s pixels (rows whole.stride() apart), and keeps them.
    Cropped crop(const Surface& whole, double scale, const GridBox& box);

   private:
    friend class ArtSheet;
    // The rows of `box` from its row `from` into `rows`, a surface their size.
    void renderInto(const std::string& id, double scale, const GridBox& box, int from, const Surface& rows);
    // The box of the sheet's grid the group is rendered in, if it draws anything.
    std::optional<std::array<int, 4>> box(const std::string& id, double scale);

    ArtSheet& sheet_;
    RsvgHandle* handle_;
    double viewBox_[4] = {0, 0, 640, 960};
    double viewport_[4] = {0, 0, 640, 960};  // the band's part of the viewBox, else all of it
  };

 private:
  // The rows [from, to) of `box` into `rows` (a surface their size), tile by tile (see
  // tileOf); `draw` renders with a reading of the whole sheet, whose viewBox is `viewBox`.
  static void renderTiles(ArtSheet& sheet, const double viewBox[4], const std::string& id, double scale,
                          const GridBox& box, int from, int to, const Surface& rows,
                          const std::function<void(cairo_t*)>& draw);
  // The ink box of a group, from the measures kept, else measured by `measure` (a render of
  // the whole sheet at the measuring scale) and kept.
  Rect inkOf(const std::string& id, const std::function<Cropped()>& measure);
  RsvgHandle* handle();  // under mutex_
  void noteUse();
  std::string measuresFile() const;
  void readMeasures();  // under inksMutex_
  std::string path_;
  const ArtWords* words_;
  std::string translated_;  // the sheet's text when words were translated, until it is parsed
  bool parsedBefore_ = false;  // under mutex_
  std::set<std::string> ids_;
  size_t fingerprint_ = 0;
  size_t textBytes_ = 0;
  RsvgHandle* handle_ = nullptr;
  double viewBox_[4] = {0, 0, 640, 960};
  std::mutex mutex_;
  // The measures have a lock of their own: reading one never waits for a render of the sheet.
  std::mutex inksMutex_;
  std::map<std::string, Rect> inks_;  // under inksMutex_
  bool measuresRead_ = false;          // under inksMutex_
};

// A drawing of the art: one group of one sheet.
class Drawing {
 public:
  Drawing(ArtSheet* sheet, std::string id) : sheet_(sheet), id_(std::move(id)) {}
  ArtSheet& sheet() const { return *sheet_; }
  const std::string& id() const { return id_; }
  const Rect& inkRect() const;
  // The sheet's text changed: the ink is measured again when next asked for.
  void forgetInk() const { measured_ = false; }

 private:
  ArtSheet* sheet_;
  std::string id_;
  mutable Rect ink_;
  mutable bool measured_ = false;
};

// A display element that shows one drawing. It takes no touches of its own: a touch on its
// pixels goes to its parent.
class Shape : public DisplayObject {
 public:
  explicit Shape(const Drawing* d) : drawing_(d) {}
  const Drawing* drawing() const override { return drawing_; }
  bool interactive() const override { return false; }
  std::string kind() const override { return "Shape"; }

 private:
  const Drawing* drawing_;
};

}  // namespace kavela
