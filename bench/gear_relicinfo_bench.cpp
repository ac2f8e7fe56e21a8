// The relic collection against the 8.3 ms frame of the 120 fps target (the goal is under an
// eighth of it): Refresh of page 0 over 200 owned relics with the material conversion on, so
// that every refresh groups the relics by quality, sorts each group by the star-up and level-up
// checks (each converting materials along the RelicMoneyList chain), splits the groups into rows
// of three, draws the visible rows and answers the tab red dots.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "HeroBenchWorld.h"
#include "config/ItemTable.h"
#include "config/RelicLevelTable.h"
#include "config/RelicStarTable.h"
#include "config/RelicSuitTable.h"
#include "config/RelicTable.h"
#include "config/rules/Gear.h"
#include "core/LocalStorage.h"
#include "gear/relics/RelicData.h"
#include "gear/relics/ui/RelicInfoDialog.h"
#include "gear/relics/ui/RelicInfoWidgets.h"
#include "item/ItemData.h"
#include "net/messages/item.pb.h"
#include "net/messages/relic.pb.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIControlBinding.h"

namespace {

constexpr int kRelics = 200;

std::string SourceDir() {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  return src ? src : ".";
}

using bench::LoadCsv;

struct RelicWorld : bench::HeroBenchWorld {
  RelicWorld() : HeroBenchWorld("RelicInfoBench") {
    // Three materials chained 501 <- 502 <- 503, three of the lower for one of the higher.
    LoadCsv(config::ItemTable::Instance(),
            "ID,Type,Compose,Icon\nint32,int32,int32,string\na,b,c,d\n,,,\n"
            "501,1,3,i/501\n502,1,3,i/502\n503,1,3,i/503\n");
    config::ParameterTable::RelicMoneyList = {501, 502, 503};
    std::string relics =
        "ID,@Name,Icon,Quality,Type,Season,Suit\nint32,string,string,int32,RelicType,int32,int32\n"
        "a,b,c,d,e,f,g\n,,,,,,\n";
    std::string stars = "RelicID,Star,NeedPiece,NeedItems\nint32,int32,int32,list<int32>\na,b,c,d\n,,,\n";
    for (int id = 1; id <= kRelics; ++id) {
      relics += std::to_string(id) + ",Relic" + std::to_string(id) + ",icon/" + std::to_string(id) + "," +
                std::to_string(2 + id % 5) + "," + std::to_string(1 + id % 3) + ",0," + std::to_string(id % 10) + "\n";
      for (int star = 0; star <= 5; ++star) {
        stars += std::to_string(id) + "," + std::to_string(star) + "," + std::to_string(5 + star * 5) + ",\"501," +
                 std::to_string(1 + star) + "\"\n";
      }
    }
    LoadCsv(config::RelicTable::Instance(), relics);
    LoadCsv(config::RelicStarTable::Instance(), stars);
    std::string levels = "Quality,Level,NeedItems,NeedStar\nint32,int32,list<int32>,int32\na,b,c,d\n,,,\n";
    for (int quality = 2; quality <= 6; ++quality) {
      for (int level = 0; level <= 30; ++level) {
        levels += std::to_string(quality) + "," + std::to_string(level) + ",\"501," + std::to_string(2 + level) + ",502," +
                  std::to_string(level) + "\"," + std::to_string(level / 6) + "\n";
      }
    }
    LoadCsv(config::RelicLevelTable::Instance(), levels);
    LoadCsv(config::RelicSuitTable::Instance(), "ID,Star,SkillID\nint32,int32,int32\na,b,c\n,,\n");

    // Conversion on: every level-up check converts along the chain.
    player::UserLocalStorageHelper::Init("relic-bench");
    player::UserLocalStorageHelper::SetInt("RelicUpgrade", 1, core::DataValidityType::Permanent);

    pbproto::ItemNotify items;
    items.isInit = true;
    for (int id = 501; id <= 503; ++id) {
      pbproto::ItemInfo info;
      info.ItemUid = "m" + std::to_string(id);
      info.ItemID = id;
      info.Num = 40 * (id - 500);
      items.infoList.push_back(std::move(info));
    }
    agent->Get<item::ItemData>().OnItemNotify(items);

    pbproto::RelicNotify push;
    push.isInit = true;
    for (int id = 1; id <= kRelics; ++id) {
      pbproto::RelicInfo relic;
      relic.RelicID = id;
      relic.Star = id % 5;
      relic.Level = id % 25;
      relic.Piece = id % 40;
      push.infoList.push_back(std::move(relic));
    }
    agent->Get<gear::RelicData>().HandleEvent(push);
  }
};

void BM_RelicInfoRefreshPage0With200(benchmark::State& state) {
  static RelicWorld world;
  static const bool loaded = [] {
    gear::RegisterRelicInfoWidgets();
    for (const char* file : {"Common.json", "Treasure.json"}) {
      platform::UIPackage::AddPackageFromFile(SourceDir() + "/testdata/ui/" + file);
    }
    return true;
  }();
  (void)loaded;
  auto component = platform::UIPackage::CreateObject("Treasure", "RelicInfoDialog");
  auto dialog = std::make_shared<gear::RelicInfoDialog>();
  ui::UIControlBinding::BindFields(dialog.get(), component.get());
  dialog->Content = std::dynamic_pointer_cast<platform::GComponent>(component);
  dialog->InitComponent();
  for (auto _ : state) {
    dialog->Refresh();
    benchmark::DoNotOptimize(dialog->valuesCount.size());
  }
  state.counters["rows"] = static_cast<double>(dialog->valuesCount.size());
}
BENCHMARK(BM_RelicInfoRefreshPage0With200)->Unit(benchmark::kMicrosecond);

}  // namespace
