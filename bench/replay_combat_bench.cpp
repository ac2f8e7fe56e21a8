// The fight replay's whole path: a fight of 10,000 events of the common kinds (moves, health
// updates, buffs created, revalued, restacked and ended, skill casts and cooldowns) over 20
// units, played by the replay world from Preparing to GameOver at 60 frames a second with no
// display-object factory installed, beside decoding the same event bodies alone (the goal: the
// played fight within 8 times the decode, a ratio line of 0.125x or more; docs/replay.md
// says how the first estimate of 3 times was revised). The same units over
// the same length without the other events show what the clock and the systems cost alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchQuiet.h"
#include "BenchRatios.h"
#include "config/CombatBuff.h"
#include "config/CombatBuffTable.h"
#include "config/CombatNpcTable.h"
#include "config/CombatSkillTable.h"
#include "data/ReadStream.h"
#include "net/messages/Codec.h"
#include "net/messages/CombatEventPayload.h"
#include "net/messages/combat.pb.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Task.h"
#include "replay/CombatModelHelper.h"
#include "replay/CombatProvider.h"
#include "replay/CombatWorld.h"

namespace {

using Type = pbproto::CombatEventType;

constexpr int kEvents = 10000;
constexpr int kUnits = 20;
constexpr std::int32_t kNpcId = 7;
constexpr std::int32_t kSkillId = 3000;
constexpr std::int32_t kBuffId = 5;
constexpr std::int32_t kFirstBuffUid = 1000;
constexpr double kFrameSeconds = 1.0 / 60;

template <class Body>
pbproto::CombatEvent MakeEvent(Type type, std::int32_t time, const Body& body) {
  pbproto::CombatEvent e;
  e.Type = type;
  e.Time = time;
  const std::vector<std::uint8_t> bytes = pbproto::Encode(body);
  e.SetData(std::string(bytes.begin(), bytes.end()));
  return e;
}

// The units come first (at time 0); the rest is one event a millisecond, a fixed mix: of every
// 20, 8 moves, 5 health updates, 3 buff events and 4 skill events. Each buff is created, given
// a value, given a count, then destroyed, on a unit of the other side.
std::shared_ptr<pbproto::CombatFrameInfo> Fight() {
  auto frame = std::make_shared<pbproto::CombatFrameInfo>();
  frame->MapId = 1;
  auto& events = frame->Events;
  events.reserve(kEvents);
  for (int u = 1; u <= kUnits; ++u) {
    pbproto::CombatEventCreateNpcData d;
    d.Uid = u;
    d.NpcId = kNpcId;
    d.X = static_cast<float>(u % 2 == 0 ? 2 + u % 5 : -2 - u % 5);
    d.Y = static_cast<float>(u % 7 - 3);
    d.Camp = u % 2 + 1;
    events.push_back(MakeEvent(Type::CombatEventCreateNpc, 0, d));
  }
  int buffStep = 0;
  std::int32_t buffUid = kFirstBuffUid;
  for (int i = 0; static_cast<int>(events.size()) < kEvents; ++i) {
    const std::int32_t time = 1 + i;
    const std::int32_t unit = 1 + i % kUnits;
    const int kind = i % 20;
    if (kind < 8) {
      pbproto::CombatEventMoveData d;
      d.Uid = unit;
      d.X = static_cast<float>((i * 7) % 11 - 5);
      d.Y = static_cast<float>((i * 3) % 7 - 3);
      d.Time = time + (i % 3 == 0 ? 0 : 300);  // a third are jumps, the rest walk for 300 ms
      events.push_back(MakeEvent(Type::CombatEventMove, time, d));
    } else if (kind < 13) {
      pbproto::CombatEventUpdateHealthData d;
      d.Uid = unit;
      d.Value = 500 + (i * 37) % 500;
      events.push_back(MakeEvent(Type::CombatEventUpdateHealth, time, d));
    } else if (kind < 16) {
      switch (buffStep++ % 4) {
        case 0: {
          pbproto::CombatEventCreateBuffData d;
          d.Uid = ++buffUid;
          d.BuffId = kBuffId;
          d.TargetUid = unit;
          d.Camp = unit % 2 + 1;
          events.push_back(MakeEvent(Type::CombatEventCreateBuff, time, d));
          break;
        }
        case 1: {
          pbproto::CombatEventBuffValueData d;
          d.Uid = buffUid;
          d.Value = 100 + i % 200;
          events.push_back(MakeEvent(Type::CombatEventBuffValue, time, d));
          break;
        }
        case 2: {
          pbproto::CombatEventBuffCountData d;
          d.Uid = buffUid;
          d.Count = 1 + i % 3;
          events.push_back(MakeEvent(Type::CombatEventBuffCount, time, d));
          break;
        }
        default: {
          pbproto::CombatEventDestroyData d;
          d.Uid = buffUid;
          events.push_back(MakeEvent(Type::CombatEventDestroy, time, d));
          break;
        }
      }
    } else if (kind < 18) {
      pbproto::CombatEventCastSkillData d;
      d.Uid = unit;
      d.SkillId = kSkillId;
      d.Facing = unit % 2 == 0 ? -1 : 1;
      events.push_back(MakeEvent(Type::CombatEventCastSkill, time, d));
    } else {
      pbproto::CombatEventSkillCooldownData d;
      d.Uid = unit;
      d.SkillId = kSkillId;
      d.Max = 1000;
      d.Value = (i * 13) % 1000;
      events.push_back(MakeEvent(Type::CombatEventSkillCooldown, time, d));
    }
  }
  return frame;
}

// The same units over the same length with none of the rest: what the clock and the systems
// cost over the fight's frames before any event is applied.
std::shared_ptr<pbproto::CombatFrameInfo> QuietFight(const pbproto::CombatFrameInfo& fight) {
  auto frame = std::make_shared<pbproto::CombatFrameInfo>();
  frame->MapId = fight.MapId;
  frame->Events.assign(fight.Events.begin(), fight.Events.begin() + kUnits);
  pbproto::CombatEventDestroyData none;
  none.Uid = -1;
  frame->Events.push_back(MakeEvent(Type::CombatEventDestroy, fight.Events.back().Time, none));
  return frame;
}

const std::shared_ptr<pbproto::CombatFrameInfo>& TheFight() {
  static const std::shared_ptr<pbproto::CombatFrameInfo> frame = Fight();
  return frame;
}

template <class Table>
void LoadCsv(Table& table, const std::string& csv) {
  table.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
}

// One round over the fight, its start notice over at once, no next round.
class OneFightProvider final : public replay::CombatProvider {
 public:
  explicit OneFightProvider(std::shared_ptr<const pbproto::CombatFrameInfo> frame) : _frame(std::move(frame)) {}
  platform::Task<std::shared_ptr<const pbproto::CombatFrameInfo>> Preparing() override { co_return _frame; }
  void Beginning(std::function<void()> callBack) override { callBack(); }
  void GameOver(replay::NextRound) override { ++gameOvers; }
  std::string Name() const override { return "OneFightProvider"; }
  int gameOvers = 0;

