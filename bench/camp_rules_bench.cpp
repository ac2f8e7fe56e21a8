// The camp HUD's rules for one frame over a full camp (60 buildings, 500 parts, 300
// flag-star rows, 300 talents): each building's display state and dirty mark, the
// march teams' better-part mark, the flag red dot and the research red dot; against
// a plain loop that reads the same records once (the goal is within 4x of it, with
// the allocations per frame reported). And a 100-record part update merged into
// 1,000 parts, beside the codec's decode of the same bytes alone (the goal is at most
// the decode's time again).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchAllocations.h"
#include "BenchRatios.h"
#include "camp/CampModule.h"
#include "camp/buildings/SlgBCoachData.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBPartData.h"
#include "camp/buildings/SlgBTownGateData.h"
#include "camp/buildings/SlgBWarCollegeData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/AccessoryTable.h"
#include "config/CampAcademySkillTable.h"
#include "config/CampFlagStarTable.h"
#include "config/CampLevelTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameHomeContext.h"
#include "data/ReadStream.h"
#include "net/messages/AccessoryInfoExt.h"
#include "net/messages/Codec.h"
#include "net/messages/accessory.pb.h"
#include "net/messages/camp.pb.h"
#include "net/messages/campacademy.pb.h"
#include "net/messages/campcoach.pb.h"
#include "net/messages/campflag.pb.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/LogStream.h"
#include "platform/engine/Player.h"
#include "player/PlayerData.h"

namespace {

constexpr int kCamps = 60;
constexpr int kParts = 500;
// Counts star rows, not flags: three rows a flag make 100 flags.
constexpr int kFlags = 300;
// Counts level rows, not skills: three levels a skill make 100 skills.
constexpr int kTalents = 300;

template <class Table>
void LoadCsv(Table& table, const std::string& csv) {
  table.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
}

// Makes a push of count parts with the uids p<firstUid> onward. Row and owner follow the position
// in the push, not the uid, so the first 15 parts of every push are worn: positions 0 to 4 by
// 10901, 5 to 9 by 10902 and 10 to 14 by 10903.
pbproto::AccessoryNotify PartPush(int count, int firstUid, bool init) {
  pbproto::AccessoryNotify msg;
  msg.isInit = init;
  for (int i = 0; i < count; ++i) {
    pbproto::AccessoryInfo p;
    p.AccessoryUid = "p" + std::to_string(firstUid + i);
    p.AccessoryID = 1 + i % 20;
    p.Owner = i < 15 ? 10901 + i / 5 : 0;  // three march teams wear five parts each
    msg.infoList.push_back(std::move(p));
  }
  return msg;
}

// Fills each node through the same handlers a server push uses, loading the config rows before the
// push that refers to them. The benchmarks share this one camp, so a push made by one of them is
// seen by those that run later.
struct CampWorld {
  std::unique_ptr<platform::Player> player;
  core::AgentModule module{"CampBench"};
  core::GameAgent* agent = nullptr;
  std::vector<std::int32_t> campIds;

  CampWorld() {
    // The node's log line of each push still passes the log stream; the terminal's write is
    // not the merge's time.
    platform::LogStream::Instance().SetConsoleOutput(false);
    platform::PlayerOptions options;
    options.clock = std::make_unique<platform::ManualDeviceClock>();
    options.store = platform::MakeMemoryKeyValueStore();
    player = std::make_unique<platform::Player>(std::move(options));
    module.AddNode<player::PlayerData>();
    camp::RegisterCampModule(module);
    agent = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module);
    // Some rules called below take no agent argument, so the default one has to be set before they
    // run.
    agent->SetDefault();

    // 60 buildings with three levels each, every level needing the first building at 1.
    std::string levels = "ID,Level,UpgradeCondition\nint32,int32,list<int32>\na,b,c\n,,\n";
    pbproto::CampNotify camps;
    camps.isInit = true;
    for (int i = 0; i < kCamps; ++i) {
      const std::int32_t id = 20000 + i;
      campIds.push_back(id);
      for (int lv = 1; lv <= 3; ++lv) levels += std::to_string(id) + "," + std::to_string(lv) + ",\"20000,1\"\n";
      pbproto::CampInfo info;
      info.CampId = id;
      // The levels cycle 1, 2, 3, so 20 buildings stand at each. Those at 3 have no further row in
      // the table, while the others have a next level whose condition, building 20000 at level 1,
      // is met.
      info.Level = 1 + i % 3;
      camps.infos.push_back(info);
    }
    LoadCsv(config::CampLevelTable::Instance(), levels);
    agent->Get<camp::SlgBLevelData>().OnCampNotify(camps);

