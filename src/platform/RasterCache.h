#pragma once
#include <cstdint>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ColorTransform.h"
#include "platform/Matrix.h"
#include "platform/Raster.h"
#include "platform/RasterDiskStore.h"

namespace kavela {

class ArtSheet;
class Drawing;

// Lowers the calling worker thread's priority below the main thread's.
void lowerThisThreadsPriority();
// Gives the heap's freed pages back to the system (a worker, once its burst is over).
void giveBackFreedMemory();

// Rasterises each drawing once per scale, and keeps colour-transformed copies, within a memory
// budget (least recently used first out).
class RasterCache {
 public:
  // The budget never falls under `leastBudget` bytes times the scale squared.
  explicit RasterCache(size_t leastBudget = kLeastBudget);
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // The scale the screen is drawn at (device pixels per stage pixel).
  void setScale(double scale);
  double scale() const { return scale_; }
  size_t bytesUsed() const { return used_; }  // pixels held in memory
  // Rasters get() has made on the thread that asked, rasterised, loaded or tinted (for tests
  // and benchmarks: what a frame waited for).
  size_t madeWhenAsked() const { return madeWhenAsked_; }

  // nullptr for a drawing that draws nothing.
  const Raster* get(const Drawing* d, double scale, const ColorTransform& ct);
  const Raster* get(const Drawing* d) { return get(d, scale_, ColorTransform{}); }
  // Tints every pixel of a raster's surface by `ct` (what the cache keeps of a tinted drawing).
  static void tintInPlace(Surface& surface, const ColorTransform& ct);
  // A window frame has been drawn: the bytes of the rasters it drew from measure what a screen
  // shows at this scale, and the memory budget follows the most of them.
  void frameDrawn();
  size_t budget() const { return budget_; }
  // The bytes art made ahead may take: the budget less what the screen shows.
  size_t roomAhead() const;
  // Whether the drawing covers a point given in its own coordinates (at the screen's scale;
  // in a window, on the raster a frame shows until that one is made).
  bool opaqueAt(const Drawing* d, Point local);

  void clear();
  // Lets go of every raster of these sheets (their text changed), in memory and on the way.
  void forgetSheets(const std::set<const ArtSheet*>& sheets);

  // Keeps rasterised drawings as raw pixels in this folder, so a later start loads them
  // instead of rasterising the SVG again ("" = no disk cache).
  // The drawings' measured boxes are kept there too.
  void setDiskCache(std::string folder);
  // Rasterises these drawings into the disk cache on a worker thread, skipping those already
  // there, so that a screen shown later loads its art instead of waiting for librsvg; what
  // makeTogether made is saved first.
  void warmDiskCache(std::vector<const Drawing*> drawings, double scale);
  // Stops both workers, the disk cache's warmer and the rasters' preparer (before the art they
  // read goes away), and saves what makeTogether made that no warmer saved.
  void stopWorkers();

  // Makes at once, on several threads, the rasters a frame is about to ask for: `listing` is
  // run with every raster not yet held only listed (get() returns nullptr meanwhile), then the
  // listed drawings are read from the disk cache or rendered side by side, each from a reading
  // of its own text. For the first frame on an empty cache, which would otherwise
  // rasterise its art one drawing after the other. What it renders reaches the disk cache
  // later (the next warmDiskCache, or when the workers stop): the frame does not wait for it.
  void makeTogether(const std::function<void()>& listing);

  // Makes drawings ready in memory ahead of need, on a worker: each at the current scale,
  // tinted by its transform, so that the frame that first shows one only composites it. A newer
  // list goes before what is left of older ones. Does nothing until preparing is switched on
  // (a window's frames need it; a headless run does not).
  struct Wanted {
    const Drawing* drawing;
    ColorTransform ct;
  };
  void prepare(const std::vector<Wanted>& wanted);
  void prepare(const std::vector<const Drawing*>& drawings);  // as drawn, untinted
  // At another scale than the screen's (a picture taken at the stage's size); what is made
  // joins the cache while the screen's scale stays the same.
  void prepare(const std::vector<Wanted>& wanted, double scale);
  // Makes ahead, on the worker, what `listing` asks the cache for, each raster at the scale and
  // in the colours asked (nothing is made meanwhile; get() returns nullptr for what is not
  // held, and what is held stays in): the art a screen not yet shown draws at its first frame.
  void prepareListed(const std::function<void()>& listing);
  void setPreparing(bool on) { preparingOn_ = on; }
  // Whether the worker still has drawings to make; made ones join the cache at its next use
  // (for benchmarks and tests).
  bool preparing();
  // Whether a drawing is ready in memory at the current scale in this colour, made or not yet
  // taken in (for tests); asks for nothing.
  bool holds(const Drawing* d, const ColorTransform& ct);