 private:
  std::shared_ptr<const pbproto::CombatFrameInfo> _frame;
};

// An engine with the fight's tables: units of the plain NPC process, a shield buff of the plain
// buff process and a skill of the plain skill process.
struct ReplayEngine {
  std::unique_ptr<platform::Player> player;

  ReplayEngine() {
    platform::PlayerOptions options;
    options.clock = std::make_unique<platform::ManualDeviceClock>();
    options.store = platform::MakeMemoryKeyValueStore();
    player = std::make_unique<platform::Player>(std::move(options));
    LoadCsv(config::CombatNpcTable::Instance(), "ID,Canvas,Model,DeathAction\nint32,string,string,int32\ni,c,m,d\n,,,\n" +
                                                    std::to_string(kNpcId) + ",NpcProcess,SP:npc,0\n");
    LoadCsv(config::CombatSkillTable::Instance(),
            "ID,Canvas,Action\nint32,string,int32\ni,c,a\n,,\n" + std::to_string(kSkillId) + ",SkillProcess,0\n");
    LoadCsv(config::CombatBuffTable::Instance(), "ID,Canvas,TagList\nint32,string,list<CombatBuffTag>\ni,c,t\n,,\n" +
                                                     std::to_string(kBuffId) + ",BuffProcess,Shield\n");
  }

