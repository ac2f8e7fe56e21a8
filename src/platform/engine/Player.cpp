#include "platform/engine/Player.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/FrameCost.h"
#include "platform/engine/Heap.h"

namespace platform {

namespace detail_Player {
// Whether the frames of the current player run on simulated time; a new player starts paced.
bool& SimulatedTime() {
  static bool simulated = false;
  return simulated;
}
}  // namespace detail_Player

// The heap is set up before the engine's first allocations; once per process.
Player::Player(PlayerOptions options) : engine_((Heap::ConfigureForClient(), std::make_unique<Engine>(std::move(options)))) {
  detail_Player::SimulatedTime() = false;
}

bool Player::RunsOnSimulatedTime() { return detail_Player::SimulatedTime(); }

void Player::SetRunsOnSimulatedTime(bool simulated) { detail_Player::SimulatedTime() = simulated; }

Player::~Player() = default;

void Player::Step(double deltaSeconds) {
  if (engine_->InFrame()) throw std::logic_error("Player::Step cannot be called from inside a frame");
  const double d = deltaSeconds > 0.0 ? deltaSeconds : 0.0;
  engine_->Clock().OnStep(d);
  // Measured only when a run watches the frames' cost (FrameCost.h).
  const bool measured = FrameCost::Watched();
  const double cpu = measured ? FrameCost::ThreadCpuSeconds() : 0.0;
  engine_->RunFrame(d);
  FrameCost::SetLastFrameCpuSeconds(measured ? FrameCost::ThreadCpuSeconds() - cpu : 0.0);
}

void Player::StepFrames(int frames, double deltaSeconds) {
  for (int i = 0; i < frames; ++i) Step(deltaSeconds);
}

namespace detail_Player {
// Frames per second the run loop aims at; 0 for as fast as it can.
int FramePace(const Engine& e) {
  if (e.screen.vSyncCount > 0) {
    const int refresh = e.screen.refreshRate > 0 ? e.screen.refreshRate : 60;
    return refresh / e.screen.vSyncCount;
  }
  return e.app.targetFrameRate > 0 ? e.app.targetFrameRate : 0;
}
// Waits until the clock's real time reaches `seconds`: the machine's clock sleeps, a manual clock
// (a test's) moves on to it, as if the wait had passed.
void WaitUntil(DeviceClock& clock, double seconds) {
  const double left = seconds - clock.RealtimeSeconds();
  if (!(left > 0.0)) return;
  if (auto* manual = dynamic_cast<ManualDeviceClock*>(&clock)) {
    manual->Advance(left);
    return;
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(left));
}
}  // namespace detail_Player

// The pace keeps to the device clock's real time, which the machine's clock gives a running
// client and a manual clock gives a test (its waits move it on), so that the loop's schedule is
// the same code in both.
int Player::Run(int maxFrames) {
  detail_Player::SimulatedTime() = false;
  DeviceClock& clock = engine_->Clock();
  int frames = 0;
  int fps = detail_Player::FramePace(*engine_);
  double delta = fps > 0 ? 1.0 / fps : 0.0;
  double last = clock.RealtimeSeconds();
  double next = last;  // when the next frame is due: frames keep to a fixed schedule, without drift
  while (!engine_->app.quitRequested && (maxFrames < 0 || frames < maxFrames)) {
    Step(delta);
    ++frames;
    fps = detail_Player::FramePace(*engine_);
    if (fps > 0) {
      const double interval = 1.0 / fps;
      next += interval;
      const double now = clock.RealtimeSeconds();
      if (now > next + interval) next = now;  // fell behind by more than a frame: start the schedule again
      detail_Player::WaitUntil(clock, next);
    }
    const double now = clock.RealtimeSeconds();
    delta = now - last;
    last = now;
    if (delta > engine_->time.maximumDeltaTime) delta = engine_->time.maximumDeltaTime;
  }
  return frames;
}

int Player::RunSimulated(int maxFrames) {
  int frames = 0;
  detail_Player::SimulatedTime() = true;
  while (!engine_->app.quitRequested && (maxFrames < 0 || frames < maxFrames)) {
    const int fps = detail_Player::FramePace(*engine_);
    Step(1.0 / (fps > 0 ? fps : 60));
    ++frames;
  }
  return frames;
}

void Player::SimulateFocus(bool hasFocus) { engine_->QueueFocus(hasFocus); }

void Player::SimulatePause(bool paused) { engine_->QueuePause(paused); }

}  // namespace platform
