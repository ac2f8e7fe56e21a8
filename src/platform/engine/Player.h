// Owns one engine instance and runs its frames. Tests step frames with a
// chosen delta; the client program runs them in real time at the target frame
// rate. While a Player exists its engine is the current one, which the static
// facades (Time, Application, SceneManager, PlayerPrefs, Input, ...) read.
//
//   platform::Player player;                 // this machine, SQLite prefs, system clock
//   platform::SceneManager::Register("Boot", setupBoot);
//   platform::SceneManager::LoadScene("Boot");
//   player.Run(300);                         // up to 300 frames, or until Application::Quit
//   player.RunSimulated(300);                // the same frames back to back on simulated time
//
//   platform::Player test(std::move(options)); // tests: see testing/TestPlayer.h
//   test.Step(1.0 / 30);                     // exactly one frame of 1/30 s
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"

namespace platform {

class Engine;

struct PlayerOptions {
  ApplicationSettings application;
  std::optional<DeviceInfo> device;  // default: this machine
  ScreenSettings screen;
  std::unique_ptr<DeviceClock> clock;    // default: the system clock
  std::unique_ptr<KeyValueStore> store;  // default: PlayerPrefs.db in the persistent data path
};

class Player {
 public:
  explicit Player(PlayerOptions options = {});
  // Ends the application: OnApplicationQuit (unless it went out already), then
  // every object is destroyed (OnDisable, OnDestroy) and pending tasks with it.
  virtual ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  Engine& GetEngine() { return *engine_; }

  // Runs one frame of deltaSeconds (unscaled; negative counts as 0). Must not be
  // called from inside a frame.
  void Step(double deltaSeconds);
  void StepFrames(int frames, double deltaSeconds);
  // Runs frames in real time, paced by Application::TargetFrameRate (or the
  // vertical sync count), until Application::Quit is called or maxFrames frames
  // have run (no limit when negative). A real frame longer than
  // Time::MaximumDeltaTime counts as that long. Returns the frames run.
  int Run(int maxFrames = -1);
  // Runs frames back to back on simulated time, until Application::Quit is called or maxFrames
  // frames have run: each frame is one fixed step of the frame pace (1 / the target frame rate or
  // the vertical sync's rate, 1/60 s when the pace is free), the device clock moves on by that
  // step with it (a ManualDeviceClock that follows steps), and nothing waits for real time. A
  // headless run then costs its frames' work, not the length of its waits, and does the same
  // whatever the machine's load. RunsOnSimulatedTime() is true from here on (until Run). Returns
  // the frames run.
  int RunSimulated(int maxFrames = -1);

  // Whether the frames run back to back on simulated time (RunSimulated: a headless run that no
  // person watches) rather than paced for a person (Run; false for a new player). Code that would
  // wait for ever for a peer on a person's client gives up on simulated time, so that a headless
  // run ends with the reason. Tests that step frames themselves set it as they need.
  static bool RunsOnSimulatedTime();
  static void SetRunsOnSimulatedTime(bool simulated);

  // The application gains or loses focus, or is paused or resumed by the
  // system: the state changes and the components hear of it at the start of the next frame.
  void SimulateFocus(bool hasFocus);
  void SimulatePause(bool paused);

 private:
  std::unique_ptr<Engine> engine_;
};

}  // namespace platform
