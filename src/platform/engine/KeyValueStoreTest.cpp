#include "platform/engine/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "core/testing/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/testing/TestPlayer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class KvStoreDir {
 public:
  KvStoreDir() : dir_(MakeTempDir("kvstore")) {}
  ~KvStoreDir() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string File(const char* name = "PlayerPrefs.db") const { return dir_ + "/" + name; }
  const std::string& Path() const { return dir_; }

 private:
  std::string dir_;
};

// Both back ends keep the same rules.
class KeyValueStoreBackendTest : public ::testing::TestWithParam<bool> {
 protected:
  std::unique_ptr<KeyValueStore> Open() { return GetParam() ? OpenSqliteKeyValueStore(dir_.File()) : MakeMemoryKeyValueStore(); }
  KvStoreDir dir_;
};

TEST_P(KeyValueStoreBackendTest, TypedValuesByKey) {
  core::LogCapture log;
  auto store = Open();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("a", 7), 7);
  store->SetInt("a", -42);
  store->SetFloat("f", 1.25f);
  store->SetString("s", std::string("caf\xC3\xA9\0tail", 9));
  store->SetString("empty", "");
  EXPECT_EQ(store->GetInt("a"), -42);
  EXPECT_FLOAT_EQ(store->GetFloat("f"), 1.25f);
  EXPECT_EQ(store->GetString("s"), std::string("caf\xC3\xA9\0tail", 9));
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty", "default"), "");
  // Another type under the same key reads as the default; a set of another type replaces.
  EXPECT_EQ(store->GetString("a", "x"), "x");
  EXPECT_FLOAT_EQ(store->GetFloat("a", 9.0f), 9.0f);
  store->SetString("a", "now text");
  EXPECT_EQ(store->GetInt("a", 5), 5);
  EXPECT_EQ(store->GetString("a"), "now text");

  store->DeleteKey("a");
  EXPECT_FALSE(store->HasKey("a"));
  store->DeleteKey("missing");
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("f"));
  EXPECT_FALSE(store->HasKey("s"));
  store->Save();
  EXPECT_EQ(log.Count(LogType::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Backends, KeyValueStoreBackendTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqliteKeyValueStoreTest, ValuesSurviveAReopen) {
  KvStoreDir dir;
  {
    auto store = OpenSqliteKeyValueStore(dir.File());
    store->SetInt("count", 3);
    store->SetFloat("volume", 0.75f);
    store->SetString("QD_SETTING", R"({"quality":3})");
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
  }
  auto store = OpenSqliteKeyValueStore(dir.File());
  EXPECT_EQ(store->GetInt("count"), 3);
  EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.75f);
  EXPECT_EQ(store->GetString("QD_SETTING"), R"({"quality":3})");
  EXPECT_FALSE(store->HasKey("gone"));
}

TEST(SqliteKeyValueStoreTest, GarbledFileOpensEmptyAndIsKeptAside) {
  KvStoreDir dir;
  const std::string path = dir.File();
  const std::string garbage = "this is not a database, just some bytes that once were one";
  std::ofstream(path, std::ios::binary) << garbage;

  core::LogCapture log;
  {
    auto store = OpenSqliteKeyValueStore(path);
    EXPECT_FALSE(store->HasKey("anything"));
    store->SetInt("fresh", 1);
  }
  ASSERT_EQ(log.Count(LogType::Error), 1u);
  EXPECT_TRUE(log.Contains(LogType::Error, "kept it as"));

  // The broken file is still there, byte for byte, under another name.
  int asideCount = 0;
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("PlayerPrefs.db.corrupt-", 0) != 0 || name.find("-wal") != std::string::npos ||
        name.find("-shm") != std::string::npos) {
      continue;
    }
    ++asideCount;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, garbage);
  }
  EXPECT_EQ(asideCount, 1);
  // And the new store works and persists.
  EXPECT_EQ(OpenSqliteKeyValueStore(path)->GetInt("fresh"), 1);
}

TEST(SqliteKeyValueStoreTest, UnopenableFileFallsBackToMemoryWithoutTouchingIt) {
  KvStoreDir dir;
  fs::create_directory(dir.File("adir"));  // a directory where the file should be
  core::LogCapture log;
  auto store = OpenSqliteKeyValueStore(dir.File("adir"));
  store->SetInt("x", 1);
  EXPECT_EQ(store->GetInt("x"), 1);
  EXPECT_EQ(log.Count(LogType::Error), 1u);
  EXPECT_TRUE(fs::is_directory(dir.File("adir")));
}

