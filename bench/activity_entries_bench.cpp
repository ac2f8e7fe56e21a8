// The home node's step over 300 activity entry handlers of every family (play, pawn shop and
// treasure bowl, adventure, welfare, page and season entries): an idle frame against the same
// number of plain DefaultSysFunc handlers (the goal is within 2x), and a frame in which
// ActivityTemplateData, PayInfoData and ItemData changed (the goal is under an eighth of the
// 8.3 ms frame, about 1 ms).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchQuiet.h"
#include "BenchRatios.h"
#include "activity/ActBaseSysFunc.h"
#include "activity/ActivityModule.h"
#include "activity/ActivityTemplateData.h"
#include "activity/AdventureEntries.h"
#include "activity/PawnShopEntries.h"
#include "activity/PlayActivityEntries.h"
#include "activity/TemplatePageSysFuncs.h"
#include "activity/WelfareEntries.h"
#include "commerce/PayInfoData.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ItemTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameHomeContext.h"
#include "core/Log.h"
#include "data/ReadStream.h"
#include "item/ItemData.h"
#include "net/ServerTime.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"
#include "quest/model/QuestData.h"
#include "unlock/DefaultSysFunc.h"

namespace {

// A multiple of the 12 families, so 300 / 12 gives 25 handlers of each; adding or removing a
// family changes that mix.
constexpr int kHandlers = 300;

// Copies the text into a byte buffer for the stream. The texts passed in here start with four
// lines (names, types and two more) before the first data row.
template <class Table>
void Csv(Table& table, const std::string& csv) {
  table.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
}

using Make = std::function<std::shared_ptr<unlock::DefaultSysFunc>()>;

// Wraps the construction of T so that families of different classes fit one list. T must derive
// from DefaultSysFunc for the pointer to convert, and each call makes a new handler.
template <class T>
Make Maker() {
  return [] { return std::make_shared<T>(); };
}

// One row name per family, each bound to its class.
struct Family {
  const char* row;
  Make make;
};

// The row names serve twice: the constructor writes them into the unlock table's text and later
// looks the rows up by them, so both uses stay in step from this one list.
std::vector<Family> Families() {
  return {{"TemplatePlay", Maker<activity::TemplatePlaySysFunc>()},
          {"TemplateQuest", Maker<activity::TemplateQuestSysFunc>()},
          {"TemplateGift", Maker<activity::TemplateGiftSysFunc>()},
          {"TemplateDraw", Maker<activity::TemplateDrawSysFunc>()},
          {"TemplateCuisine", Maker<activity::TemplateCuisineSysFunc>()},
          {"TemplateFlipCard", Maker<activity::TemplateFlipCardSysFunc>()},
          {"ActivityPawnShop", Maker<activity::ActivityPawnShopSysFunc>()},
          {"ActicityTreasureBowl", Maker<activity::ActicityTreasureBowlSysFunc>()},
          {"ActivityBambooSwordEnter", Maker<activity::BambooSwordEnterSysFunc>()},
          {"ActivitySaveAQiu", Maker<activity::ActivitySaveAQiuSysFunc>()},
          {"TemplateRecharge", Maker<activity::TemplateRechargeSysFunc>()},
          {"TemplateGiftChain", Maker<activity::TemplateGiftChainSysFunc>()}};
}

// Holds two lists of equal length, one of activity handlers and one of plain handlers, built
// pairwise from the same unlock rows.
struct EntryWorld {
  std::unique_ptr<platform::Player> player;
  core::AgentModule module{"ActivityEntriesBench"};
  core::GameAgent* agent = nullptr;
  std::vector<std::shared_ptr<unlock::DefaultSysFunc>> handlers;
  std::vector<std::shared_ptr<unlock::DefaultSysFunc>> plain;

  EntryWorld() {
    platform::PlayerOptions options;
    options.clock = std::make_unique<platform::ManualDeviceClock>();
    options.store = platform::MakeMemoryKeyValueStore();
    player = std::make_unique<platform::Player>(std::move(options));
    // Nodes go into the module before the agent is created from it; the dirty frame later fetches
    // PayInfoData and ItemData from that agent.
    activity::RegisterActivityModule(module);
    module.AddNode<quest::QuestData>().AddNode<commerce::PayInfoData>().AddNode<item::ItemData>();
    agent = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module);
    agent->SetDefault();
    // 1000 seconds in nanoseconds, which falls between the loop's StartTime of 1 and its EndTime.
    agent->Get<net::ServerTime>().SetServerTime(1000LL * 1000000000LL);
    core::Log::SetLevel(core::LogLevel::Warn);

