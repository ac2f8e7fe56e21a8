// The equipment exchange screen against the 8.3 ms frame of the 120 fps target (the goal is
// under an eighth of it): Show over 500 candidates of one type, each with words and awakening
// progress, sorted by power for the hero's race, with the current piece's row and the visible
// rows drawn.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "HeroBenchWorld.h"
#include "config/AttributeTextTable.h"
#include "config/EquipAwakeTable.h"
#include "config/EquipTable.h"
#include "config/EquipWordTable.h"
#include "config/HeroTable.h"
#include "gear/GearCells.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/ui/EquipExchangeDialog.h"
#include "hero/data/HeroData.h"
#include "net/messages/equip.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"

namespace {

// Times repeated Show calls on one exchange dialog backed by a world built in code. ExchangeWorld
// loads the config tables first, then pushes two heroes and the equipment through the same
// handlers a server message would use. The benchmark binds a dialog to its package component, sets
// the hero and the type once, and only then enters the timed loop, so setup stays out of the
// measurement.
constexpr int kCandidates = 500;

// Without CLIENT_SOURCE_DIR the testdata paths resolve against the working directory.
std::string SourceDir() {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  return src ? src : ".";
}

using bench::LoadCsv;

struct ExchangeWorld : bench::HeroBenchWorld {
  ExchangeWorld() : HeroBenchWorld("GearScreensBench") {
    LoadCsv(config::AttributeTextTable::Instance(),
            "Attr,Index,ForceFactor\nstring,int32,double\na,i,f\n,,\nAttack,0,1\nHPMax,1,0.1\nAllAttack,48,10\n");
    LoadCsv(config::HeroTable::Instance(),
            "ID,Race,IsRare,Name\nint32,int32,int32,string\na,b,c,d\n,,,\n101,2,0,Ann\n102,3,0,Bob\n");
    std::string equips =
        "ID,Type,Quality,Star,Attack,HPMax,Name\nint32,int32,int32,int32,double,double,string\na,b,c,d,e,f,g\n,,,,,,\n";
    for (int id = 1; id <= 40; ++id) {
      // Every row has Type 1, the type the dialog asks for, so the type excludes no piece. ID 40
      // becomes "40,1,7,0,4000,40000,Piece40".
      equips += std::to_string(id) + ",1,7," + std::to_string(id % 20) + "," + std::to_string(100 * id) + "," +
                std::to_string(1000 * id) + ",Piece" + std::to_string(id) + "\n";
    }
    LoadCsv(config::EquipTable::Instance(), equips);
    LoadCsv(config::EquipWordTable::Instance(),
            "ID,Race,AdditionType,AdditionValue\nint32,int32,int32,double\na,b,c,d\n,,,\n1,2,1,0.1\n2,6,1,0.05\n3,3,1,0.2\n");
    std::string awake =
        "Step,Level,Type,NeedExp,InitAttr,IsKeyPoint,BreakNeedItems,AllAttr\n"
        "int32,int32,int32,int32,list<double>,int32,list<int32>,list<double>\na,b,c,d,e,f,g,h\n,,,,,,,\n";
    // Fills all 36 pairs of steps 0 to 3 and levels 0 to 8, the ranges the pushed pieces use.
    for (int step = 0; step <= 3; ++step) {
      for (int level = 0; level <= 8; ++level)
        awake += std::to_string(step) + "," + std::to_string(level) + ",1,100,\"0,10\",0,,\"0,1\"\n";
    }
    LoadCsv(config::EquipAwakeTable::Instance(), awake);

    pbproto::HeroNotify heroes;
    heroes.isInit = true;
    for (int i = 0; i < 2; ++i) {
      pbproto::HeroInfo h;
      h.HeroUid = "u" + std::to_string(i);
      h.HeroID = 101 + i;
      h.Star = 5;
      heroes.infoList.push_back(std::move(h));
    }
    agent->Get<hero::HeroData>().HandleEvent(heroes);

    pbproto::EquipNotify push;
    push.isInit = true;
    // One piece more than kCandidates, because piece 0 is worn by u0 and the other 500 are the
    // candidates.
    for (int i = 0; i < kCandidates + 1; ++i) {
      pbproto::EquipInfo e;
      e.EquipUid = "e" + std::to_string(i);
      e.EquipID = 1 + i % 40;
      e.Num = 1;
      e.Exp = i % 13;
      // The first piece is the hero's; a tenth of the others are worn by the second hero.
      if (i == 0)
        e.Owner = "u0";
      else if (i % 10 == 0)
        e.Owner = "u1";
      // Gives one to three words, numbered from 1 to match the word table: piece 2 gets words 1, 2
      // and 3.
      for (int w = 1; w <= 1 + i % 3; ++w) {
        pbproto::EquipWordInfo word;
        word.Word = w;
        word.Index = w;
        e.WordList.push_back(word);
      }
      // As 4 and 9 share no factor, the first 36 pieces cover every step and level pair; piece 13
      // gets step 1, level 4.
      e.SetStep(i % 4);
      e.SetLevel(i % 9);
      push.infoList.push_back(std::move(e));
    }
    agent->Get<gear::EquipData>().HandleEvent(push);
  }
};

void BM_EquipExchangeShow500(benchmark::State& state) {
  // Static because the library may call this function several times while it settles the iteration
  // count; the world is built on the first call only.
  static ExchangeWorld world;
  static const bool loaded = [] {
    gear::RegisterGearCells();
    for (const char* file : {"Common.json", "HeroCollection.json", "Equip.json"}) {
      platform::UIPackage::AddPackageFromFile(SourceDir() + "/testdata/ui/" + file);
    }
    return true;
  }();
  (void)loaded;
  auto component = platform::UIPackage::CreateObject("Equip", "EquipExchangeDialog");
  auto dialog = std::make_shared<gear::EquipExchangeDialog>();
  // Fields are bound before InitComponent runs, and component stays in scope so that the bound
  // objects outlive the loop.
  ui::UIControlBinding::BindFields(dialog.get(), component.get());
  dialog->InitComponent();
  dialog->heroUid = "u0";
  dialog->equipType = 1;
  for (auto _ : state) {
    dialog->Show();
    benchmark::DoNotOptimize(dialog->equipInfos.size());
  }
  state.counters["candidates"] = static_cast<double>(dialog->equipInfos.size());
}
BENCHMARK(BM_EquipExchangeShow500)->Unit(benchmark::kMicrosecond);

}  // namespace