// One value of the crash test: its generation, key and length are written into
// it, and every byte after the header follows from them, so a value made of
// parts of two writes cannot pass Check.
std::string KvCrashValue(int generation, int key) {
  const std::size_t length = 1500 + static_cast<std::size_t>((generation * 7919 + key * 104729) % 9000);
  std::string v = "g=" + std::to_string(generation) + ";k=" + std::to_string(key) + ";n=" + std::to_string(length) + ";";
  for (std::size_t i = v.size(); i < length; ++i) {
    v.push_back(static_cast<char>('a' + (generation * 31 + key * 7 + static_cast<int>(i)) % 26));
  }
  return v;
}

// The generation held by a value, or -1 when it is not one KvCrashValue wrote.
int KvCrashGeneration(const std::string& v, int key) {
  int g = 0, k = 0;
  std::size_t n = 0;
  if (std::sscanf(v.c_str(), "g=%d;k=%d;n=%zu;", &g, &k, &n) != 3) return -1;
  if (k != key || g < 0) return -1;
  return KvCrashValue(g, key) == v ? g : -1;
}

TEST(SqliteKeyValueStoreTest, KilledWriterLeavesEveryValueOldOrNew) {
  constexpr int kKeys = 8;
  for (int round = 0; round < 3; ++round) {
    KvStoreDir dir;
    const std::string path = dir.File();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t parent = getpid();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The writer: generation after generation, every key in order, each
      // write its own transaction, until it is killed; it dies with the test
      // program too, should that end before killing it.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(0);
      close(ready[0]);
      LogStream::Instance().SetConsoleOutput(false);
      auto store = OpenSqliteKeyValueStore(path);
      for (int g = 1;; ++g) {
        for (int k = 0; k < kKeys; ++k) {
          store->SetString("s" + std::to_string(k), KvCrashValue(g, k));
          store->SetInt("i" + std::to_string(k), g);
        }
        if (g == 3) {
          const char c = 'r';
          (void)!write(ready[1], &c, 1);
        }
      }
    }
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 37 * round));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    core::LogCapture log;
    auto store = OpenSqliteKeyValueStore(path);
    EXPECT_EQ(log.Count(LogType::Error), 0u) << "the store must open cleanly after the kill";
    // Writes were in order: keys up to some point hold generation g, the rest g - 1,
    // and each string's generation agrees with its integer twin written right after it.
    std::vector<int> gens;
    for (int k = 0; k < kKeys; ++k) {
      const std::string s = store->GetString("s" + std::to_string(k), "");
      const int g = KvCrashGeneration(s, k);
      ASSERT_GE(g, 1) << "torn or missing value for key " << k << " (" << s.size() << " bytes)";
      const int i = store->GetInt("i" + std::to_string(k), -1);
      EXPECT_TRUE(i == g || i == g - 1) << "key " << k << ": string " << g << ", int " << i;
      gens.push_back(g);
    }
    const int top = gens.front();
    for (int k = 0; k < kKeys; ++k) {
      EXPECT_TRUE(gens[k] == top || gens[k] == top - 1) << "key " << k;
      if (k > 0) {
        EXPECT_LE(gens[k], gens[k - 1]) << "key " << k << " is newer than the key before it";
      }
    }
    EXPECT_GE(top, 3);
  }
}

TEST(PlayerPrefsTest, GoesToTheRunningPlayersStore) {
  std::string dataPath;
  {
    TestPlayerOptions options;
    options.sqliteStore = true;
    TestPlayer player(std::move(options));
    dataPath = player.DataPath();
    PlayerPrefs::SetInt("QD_LAUNCHES", 2);
    PlayerPrefs::SetString("QD_SETTING", "{}");
    EXPECT_EQ(PlayerPrefs::GetInt("QD_LAUNCHES", 0), 2);
    EXPECT_TRUE(PlayerPrefs::HasKey("QD_SETTING"));
    PlayerPrefs::Save();
    EXPECT_TRUE(fs::exists(dataPath + "/PlayerPrefs.db"));
  }
  TestPlayer memory;  // a fresh engine: its own, empty store
  EXPECT_FALSE(PlayerPrefs::HasKey("QD_LAUNCHES"));
  PlayerPrefs::SetFloat("v", 0.5f);
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("v"));
}

}  // namespace
}  // namespace platform
