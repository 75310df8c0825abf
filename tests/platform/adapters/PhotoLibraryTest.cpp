/*
 * Checks that pictures handed to a photo library end up as PNG files, or as an error, and that the
 * answer comes through the main queue. Most tests share a fixture with a temporary folder and
 * callback counters: they add() a picture, wait for the writer, drain the queue, then compare the
 * counters and the files read back from disk. That order matters, because the counters change only
 * during the drain. The final test puts the recording library through the same add-and-drain steps
 * and then looks at the pictures it kept.
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <cstring>
#include <signal.h>
#include <sys/resource.h>

#include "platform/MainQueue.h"
#include "platform/adapters/TestFolders.h"
#include "platform/photos/FilePhotoLibrary.h"
#include "platform/photos/PngFile.h"
#include "platform/photos/RecordingPhotoLibrary.h"

namespace kavela {
namespace {

using Time = std::chrono::system_clock::time_point;

// std::tm counts years from 1900 and months from 0, so 2026 and 12 are stored as 126 and 11.
Time localTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // A negative value makes mktime work out whether daylight saving applies on that date; the zero
  // left by the initialiser would claim it does not and could shift the hour.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// Given to the libraries as their clock, so file names are known beforehand and several photos
// fall within the same second.
const Time kTaken = localTime(2026, 12, 23, 11, 30, 5);

// The pixels of a PNG file as Cairo reads them back; an empty bitmap if it is no PNG.
Bitmap readPng(const std::filesystem::path& file) {
  // Cairo returns a surface in an error state rather than null when loading fails, so the status
  // decides and the surface is destroyed on both paths.
  cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
  Bitmap read;
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(surface);
    read = Bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // Rows are copied one by one because Cairo's stride may be wider than width * 4, while the
    // bitmap is indexed without padding.
    for (int y = 0; y < read.height; ++y)
      std::memcpy(&read.pixels[size_t(y) * read.width], data + size_t(y) * stride, size_t(read.width) * 4);
  }
  cairo_surface_destroy(surface);
  return read;
}

// Pixels that survive PNG's unpremultiplied storage exactly.
Bitmap pattern() {
  Bitmap picture(3, 2);
  // Colours are premultiplied: 0x80800000 is full red at alpha 128. PNG stores its red as 128 *
  // 255 / 128 = 255, and reading gives 255 * 128 / 255 = 128 again.
  picture.pixels = {0xffff0000, 0xff00ff00, 0xff0000ff,  // opaque red, green, blue
                    0x00000000, 0x80800000, 0xff123456};  // clear, half-transparent red, any colour
  return picture;
}

// The callbacks capture this, so an Answers object must stay in place until the queue holding them
// has been drained.
struct Answers {
  int completed = 0;
  std::vector<std::string> errors;
  std::function<void()> onComplete() {
    return [this] { ++completed; };
  }
  std::function<void(std::string)> onError() {
    return [this](std::string error) { errors.push_back(std::move(error)); };
  }
};

// Waits for the writer, then delivers its answers as the main loop would between ticks.
void finishPhotos() {
  // Draining before the wait could find the queue still empty and leave the answers undelivered.
  FilePhotoLibrary::waitUntilWritten();
  MainQueue::current().drain();
}

// Directory order is unspecified, hence the sort. The iterator throws if the folder does not
// exist.
std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class FilePhotoLibraryTest : public ::testing::Test {
 protected:
  test::TempFolder temp;
  // Uses temp in its initialiser, so it must be declared after it. Neither level exists at first:
  // a test creates them or leaves that to the library.
  std::filesystem::path folder = temp / "Pictures" / "Kavela";
  Answers answers;
};

TEST_F(FilePhotoLibraryTest, NamesPhotosByLocalDateAndTimeWithACounter) {
  EXPECT_EQ(photoFileName(kTaken, 1), "Kavela 2026-12-23 11-30-05.png");
  EXPECT_EQ(photoFileName(localTime(2027, 1, 2, 3, 4, 5), 12), "Kavela 2027-01-02 03-04-05_12.png");
  // Photos sort by the time they were taken, the first of a second before the second.
  std::vector<std::string> names = {photoFileName(kTaken, 2), photoFileName(localTime(2026, 12, 23, 11, 30, 6), 1),
                                    photoFileName(kTaken, 1), photoFileName(kTaken, 10)};
  std::sort(names.begin(), names.end());
  // A first photo has no suffix and '.' sorts before '_', so it precedes _02; the zero padding
  // puts _02 before _10.
  EXPECT_EQ(names, (std::vector<std::string>{photoFileName(kTaken, 1), photoFileName(kTaken, 2),
                                             photoFileName(kTaken, 10), photoFileName(localTime(2026, 12, 23, 11, 30, 6), 1)}));
}

TEST_F(FilePhotoLibraryTest, WritesPngFilesWithTheRightSizeAndPixels) {
  const Bitmap pictures[] = {pattern(), Bitmap(220, 220, 0xffffffff), Bitmap(640, 960, 0xff336699)};
  for (const Bitmap& picture : pictures) {
    SCOPED_TRACE(std::to_string(picture.width) + " x " + std::to_string(picture.height));
    // With the clock fixed, a shared folder would give the second and third pictures a counter in
    // their names, and the path read below would be the first picture's.
    test::TempFolder own;
    FilePhotoLibrary library(own / "Kavela", [] { return kTaken; });
    EXPECT_TRUE(library.canTakePictures());
    library.add(picture, "", answers.onComplete(), answers.onError());
    FilePhotoLibrary::waitUntilWritten();
    // The file is written by now, but the callback must not have run yet: only the drain may call
    // it, on this thread.
    EXPECT_EQ(answers.completed, 0) << "answered off the main queue";
    MainQueue::current().drain();
    EXPECT_EQ(answers.completed, 1);
    answers.completed = 0;
    EXPECT_TRUE(answers.errors.empty());

    Bitmap read = readPng(own / "Kavela" / "Kavela 2026-12-23 11-30-05.png");
    EXPECT_EQ(read.width, picture.width);
    EXPECT_EQ(read.height, picture.height);
    EXPECT_TRUE(read.pixels == picture.pixels);
  }
}

TEST_F(FilePhotoLibraryTest, PhotosOfTheSameSecondGetTheirOwnNamesAndNothingIsOverwritten) {
  std::filesystem::create_directories(folder);
  // Occupies the first name of that second, so the library has to move on to _02 without touching
  // this content.
  test::writeFile(folder / "Kavela 2026-12-23 11-30-05.png", "the player's own file");
  Bitmap first(4, 4, 0xff0000ff), second(5, 5, 0xffff0000);
  {
    // A handle may be dropped right after add(), as the dress-up screen does.
    FilePhotoLibrary library(folder, [] { return kTaken; });
    library.add(first, "", answers.onComplete(), answers.onError());
    // This library is a temporary that is gone at the end of the statement, and the other goes at
    // the closing brace. Both pictures must still be written and answered.
    FilePhotoLibrary(folder, [] { return kTaken; }).add(second, "", answers.onComplete(), answers.onError());
  }
  finishPhotos();
  EXPECT_EQ(answers.completed, 2);
  EXPECT_EQ(folderEntries(folder), (std::vector<std::string>{"Kavela 2026-12-23 11-30-05.png",
                                                            "Kavela 2026-12-23 11-30-05_02.png",
                                                            "Kavela 2026-12-23 11-30-05_03.png"}));
  EXPECT_EQ(test::readFile(folder / "Kavela 2026-12-23 11-30-05.png"), "the player's own file");
  // Pictures are numbered in the order of the add() calls, even across two library objects.
  EXPECT_TRUE(readPng(folder / "Kavela 2026-12-23 11-30-05_02.png").pixels == first.pixels);
  EXPECT_TRUE(readPng(folder / "Kavela 2026-12-23 11-30-05_03.png").pixels == second.pixels);
}

TEST_F(FilePhotoLibraryTest, AFolderThatCannotBeMadeGivesTheErrorEvent) {
  // A plain file stands where the parent folder should be, so creating Pictures/Kavela has to
  // fail.
  test::writeFile(temp / "Pictures", "a file, not a folder");
  FilePhotoLibrary library(folder, [] { return kTaken; });
  EXPECT_FALSE(library.canTakePictures());
  library.add(pattern(), "", answers.onComplete(), answers.onError());
  finishPhotos();
  EXPECT_EQ(answers.completed, 0);
  ASSERT_EQ(answers.errors.size(), 1u);
  EXPECT_NE(answers.errors[0].find("Pictures"), std::string::npos) << answers.errors[0];
}

TEST_F(FilePhotoLibraryTest, AWriteThatFailsGivesTheErrorEventAndLeavesNoFile) {
  std::filesystem::create_directories(folder);
  FilePhotoLibrary library(folder, [] { return kTaken; });
  // A file-size limit makes the write fail part-way, as a full disk does.
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  // Only the soft limit drops to 100 bytes; keeping the hard limit lets the old value be restored.
  // With SIGXFSZ ignored, an oversized write returns an error instead of ending the process.
  rlimit tight{100, old.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &tight);
  Bitmap noise(64, 64);
  // Scattered colours compress poorly, which keeps the PNG well above the 100 bytes.
  for (size_t i = 0; i < noise.pixels.size(); ++i) noise.pixels[i] = 0xff000000 | uint32_t(i * 2654435761u >> 8);
  library.add(noise, "", answers.onComplete(), answers.onError());
  // The limit covers the whole process, so it is lifted only once the writer has finished, and
  // before anything else needs to write.
  FilePhotoLibrary::waitUntilWritten();
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  MainQueue::current().drain();

  EXPECT_EQ(answers.completed, 0);
  EXPECT_EQ(answers.errors.size(), 1u);
  EXPECT_TRUE(folderEntries(folder).empty()) << "neither a truncated picture nor its temporary file";
}

TEST_F(FilePhotoLibraryTest, EachPictureCarriesTheLookItShows) {
  FilePhotoLibrary library(folder, [] { return kTaken; });
  // Japanese text and an emoji check that the look comes back byte for byte as UTF-8.
  const std::string look = R"({"dataHf_01":"h03f","dataTextl_01":"ゆめかわ ✨"})";
  library.add(pattern(), look, answers.onComplete(), answers.onError());
  library.add(pattern(), "", answers.onComplete(), answers.onError());
  finishPhotos();
  ASSERT_EQ(answers.completed, 2);
  std::string png = test::readFile(folder / "Kavela 2026-12-23 11-30-05.png");
  std::string error;
  EXPECT_EQ(readPngText(png, kLookKeyword, error), look) << error;
  EXPECT_EQ(readPngText(png, "Other", error), "") << error;
  EXPECT_TRUE(readPng(folder / "Kavela 2026-12-23 11-30-05.png").pixels == pattern().pixels)
      << "the text chunk leaves the picture readable";
  // The second photo was added with an empty look, so it must not carry over the first one's.
  EXPECT_EQ(readPngText(test::readFile(folder / "Kavela 2026-12-23 11-30-05_02.png"), kLookKeyword, error), "") << error;
}

TEST_F(FilePhotoLibraryTest, AnEmptyPictureGivesTheErrorEvent) {
  FilePhotoLibrary library(folder, [] { return kTaken; });
  library.add(Bitmap(), "", answers.onComplete(), answers.onError());
  finishPhotos();
  EXPECT_EQ(answers.completed, 0);
  EXPECT_EQ(answers.errors.size(), 1u);
  // The listing throws on a missing folder, so this also requires the folder to exist although no
  // picture was written.
  EXPECT_TRUE(folderEntries(folder).empty());
}

TEST_F(FilePhotoLibraryTest, AReadOnlyFolderCannotTakePictures) {
  std::string report = test::inChild(true, temp.path(), [&] {
    test::ChildChecks checks;
    std::filesystem::create_directories(folder);
    checks.check(FilePhotoLibrary(folder).canTakePictures(), "writable folder refused");
    // New does not exist yet, so the answer depends on whether its parent can be written to.
    checks.check(FilePhotoLibrary(folder / "New").canTakePictures(), "folder to be made refused");
    ::chmod(folder.c_str(), 0500);
    // Mode 0500 leaves the owner reading and searching but takes away writing.
    checks.check(!FilePhotoLibrary(folder).canTakePictures(), "read-only folder taken");
    checks.check(!FilePhotoLibrary(folder / "New").canTakePictures(), "folder in a read-only one taken");
    return checks.report;
  });
  // rfind with position 0 tests for a prefix. Such a report skips the test; otherwise an empty
  // report means that the checks passed.
  if (report.rfind("skip:", 0) == 0) GTEST_SKIP() << report;
  EXPECT_EQ(report, "");
}

TEST(RecordingPhotoLibraryTest, KeepsThePicturesAndAnswersThroughTheMainQueue) {
  RecordingPhotoLibrary library;
  // The copy shares its state with the original: what is set or added through one shows in the
  // other below.
  RecordingPhotoLibrary samePhotos = library;
  Answers answers;
  library.add(Bitmap(640, 960, 0xffffffff), "{}", answers.onComplete(), answers.onError());
  EXPECT_EQ(answers.completed, 0);
  MainQueue::current().drain();
  EXPECT_EQ(answers.completed, 1);

  samePhotos.setError("full");
  samePhotos.setCanTakePictures(false);
  samePhotos.add(Bitmap(220, 220), "", answers.onComplete(), answers.onError());
  MainQueue::current().drain();
  EXPECT_EQ(answers.completed, 1);
  EXPECT_EQ(answers.errors, std::vector<std::string>{"full"});
  EXPECT_FALSE(library.canTakePictures());
  // The failed picture is recorded too, so setError() changes the answer but not what is kept.
  ASSERT_EQ(library.added().size(), 2u);
  EXPECT_EQ(library.added()[0].width, 640);
  EXPECT_EQ(library.added()[1].width, 220);
}

}  // namespace
}  // namespace kavela
