// Two board frames against the 8.3 ms frame of the 120 fps target (goal: each under a tenth of it,
// 0.83 ms): a frame of the cooking board's finish, which lays the 15 side dishes of the old board
// out as floating cells, gathers, sorts and merges them (the engine frame that moves their tweens
// and the page's step), and a frame of the dice board's walk over its ring of 24 cells (the
// engine frame and the screen's step, with the stops and arrivals of a whole lap). The finish is
// played again and again on one page: its pool of floating cells must not grow after the first
// (the benchmark fails if it does). Allocations per frame are shown beside.
#include <benchmark/benchmark.h>

#include <any>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchAllocations.h"
#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/board/cooking/CookingBoardModule.h"
#include "activity/board/cooking/CuisineData.h"
#include "activity/board/cooking/CuisineMainDialog.h"
#include "activity/board/dice/MillionaireBoardModule.h"
#include "activity/board/dice/MillionaireData.h"
#include "activity/board/dice/MillionaireDialog.h"
#include "activity/board/dice/MillionaireHero.h"
#include "config/ActivityMillionaireTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameHomeContext.h"
#include "core/Log.h"
#include "data/ReadStream.h"
#include "item/ItemData.h"
#include "net/ServerTime.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/LogStream.h"
#include "platform/engine/Player.h"
#include "platform/uitk/UIPackage.h"
#include "player/MoneyData.h"
#include "ui/UIControlBinding.h"

namespace {

constexpr double kFrame = 1.0 / 120;
constexpr std::int32_t kCookingSeason = 21;
constexpr std::int32_t kDiceSeason = 81;
constexpr int kRing = 24;

std::string BoardBenchSourceDir() {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  return src ? src : ".";
}

template <class Table>
void BoardBenchCsv(Table& table, const std::string& csv) {
  table.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
}

struct BoardWorld {
  std::unique_ptr<platform::Player> player;
  core::AgentModule module{"BoardFramesBench"};
  core::GameAgent* agent = nullptr;

  BoardWorld() {
    platform::PlayerOptions options;
    options.clock = std::make_unique<platform::ManualDeviceClock>();
    options.store = platform::MakeMemoryKeyValueStore();
    player = std::make_unique<platform::Player>(std::move(options));
    module.AddNode<activity::CuisineData>()
        .AddNode<activity::MillionaireData>()
        .AddNode<item::ItemData>()
        .AddNode<player::MoneyData>();
    agent = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module);
    agent->SetDefault();
    agent->Get<net::ServerTime>().SetServerTime(1750000000LL * 1000000000LL);
    core::Log::SetLevel(core::LogLevel::Error);
    // A finish without a dish ends on the result dialog, which has no row here: its error line
    // each finish stays off the console.
    platform::LogStream::Instance().SetConsoleOutput(false);
    BoardBenchCsv(config::ActivitySeasonTable::Instance(),
                  "ID,ActivityID,Turn\nint32,int32,int32\na,b,c\n,,\n21,1021,1\n81,1081,1\n");
    auto* dice = const_cast<config::ActivitySeason*>(config::ActivitySeasonTable::Instance().Get(kDiceSeason));
    BoardBenchCsv(*dice->ActivityParameterTable(),
                  "sName,sValue\nstring,string\na,b\n,\nMillionaireSpeed,1000\nMillionaireMoveByStep,1\nMillionaireMainModel,\n");
    std::string cells =
        "ID,Type,Name,InitQuality,QualityUpgrade,Awards\nint32,MillionaireGridType,string,int32,List<int32>,List<int32>\n"
        "a,b,c,d,e,f\n,,,,,\n";
    for (int id = 1; id <= kRing; ++id) {
      // Every sixth cell a point cell (a stop on the way), the others award cells.
      cells += std::to_string(id) + (id % 6 == 0 ? ",1,Point,1,," : ",2,Award,1,\"2,10\",\"5001,10\"") + "\n";
    }
    BoardBenchCsv(*dice->ActivityMillionaireTable(), cells);
    for (const char* file : {"MillionaireBoard.json", "Activity1021_XiaoDangJiaStadium.json"}) {
      platform::UIPackage::AddPackageFromFile(BoardBenchSourceDir() + "/testdata/ui/" + file);
    }
    activity::RegisterMillionaireBoardComponents();
    activity::RegisterCookingBoardComponents();
    player->Step(kFrame);
  }
};

BoardWorld& BoardBenchWorld() {
  static BoardWorld world;
  return world;
}

