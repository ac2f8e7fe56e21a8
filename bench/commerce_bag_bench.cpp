// The bag screen against the 8.3 ms frame of the 120 fps target (the goal is under an eighth
// of it): Refresh of the props tab over 1,300 bag entries, a fifth of them new, so that every
// refresh walks the read marks, sorts the tab, builds the one-key list, draws the grid's
// visible cells and the panel, and answers the tab red dots.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroBenchWorld.h"
#include "commerce/BagDialog.h"
#include "config/ItemTable.h"
#include "item/ItemData.h"
#include "item/UnitItem.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"

namespace {

constexpr int kEntries = 1300;

platform::ObjectDesc Child(std::string name, std::string type, std::string url = {}, float itemHeight = 0) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.url = std::move(url);
  d.itemHeight = itemHeight;
  if (itemHeight > 0) d.height = itemHeight * 6;
  return d;
}

void AddBagPackage() {
  auto pkg = platform::UIPackage::AddPackage("BagBench");
  platform::ObjectDesc cell;
  cell.controllers = {{"blank", {"filled", "empty"}}, {"redDot", {"0", "1"}}, {"spcredDot", {"0", "1"}}, {"select", {"0", "1"}}};
  cell.children = {Child("icon", "loader"), Child("num", "text")};
  pkg->AddComponentDesc("Cell", cell);
  item::UnitItem::Register("ui://BagBench/Cell");
  platform::ObjectDesc bag;
  bag.controllers = {{"page", {"0", "1", "2", "3"}}, {"page2", {"0", "1", "2", "3"}}, {"hasDesc", {"0", "1"}},
                     {"hasItems", {"0", "1"}},       {"btn1Style", {"0", "1", "2"}},  {"button", {"0", "1", "2"}},
                     {"state1", {"0", "1"}},         {"state2", {"0", "1"}}};
  for (int i = 1; i <= 4; ++i) {
    bag.children.push_back(Child("list" + std::to_string(i), "list", "ui://BagBench/Cell", 100));
    platform::ObjectDesc tab = Child("tab" + std::to_string(i), "component");
    tab.controllers = {{"redDot", {"0", "1"}}};
    bag.children.push_back(tab);
  }
  for (const char* text : {"name", "desc"}) bag.children.push_back(Child(text, "text"));
  for (const char* button : {"useBtn", "getBtn", "onekeyUse", "onekeyCompose", "backBtn", "selectBtn"})
    bag.children.push_back(Child(button, "button"));
  pkg->AddComponentDesc("Bag", bag);
}

struct BagWorld : bench::HeroBenchWorld {
  BagWorld() : HeroBenchWorld("BagBench") {
    // 60 prop rows (a third of them random gift boxes, some with a sort text) and 20 pieces.
    std::string items =
        "ID,Type,Quality,SubType,Compose,Sort,GroupType,Style,OpenType,Name,Desc\n"
        "int32,ItemType,int32,ItemSubType,int32,string,ItemGroupType,ItemStyle,ItemOpenType,string,string\n"
        "a,b,c,d,e,f,g,h,i,j,k\n,,,,,,,,,,\n";
    for (int id = 1; id <= 60; ++id) {
      items += std::to_string(5000 + id) + ",1," + std::to_string(1 + id % 5) + "," + (id % 3 == 0 ? "4002" : "0") + ",0," +
               (id % 7 == 0 ? "s" + std::to_string(id % 4) : "") + ",1,1,1,Prop" + std::to_string(id) + ",A prop\n";
    }
    for (int id = 1; id <= 20; ++id)
      items += std::to_string(6000 + id) + ",2,3,0,10,,3,3,3,Piece" + std::to_string(id) + ",A piece\n";
    bench::LoadCsv(config::ItemTable::Instance(), items);
    pbproto::ItemNotify push;
    push.isInit = true;
    for (int i = 0; i < kEntries; ++i) {
      pbproto::ItemInfo info;
      info.ItemUid = "i" + std::to_string(i);
      info.ItemID = i % 10 == 9 ? 6001 + i % 20 : 5001 + i % 60;
      info.Num = 1 + i % 30;
      info.IsNew = i % 5 == 0;
      push.infoList.push_back(std::move(info));
    }
    agent->Get<item::ItemData>().OnItemNotify(push);
  }
};

void BM_BagRefresh1300(benchmark::State& state) {
  static BagWorld world;
  static const bool loaded = [] {
    AddBagPackage();
    return true;
  }();
  (void)loaded;
  auto component = platform::UIPackage::CreateObject("BagBench", "Bag");
  auto dialog = std::make_shared<commerce::BagDialog>();
  ui::UIControlBinding::BindFields(dialog.get(), component.get());
  dialog->Content = std::dynamic_pointer_cast<platform::GComponent>(component);
  dialog->InitComponent();
  for (auto _ : state) {
    dialog->Refresh();
    benchmark::DoNotOptimize(dialog->_itemWrapInfos.size());
  }
  state.counters["entries"] = static_cast<double>(dialog->_itemWrapInfos.size());
}
BENCHMARK(BM_BagRefresh1300)->Unit(benchmark::kMicrosecond);

}  // namespace
