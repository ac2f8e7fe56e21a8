// A test kit for the fight replay: a provider over a fixed list of frames, and a
// bed with a fresh engine, the combat scene's object (reference and world) and
// a recording display factory, stepped frame by frame.
//
//   replay::testkit::ReplayWorldBed bed;
//   auto provider = std::make_shared<replay::testkit::FrameListProvider>(frames);
//   bed.Start(provider);
//   bed.StepUntil([&] { return bed.State() == replay::CombatState::Combating; });
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/testing/RecordingDisplay.h"
#include "net/messages/Codec.h"
#include "net/messages/combat.pb.h"
#include "platform/engine/testing/TestPlayer.h"
#include "replay/CombatProvider.h"
#include "replay/CombatWorld.h"

namespace platform {
class GameObject;
}

namespace replay::testkit {

// The frames of its rounds in order (a null entry: no frame for that round); the opening
// notice ends at once unless held. Each round's end keeps the next-round callback while
// rounds are left.
class FrameListProvider final : public CombatProvider {
 public:
  explicit FrameListProvider(std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>> frames);
  platform::Task<std::shared_ptr<const pbproto::CombatFrameInfo>> Preparing() override;
  void Beginning(std::function<void()> callBack) override;
  void GameOver(NextRound nextRound) override;
  std::string Name() const override { return "replay::testkit::FrameListProvider"; }

  std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>> frames;
  std::size_t round = 0;
  int preparing = 0, beginnings = 0, gameOvers = 0;
  bool holdNotice = false;
  std::function<void()> notice;
  NextRound next;
};

// A frame of a map with no heroes, whose only event (a destroy of no unit) comes at
// `lastEventTime`, so the fight runs until then (plus the end's duration).
std::shared_ptr<pbproto::CombatFrameInfo> QuietFrame(std::int32_t mapId, std::int32_t lastEventTime = 1000000);

// An event of that type and time whose Data is the encoding of `body`.
template <class Body>
pbproto::CombatEvent MakeEvent(pbproto::CombatEventType type, std::int32_t time, const Body& body) {
  pbproto::CombatEvent e;
  e.Type = type;
  e.Time = time;
  const std::vector<std::uint8_t> bytes = pbproto::Encode(body);
  e.SetData(std::string(bytes.begin(), bytes.end()));
  return e;
}

class ReplayWorldBed {
 public:
  ReplayWorldBed();
  ~ReplayWorldBed();

  // Queues the provider (none: an empty queue), makes the scene object and runs its first frame;
  // `beforeWorld` gets the object with its reference before the world is added (as the scene's
  // set-up adds its other parts first).
  CombatWorld& Start(std::shared_ptr<CombatProvider> provider,
                     const std::function<void(platform::GameObject&)>& beforeWorld = {});
  // Takes the scene object down (the world's destruction steps run).
  void Stop();
  void Step(double seconds = 0.0167) { player_.Step(seconds); }
  void StepFrames(int frames, double seconds = 0.0167) { player_.StepFrames(frames, seconds); }
  // Steps until `done` holds, at most `maxFrames` frames; false when it never did.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000, double seconds = 0.0167);
  CombatWorld& World() { return *world_; }
  CombatState State() const { return world_->State().Value(); }
  battle::testkit::RecordingDisplay& Display() { return display_; }
  platform::TestPlayer& Player() { return player_; }

 private:
  platform::TestPlayer player_;
  battle::testkit::RecordingDisplay display_;
  platform::GameObject* go_ = nullptr;
  CombatWorld* world_ = nullptr;
};

}  // namespace replay::testkit
