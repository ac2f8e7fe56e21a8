// The device's clocks: a monotonic real-time counter (for real time since
// start-up), the wall clock as Unix time and the local time zone's offset. The
// engine reads them through this interface so that tests can set the time.
//
//   platform::ManualDeviceClock clock(1700000000LL * 1000000000LL, 8 * 3600);
//   clock.Advance(1.5);                 // real and wall time move on together
//   std::int64_t ns = clock.UnixTimeNs();
#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  // Seconds of a monotonic counter; only differences matter.
  virtual double RealtimeSeconds() const = 0;
  // Nanoseconds since 1970-01-01 00:00:00 UTC.
  virtual std::int64_t UnixTimeNs() const = 0;
  // The local time zone's offset from UTC at the current time, in seconds (east positive).
  virtual int UtcOffsetSeconds() const = 0;
  // A frame of this many seconds was stepped (Player::Step). A manual clock
  // moves on with it; the system clock ignores it.
  virtual void OnStep(double seconds) {}
  // Whether the clock moves only with the stepped frames (a simulated clock): work that is paced
  // by real time within a frame (the asset loads' time slice) then runs whole, so that a run does
  // the same in each frame however fast the machine is.
  virtual bool Simulated() const { return false; }
};

// The machine's own clocks.
class SystemDeviceClock final : public DeviceClock {
 public:
  double RealtimeSeconds() const override;
  std::int64_t UnixTimeNs() const override;
  int UtcOffsetSeconds() const override;
};

// A clock that tests set and move; stepped frames move it on by their delta.
class ManualDeviceClock final : public DeviceClock {
 public:
  // 2024-01-01 00:00:00 UTC, offset 0, real time 0.
  ManualDeviceClock() = default;
  ManualDeviceClock(std::int64_t unixTimeNs, int utcOffsetSeconds) : unixTimeNs_(unixTimeNs), utcOffset_(utcOffsetSeconds) {}
  ManualDeviceClock(const ManualDeviceClock&) = delete;
  ManualDeviceClock& operator=(const ManualDeviceClock&) = delete;

  double RealtimeSeconds() const override { return realtime_; }
  // Safe to read from another thread (a local server answering by this clock).
  std::int64_t UnixTimeNs() const override { return unixTimeNs_.load(std::memory_order_relaxed); }
  int UtcOffsetSeconds() const override { return utcOffset_; }
  void OnStep(double seconds) override {
    if (followSteps_) Advance(seconds);
  }
  bool Simulated() const override { return true; }

  // Moves real time and wall time on together (negative values are ignored).
  void Advance(double seconds);
  // Sets the wall clock only (a device clock change); real time keeps going.
  void SetUnixTimeNs(std::int64_t ns) { unixTimeNs_.store(ns, std::memory_order_relaxed); }
  void SetUtcOffsetSeconds(int seconds) { utcOffset_ = seconds; }
  // Whether stepped frames move the clock (on by default).
  void SetFollowSteps(bool follow) { followSteps_ = follow; }
  bool FollowSteps() const { return followSteps_; }

 private:
  double realtime_ = 0.0;
  std::atomic<std::int64_t> unixTimeNs_{1704067200LL * 1000000000LL};
  int utcOffset_ = 0;
  bool followSteps_ = true;
};

}  // namespace platform
