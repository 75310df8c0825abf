/*
 * Checks where debugLog sends a line: to the chosen file, to stderr when asked, or to a capture
 * list that keeps it off stderr. These settings outlive a single test, so the fixture resets file
 * and stderr afterwards and the capture test switches its own setting off.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/DebugLog.h"

namespace kavela {
namespace {

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct DebugLogTest : ::testing::Test {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kavela-log-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override {
    setDebugLogFile("");
    setDebugLogToStderr(false);
    std::filesystem::remove_all(folder);
  }
};

TEST_F(DebugLogTest, LinesGoToTheFileAndNotToStderrUnlessAsked) {
  ASSERT_TRUE(setDebugLogFile((folder / "log.txt").string()));
  testing::internal::CaptureStderr();
  debugLog("MemoryUse : 12KByte");
  std::string quiet = testing::internal::GetCapturedStderr();
  setDebugLogToStderr(true);
  testing::internal::CaptureStderr();
  debugLog("広告開始");
  std::string loud = testing::internal::GetCapturedStderr();
  EXPECT_EQ(quiet, "");
  EXPECT_EQ(loud, "広告開始\n");
  // The file is read while it is still the log's target, so a line must have reached it by the
  // time debugLog returns.
  EXPECT_EQ(readAll(folder / "log.txt"), "MemoryUse : 12KByte\n広告開始\n");
}

TEST_F(DebugLogTest, AnUnwritableFileIsReportedWithItsReason) {
  std::string error;
  EXPECT_FALSE(setDebugLogFile((folder / "no-such-folder" / "log.txt").string(), &error));
  EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

TEST_F(DebugLogTest, CapturedLinesStayOffStderr) {
  setDebugLogToStderr(true);
  setDebugLogCapture(true);
  clearCapturedDebugLines();
  testing::internal::CaptureStderr();
  debugLog("StudyRoom初期化");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Capture ends before the assertions because a failing ASSERT_EQ returns at once and would leave
  // it on for later tests.
  setDebugLogCapture(false);
  ASSERT_EQ(capturedDebugLines().size(), 1u);
  EXPECT_EQ(capturedDebugLines()[0], "StudyRoom初期化");
}

}  // namespace
}  // namespace kavela
