/*
 * Lists a folder's PNG files and shrinks them to thumbnails, on a worker thread or, without one,
 * inside the call. Each request becomes a job in one of two queues guarded by mutex_; the finished
 * job posts its answer to the MainQueue, which runs the caller's callback unless the shelf has
 * gone by then. A thumbnail is looked for in the cache first; failing that, the photo is read
 * whole, checked, decoded, shrunk and kept for the next time.
 */
#include "platform/photos/PhotoShelf.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/DebugLog.h"
#include "platform/MainQueue.h"
#include "platform/photos/PngFile.h"

namespace kavela {

namespace {
constexpr std::uintmax_t kLargestPhoto = 64u << 20;  // a photo at the render command's largest scale
// Bounds the decoded picture's memory: 16384 x 16384 pixels of 4 bytes are 1 GiB.
constexpr uint32_t kLargestSide = 16384;

struct Bytes {
  const std::string* data;
  size_t at = 0;
};

// Feeds the PNG from memory to cairo, moving `at` on with each call. Cairo needs exactly `length`
// bytes, so a short rest is an error, not a partial read.
cairo_status_t readBytes(void* closure, unsigned char* out, unsigned int length) {
  auto* b = static_cast<Bytes*>(closure);
  if (b->data->size() - b->at < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, b->data->data() + b->at, length);
  b->at += length;
  return CAIRO_STATUS_SUCCESS;
}

// The casts to uint8_t keep a byte above 0x7f from being sign-extended over the others. The bytes
// 00 00 02 80 give 640. The caller makes sure that four bytes are there.
uint32_t bigEndian(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 | uint32_t(uint8_t(s[at + 2])) << 8 |
         uint32_t(uint8_t(s[at + 3]));
}

// A PNG whose header asks for a picture of a sane size.
bool saneHeader(const std::string& png) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // 33 bytes are the 8 of the signature and the 25 of the IHDR chunk (length 4, type 4, fields 13,
  // CRC 4), so the reads at 16 and 20 stay inside.
  if (png.size() < 33 || png.compare(0, 8, kSignature, 8) != 0 || png.compare(12, 4, "IHDR") != 0) return false;
  uint32_t w = bigEndian(png, 16), h = bigEndian(png, 20);
  return w > 0 && h > 0 && w <= kLargestSide && h <= kLargestSide;
}

// The picture shrunk to fit the thumbnail's box, centred on white.
Bitmap shrink(cairo_surface_t* photo) {
  Bitmap thumb(PhotoShelf::kThumbWidth, PhotoShelf::kThumbHeight, 0xffffffff);
  // The surface draws straight into the pixels of `thumb` and does not own them, so it has to be
  // flushed and destroyed before `thumb` is returned.
  cairo_surface_t* target = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(thumb.pixels.data()),
                                                                CAIRO_FORMAT_ARGB32, thumb.width, thumb.height,
                                                                thumb.width * 4);
  cairo_t* cr = cairo_create(target);
  double w = cairo_image_surface_get_width(photo), h = cairo_image_surface_get_height(photo);
  // The smaller ratio keeps the whole photo in view. A 400 x 300 photo gives min(0.3, 0.6) = 0.3,
  // so it is drawn 120 x 90 with 45 white rows above and below.
  double fit = std::min(thumb.width / w, thumb.height / h);
  // Moved before scaling, so that the margins count in thumbnail pixels and not in the photo's.
  cairo_translate(cr, (thumb.width - w * fit) / 2, (thumb.height - h * fit) / 2);
  cairo_scale(cr, fit, fit);
  cairo_set_source_surface(cr, photo, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(target);
  cairo_surface_destroy(target);
  return thumb;
}

// The key takes in size and time, so a photo changed under the same name gets a new cache name and
// its old thumbnail is no longer found. 16 hex digits and the NUL fill the 17 chars.
std::string cacheName(const std::filesystem::path& file, std::uintmax_t size, long long time) {
  size_t key = std::hash<std::string>{}(file.string() + "|" + std::to_string(size) + "|" + std::to_string(time));
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016zx", key);
  return hex;
}

// Returns an empty Bitmap (width 0) for a file that cannot be read or does not fit, which makes
// the caller build the thumbnail from the photo again.
Bitmap readThumb(const std::filesystem::path& png) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  Bitmap out;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(s) == PhotoShelf::kThumbWidth &&
      cairo_image_surface_get_height(s) == PhotoShelf::kThumbHeight &&
      cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32) {
    out = Bitmap(PhotoShelf::kThumbWidth, PhotoShelf::kThumbHeight);
    cairo_surface_flush(s);
    // Copied row by row, as cairo's stride may be longer than the row's pixels.
    for (int y = 0; y < out.height; ++y)
      std::memcpy(&out.pixels[size_t(y) * out.width], cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s),
                  size_t(out.width) * 4);
  }
  cairo_surface_destroy(s);
  return out;
}

// Written beside its place and then renamed, so that a half-written file never stands under the
// cache name. Failures are ignored: the thumbnail is simply made again next time.
void writeThumb(const Bitmap& thumb, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::create_directories(to.parent_path(), error);
  std::filesystem::path temp = to;
  temp += ".tmp";
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(thumb.pixels.data())), CAIRO_FORMAT_ARGB32, thumb.width,
      thumb.height, thumb.width * 4);
  if (cairo_surface_write_to_png(s, temp.c_str()) == CAIRO_STATUS_SUCCESS) std::filesystem::rename(temp, to, error);
  else std::filesystem::remove(temp, error);
  cairo_surface_destroy(s);
}
}  // namespace