    std::string parts = "ID,Type,Quality,NextID,Score\nint32,AccessoryType,int32,int32,int32\na,b,c,d,e\n,,,,\n";
    for (int id = 1; id <= 20; ++id) {
      // The teams wear rows 1 to 15, and rows 16 to 20 have the highest score of each type. For
      // type 1 the teams wear scores 10, 60 and 110 while row 16 lies unworn with 160, so a better
      // part exists for every team.
      parts += std::to_string(id) + "," + std::to_string((id - 1) % 5 + 1) + ",1,0," + std::to_string(10 * id) + "\n";
    }
    LoadCsv(config::AccessoryTable::Instance(), parts);
    // Set before the first push of parts, so that an AccessoryID can be resolved to its row from
    // then on.
    pbproto::SetAccessoryLookup(
        [](std::int32_t id) -> const config::Accessory* { return config::AccessoryTable::Instance().Get(id); });
    agent->Get<camp::SlgBPartData>().OnPartNotify(PartPush(kParts, 0, true));
    pbproto::CampCoachListNotify teams;
    teams.isInit = true;
    for (int i = 0; i < 3; ++i) {
      pbproto::CampCoachInfo t;
      // These ids have to equal the owners that PartPush writes, or the worn parts would belong to
      // no team.
      t.CampId = 10901 + i;
      teams.info.push_back(t);
    }
    agent->Get<camp::SlgBCoachData>().OnCampCoachLstNotify(teams);

    std::string flags = "ID,Star,NeedItems\nint32,int32,list<int32>\na,b,c\n,,\n";
    pbproto::CampFlagNotify flagPush;
    flagPush.isInit = true;
    for (int i = 0; i < kFlags; ++i) {
      // Three rows in a row share a flag: i = 4 gives flag 5001 at star 1. The need list is quoted
      // because it holds a comma.
      flags += std::to_string(5000 + i / 3) + "," + std::to_string(i % 3) + ",\"" + std::to_string(5000 + i / 3) + ",5\"\n";
      // The push carries each flag once, at its first star row, so it holds 100 flags for the 300
      // rows.
      if (i % 3 == 0) {
        pbproto::CampFlagInfo f;
        f.Id = 5000 + i / 3;
        f.Active = true;
        flagPush.flagList.push_back(f);
      }
    }
    for (int s = 1; s <= 6; ++s) {
      pbproto::CampFlagSlotInfo slot;
      slot.Id = s;
      // The six slots hold flags 5001 to 5006, all of which are in the flag list of the same push.
      slot.FlagId = 5000 + s;
      slot.Unlock = true;
      flagPush.slotList.push_back(slot);
    }
    LoadCsv(config::CampFlagStarTable::Instance(), flags);
    agent->Get<camp::SlgBTownGateData>().OnFlagNotify(flagPush);

    std::string talents =
        "ID,Level,PreSkillLv,Label,Line,Cost\nint32,int32,list<int32>,AcademySkillLabelType,int32,list<int64>\n"
        "a,b,c,d,e,f\n,,,,,\n";
    pbproto::CampAcademySkillNotify learned;
    learned.isInit = true;
    for (int i = 0; i < kTalents; ++i) {
      // Row i belongs to skill 1 + i / 3 at level 1 + i % 3, so i = 5 is skill 2 at level 3. Ids
      // and levels must stay unique as a pair.
      talents += std::to_string(1 + i / 3) + "," + std::to_string(1 + i % 3) + ",\"1,3\"," + std::to_string(1 + i % 12) +
                 ",1,\"1,1000000\"\n";
    }
    for (int id = 1; id <= kTalents / 3; ++id) {
      pbproto::CampAcademySkill s;
      s.Id = id;
      // Every skill is learned at level 1, which leaves the rows of levels 2 and 3 still ahead of
      // it.
      s.Level = 1;
      learned.infoList.push_back(s);
    }
    LoadCsv(config::CampAcademySkillTable::Instance(), talents);
    agent->Get<camp::SlgBWarCollegeData>().HandleEvent(learned);
  }
};

// Built once and shared by the benchmarks. BM_PartUpdateDecodeAndMerge replaces the 500 parts with
// 1000, so it is registered last; a HUD benchmark registered after it would measure a larger camp.
CampWorld& World() {
  static CampWorld world;
  return world;
}

