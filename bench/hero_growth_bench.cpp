// The star-rise screens' full refresh against the 8.3 ms frame of the 120 fps target: the star
// rise by cards rebuilding its hero list (every "can star up" answer, the sort, the cards) and
// the batch plan over 300 and 1,000 heroes; the material picker listing a stack of 10,000
// hero-card units.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "HeroBenchWorld.h"
#include "config/HeroStarTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroFlagsSystem.h"
#include "hero/data/HeroServices.h"
#include "hero/data/StarRiseHelper.h"
#include "hero/ui/HeroGrowthScreens.h"
#include "hero/ui/HeroSelectDialog.h"
#include "hero/ui/StarHRiseDialog.h"
#include "net/messages/hero.pb.h"
#include "net/messages/herolist.pb.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"

namespace {

using bench::LoadCsv;

// Times two star-rise dialogs and the batch planner over one generated world shared by all three
// benchmarks. Each benchmark first calls Heroes to push its hero count and run the flags step,
// then builds its dialog or plan, and times only the refresh or the calculation. BoundDialog loads
// the UI packages through the path given here, which falls back to the working directory when
// CLIENT_SOURCE_DIR is unset.
std::string SourceDir() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  return dir ? dir : ".";
}

// 50 heroes over five races; steps 4 → 5 and 5 → 6 ask for a copy, a hero of the race and items.
struct GrowthWorld : bench::HeroBenchWorld {
  GrowthWorld() : HeroBenchWorld("HeroGrowthBench") {
    std::string heroes = "ID,Race,IsRare,InitStar,MaxStar,Name\nint32,int32,int32,int32,int32,string\na,b,c,d,e,f\n,,,,,\n";
    for (int id = 1; id <= 50; ++id) {
      // Ids run from 101 to 150 with ten heroes in each race: id 7 becomes "107,3,0,4,16,H7".
      heroes += std::to_string(100 + id) + "," + std::to_string(id % 5 + 1) + ",0,4,16,H" + std::to_string(id) + "\n";
    }
    LoadCsv(config::HeroTable::Instance(), heroes);
    // List cells hold pairs, quoted so that their commas do not split the column. Row 5 reads as
    // 10 of item 7, one copy at 4 stars and one hero of the race at 4 stars.
    LoadCsv(config::HeroStarTable::Instance(),
            "Star,SubStar,NeedItems,NeedSameHero,NeedSameRace,NeedAllRace\n"
            "int32,int32,list<int32>,list<int32>,list<int32>,list<int32>\na,b,c,d,e,f\n,,,,,\n"
            "4,0,,,,\n5,0,\"7,10\",\"4,1\",\"4,1\",\n6,0,\"7,20\",\"5,1\",\"5,1\",\n7,0,,,,\n");
    config::HeroStarTable::Instance().SetMaxStar(99);
    LoadCsv(config::ItemTable::Instance(),
            "ID,Type,SubType,Quality,Value1,Value2,Style\nint32,ItemType,ItemSubType,int32,int32,int32,ItemStyle\n"
            "a,b,c,d,e,f,g\n,,,,,,\n7,1,0,1,0,0,1\n9005,1,6001,4,2,5,6\n");
    // Replaces the process-wide item source with a fixed answer, so the stock stays the same in
    // every iteration. Both ids have rows in the item table above.
    hero::HeroServices::Get().ownedItems = [] {
      return std::vector<hero::HeroOwnedItem>{{"i7", 7, 1000000, false}, {"cards", 9005, 10000, false}};
    };
  }
  void Heroes(int count) {
    pbproto::HeroNotify msg;
    msg.isInit = true;
    for (int i = 0; i < count; ++i) {
      pbproto::HeroInfo h;
      h.HeroUid = "u" + std::to_string(i);
      h.HeroID = 101 + i % 50;
      // Because 50 is even, all copies of a hero share one star: units 0, 50 and 100 are hero 101
      // at 4 stars, and hero 102 is always at 5. A count of 300 gives six copies of each.
      h.Star = 4 + i % 2;
      h.Level = 1 + i % 60;
      // Force and CreateTime differ for every hero, so neither field produces ties.
      h.Force = 1000 + i;
      h.CreateTime = static_cast<std::uint32_t>(i);
      msg.infoList.push_back(std::move(h));
    }
    agent->Get<hero::HeroData>().HandleEvent(msg);
    // Runs after the push so that it works on the new heroes, and outside the timed loops.
    hero::HeroFlagsSystem::Step(*agent);
  }
};

GrowthWorld& World() {
  // Built on first use and kept, so the tables load once however often the library calls the
  // benchmarks.
  static GrowthWorld world;
  return world;
}

// A screen bound to its package component, as the dialog framework builds it.
template <class Dialog>
struct BoundDialog {
  // Declared before dialog, so it is destroyed after it.
  std::shared_ptr<platform::GObject> component;
  std::shared_ptr<Dialog> dialog = std::make_shared<Dialog>();
  explicit BoundDialog(const char* name) {
    // A static in a template exists once per Dialog type, so registration and loading run once for
    // each screen type, not once per process.
    static const bool loaded = [] {
      hero::RegisterHeroGrowthCells();
      for (const char* file : {"Common.json", "Role.json", "Skin.json"}) {
        platform::UIPackage::AddPackageFromFile(SourceDir() + "/testdata/ui/" + file);
      }
      return true;
    }();
    (void)loaded;
    component = platform::UIPackage::CreateObject("Role", name);
    // Binding comes before InitComponent, which then finds the fields set.
    ui::UIControlBinding::BindFields(dialog.get(), component.get());
    dialog->InitComponent();
  }
};

void BM_StarHRiseRefreshAll(benchmark::State& state) {
  World().Heroes(static_cast<int>(state.range(0)));
  BoundDialog<hero::StarHRiseDialog> screen("StarHRiseDialog");
  for (auto _ : state) {
    screen.dialog->Refresh(hero::StarHRiseDialog::REFRESH_MODE::All);
    benchmark::DoNotOptimize(screen.dialog->_heroWrapList.size());
  }
  state.counters["listed"] = static_cast<double>(screen.dialog->_heroWrapList.size());
}
BENCHMARK(BM_StarHRiseRefreshAll)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CalCanRiseHero(benchmark::State& state) {
  World().Heroes(static_cast<int>(state.range(0)));
  std::size_t planned = 0;
  for (auto _ : state) {
    // A new plan each time, so no iteration starts from the previous result.
    hero::StarRiseData plan(0, 4);
    hero::StarRiseHelper::CalCanRiseHero(*World().agent, plan);
    planned = plan.dict.size();
    benchmark::DoNotOptimize(planned);
  }
  state.counters["planned"] = static_cast<double>(planned);
}
BENCHMARK(BM_CalCanRiseHero)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_HeroSelectRefresh10000Units(benchmark::State& state) {
  World().Heroes(300);
  BoundDialog<hero::HeroSelectDialog> screen("HeroSelectDialog");
  // Names the card stack's uid five times, one entry per unit taken from it. The same vector is
  // passed to every iteration.
  auto result = std::make_shared<std::vector<std::string>>(std::vector<std::string>(5, "cards"));
  for (auto _ : state) {
    screen.dialog->AssignAllRare({}, 5, 5, result);
    benchmark::DoNotOptimize(screen.dialog->_dataList.size());
  }
  state.counters["entries"] = static_cast<double>(screen.dialog->_dataList.size());
}
BENCHMARK(BM_HeroSelectRefresh10000Units)->Unit(benchmark::kMillisecond);

}  // namespace
