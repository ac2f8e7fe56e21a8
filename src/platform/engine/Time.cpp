/*
 * Answers time queries from the current engine's time state, which the engine advances and this
 * code mostly just reads. The exception is real time since start-up, which is read from the device
 * clock at the call, so two reads in one frame can differ.
 */
#include "platform/engine/Time.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace platform {

namespace detail_Time {
Engine::TimeState& State() { return Engine::Current().time; }
}  // namespace detail_Time

using detail_Time::State;

int Time::FrameCount() { return State().frameCount; }

float Time::DeltaTime() {
  const auto& t = State();
  return static_cast<float>(t.inFixedTimeStep ? t.fixedDeltaTime : t.deltaTime);
}

float Time::UnscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }

float Time::FixedDeltaTime() { return static_cast<float>(State().fixedDeltaTime); }

void Time::SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = seconds < 0.0001f ? 0.0001f : seconds; }

float Time::TimeScale() { return static_cast<float>(State().timeScale); }

void Time::SetTimeScale(float scale) {
  // Written as a negated range check so that NaN, for which both comparisons are false, is refused
  // too.
  if (!(scale >= 0.0f && scale <= 100.0f)) {
    Debug::LogError("Time.timeScale is out of range. Needs to be between 0 and 100: " + std::to_string(scale));
    return;
  }
  State().timeScale = scale;
}

// Narrowed to float last. Past 131072 seconds a float moves in steps of 1/64 second, so long
// sessions need the double version.
float Time::CurrentTime() { return static_cast<float>(CurrentTimeAsDouble()); }

double Time::CurrentTimeAsDouble() {
  const auto& t = State();
  return t.inFixedTimeStep ? t.fixedTime : t.time;
}

// Uses the frame's time even inside a fixed step, unlike CurrentTimeAsDouble, which switches to
// the fixed time there.
float Time::TimeSinceLevelLoad() {
  const auto& t = State();
  return static_cast<float>(t.time - t.levelLoadTime);
}

float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }

double Time::UnscaledTimeAsDouble() { return State().unscaledTime; }

float Time::FixedTime() { return static_cast<float>(State().fixedTime); }

bool Time::InFixedTimeStep() { return State().inFixedTimeStep; }

float Time::RealtimeSinceStartup() { return static_cast<float>(RealtimeSinceStartupAsDouble()); }

double Time::RealtimeSinceStartupAsDouble() {
  Engine& e = Engine::Current();
  return e.Clock().RealtimeSeconds() - e.time.startupRealtime;
}

float Time::MaximumDeltaTime() { return static_cast<float>(State().maximumDeltaTime); }

DeviceClock& Time::Clock() { return Engine::Current().Clock(); }

}  // namespace platform
