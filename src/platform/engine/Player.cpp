#include "platform/engine/Player.h"

#include <chrono>
#include <thread>

#include "platform/engine/Engine.h"

namespace platform {

Player::Player(PlayerOptions options) : engine_(std::make_unique<Engine>(std::move(options))) {}

Player::~Player() = default;

void Player::Step(double deltaSeconds) {
  if (engine_->InFrame()) throw std::logic_error("Player::Step cannot be called from inside a frame");
  const double d = deltaSeconds > 0.0 ? deltaSeconds : 0.0;
  engine_->Clock().OnStep(d);
  engine_->RunFrame(d);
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
}  // namespace detail_Player

int Player::Run(int maxFrames) {
  using Clock = std::chrono::steady_clock;
  int frames = 0;
  auto last = Clock::now();
  double delta = 0.0;
  {
    const int fps = detail_Player::FramePace(*engine_);
    if (fps > 0) delta = 1.0 / fps;
  }
  while (!engine_->app.quitRequested && (maxFrames < 0 || frames < maxFrames)) {
    const auto frameStart = Clock::now();
    Step(delta);
    ++frames;
    const int fps = detail_Player::FramePace(*engine_);
    if (fps > 0) {
      std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(1.0 / fps)));
    }
    const auto now = Clock::now();
    delta = std::chrono::duration<double>(now - last).count();
    last = now;
    if (delta > engine_->time.maximumDeltaTime) delta = engine_->time.maximumDeltaTime;
  }
  return frames;
}

void Player::SimulateFocus(bool hasFocus) { engine_->QueueFocus(hasFocus); }

void Player::SimulatePause(bool paused) { engine_->QueuePause(paused); }

}  // namespace platform