  bool TablesLoaded() const {
    const auto& buffs = config::CombatBuffTable::Instance();
    const config::CombatBuff* buff = buffs.IsLoaded() ? buffs.Get(kBuffId) : nullptr;
    return buff && buff->TagList.size() == 1 && config::CombatNpcTable::Instance().IsLoaded() &&
           config::CombatSkillTable::Instance().IsLoaded();
  }

  // Plays the fight to GameOver; the frames it took, or 0 when it never got there.
  int Play(const std::shared_ptr<pbproto::CombatFrameInfo>& frame) {
    replay::ModelHelper::UnsetFactory();
    auto provider = std::make_shared<OneFightProvider>(frame);
    replay::CombatTransition::Clear();
    replay::CombatTransition::Enqueue(provider);
    platform::GameObject* go = platform::GameObject::Create("Combat");
    go->AddComponent<replay::CombatWorldReference>();
    auto* world = go->AddComponent<replay::CombatWorld>();
    int frames = 0;
    while (provider->gameOvers == 0 && frames < 100000) {
      player->Step(kFrameSeconds);
      ++frames;
    }
    const bool over = provider->gameOvers == 1 && world->State().Value() == replay::CombatState::GameOver;
    platform::Object::DestroyImmediate(go);
    replay::CombatTransition::Clear();
    platform::Time::SetTimeScale(1);
    return over ? frames : 0;
  }
};

ReplayEngine& Engine() {
  static ReplayEngine engine;
  return engine;
}

void PlayFight(benchmark::State& state, const std::shared_ptr<pbproto::CombatFrameInfo>& frame) {
  ReplayEngine& engine = Engine();
  if (!engine.TablesLoaded()) {
    state.SkipWithError("the fight's tables did not load");
    return;
  }
  int frames = 0;
  bench::QuietLog quiet;
  for (auto _ : state) {
    frames = engine.Play(frame);
    if (frames == 0) {
      state.SkipWithError("the fight did not reach GameOver");
      return;
    }
  }
  state.counters["frames"] = frames;
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frame->Events.size()));
}

void BM_ReplayFightNoDisplay(benchmark::State& state) { PlayFight(state, TheFight()); }
BENCHMARK(BM_ReplayFightNoDisplay)->Unit(benchmark::kMillisecond);

void BM_ReplayQuietFightNoDisplay(benchmark::State& state) {
  static const std::shared_ptr<pbproto::CombatFrameInfo> quiet = QuietFight(*TheFight());
  PlayFight(state, quiet);
}
BENCHMARK(BM_ReplayQuietFightNoDisplay)->Unit(benchmark::kMillisecond);

void BM_DecodeFightBodies(benchmark::State& state) {
  const auto& frame = TheFight();
  for (auto _ : state) {
    for (const pbproto::CombatEvent& e : frame->Events) {
      pbproto::CombatEventPayload payload = pbproto::DecodeCombatEventPayload(e);
      benchmark::DoNotOptimize(payload.payload);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frame->Events.size()));
}
BENCHMARK(BM_DecodeFightBodies)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_RATIOS({"10,000-event fight played vs bodies decoded", "BM_ReplayFightNoDisplay", "BM_DecodeFightBodies"},
                       {"same units and length, no events, vs decoded", "BM_ReplayQuietFightNoDisplay", "BM_DecodeFightBodies"})
