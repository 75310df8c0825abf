// Saves killed at random moments: a child saves look after look until it is killed; the
// record on disk must then be one of the looks it saved, byte for byte, and the next start
// must open it cleanly and save again. KAVELA_KILL_TRIALS sets the number of trials
// (`make soak` runs thousands), KAVELA_SEED the seed of the kill moments.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "look/SaveRecord.h"
#include "platform/adapters/TestFolders.h"
#include "platform/store/FileStore.h"
#include "platform/store/RecordJson.h"
#include "saves/FaultyFileCalls.h"

namespace kavela {
namespace {

int envNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

// The k-th look the child saves; its size changes so that kills land in writes of all lengths.
StoreValues lookNumber(long k) {
  return {{"loadFlag", std::string("1")},
          {"loadFlag2", std::string("1")},
          {"dataHf_01", "h" + std::to_string(k % 10) + "f"},
          {"dataTextl_01", std::to_string(k) + std::string(std::size_t(k % 7) * 9000, 'x')},
          {"dataCV_01", k % 2 == 0}};
}

void fill(StoreRecord& record, const StoreValues& values) {
  for (const auto& [key, value] : values) {
    if (auto* text = std::get_if<std::string>(&value)) record.setText(key, *text);
    else record.setBoolean(key, std::get<bool>(value));
  }
}

// Saves look after look, forever; writes the number of the first look through `ready`. With
// a plan, the child kills itself at the planned call of its saves.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& folder, long first, int ready,
                                  std::optional<test::FaultPlan> plan) {
  FileStore store(folder);
  StoreRecord& record = store.open(SaveRecord::kStoreName);
  std::optional<test::ScopedFaults> faults;
  if (plan) faults.emplace(*plan);
  char go = 1;
  if (::write(ready, &go, 1) != 1) _exit(3);
  for (long k = first;; ++k) {
    fill(record, lookNumber(k));
    record.flush();
  }
}

TEST(SaveKillTest, ARecordKilledMidSaveIsOneOfTheLooksSavedAndTheNextStartSavesAgain) {
  const int trials = envNumber("KAVELA_KILL_TRIALS", 30);
  const unsigned seed = unsigned(envNumber("KAVELA_SEED", int(std::random_device{}() & 0x7fffffff)));
  std::mt19937 random(seed);
  test::TempFolder temp;
  const std::filesystem::path folder = temp / "kavela", file = folder / "kavelaData.json";
  std::filesystem::create_directories(folder);
  {
    FileStore store(folder);
    StoreRecord& record = store.open(SaveRecord::kStoreName);
    fill(record, lookNumber(0));
    ASSERT_TRUE(record.flush());
  }

  // How long one save takes here, so that kills are spread over a few saves.
  auto begin = std::chrono::steady_clock::now();
  {
    FileStore store(folder);
    StoreRecord& record = store.open(SaveRecord::kStoreName);
    for (int k = 0; k < 7; ++k) {
      fill(record, lookNumber(k));
      record.flush();
    }
  }
  const auto saveTime = std::max<long long>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin).count() / 7, 20);

  int callsPerSave;
  {
    FileStore store(folder);
    StoreRecord& record = store.open(SaveRecord::kStoreName);
    fill(record, lookNumber(1));
    test::ScopedFaults counting(test::FaultPlan{});
    record.flush();
    callsPerSave = test::faultPlan().calls;
  }

  long next = 1;
  int neither = 0, cutShort = 0, killed = 0;
  for (int trial = 0; trial < trials; ++trial) {
    // Every other trial the child kills itself at a chosen call of its first saves, before or
    // after it, so that every step of a save is hit; the others are killed from outside.
    std::optional<test::FaultPlan> plan;
    if (trial % 2 == 1) {
      plan.emplace();
      plan->failAt = std::uniform_int_distribution<int>(1, 3 * callsPerSave)(random);
      plan->kind = random() % 2 ? test::FaultPlan::Kind::killBefore : test::FaultPlan::Kind::killAfter;
    }
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    pid_t child = ::fork();
    if (child == 0) {
      ::close(ends[0]);
      saveUntilKilled(folder, next, ends[1], plan);
    }
    ::close(ends[1]);
    char go = 0;
    ASSERT_EQ(::read(ends[0], &go, 1), 1);
    ::close(ends[0]);
    if (!plan) {
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<long long>(0, 4 * saveTime)(random)));
      ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    killed += WIFSIGNALED(status);

    // The record is the look of one number, exactly as that look is written.
    const std::string onDisk = test::readFile(file);
    DecodedRecord decoded = decodeRecord(onDisk);
    auto text = decoded.values.find("dataTextl_01");
    long k = text != decoded.values.end() && std::holds_alternative<std::string>(text->second)
                 ? std::atol(std::get<std::string>(text->second).c_str())
                 : -1;
    if (k < 0 || onDisk != encodeRecord(lookNumber(k))) {
      ++neither;
      ADD_FAILURE() << "trial " << trial << " (seed " << seed << "): the record is no look that was saved";
      break;
    }

    // Temporary files of the killed save are left; once stale, the next start removes them.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path() == file) continue;
      ++cutShort;
      timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
      ::utimensat(AT_FDCWD, entry.path().c_str(), times, 0);
    }
    setDebugLogCapture(true);
    clearCapturedDebugLines();
    FileStore store(folder);
    StoreRecord& record = store.open(SaveRecord::kStoreName);
    EXPECT_FALSE(test::logged("kavelaData.json ")) << "the start found a bad record";
    setDebugLogCapture(false);
    EXPECT_EQ(record.values(), decoded.values);
    next = k + 1000;
    fill(record, lookNumber(next));
    ASSERT_TRUE(record.flush()) << "the next save failed";
    ASSERT_EQ(test::readFile(file), encodeRecord(lookNumber(next)));
    auto entries = std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
    ASSERT_EQ(entries, 1) << "temporary files were left after the next start";
    ++next;
  }
  std::printf("kill trials: %d (seed %u, %d killed mid-run, %d temporary files of cut saves), %d records neither old nor new\n",
              trials, seed, killed, cutShort, neither);
  EXPECT_EQ(neither, 0);
}

}  // namespace
}  // namespace kavela
