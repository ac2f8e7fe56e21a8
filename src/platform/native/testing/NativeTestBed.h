// A clean native SDK for one test: its own engine (TestPlayer), a fresh desktop module
// installed as the Java bridge, every module instance dropped, the built-in version
// assets restored. Replies of the desktop module arrive at the start of the next frame.
//
//   platform::NativeTestBed bed;
//   platform::QZCombineBridge::Instance().DoLogin();
//   bed.Frame();                          // the login reply is delivered
//   EXPECT_EQ(bed.Desktop().CallsTo("QZCombine", "doLogin").size(), 1u);
#pragma once

#include <memory>

#include "platform/engine/testing/TestPlayer.h"
#include "platform/native/DesktopNativeSdk.h"

namespace platform {

class NativeTestBed {
 public:
  NativeTestBed();
  ~NativeTestBed();
  NativeTestBed(const NativeTestBed&) = delete;
  NativeTestBed& operator=(const NativeTestBed&) = delete;

  TestPlayer& Player() { return *player_; }
  DesktopNativeSdk& Desktop() { return *desktop_; }
  // One frame of 1/30 s.
  void Frame(int frames = 1);

  // Drops every module instance (and its handler slots).
  static void ResetModules();

 private:
  std::unique_ptr<TestPlayer> player_;
  std::shared_ptr<DesktopNativeSdk> desktop_;
};

}  // namespace platform
