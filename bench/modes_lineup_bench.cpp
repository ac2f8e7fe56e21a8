// The line-up screen's refresh against the 8.3 ms frame of the 120 fps target (the goal: at
// most a quarter of it, about 2.1 ms): with 500 owned heroes, each call rebuilds the seated
// heroes' lists, filters the roster by star and race, sorts it in the main line-up's and in a
// mode line-up's order and counts the list. "frame_share" is the share of the frame one call takes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "HeroBenchWorld.h"
#include "config/GroupAdditionTable.h"
#include "config/HeroTable.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/ui/UnitRole.h"
#include "modes/lineup/GroupDialog.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"

namespace {

constexpr double kFrameMs = 1000.0 / 120.0;

using bench::LoadCsv;

std::string SourceDir() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  return dir ? dir : ".";
}

// 60 hero kinds over six races; 500 owned heroes of 3 to 6 stars, five of them seated.
struct LineupWorld : bench::HeroBenchWorld {
  LineupWorld() : HeroBenchWorld("LineupBench") {
    std::string heroes = "ID,Race,IsRare,InitStar,MaxStar,Name\nint32,int32,int32,int32,int32,string\na,b,c,d,e,f\n,,,,,\n";
    for (int id = 1; id <= 60; ++id) {
      heroes += std::to_string(100 + id) + "," + std::to_string(id % 6) + "," + std::to_string(id % 7 == 0) + ",3,16,H" +
                std::to_string(id) + "\n";
    }
    LoadCsv(config::HeroTable::Instance(), heroes);
    LoadCsv(config::GroupAdditionTable::Instance(),
            "ID,Races,RaceNum,Attributes,Desc\nint32,list<int32>,int32,list<int32>,string\ni,r,n,a,d\n,,,,\n"
            "1,\"1\",3,,\n2,\"2\",3,,\n3,\"3\",5,,\n");
    pbproto::HeroNotify msg;
    msg.isInit = true;
    for (int i = 0; i < 500; ++i) {
      pbproto::HeroInfo h;
      h.HeroUid = "u" + std::to_string(i);
      h.HeroID = 101 + i % 60;
      h.Star = 3 + i % 4;
      h.Level = 1 + i % 80;
      h.Force = 1000 + (i * 7919) % 5000;
      h.Seat = i < 5 ? i + 1 : 0;
      msg.infoList.push_back(std::move(h));
    }
    agent->Get<hero::HeroData>().HandleEvent(msg);
  }
};

LineupWorld& World() {
  static LineupWorld world;
  return world;
}

// The screen bound to its package component, with a held line-up of the first five heroes.
class BenchGroupDialog : public modes::GroupDialog {
 public:
  void Hold(pbproto::BattleType type) {
    _battleType = type;
    std::vector<modes::HeroRef> seated;
    for (const auto& h : World().agent->Get<hero::HeroData>().heroList) {
      if (seated.size() < 5) seated.push_back(h);
    }
    _data = std::make_unique<modes::TempGroupOperateData>(seated);
  }
};

struct BoundScreen {
  std::shared_ptr<platform::GObject> component;
  std::shared_ptr<BenchGroupDialog> dialog = std::make_shared<BenchGroupDialog>();
  BoundScreen() {
    static const bool loaded = [] {
      hero::UnitRole::RegisterAll();
      for (const char* file : {"Main.json", "Group.json"}) {
        platform::UIPackage::AddPackageFromFile(SourceDir() + "/testdata/ui/" + file);
      }
      return true;
    }();
    (void)loaded;
    component = platform::UIPackage::CreateObject("Group", "GroupDialog");
    dialog->Content = std::dynamic_pointer_cast<platform::GComponent>(component);
    ui::UIControlBinding::BindFields(dialog.get(), component.get());
    dialog->InitComponent();
  }
};

void RunRefresh(benchmark::State& state, pbproto::BattleType type) {
  World();
  BoundScreen screen;
  screen.dialog->Hold(type);
  for (auto _ : state) {
    screen.dialog->Refresh();
    benchmark::DoNotOptimize(screen.dialog->WrapInfos().size());
  }
  state.counters["listed"] = static_cast<double>(screen.dialog->WrapInfos().size());
  state.counters["frame_share"] =
      benchmark::Counter(kFrameMs / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_GroupDialogRefreshMainLineUp(benchmark::State& state) { RunRefresh(state, pbproto::BattleType::BattleSection); }
BENCHMARK(BM_GroupDialogRefreshMainLineUp)->Unit(benchmark::kMillisecond);

void BM_GroupDialogRefreshModeLineUp(benchmark::State& state) { RunRefresh(state, pbproto::BattleType::BattleTrial); }
BENCHMARK(BM_GroupDialogRefreshModeLineUp)->Unit(benchmark::kMillisecond);

}  // namespace