 private:
  struct Key {
    const Drawing* drawing;
    double scale;
    ColorTransform ct;
    unsigned generation = 0;  // of a drawing asked for ahead: the screen's scale it was asked under
    bool operator<(const Key& o) const;  // generation aside
  };
  struct Entry {
    Raster raster;
    std::list<Key>::iterator lru;
    uint64_t frame = UINT64_MAX;  // the last frame that drew from it
  };
  // `drawn`: a frame draws from it (a look at the pointer does not).
  const Raster* get(const Drawing* d, double scale, const ColorTransform& ct, bool drawn);
  void countShown(Entry& entry);
  const Raster* hitRaster(const Drawing* d);
  Raster rasterise(const Drawing* d, double scale);
  static Raster rasteriseSvg(const Drawing* d, double scale);
  static Raster tint(const Raster& plain, const ColorTransform& ct);
  void evict(bool forAFrame = false);
  void keep(const Key& key, Raster raster);
  void prepareLoop();
  bool outOfRoom();  // the worker's share of the budget is made
  void adoptPrepared();

  bool preparingOn_ = false;
  std::thread preparer_;
  std::mutex prepMutex_;
  std::condition_variable prepWake_;
  std::deque<Key> prepQueue_;
  std::vector<std::pair<Key, Raster>> prepared_;
  std::atomic<bool> hasPrepared_{false};
  bool prepBusy_ = false, stopPreparing_ = false;
  size_t roomAhead_ = 0, madeAhead_ = 0;  // bytes the worker may make for the lists asked, and has made

  bool listing_ = false;
  bool listingAhead_ = false;  // inside prepareListed: tints listed as asked, nothing counted as shown
  std::vector<Key> listed_;
  // The rasters `listing` asks for while `flag` is set (what was made ahead adopted first).
  std::vector<Key> listWhile(bool& flag, const std::function<void()>& listing);
  void queue(const std::vector<Key>& keys);

  RasterDiskStore disk_;
  // Rasters made together, to be saved (under the names taken when they were made) by the next
  // warmer first, or when the workers stop.
  std::vector<std::pair<std::string, Raster>> unsaved_;
  void saveUnsaved();
  std::thread warmer_;
  std::atomic<bool> stopWarming_{false};

  // The memory budget follows what the screens show at the current scale: the most bytes of
  // rasters one window frame has drawn from (the screen, its panels, the banner), times
  // kShownTimes, so the screen shown, the art one tap shows next (made ahead) and the room
  // the player comes back to (home, from the rooms it opens) fit in it; what falls out loads
  // again from the disk cache. Never under the least budget at the scale (a small first screen
  // still leaves room for the art of the next), and until a frame has been drawn (a run
  // without a window) the pixels of a few frames at the scale.
  static constexpr size_t kBudgetAtScale1 = 40u << 20;
  static constexpr size_t kShownTimes = 2;
  static constexpr size_t kLeastBudget = 12u << 20;
  size_t leastBudget_;
  size_t shownMost_ = 0, frameBytes_ = 0;
  size_t shownBytes_ = 0;          // of the rasters the last frame that drew drew from
  uint64_t frame_ = 0;
  uint64_t shownFrame_ = UINT64_MAX;  // the last frame that drew
  double scale_ = 1;
  unsigned generation_ = 0;  // counts the changes of scale
  size_t budget_ = kBudgetAtScale1;
  size_t used_ = 0;
  size_t madeWhenAsked_ = 0;
  std::map<Key, Entry> entries_;
  std::list<Key> lru_;
};

}  // namespace kavela
