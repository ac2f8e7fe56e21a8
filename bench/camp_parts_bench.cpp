// The part tab and the one-step compose plan over 2,000 unworn parts (40 rows of five slot types,
// ten coach camps wearing five parts each): one SlgPart Assign (the refresh a push triggers: the
// chosen slot, power, candidates sorted by Score, the slots and the one-key mode) and one
// one-step plan rebuild (the compose groups, their rows sorted by quality, every row ticked).
// Each runs on a frame in which the part node changed; the goal is well inside the 8.3 ms frame,
// printed as the share of it that one call takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "camp/CampModule.h"
#include "camp/buildings/SlgBCoachData.h"
#include "camp/buildings/SlgBPartData.h"
#include "camp/parts/PartScreens.h"
#include "camp/parts/PartWorkShopDialog.h"
#include "camp/parts/SlgPart.h"
#include "config/AccessoryTable.h"
#include "config/CampTable.h"
#include "config/ItemTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameHomeContext.h"
#include "data/ReadStream.h"
#include "item/ItemData.h"
#include "item/UnitItem.h"
#include "net/messages/AccessoryInfoExt.h"
#include "net/messages/campcoach.pb.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"
#include "platform/uitk/UIPackage.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"

namespace {

// Counts the unworn parts only; the push adds 50 worn ones, 2050 in all.
constexpr int kParts = 2000;
constexpr int kRows = 40;
constexpr double kFrameMs = 8.3;

// The tables read a byte stream, so the text is copied into a byte vector first. One template
// serves the different table types, since each has a LoadCsv taking that stream.
template <class Table>
void LoadCsv(Table& table, const std::string& csv) {
  table.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
}

platform::ObjectDesc Node(std::string name, std::string type, std::string src = {}) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.src = std::move(src);
  return d;
}

// The part tab's package: the slots, the virtual candidate list (eight rows in view) and the
// controllers the tab sets.
void AddPackage() {
  auto pkg = platform::UIPackage::AddPackage("Slb_Common");
  platform::ObjectDesc item;
  item.children = {Node("icon", "loader"), Node("num", "text")};
  pkg->AddComponentDesc("Unit_Item", item);
  platform::ObjectDesc cell;
  cell.controllers = {{"showCost", {"0", "1"}}};
  cell.children = {Node("item", "component", "ui://Slb_Common/Unit_Item"), Node("costNum", "text")};
  pkg->AddComponentDesc("Unit_PartItem", cell);
  platform::ObjectDesc slot;
  slot.controllers = {{"hasEquip", {"0", "1", "2"}}, {"wear", {"0", "1"}}, {"select", {"0", "1"}}};
  slot.children = {Node("equip", "component", "ui://Slb_Common/Unit_PartItem")};
  pkg->AddComponentDesc("Unit_PartSlot", slot);
  platform::ObjectDesc row;
  row.controllers = {{"redDot", {"0", "1"}}};
  row.children = {Node("item", "component", "ui://Slb_Common/Unit_PartItem"), Node("name", "text"), Node("desc", "text")};
  pkg->AddComponentDesc("CandidateRow", row);
  platform::ObjectDesc tab;
  for (const char* c : {"stateTips", "stateButton", "page", "page2", "viewType", "showUpEffect", "skinType"}) {
    tab.controllers.push_back({c, {"0", "1"}});
  }
  for (int i = 1; i <= 5; ++i)
    tab.children.push_back(Node("slot" + std::to_string(i), "component", "ui://Slb_Common/Unit_PartSlot"));
  platform::ObjectDesc list = Node("partList", "list");
  list.url = "ui://Slb_Common/CandidateRow";
  // A height of 800 over rows of 100 gives the eight rows in view. Changing either number changes
  // how many rows a refresh has to fill.
  list.itemHeight = 100;
  list.height = 800;
  tab.children.push_back(list);
  tab.children.push_back(Node("fight", "text"));
  tab.children.push_back(Node("icon", "loader"));
  pkg->AddComponentDesc("Unit_Part", tab);
  // PartsWorld casts the created tab to camp::SlgPart, so the widget classes have to be registered
  // before it creates one.
  item::UnitItem::Register("ui://Slb_Common/Unit_Item");
  camp::PartItemComp::Register("ui://Slb_Common/Unit_PartItem");
  camp::RegisterPartWidgets();
}

// Builds everything the two benchmarks read, in order of need: the engine, the agent with its
// nodes, the config tables, the pushes that refer to their rows, and last the tab. The module is
// declared before the pointer to the agent that is created from it, and must outlive its use.
struct PartsWorld {
  std::unique_ptr<platform::Player> player;
  core::AgentModule module{"PartsBench"};
  core::GameAgent* agent = nullptr;
  std::shared_ptr<camp::SlgPart> tab;

  PartsWorld() {
    platform::PlayerOptions options;
    options.clock = std::make_unique<platform::ManualDeviceClock>();
    options.store = platform::MakeMemoryKeyValueStore();
    player = std::make_unique<platform::Player>(std::move(options));
    // The nodes are added before the agent is created from the module, because the pushes below
    // fetch them from that agent with Get.
    module.AddNode<player::PlayerData>().AddNode<player::MoneyData>().AddNode<item::ItemData>();
    camp::RegisterCampModule(module);
    agent = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module);
    agent->SetDefault();

