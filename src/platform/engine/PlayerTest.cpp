#include "platform/engine/Player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/FrameCost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Heap.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"

namespace platform {
namespace {

class QuitAtFrame : public Component {
 public:
  QuitAtFrame(int frame, bool* quitSeen) : frame_(frame), quitSeen_(quitSeen) {}

 protected:
  void Update() override {
    if (Time::FrameCount() == frame_) Application::Quit();
  }
  void OnApplicationQuit() override { *quitSeen_ = true; }

 private:
  int frame_;
  bool* quitSeen_;
};

// Takes `seconds` of the clock's real time in its first frame.
class SlowFirstFrame : public Component {
 public:
  SlowFirstFrame(ManualDeviceClock* clock, double seconds) : clock_(clock), seconds_(seconds) {}

 protected:
  void Update() override {
    if (done_) return;
    done_ = true;
    clock_->Advance(seconds_);
  }

 private:
  ManualDeviceClock* clock_;
  double seconds_;
  bool done_ = false;
};

TEST(PlayerTest, RunStopsAtTheFrameLimitOrAtQuit) {
  bool quitSeen = false;
  {
    TestPlayer player;
    Application::SetTargetFrameRate(1000);
    EXPECT_EQ(player.Run(5), 5);
    EXPECT_EQ(Time::FrameCount(), 5);
    GameObject::Create("quitter")->AddComponent<QuitAtFrame>(8, &quitSeen);
    EXPECT_EQ(player.Run(100), 3);  // frames 6, 7 and 8, which asks to quit
    EXPECT_TRUE(quitSeen);
    EXPECT_EQ(player.Run(100), 0);  // once quit, nothing more runs
  }
}

// A component sees whether the frames run on simulated time: the headless loop says so, the
// paced loop for a person does not.
class SeesSimulatedTime : public Component {
 public:
  explicit SeesSimulatedTime(int* simulatedFrames) : simulatedFrames_(simulatedFrames) {}

 protected:
  void Update() override {
    if (Player::RunsOnSimulatedTime()) ++*simulatedFrames_;
  }

 private:
  int* simulatedFrames_;
};

TEST(PlayerTest, OnlyTheSimulatedLoopRunsOnSimulatedTime) {
  TestPlayer player;
  Application::SetTargetFrameRate(1000);
  int simulatedFrames = 0;
  GameObject::Create("watcher")->AddComponent<SeesSimulatedTime>(&simulatedFrames);
  EXPECT_FALSE(Player::RunsOnSimulatedTime());
  player.Run(3);
  EXPECT_EQ(simulatedFrames, 0);
  player.RunSimulated(4);
  EXPECT_EQ(simulatedFrames, 4);
  player.Run(2);
  EXPECT_EQ(simulatedFrames, 4);
  EXPECT_FALSE(Player::RunsOnSimulatedTime());
}

// The paced loop on a manual clock that frames do not move: only the loop's waits move it on.
TEST(PlayerTest, RunPacesFramesAtTheTargetFrameRate) {
  TestPlayer player;
  player.Clock().SetFollowSteps(false);
  Application::SetTargetFrameRate(100);
  const std::int64_t wall0 = player.Clock().UnixTimeNs();
  player.Run(4);
  // Each frame waited until its hundredth of a second was over, and the next frame's delta is the
  // time the last one took, wait included.
  EXPECT_NEAR(player.Clock().RealtimeSeconds(), 0.04, 1e-9);
  EXPECT_NEAR(static_cast<double>(player.Clock().UnixTimeNs() - wall0), 0.04e9, 1e3);
  EXPECT_NEAR(Time::UnscaledTimeAsDouble(), 0.04, 1e-6);
  EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.01f, 1e-6f);
  // A frame that ran longer than its interval starts the schedule again from its end: the frames
  // after it keep their whole interval rather than hurrying to catch up.
  Application::SetTargetFrameRate(10);
  GameObject::Create("slow")->AddComponent<SlowFirstFrame>(&player.Clock(), 0.35);
  player.Run(3);
  EXPECT_NEAR(player.Clock().RealtimeSeconds(), 0.04 + 0.35 + 0.1 + 0.1, 1e-9);
}

TEST(PlayerTest, ApplicationAndDeviceFactsAreSettings) {
  TestPlayerOptions options;
  options.application.platform = RuntimePlatform::Android;
  options.application.version = "2.3.4";
  options.screen.width = 720;
  options.screen.height = 1600;
  TestPlayer player(std::move(options));
  EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
  EXPECT_STREQ(RuntimePlatformName(Application::Platform()), "Android");
  EXPECT_EQ(Application::Version(), "2.3.4");
  EXPECT_EQ(Application::PersistentDataPath(), player.DataPath());
  EXPECT_TRUE(Application::IsPlaying());
  EXPECT_EQ(Screen::Width(), 720);
  EXPECT_EQ(SystemInfo::DeviceModel(), "TestDevice");
  SystemInfo::Device().systemMemorySize = 4096;
  EXPECT_EQ(SystemInfo::SystemMemorySize(), 4096);
  QualitySettings::SetQualityLevel(7);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  Application::Settings().platform = RuntimePlatform::IPhonePlayer;
  EXPECT_EQ(Application::Platform(), RuntimePlatform::IPhonePlayer);

  // The device clock: set by the test, moved on by stepped frames.
  player.Clock().SetUtcOffsetSeconds(8 * 3600);
  const auto before = Time::Clock().UnixTimeNs();
  player.Step(0.5);
  EXPECT_EQ(Time::Clock().UnixTimeNs() - before, 500000000);
  EXPECT_EQ(Time::Clock().UtcOffsetSeconds(), 8 * 3600);
  EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 0.5f);
}

