// The album's shelf of photos: newest first, thumbnails that tell a look from none, kept in a
// cache that may be deleted, made on the shelf's worker and answered on the main thread.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/MainQueue.h"
#include "platform/adapters/TestFolders.h"
#include "platform/photos/PhotoShelf.h"
#include "platform/photos/PngFile.h"

namespace kavela {
namespace {

namespace fs = std::filesystem;

// A photo of one colour, with a look or none, written `age` seconds ago.
fs::path photo(const fs::path& folder, const std::string& name, uint32_t colour, const std::string& look, int age) {
  fs::path file = folder / name;
  Bitmap picture(64, 96, colour);
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::string error;
  EXPECT_TRUE(writePng(fd, picture, look, error)) << error;
  ::close(fd);
  fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(age));
  return file;
}

TEST(PhotoShelf, ListsThePhotosNewestFirst) {
  test::TempFolder photos;
  photo(photos.path(), "b.png", 0xffff0000, "{}", 30);
  photo(photos.path(), "c.png", 0xffff0000, "{}", 10);
  photo(photos.path(), "a.png", 0xffff0000, "{}", 20);
  test::writeFile(photos / "notes.txt", "not a photo");
  fs::create_directory(photos / "folder.png");
  auto files = PhotoShelf::listNow(photos.path());
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(fs::path(files[0]).filename(), "c.png");
  EXPECT_EQ(fs::path(files[1]).filename(), "a.png");
  EXPECT_EQ(fs::path(files[2]).filename(), "b.png");
  EXPECT_TRUE(PhotoShelf::listNow(photos / "nowhere").empty());
}

TEST(PhotoShelf, ThumbnailsTellALookFromNoneAndAreKeptInTheCache) {
  test::TempFolder photos, cache;
  fs::path withLook = photo(photos.path(), "look.png", 0xff2040ff, R"({"dataHf": "h01f"})", 5);
  fs::path without = photo(photos.path(), "plain.png", 0xff2040ff, "", 5);
  auto thumb = PhotoShelf::makeThumbnail(withLook, cache.path());
  ASSERT_EQ(thumb.picture.width, PhotoShelf::kThumbWidth);
  ASSERT_EQ(thumb.picture.height, PhotoShelf::kThumbHeight);
  EXPECT_TRUE(thumb.hasLook);
  EXPECT_EQ(thumb.picture.at(60, 90), 0xff2040ffu) << "the photo's pixels, shrunk";
  EXPECT_FALSE(PhotoShelf::makeThumbnail(without, cache.path()).hasLook);
  size_t kept = std::distance(fs::directory_iterator(cache.path()), fs::directory_iterator());
  EXPECT_EQ(kept, 2u);
  // Read back from the cache even when the photo's text can no longer be read...
  auto again = PhotoShelf::makeThumbnail(withLook, cache.path());
  EXPECT_TRUE(again.hasLook);
  EXPECT_EQ(again.picture.pixels, thumb.picture.pixels);
  // ...and made anew when the cache is gone.
  fs::remove_all(cache.path() / "");
  EXPECT_TRUE(PhotoShelf::makeThumbnail(withLook, cache / "new").hasLook);
}

TEST(PhotoShelf, WhatIsNoPhotoGivesNoPicture) {
  test::TempFolder photos;
  test::writeFile(photos / "text.png", "hello");
  // A PNG header that asks for a picture a million pixels wide.
  std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x0f\x42\x40\0\0\0\x10\x08\x06\0\0\0", 29);
  huge += std::string(8, '\0');
  test::writeFile(photos / "huge.png", huge);
  for (const char* name : {"text.png", "huge.png", "missing.png"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(PhotoShelf::makeThumbnail(photos / name, "").picture.width, 0);
  }
}

TEST(PhotoShelf, AnswersArriveOnTheMainThread) {
  test::TempFolder photos, cache;
  photo(photos.path(), "one.png", 0xffffffff, "{}", 1);
  PhotoShelf shelf(photos.path(), cache.path());
  std::vector<std::string> listed;
  bool thumbed = false;
  shelf.list([&](std::vector<std::string> files) {
    listed = std::move(files);
    shelf.thumbnail(listed[0], [&](PhotoShelf::Thumbnail t) { thumbed = t.hasLook; });
  });
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!thumbed && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    MainQueue::current().drain();
  }
  EXPECT_EQ(listed.size(), 1u);
  EXPECT_TRUE(thumbed);
}

}  // namespace
}  // namespace kavela