    // Rows 1..40: slot type (id - 1) % 5 + 1, quality 1..4, the next row id + 5 (none past 40).
    std::string rows =
        "ID,Type,Quality,NextID,Score,BaseShowDesc\nint32,AccessoryType,int32,int32,int32,list<double>\n"
        "a,b,c,d,e,f\n,,,,,\n";
    std::string items = "ID,Name,Type,Quality\nint32,string,ItemType,int32\na,b,c,d\n,,,\n";
    for (int id = 1; id <= kRows; ++id) {
      // A step of five keeps the slot type while the quality may rise. Row 7 is type 2, quality 1,
      // score 70, and leads to row 12, type 2, quality 2. Row 35 leads to 40, and row 36 would
      // lead to 41, so it gets 0.
      const int next = id + 5 <= kRows ? id + 5 : 0;
      // The last column is a list with commas of its own, so it is quoted to remain one CSV field.
      rows += std::to_string(id) + "," + std::to_string((id - 1) % 5 + 1) + "," + std::to_string(1 + (id - 1) / 10) + "," +
              std::to_string(next) + "," + std::to_string(10 * id) + ",\"1," + std::to_string(id) + ",0,3\"\n";
      // Each part also has an item row under the same id, with the same quality.
      items += std::to_string(id) + ",Part " + std::to_string(id) + ",111," + std::to_string(1 + (id - 1) / 10) + "\n";
    }
    LoadCsv(config::AccessoryTable::Instance(), rows);
    LoadCsv(config::ItemTable::Instance(), items);
    std::string camps = "ID,Type,Name,IconStatic\nint32,CampType,string,string\na,b,c,d\n,,,\n";
    pbproto::CampCoachListNotify teams;
    teams.isInit = true;
    for (int i = 0; i < 10; ++i) {
      camps += std::to_string(501 + i) + ",9,Team,icon\n";
      pbproto::CampCoachInfo t;
      t.CampId = 501 + i;
      t.Power = 1000 + i;
      teams.info.push_back(t);
    }
    LoadCsv(config::CampTable::Instance(), camps);
    agent->Get<camp::SlgBCoachData>().OnCampCoachLstNotify(teams);
    // Installed before the push, so that anything resolving an AccessoryID while the parts come in
    // finds its row.
    pbproto::SetAccessoryLookup(
        [](std::int32_t id) -> const config::Accessory* { return config::AccessoryTable::Instance().Get(id); });
    pbproto::AccessoryNotify push;
    push.isInit = true;
    // The parts cycle through the 40 rows, so the 2000 unworn ones hold each row 50 times, which
    // makes 400 for each slot type.
    for (int i = 0; i < kParts + 50; ++i) {
      pbproto::AccessoryInfo p;
      p.AccessoryUid = "p" + std::to_string(i);
      p.AccessoryID = 1 + i % kRows;
      // Five parts in a row go to one camp, and their rows cover the five slot types once each.
      // For i = 5 to 9 the owner is 502 and the rows are 6 to 10, types 1 to 5. Owner 0 means
      // unworn.
      p.Owner = i < 50 ? 501 + i / 5 : 0;
      push.infoList.push_back(std::move(p));
    }
    agent->Get<camp::SlgBPartData>().OnPartNotify(push);
    AddPackage();
    tab = std::dynamic_pointer_cast<camp::SlgPart>(platform::UIPackage::CreateObject("Slb_Common", "Unit_Part"));
    // The first Assign runs during setup, so the cost of filling new widgets for the first time
    // stays out of the measured loop.
    tab->Assign(501, 1, nullptr);
  }
};

PartsWorld& World() {
  static PartsWorld world;
  return world;
}

// Turns the wall time of a whole run into the share of one frame that one call takes: 1000 calls
// in 0.83 s are 830 ms, which is 100 frames of 8.3 ms, so 0.1 a call. Call it after the loop, when
// the iteration count is final.
void ReportFrameShare(benchmark::State& state, double seconds) {
  state.counters["frame share"] = benchmark::Counter(seconds * 1000.0 / kFrameMs / static_cast<double>(state.iterations()));
}

void BM_SlgPartAssign(benchmark::State& state) {
  PartsWorld& world = World();
  // The clock starts after World() has returned, so building the world in the first run is not
  // counted.
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    world.tab->Assign(501, 0, nullptr);
    benchmark::DoNotOptimize(world.tab->_candidates.size());
  }
  ReportFrameShare(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
BENCHMARK(BM_SlgPartAssign)->Unit(benchmark::kMicrosecond);

void BM_OneStepPlanRebuild(benchmark::State& state) {
  // Called for its side effects: the plan is given no world, so the tables, the parts and the
  // default agent have to be in place before it is rebuilt.
  World();
  // The dialog gets no UI content here, so the loop measures building the plan and not drawing it.
  auto plan = std::make_shared<camp::PartOneStepSynthesisDialog>();
  plan->_quality = -1;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    plan->Rebuild();
    benchmark::DoNotOptimize(plan->_rows.size());
  }
  ReportFrameShare(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  // Shows the size of the last plan, so a plan that came out empty is not mistaken for a fast one.
  state.counters["rows"] = static_cast<double>(plan->_rows.size());
}
BENCHMARK(BM_OneStepPlanRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