// Work that a frame's processor time must show: a sum the optimiser cannot drop.
class BusyFrame : public Component {
 protected:
  void Update() override {
    volatile double sum = 0;
    for (int i = 0; i < 200000; ++i) sum = sum + i * 0.5;
  }
};

// A frame is measured when it begins under a watch: the frame under way when the watch is made
// reads 0, the next one its processor time; frames after the last watch went read 0 again.
TEST(PlayerTest, FramesAreMeasuredOnlyWhileAFrameCostWatchLives) {
  TestPlayer player;
  GameObject::Create("busy")->AddComponent<BusyFrame>();
  player.Step(0.1);
  EXPECT_FALSE(FrameCost::Watched());
  EXPECT_EQ(FrameCost::LastFrameCpuSeconds(), 0.0);
  {
    FrameCost::Watch outer;
    { FrameCost::Watch inner; }
    EXPECT_TRUE(FrameCost::Watched());  // watches nest
    player.Step(0.1);
    EXPECT_GT(FrameCost::LastFrameCpuSeconds(), 0.0);
  }
  EXPECT_FALSE(FrameCost::Watched());
  player.Step(0.1);
  EXPECT_EQ(FrameCost::LastFrameCpuSeconds(), 0.0);
}

TEST(PlayerTest, EachPlayerIsACleanEngine) {
  {
    TestPlayer first;
    Time::SetTimeScale(0.0f);
    GameObject::Create("leftover");
    first.Step(0.1);
  }
  TestPlayer second;
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(GameObject::Find("leftover"), nullptr);
}

// Starting the engine sets up the heap, once per process. The check runs in a fresh process of
// its own (the thread-safe death-test style starts the program again for this test alone), so
// that no earlier test has made a player: before the first player nothing is set up, after it
// the heap is, and a second player keeps the first one's answer. What the settings do under
// glibc's own allocator is checked by platform_heap_tests, built without the sanitizers (whose
// allocator refuses them).
TEST(PlayerTest, StartingAPlayerSetsUpTheHeapOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        auto fail = [](const char* why) {
          std::fputs(why, stderr);
          std::_Exit(1);
        };
        if (Heap::Configured()) fail("the heap was set up before any player started");
        bool applied = false;
        {
          TestPlayer first;
          if (!Heap::Configured()) fail("starting a player did not set up the heap");
          applied = Heap::Applied();
        }
        {
          TestPlayer second;
          if (Heap::Applied() != applied) fail("a second player changed the heap's answer");
          if (Heap::ConfigureForClient() != applied) fail("a later call answered otherwise than the first");
        }
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        if (!applied) fail("glibc's allocator refused the thresholds");
#endif
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
