/*
 * Brings the process-wide native state back to a known start on both sides of a test: module
 * instances are dropped, text assets restored and the bridge swapped.
 */
#include "platform/native/testing/NativeTestBed.h"

#include "platform/native/BuiltinTextAssets.h"
#include "platform/native/QZADMediation.h"
#include "platform/native/QZAntiAddiction.h"
#include "platform/native/QZCombine.h"
#include "platform/native/QZPrivacy.h"

namespace platform {

void NativeTestBed::ResetModules() {
  QZCombineBridge::Reset();
  QZADMediationBridge::Reset();
  QZAntiAddictionBridge::Reset();
  QZPrivacyBridge::Reset();
  QZServiceBridge::Reset();
}

NativeTestBed::NativeTestBed() : player_(std::make_unique<TestPlayer>()), desktop_(std::make_shared<DesktopNativeSdk>()) {
  ResetModules();
  BuiltinTextAssets::Restore();
  QZSDKBridge::Install(desktop_);
}

NativeTestBed::~NativeTestBed() {
  ResetModules();
  BuiltinTextAssets::Restore();
  QZSDKBridge::Install(nullptr);
  player_.reset();
}

// Each step is 1/30 s of engine time, so Frame(3) advances 0.1 s in total.
void NativeTestBed::Frame(int frames) { player_->StepFrames(frames, 1.0 / 30); }

}  // namespace platform
