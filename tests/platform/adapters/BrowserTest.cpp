/*
 * Checks which addresses are handed to the desktop's launcher, and that each arrives there
 * unchanged as a single argument. The fixture puts a fake launcher first on PATH; a test opens
 * addresses through SystemBrowser, then reads back from disk what the launcher was given. Refusals
 * are seen through captured debug lines, so a test clears those before each address it expects to
 * be refused. The remaining tests cover the file and web address functions directly and the
 * browser that only records.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/adapters/TestFolders.h"
#include "platform/browser/Browser.h"
#include "platform/browser/FileAddress.h"
#include "platform/browser/WebAddress.h"

namespace kavela {
namespace {

using test::ScopedEnv;

// A fake xdg-open first on PATH: each run leaves a file holding its arguments, each
// followed by a NUL, written aside and renamed so that a file seen is complete.
class SystemBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(runs);
    // The shell's process id names the output, so runs that overlap do not overwrite each other.
    // NUL can end each argument because no argument can contain one, which keeps blanks, quotes
    // and newlines intact.
    test::writeProgram(temp.path(), "xdg-open",
                       "out=\"$FAKE_RUNS/$$\"\n"
                       "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$out.part\"\n"
                       "mv \"$out.part\" \"$out.argv\"\n");
    // The capture is shared by the whole process: it is emptied here so that lines of an earlier
    // test do not count, and switched off again in TearDown.
    setDebugLogCapture(true);
    clearCapturedDebugLines();
  }
  void TearDown() override { setDebugLogCapture(false); }

  // The argument vectors of the runs, once `count` runs have finished.
  std::vector<std::vector<std::string>> runsWhenDone(size_t count) {
    // The launcher may still be running when open returns, so its output is polled for. After 20
    // seconds whatever was found is returned, which is why callers assert the size before they
    // index.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::vector<std::vector<std::string>> found;
    while (std::chrono::steady_clock::now() < deadline) {
      // Every poll lists the folder afresh, so keeping the last poll's results would count a run
      // twice. The listing has no fixed order, so with several runs the result does not tell which
      // came first.
      found.clear();
      for (const auto& entry : std::filesystem::directory_iterator(runs)) {
        if (entry.path().extension() != ".argv") continue;
        std::vector<std::string> argv;
        std::string contents = test::readFile(entry.path());
        // An argument counts only once its NUL is found: "a", NUL, "b", NUL gives two entries, and
        // an empty argument is kept as an empty string.
        for (size_t start = 0, end; (end = contents.find('\0', start)) != std::string::npos; start = end + 1)
          argv.push_back(contents.substr(start, end - start));
        found.push_back(argv);
      }
      if (found.size() >= count) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return found;
  }

  // The order of these members matters: runs is built from temp, and both variables from those
  // paths. They are destroyed in reverse, so the environment guards end before the folder they
  // point into.
  test::TempFolder temp;
  std::filesystem::path runs = temp / "runs";
  ScopedEnv fakeRuns{"FAKE_RUNS", runs.string()};
  // The old PATH stays behind the fake's folder because the script itself needs mv. An unset PATH
  // gives a null pointer, which must not be made into a string.
  ScopedEnv path{"PATH", temp.path().string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "")};
};

TEST_F(SystemBrowserTest, PassesAnAddressFullOfShellCharactersAsOneArgument) {
  std::string trap = (temp / "pwned").string();
  // A literal blank would get the address refused, so ${IFS} stands in for it: a shell would
  // expand it and run touch, creating the trap file. The missing file and the single unchanged
  // argument together show that no shell interpreted the address.
  std::string address = "https://kavela.example/kavela_zoze.html?a=1&b=$(touch${IFS}" + trap +
                        ");c=`touch${IFS}" + trap + "`|d>e<f'g\"h\\i*j#k";
  SystemBrowser().open(address);
  auto found = runsWhenDone(1);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], std::vector<std::string>{address});
  EXPECT_FALSE(std::filesystem::exists(trap));
  EXPECT_TRUE(capturedDebugLines().empty());
}

TEST_F(SystemBrowserTest, RefusesWhatIsNotAWebAddress) {
  // "-h" and "--help" would be read by the launcher as options. The others have another scheme or
  // none, lack a host, or contain a blank or a newline.
  const char* refused[] = {"", "file:///etc/passwd", "javascript:alert(1)", "-h", "--help",
                           "ftp://kavela.example/", "kavela.example/kavela_zoze.html", "http://",
                           "https:///kavela_zoze.html", "https://kavela.example/a b",
                           "https://kavela.example/\nrm", "mailto:player@kavela.example"};
  SystemBrowser browser;
  for (const char* address : refused) {
    SCOPED_TRACE(address);
    clearCapturedDebugLines();
    browser.open(address);
    EXPECT_TRUE(test::logged("refused")) << address;
  }
  // A good address last: when its run is done, a refused one that had started would be too.
  browser.open("https://kavela.example/kavela_zoze.html");
  auto found = runsWhenDone(1);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], std::vector<std::string>{"https://kavela.example/kavela_zoze.html"});
}

TEST_F(SystemBrowserTest, AMissingLauncherIsADebugLine) {
  // This folder is never created, so neither the fake nor an installed xdg-open can be found. The
  // guard is local and ends before the fixture's own PATH guard.
  ScopedEnv nowhere("PATH", (temp / "empty").string());
  SystemBrowser().open("https://kavela.example/kavela_zoze.html");
  EXPECT_TRUE(test::logged("cannot start xdg-open"));
}

// The game's own page opens from its data folder; no other file does, however its address
// is dressed up.
TEST_F(SystemBrowserTest, OpensFilesOfTheGamesOwnDataOnly) {
  // The blank in the folder's name is deliberate: the address must carry it as %20, which the last
  // check confirms.
  std::filesystem::path data = temp / "share kavela";
  std::filesystem::create_directories(data / "page");
  test::writeFile(data / "page" / "kavela_zoze.html", "<html></html>");
  test::writeFile(temp / "secret.html", "<html></html>");
  std::filesystem::create_symlink(temp / "secret.html", data / "page" / "link.html");
  // This sibling's name begins with the data folder's whole name, so comparing the paths as plain
  // text prefixes would wrongly count it as inside.
  std::filesystem::create_directories(temp / "share kavela-evil");
  test::writeFile(temp / "share kavela-evil" / "x.html", "<html></html>");
  SystemBrowser browser("xdg-open", data);
  std::string page = fileAddress(data / "page" / "kavela_zoze.html");
  // The second path climbs out of the data folder through "..", and the third lies inside it but
  // is a link to a file outside. Being below the folder by spelling is therefore not enough; what
  // counts is where the path really leads.
  const std::string refused[] = {
      fileAddress(temp / "secret.html"),
      fileAddress(data / "page" / ".." / ".." / "secret.html"),
      fileAddress(data / "page" / "link.html"),
      fileAddress(data / "page" / "missing.html"),
      fileAddress(data / "page"),
      fileAddress(temp / "share kavela-evil" / "x.html"),
      page + "?x=1",
      "file:" + (data / "page" / "kavela_zoze.html").string(),
      "file://otherhost" + (data / "page" / "kavela_zoze.html").string(),
  };
  for (const std::string& address : refused) {
    clearCapturedDebugLines();
    browser.open(address);
    EXPECT_TRUE(test::logged("refused")) << address;
  }
  SystemBrowser("xdg-open").open(page);  // a browser that has no data folder opens no file
  EXPECT_TRUE(test::logged("refused"));
  browser.open(page);
  auto found = runsWhenDone(1);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], std::vector<std::string>{page});
  EXPECT_NE(page.find("share%20kavela/page/kavela_zoze.html"), std::string::npos) << page;
}

// The photos' folder it is allowed opens (the file manager shows it), and nothing else of
// that sort: no other folder, no file in it, no folder under it.
TEST_F(SystemBrowserTest, OpensTheFolderItIsAllowedAndNoOther) {
  std::filesystem::path photos = temp / "Pictures" / "Kavela";
  std::filesystem::create_directories(photos / "inner");
  test::writeFile(photos / "Kavela 2027-01-03 07-00-00.png", "png");
  // The data folder given here is a different one, so whatever opens below does so through
  // allowFolder alone.
  SystemBrowser browser("xdg-open", temp / "share");
  browser.allowFolder(photos);
  const std::string refused[] = {fileAddress(temp / "Pictures"), fileAddress(photos / "inner"),
                                 fileAddress(photos / "Kavela 2027-01-03 07-00-00.png"), fileAddress(temp.path())};
  for (const std::string& address : refused) {
    clearCapturedDebugLines();
    browser.open(address);
    EXPECT_TRUE(test::logged("refused")) << address;
  }
  // This names the photos' folder by way of "inner" and back. It is accepted, and the launcher
  // receives the folder's plain address.
  browser.open(fileAddress(photos / "inner" / ".."));
  auto found = runsWhenDone(1);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], std::vector<std::string>{fileAddress(photos)});
}

TEST(FileAddressTest, EncodesAndDecodesPaths) {
  EXPECT_EQ(fileAddress("/usr/share/kavela/page/kavela_zoze.html"), "file:///usr/share/kavela/page/kavela_zoze.html");
  // Encoding works on UTF-8 bytes, so "à" becomes the two escapes %C3%A0. "#" and "?" must be
  // escaped or they would start a fragment or a query; the slashes stay as separators.
  EXPECT_EQ(fileAddress("/opt/Jeux à moi/#1?"), "file:///opt/Jeux%20%C3%A0%20moi/%231%3F");
  for (std::string path : {"/usr/share/kavela/page/kavela_zoze.html", "/opt/Jeux à moi/#1?%", "/a b/c"})
    EXPECT_EQ(pathOfFileAddress(fileAddress(path)), std::filesystem::path(path)) << path;
  EXPECT_EQ(pathOfFileAddress("file://localhost/tmp/x"), std::filesystem::path("/tmp/x"));
  // %2F would smuggle a separator into a name and %00 would cut the path short for C functions.
  // "%zz" is not hexadecimal, "%4" is incomplete, and a raw blank should have been escaped.
  for (const char* bad : {"file:/tmp/x", "file://host/tmp/x", "https:///tmp/x", "file:///tmp/x?q", "file:///tmp/x#f",
                          "file:///tmp/%2Fx", "file:///tmp/%00x", "file:///tmp/%zz", "file:///tmp/%4", "file:///tmp/a b"})
    EXPECT_EQ(pathOfFileAddress(bad), std::nullopt) << bad;
}

TEST(WebAddressTest, TakesHttpAndHttpsWithAHost) {
  // The scheme is matched in either case, and a user name, a port, a query and a fragment may all
  // be present.
  for (const char* good : {"http://kavela.example", "https://kavela.example/kavela_zoze.html", "HTTPS://KAVELA.EXAMPLE/",
                           "https://user@kavela.example:8443/p?q=1#f", "http://127.0.0.1:8080/"})
    EXPECT_TRUE(isWebAddress(good)) << good;
  for (const char* bad : {"https://", "https://@/", "https://:80/", "http:/kavela.example", "httpx://kavela.example",
                          "https://kavela.example/\t", "https://kavela.example/\x7f", " https://kavela.example"})
    EXPECT_FALSE(isWebAddress(bad)) << bad;
}

// This browser applies no address rule, so a test using it sees what the caller asked for, not
// what SystemBrowser would let through.
TEST(RecordingBrowserTest, RecordsTheAddressesInOrder) {
  RecordingBrowser browser;
  browser.open("https://kavela.example/kavela_zoze.html");
  browser.open("not checked here");
  EXPECT_EQ(browser.opened(),
            (std::vector<std::string>{"https://kavela.example/kavela_zoze.html", "not checked here"}));
}

}  // namespace
}  // namespace kavela