void BM_CampHudFrameRules(benchmark::State& state) {
  CampWorld& world = World();
  int marks = 0;
  // Read after World() has returned, so the allocations of the setup are not charged to the
  // frames.
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) {
    // Reset in each frame, so the counter at the end shows one frame's marks and not a sum over
    // all iterations. Adding up every result also keeps each rule's answer in use.
    marks = 0;
    for (std::int32_t id : world.campIds) {
      marks += static_cast<int>(camp::SlgBuildingHelper::GetCurBuildingState(id));
      marks += camp::SlgBuildingHelper::IsCampDirty(*world.agent, id);
    }
    marks += camp::SlgBuildingHelper::CoachWithOutTownGateHasPartUnitIsBetter();
    marks += camp::SlgBuildingHelper::IsFlagRedDot(*world.agent);
    marks += camp::SlgBuildingHelper::HasResearch();
    benchmark::DoNotOptimize(marks);
  }
  state.counters["allocs/frame"] = bench::AllocationsPer(before, state.iterations());
  state.counters["marks"] = marks;
}
BENCHMARK(BM_CampHudFrameRules)->Unit(benchmark::kMicrosecond);

// The peer: one plain pass over the same records and rows, no rules.
void BM_CampHudFramePlainLoop(benchmark::State& state) {
  // The nodes are fetched once before the loop, so the loop times reading the records and not
  // finding the nodes.
  CampWorld& world = World();
  const auto& levels = world.agent->Get<camp::SlgBLevelData>();
  const auto& parts = world.agent->Get<camp::SlgBPartData>().AccessoryInfoLst;
  const auto& flags = world.agent->Get<camp::SlgBTownGateData>().Flags;
  const auto& talents = world.agent->Get<camp::SlgBWarCollegeData>().talentLevel;
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (std::int32_t id : world.campIds) {
      if (const auto* info = levels.Find(id)) sum += info->Level;
      // Every building has a row for level 2, so this lookup succeeds for all 60 and the pass
      // always reads the same amount.
      if (const auto* row = config::CampLevelTable::Instance().Get(id, 2))
        sum += static_cast<std::int64_t>(row->UpgradeCondition.size());
    }
    for (const auto& p : parts) sum += p.Owner;
    for (const auto& [id, f] : flags) sum += f.Star;
    for (const auto& [id, lv] : talents) sum += lv;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_CampHudFramePlainLoop)->Unit(benchmark::kMicrosecond);

std::vector<std::uint8_t> UpdateBytes() {
  // Encoded once, on the first call, and copied out to each caller. The parts are p900 to p999,
  // which lie inside the 1000 that the merge benchmark loads.
  static const std::vector<std::uint8_t> bytes = pbproto::Encode(PartPush(100, 900, false));
  return bytes;
}

void BM_PartUpdateDecodeOnly(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = UpdateBytes();
  for (auto _ : state) {
    // A new message in each iteration makes every decode start from empty. The merge benchmark
    // does the same, so the two differ by the merge alone.
    pbproto::AccessoryNotify msg;
    benchmark::DoNotOptimize(pbproto::Decode(bytes, msg));
  }
}
BENCHMARK(BM_PartUpdateDecodeOnly)->Unit(benchmark::kMicrosecond);

void BM_PartUpdateDecodeAndMerge(benchmark::State& state) {
  CampWorld& world = World();
  auto& node = world.agent->Get<camp::SlgBPartData>();
  // Each run starts by replacing the node's list with p0 to p999, outside the timing. The update
  // then names 100 parts that are already held, so this measures updating known parts, not adding
  // new ones.
  node.OnPartNotify(PartPush(1000, 0, true));
  const std::vector<std::uint8_t> bytes = UpdateBytes();
  for (auto _ : state) {
    pbproto::AccessoryNotify msg;
    pbproto::Decode(bytes, msg);
    node.OnPartNotify(msg);
    benchmark::DoNotOptimize(node.AccessoryInfoLst.size());
  }
}
BENCHMARK(BM_PartUpdateDecodeAndMerge)->Unit(benchmark::kMicrosecond);

}  // namespace

// Each entry gives a label, the measured benchmark and the one it is compared with, by function
// name, so a renamed benchmark has to be renamed here too. The merge benchmark includes a decode
// of its own, so its goal of the decode's time again means a ratio of 2: a decode of 50 µs allows
// 100 µs in all. The HUD goal is a ratio of 4.
BENCH_MAIN_WITH_RATIOS({"camp HUD frame vs plain loop", "BM_CampHudFrameRules", "BM_CampHudFramePlainLoop"},
                       {"part update merge vs decode", "BM_PartUpdateDecodeAndMerge", "BM_PartUpdateDecodeOnly"})
