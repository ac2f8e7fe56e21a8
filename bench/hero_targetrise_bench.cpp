// The rise to a target star against the 8.3 ms frame of the 120 fps target: a refresh (the
// merged slots of every step, the one-key choice over 500 heroes and a stack of 10,000 hero-card
// units, the cost) as every hero, item or money push runs it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "HeroBenchWorld.h"
#include "config/HeroStarTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroFlagsSystem.h"
#include "hero/data/HeroServices.h"
#include "hero/data/StarRiseHelper.h"
#include "hero/ui/HeroGrowthScreens.h"
#include "hero/ui/StarVRiseDialog.h"
#include "net/messages/hero.pb.h"
#include "net/messages/herolist.pb.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"

namespace {

using bench::LoadCsv;

std::string SourceDir() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  return dir ? dir : ".";
}

// 50 hero ids over five races; steps 4 → 5 → 6 → 7 ask for copies, heroes of the race, heroes of any
// race (dozens at 5 stars, where the card stack fits) and items.
struct GrowthWorld : bench::HeroBenchWorld {
  GrowthWorld() : HeroBenchWorld("HeroTargetRiseBench") {
    std::string heroes = "ID,Race,IsRare,InitStar,MaxStar,Name\nint32,int32,int32,int32,int32,string\na,b,c,d,e,f\n,,,,,\n";
    for (int id = 1; id <= 50; ++id) {
      heroes += std::to_string(100 + id) + "," + std::to_string(id % 5 + 1) + ",0,4,16,H" + std::to_string(id) + "\n";
    }
    LoadCsv(config::HeroTable::Instance(), heroes);
    LoadCsv(config::HeroStarTable::Instance(),
            "Star,SubStar,NeedItems,NeedSameHero,NeedSameRace,NeedAllRace\n"
            "int32,int32,list<int32>,list<int32>,list<int32>,list<int32>\na,b,c,d,e,f\n,,,,,\n"
            "4,0,,,,\n5,0,\"7,10\",\"4,1\",\"4,1\",\"4,2\"\n6,0,\"7,20\",\"5,1\",\"5,1\",\"5,40\"\n"
            "7,0,\"7,30\",\"5,1\",\"5,2\",\"5,40\"\n8,0,,,,\n");
    config::HeroStarTable::Instance().SetMaxStar(99);
    LoadCsv(config::ItemTable::Instance(),
            "ID,Type,SubType,Quality,Value1,Value2,Style\nint32,ItemType,ItemSubType,int32,int32,int32,ItemStyle\n"
            "a,b,c,d,e,f,g\n,,,,,,\n7,1,0,1,0,0,1\n9005,1,6001,4,2,5,6\n");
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
      h.Star = 4 + i % 2;
      h.Level = 1 + i % 60;
      h.Force = 1000 + i;
      h.CreateTime = static_cast<std::uint32_t>(i);
      msg.infoList.push_back(std::move(h));
    }
    agent->Get<hero::HeroData>().HandleEvent(msg);
    hero::HeroFlagsSystem::Step(*agent);
  }
};

GrowthWorld& World() {
  static GrowthWorld world;
  return world;
}

// A screen bound to its package component, as the dialog framework builds it.
template <class Dialog>
struct BoundDialog {
  std::shared_ptr<platform::GObject> component;
  std::shared_ptr<Dialog> dialog = std::make_shared<Dialog>();
  explicit BoundDialog(const char* name) {
    static const bool loaded = [] {
      hero::RegisterHeroGrowthCells();
      for (const char* file : {"Common.json", "Role.json", "Skin.json"}) {
        platform::UIPackage::AddPackageFromFile(SourceDir() + "/testdata/ui/" + file);
      }
      return true;
    }();
    (void)loaded;
    component = platform::UIPackage::CreateObject("Role", name);
    ui::UIControlBinding::BindFields(dialog.get(), component.get());
    dialog->InitComponent();
  }
};

void BM_StarVRiseRefresh(benchmark::State& state) {
  World().Heroes(static_cast<int>(state.range(0)));
  BoundDialog<hero::StarVRiseDialog> screen("StarVRiseDialog");
  screen.dialog->Assign("u0");  // a 4-star hero
  screen.dialog->_curStar = 7;  // three steps
  std::size_t picked = 0;
  for (auto _ : state) {
    screen.dialog->Refresh();
    picked = screen.dialog->_inputDatas.size();
    benchmark::DoNotOptimize(picked);
  }
  state.counters["slots"] = static_cast<double>(screen.dialog->_cardList.size());
  state.counters["picked"] = static_cast<double>(picked);
}
BENCHMARK(BM_StarVRiseRefresh)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
