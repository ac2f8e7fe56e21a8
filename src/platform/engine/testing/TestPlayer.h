// A Player for tests: an in-memory key-value store, a manual device clock that
// stepped frames move on (2024-01-01 00:00:00 UTC at the start), a fresh
// temporary persistent data path removed afterwards, and the console log sink
// off while it lives. Each test gets a clean engine by making its own.
//
//   platform::TestPlayer player;
//   player.Step(0.1);
//   player.Clock().SetUtcOffsetSeconds(8 * 3600);
#pragma once

#include <string>

#include "platform/engine/Player.h"

namespace platform {

struct TestPlayerOptions {
  // Use the SQLite store in the temporary data path instead of the in-memory one.
  bool sqliteStore = false;
  ApplicationSettings application;
  ScreenSettings screen;
};

class TestPlayer : public Player {
 public:
  explicit TestPlayer(TestPlayerOptions options = {});
  ~TestPlayer() override;

  ManualDeviceClock& Clock() { return *clock_; }
  const std::string& DataPath() const { return dataPath_; }

 private:
  TestPlayer(TestPlayerOptions options, std::string dataPath);

  std::string dataPath_;
  ManualDeviceClock* clock_ = nullptr;
  bool consoleWasOn_ = true;
};

// A fresh, empty temporary folder (the caller removes it).
std::string MakeTempDir(const std::string& prefix);

}  // namespace platform
