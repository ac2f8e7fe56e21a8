/*
 * Plays prepared frames through a real CombatWorld: the provider hands out one frame per round,
 * and the bed queues the provider, builds the scene object and steps the engine. Starting again
 * takes the earlier scene down first, and destroying the bed clears the global state it touched.
 */
#include "replay/testing/ReplayTestKit.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "replay/CombatModelHelper.h"

namespace replay::testkit {

FrameListProvider::FrameListProvider(std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>> frames)
    : frames(std::move(frames)) {}

platform::Task<std::shared_ptr<const pbproto::CombatFrameInfo>> FrameListProvider::Preparing() {
  ++preparing;
  co_return round < frames.size() ? frames[round] : nullptr;
}

void FrameListProvider::Beginning(std::function<void()> callBack) {
  ++beginnings;
  if (holdNotice) {
    notice = std::move(callBack);
  } else {
    callBack();
  }
}

void FrameListProvider::GameOver(NextRound nextRound) {
  ++gameOvers;
  // Advanced before the test: with two frames the first end gives round 1 and keeps the callback,
  // the second gives 2 and drops it.
  ++round;
  next = round < frames.size() ? std::move(nextRound) : NextRound{};
}

std::shared_ptr<pbproto::CombatFrameInfo> QuietFrame(std::int32_t mapId, std::int32_t lastEventTime) {
  auto frame = std::make_shared<pbproto::CombatFrameInfo>();
  frame->MapId = mapId;
  pbproto::CombatEvent last;
  last.Type = pbproto::CombatEventType::CombatEventDestroy;
  last.Time = lastEventTime;
  frame->Events.push_back(last);
  return frame;
}

ReplayWorldBed::ReplayWorldBed() {
  CombatTransition::Clear();
  ModelHelper::SetFactory(&display_);
}

ReplayWorldBed::~ReplayWorldBed() {
  // Must come before UnsetFactory, because Stop sets the factory again when a scene is up.
  Stop();
  CombatTransition::Clear();
  ModelHelper::UnsetFactory();
  platform::Time::SetTimeScale(1);
}

CombatWorld& ReplayWorldBed::Start(std::shared_ptr<CombatProvider> provider,
                                   const std::function<void(platform::GameObject&)>& beforeWorld) {
  Stop();
  CombatTransition::Enqueue(std::move(provider));
  go_ = platform::GameObject::Create("Combat");
  go_->AddComponent<CombatWorldReference>();
  if (beforeWorld) beforeWorld(*go_);
  world_ = go_->AddComponent<CombatWorld>();
  player_.Step(0.01);
  return *world_;
}

void ReplayWorldBed::Stop() {
  if (!go_) return;
  platform::Object::DestroyImmediate(go_);
  go_ = nullptr;
  world_ = nullptr;
  ModelHelper::SetFactory(&display_);
}

bool ReplayWorldBed::StepUntil(const std::function<bool()>& done, int maxFrames, double seconds) {
  for (int i = 0; i < maxFrames; ++i) {
    // Checked before stepping, so a condition that already holds costs no frame.
    if (done()) return true;
    player_.Step(seconds);
  }
  // Catches a condition met by the last step.
  return done();
}

}  // namespace replay::testkit