    Csv(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n501,1\n");
    // The quotes keep "501,10" in one Cost cell; 501 is the item row loaded just above.
    Csv(config::ActivitySeasonTable::Instance(),
        "ID,ActivityID,Turn,Cost\nint32,int32,int32,List<int32>\na,b,c,d\n,,,\n1,2001,1,\"501,10\"\n");
    // Get hands out a const season, but its unlock table has to be filled here. Season row 1 must
    // already be loaded.
    auto* season = const_cast<config::ActivitySeason*>(config::ActivitySeasonTable::Instance().Get(1));
    std::string rows = "Name,SubID,PlatformTags\nstring,int32,List<PlatformFlag>\na,b,c\n,,\n";
    const std::vector<Family> families = Families();
    for (const Family& f : families) rows += std::string(f.row) + ",1,All\n";
    Csv(*season->ActivitySystemUnlockTable(), rows);

    // ID, ActivityID and Turn repeat the season row (1, 2001, 1). The end times exceed a signed
    // 32-bit integer but fit an unsigned one, hence the u suffix.
    pbproto::ActivityLoopInfo loop;
    loop.ID = 1;
    loop.ActivityID = 2001;
    loop.Turn = 1;
    loop.StartTime = 1;
    loop.EndTime = 4000000000u;
    loop.ClosedTime = 4100000000u;
    agent->Get<activity::ActivityTemplateData>().ActivityLoopInfos = {loop};
    // The handlers' pages are season 1's: it is the season their pages are open on, as in the
    // running client (without it every page's time check asks for a season that is not held).
    activity::ActivityTemplateData::ActivitySeasonId = 1;

    const config::ActivitySystemUnlockTable& table = *season->ActivitySystemUnlockTable();
    for (int i = 0; i < kHandlers; ++i) {
      // Deals the families out in turn: handlers 0, 12 and 24 are all TemplatePlay.
      const Family& f = families[static_cast<std::size_t>(i) % families.size()];
      const config::ActivitySystemUnlock* row = table.Get(f.row);
      auto h = f.make();
      // Only handlers that implement IActivitySysFunc take the parameters, and they get them
      // before LoadConfig runs.
      if (auto* act = dynamic_cast<unlock::IActivitySysFunc*>(h.get())) act->SetActParam(1, 0, 0);
      h->Assign(&row->Unlock());
      h->LoadConfig(true);
      handlers.push_back(h);
      // The plain twin gets the same unlock data and the same load call, so the handler's class is
      // what differs between the lists.
      auto p = std::make_shared<unlock::DefaultSysFunc>();
      p->Assign(&row->Unlock());
      p->LoadConfig(true);
      plain.push_back(p);
    }
  }

  // Each handler finishes its Update and EndOfFrame before the next one starts. Both lists go
  // through this one loop, so its overhead is equal on both sides of the ratio.
  static void Step(const std::vector<std::shared_ptr<unlock::DefaultSysFunc>>& list) {
    for (const auto& h : list) {
      h->Update();
      h->EndOfFrame();
    }
  }
};

// Built once, on the first call, and shared by all three benchmarks, so any state a benchmark
// leaves behind is seen by the next.
EntryWorld& World() {
  static EntryWorld world;
  return world;
}

// The baseline of the ratio. The world is fetched before the loop, which keeps its construction
// out of the timing.
void BM_IdleFramePlainHandlers(benchmark::State& state) {
  EntryWorld& w = World();
  bench::QuietLog quiet;
  for (auto _ : state) EntryWorld::Step(w.plain);
}
BENCHMARK(BM_IdleFramePlainHandlers)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameActivityHandlers(benchmark::State& state) {
  EntryWorld& w = World();
  bench::QuietLog quiet;
  for (auto _ : state) EntryWorld::Step(w.handlers);
}
BENCHMARK(BM_IdleFrameActivityHandlers)->Unit(benchmark::kMicrosecond);

// The nodes are marked before the step so the handlers see the change, and cleared after it so
// that each iteration, and any idle benchmark run later, starts from unchanged nodes. Marking and
// clearing are part of the measured time.
void BM_DirtyFrameActivityHandlers(benchmark::State& state) {
  EntryWorld& w = World();
  bench::QuietLog quiet;
  for (auto _ : state) {
    w.agent->Get<activity::ActivityTemplateData>().SetDirty();
    w.agent->Get<commerce::PayInfoData>().SetDirty();
    w.agent->Get<item::ItemData>().SetDirty();
    EntryWorld::Step(w.handlers);
    w.agent->Get<activity::ActivityTemplateData>().ClearDirty();
    w.agent->Get<commerce::PayInfoData>().ClearDirty();
    w.agent->Get<item::ItemData>().ClearDirty();
  }
}
BENCHMARK(BM_DirtyFrameActivityHandlers)->Unit(benchmark::kMicrosecond);

}  // namespace

// The names are strings and must follow any renaming of the benchmark functions. The dirty frame
// has no entry because its goal is a time, not a ratio.
BENCH_MAIN_WITH_RATIOS({"idle frame: plain handlers against activity handlers", "BM_IdleFrameActivityHandlers",
                        "BM_IdleFramePlainHandlers"})
