/*
 * Builds a Player from fixed test parts and undoes its traces afterwards. The public constructor
 * makes the temporary folder and delegates, MakeOptions turns the test options into player options
 * around it, and the destructor shuts the engine down before deleting the folder.
 */
#include "platform/engine/testing/TestPlayer.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/LogStream.h"

namespace platform {

std::string MakeTempDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp replaces the X's in place, so pattern then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
  return pattern;
}

namespace detail_TestPlayer {
PlayerOptions MakeOptions(TestPlayerOptions& options, const std::string& dataPath) {
  PlayerOptions out;
  out.application = std::move(options.application);
  out.application.persistentDataPath = dataPath;
  out.screen = options.screen;
  DeviceInfo device;
  device.deviceModel = "TestDevice";
  device.deviceName = "test";
  device.deviceUniqueIdentifier = "test-device-id";
  device.operatingSystem = "TestOS 1.0";
  device.systemMemorySize = 8192;
  device.processorCount = 8;
  out.device = device;
  out.clock = std::make_unique<ManualDeviceClock>();
  if (!options.sqliteStore) out.store = MakeMemoryKeyValueStore();
  return out;
}
}  // namespace detail_TestPlayer

TestPlayer::TestPlayer(TestPlayerOptions options) : TestPlayer(std::move(options), MakeTempDir("engine-test")) {}

// The base is built first and reads dataPath, so the move into dataPath_ comes after.
TestPlayer::TestPlayer(TestPlayerOptions options, std::string dataPath)
    : Player(detail_TestPlayer::MakeOptions(options, dataPath)), dataPath_(std::move(dataPath)) {
  // The cast relies on MakeOptions having put in a ManualDeviceClock.
  clock_ = static_cast<ManualDeviceClock*>(&GetEngine().Clock());
  consoleWasOn_ = LogStream::Instance().ConsoleOutput();
  LogStream::Instance().SetConsoleOutput(false);
}

TestPlayer::~TestPlayer() {
  GetEngine().Shutdown();
  LogStream::Instance().SetConsoleOutput(consoleWasOn_);
  // With ec, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dataPath_, ec);
}

}  // namespace platform