PhotoShelf::PhotoShelf(std::filesystem::path folder, std::filesystem::path cache, bool worker)
    : folder_(std::move(folder)), cache_(std::move(cache)), alive_(std::make_shared<std::atomic<bool>>(true)) {
  if (worker) worker_ = std::thread([this] { work(); });
}

// The flag goes down first, so answers still in the MainQueue, which share it, find the shelf
// gone. The join then waits for the job in hand, which uses the shelf's members; jobs still queued
// are dropped without an answer.
PhotoShelf::~PhotoShelf() {
  *alive_ = false;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void PhotoShelf::post(bool listing, std::function<void()> job) {
  if (!worker_.joinable()) return job();
  {
    std::lock_guard lock(mutex_);
    (listing ? lists_ : thumbs_).push_back(std::move(job));
  }
  wake_.notify_one();
}

// Listings first: a new list decides which thumbnails are wanted.
void PhotoShelf::work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !lists_.empty() || !thumbs_.empty(); });
      // Tested before the queues, so that closing the shelf does not wait for a page of
      // thumbnails.
      if (stop_) return;
      auto& queue = lists_.empty() ? thumbs_ : lists_;
      job = std::move(queue.front());
      queue.pop_front();
    }
    // Run without the lock, so that the main thread can add or drop jobs during a slow decode.
    job();
  }
}

// The callbacks of the dropped jobs are never called. A thumbnail already being made is still
// answered, and listings stay queued.
void PhotoShelf::dropWaiting() {
  std::lock_guard lock(mutex_);
  thumbs_.clear();
}

void PhotoShelf::list(std::function<void(std::vector<std::string>)> done) {
  // `this` holds while the job runs, because the destructor joins the worker; the answer may
  // outlive the shelf, so it uses only its own copies and the flag.
  post(true, [this, done = std::move(done), alive = alive_] {
    auto files = listNow(folder_);
    MainQueue::current().post([alive, done, files = std::move(files)]() mutable {
      if (*alive) done(std::move(files));
    });
  });
}

void PhotoShelf::thumbnail(const std::string& file, std::function<void(Thumbnail)> done) {
  post(false, [this, file, done = std::move(done), alive = alive_] {
    auto thumb = makeThumbnail(file, cache_);
    MainQueue::current().post([alive, done, thumb = std::move(thumb)]() mutable {
      if (*alive) done(std::move(thumb));
    });
  });
}

// A folder that is missing or cannot be opened gives an empty list.
std::vector<std::string> PhotoShelf::listNow(const std::filesystem::path& folder) {
  struct Found {
    std::string file;
    std::filesystem::file_time_type time;
  };
  std::vector<Found> found;
  std::error_code error;
  for (auto it = std::filesystem::directory_iterator(folder, error); !error && it != std::filesystem::directory_iterator();
       it.increment(error)) {
    const auto& p = it->path();
    if (p.extension() != ".png" || !it->is_regular_file(error)) continue;
    auto time = it->last_write_time(error);
    if (!error) found.push_back({p.string(), time});
    // A file whose time cannot be read is left out without ending the walk, whose condition tests
    // the same `error`.
    error.clear();
  }
  // Names break a tie in time, the later one first: "..._02.png" comes before "....png", since "_"
  // sorts after ".".
  std::sort(found.begin(), found.end(),
            [](const Found& a, const Found& b) { return a.time != b.time ? a.time > b.time : a.file > b.file; });
  std::vector<std::string> files;
  files.reserve(found.size());
  for (auto& f : found) files.push_back(std::move(f.file));
  return files;
}

PhotoShelf::Thumbnail PhotoShelf::makeThumbnail(const std::string& file, const std::filesystem::path& cache) {
  Thumbnail out;
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kLargestPhoto) return out;
  long long time = std::filesystem::last_write_time(file, error).time_since_epoch().count();
  // The cached file's name also remembers hasLook, as the small picture does not carry the look: 0
  // is plain, 1 has one.
  std::filesystem::path kept[2];
  if (!cache.empty()) {
    std::string name = cacheName(file, size, time);
    kept[0] = cache / (name + "-plain.png");
    kept[1] = cache / (name + "-look.png");
    for (int look = 0; look < 2; ++look)
      if (std::filesystem::exists(kept[look], error) && (out.picture = readThumb(kept[look])).width > 0) {
        out.hasLook = look == 1;
        return out;
      }
  }
  std::ifstream in(file, std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) return out;
  // Checked before decoding, so that a small file claiming a huge picture does not make cairo
  // allocate it.
  if (!saneHeader(png)) return out;
  std::string damage;
  auto look = readPngText(png, kLookKeyword, damage);
  if (!look) return out;  // a damaged picture: no thumbnail, no look
  out.hasLook = !look->empty();
  Bytes bytes{&png};
  cairo_surface_t* photo = cairo_image_surface_create_from_png_stream(readBytes, &bytes);
  if (cairo_surface_status(photo) == CAIRO_STATUS_SUCCESS) out.picture = shrink(photo);
  cairo_surface_destroy(photo);
  // Only a thumbnail that was really made is kept; a failed photo is tried afresh when asked for
  // again.
  if (out.picture.width > 0 && !cache.empty()) writeThumb(out.picture, kept[out.hasLook ? 1 : 0]);
  return out;
}

}  // namespace kavela