// The old board of a finish: 15 side dishes of levels 1 to 3, so that the merge runs in rounds.
std::vector<pbproto::SideDishInfo> FifteenSideDishes() {
  std::vector<pbproto::SideDishInfo> dishes;
  for (int i = 0; i < activity::CuisineMainDialog::kLimitCount; ++i) {
    pbproto::SideDishInfo d;
    d.pos = i;
    d.Level = 1 + i % 3;
    d.Score = 10 * (1 + i % 3);
    dishes.push_back(d);
  }
  return dishes;
}

void BM_CookingFinishFrame15Cells(benchmark::State& state) {
  BoardWorld& w = BoardBenchWorld();
  activity::CuisineData& data = w.agent->Get<activity::CuisineData>();
  pbproto::ActivityCookingNotify cooking;
  cooking.TplID = kCookingSeason;
  cooking.ActivityID = 1021;
  cooking.Turn = 1;
  cooking.EndTime = 1760000000u;
  data.cookingInfo = cooking;
  data.oldSideDishInfo = FifteenSideDishes();
  data.FinishDish.reset();
  // One page for every run: its cells' tweens outlive a run.
  static const std::shared_ptr<platform::GObject> component =
      platform::UIPackage::CreateObject(activity::kCuisinePackage, "CuisineMainDialog");
  static const std::shared_ptr<activity::CuisineMainDialog> page = [] {
    auto made = std::make_shared<activity::CuisineMainDialog>();
    made->OnCreate(std::any(activity::ActParam(kCookingSeason)));
    ui::UIControlBinding::BindFields(made.get(), component.get());
    made->InitComponent();
    made->state = ui::State::Visible;
    made->Refresh();
    return made;
  }();
  static std::size_t firstPool = 0;
  static int finishes = 0;
  const auto frame = [&] {
    if (!page->_isFinish && page->VisiblePoolCount() == 0) {
      if (++finishes == 2) firstPool = page->_sideDishItemPool.size();
      page->CheckFinish();
    }
    w.player->Step(kFrame);
    page->OnUpdate();
  };
  frame();
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) frame();
  const double allocs = bench::AllocationsPer(before, state.iterations());
  if (finishes >= 3 && page->_sideDishItemPool.size() != firstPool) {
    state.SkipWithError("the floating cells' pool grew on a repeated finish");
  }
  state.counters["allocs/frame"] = allocs;
  state.counters["finishes"] = finishes;
  state.counters["pool"] = static_cast<double>(page->_sideDishItemPool.size());
}
BENCHMARK(BM_CookingFinishFrame15Cells)->Unit(benchmark::kMicrosecond);

void BM_DiceWalkFrame24Cells(benchmark::State& state) {
  BoardWorld& w = BoardBenchWorld();
  activity::ActivityTemplateData::ActivitySeasonId = kDiceSeason;
  activity::MillionaireData& data = w.agent->Get<activity::MillionaireData>();
  pbproto::MillionaireNotify summary;
  summary.ID = 1;
  data.SumInfo = summary;
  // One board for every run: its tips' tweens outlive a run.
  static const std::shared_ptr<platform::GObject> component =
      platform::UIPackage::CreateObject(activity::kMillionaireBoardPackage, "MillionaireDialog");
  static const std::shared_ptr<activity::MillionaireDialog> board = [] {
    auto made = std::make_shared<activity::MillionaireDialog>();
    made->OnCreate(std::any(activity::ActParam(kDiceSeason)));
    ui::UIControlBinding::BindFields(made.get(), component.get());
    made->InitComponent();
    made->state = ui::State::Visible;
    made->SetHeroPos(1);
    return made;
  }();
  static int laps = 0;
  const auto frame = [&] {
    if (board->hero->TargetID == 0) {
      // A whole lap: the roll of the ring's size back to the cell the hero stands on.
      pbproto::MillionaireRollNotify roll;
      roll.point = kRing;
      data.RollInfo = roll;
      data.SumInfo->ID = board->hero->GridID;
      board->OnDiceAniFinish();
      ++laps;
    }
    w.player->Step(kFrame);
    board->OnUpdate();
  };
  frame();
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) frame();
  state.counters["allocs/frame"] = bench::AllocationsPer(before, state.iterations());
  state.counters["laps"] = laps;
}
BENCHMARK(BM_DiceWalkFrame24Cells)->Unit(benchmark::kMicrosecond);

}  // namespace
