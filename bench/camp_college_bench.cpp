// One dirty frame of the war college's research screens over 7,200 research rows (12 labels of 30
// skills with 20 levels each, six floors of five skills per label): the skill tree's redraw (every
// floor, skill cell and connector, and the detail bar of the selected skill) and the overview's
// (the label cells with their percents and milestones, the research panel and the recommended
// skill), as a push of the war-college node triggers them. The goal is well inside the 8.3 ms
// frame, printed as the share of it that one frame takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "camp/CampModule.h"
#include "camp/buildings/SlgBWarCollegeData.h"
#include "camp/college/CampCollege.h"
#include "camp/college/SlgBuildingWarCollegeLearningDialog.h"
#include "camp/college/SlgBuildingWarCollegeResearchDialog.h"
#include "config/CampAcademyLevelTable.h"
#include "config/CampAcademyProcessAttrTable.h"
#include "config/CampAcademySkillTable.h"
#include "config/CampAcademySkillUnlockTable.h"
#include "config/ItemTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameHomeContext.h"
#include "data/ReadStream.h"
#include "item/ItemData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"
#include "platform/uitk/UIPackage.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "ui/UIControlBinding.h"

namespace {

constexpr int kLabels = 12;
constexpr int kSkills = 30;
constexpr int kLevels = 20;
constexpr double kFrameMs = 8.3;

template <class Table>
void LoadCsv(Table& table, const std::string& csv) {
  table.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
}

std::int32_t SkillId(int label, int skill) { return label * 100 + skill; }

template <class D>
std::shared_ptr<D> MakeDialog(const char* name) {
  auto dialog = std::make_shared<D>();
  dialog->dialogName = name;
  auto content =
      std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("Slb_MilitaryInstitute", name));
  ui::UIControlBinding::BindFields(dialog.get(), content.get());
  dialog->SetUIReady(content);
  return dialog;
}

struct CollegeWorld {
  std::unique_ptr<platform::Player> player;
  core::AgentModule module{"CollegeBench"};
  core::GameAgent* agent = nullptr;
  std::shared_ptr<camp::SlgBuildingWarCollegeLearningDialog> tree;
  std::shared_ptr<camp::SlgBuildingWarCollegeResearchDialog> overview;

  CollegeWorld() {
    platform::PlayerOptions options;
    options.clock = std::make_unique<platform::ManualDeviceClock>();
    options.store = platform::MakeMemoryKeyValueStore();
    player = std::make_unique<platform::Player>(std::move(options));
    module.AddNode<player::PlayerData>().AddNode<player::MoneyData>().AddNode<item::ItemData>();
    camp::RegisterCampModule(module);
    agent = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module);
    agent->SetDefault();

    // Skill s of label l on floor (s - 1) / 5 + 1; from the second floor each skill needs the one
    // above it at its level; three labels a group.
    std::string rows =
        "ID,Level,Name,Icon,Desc,PreSkillLv,Group,Label,Line,Cost,CostTime,Score,CommandValue\n"
        "int32,int32,string,string,string,list<int32>,int32,AcademySkillLabelType,int32,list<int64>,int32,int64,int32\n"
        "a,b,c,d,e,f,g,h,i,j,k,l,m\n,,,,,,,,,,,,\n";
    std::string unlock =
        "Label,UnlockLabelLv,LabelName,LabelIcon\nAcademySkillLabelType,list<int32>,string,string\n"
        "a,b,c,d\n,,,\n";
    std::string process = "Label,Process,AttrList,desc\nAcademySkillLabelType,int32,list<double>,string\na,b,c,d\n,,,\n";
    for (int l = 1; l <= kLabels; ++l) {
      unlock += std::to_string(l) + ",,Label " + std::to_string(l) + ",ui://label/" + std::to_string(l) + "\n";
      for (int p = 20; p <= 100; p += 20) process += std::to_string(l) + "," + std::to_string(p) + ",\"7,1\",Step\n";
      for (int s = 1; s <= kSkills; ++s) {
        const std::string pre = s > 5 ? "\"" + std::to_string(SkillId(l, s - 5)) + ",1\"" : "";
        for (int lv = 1; lv <= kLevels; ++lv) {
          rows += std::to_string(SkillId(l, s)) + "," + std::to_string(lv) + ",Skill,ui://skill,Desc," + pre + "," +
                  std::to_string((l - 1) / 3 + 1) + "," + std::to_string(l) + "," + std::to_string((s - 1) / 5 + 1) +
                  ",\"1,10\",600," + std::to_string(lv * 10) + "," + std::to_string(s) + "\n";
        }
      }
    }
    LoadCsv(config::CampAcademySkillTable::Instance(), rows);
    LoadCsv(config::CampAcademySkillUnlockTable::Instance(), unlock);
    LoadCsv(config::CampAcademyProcessAttrTable::Instance(), process);
    LoadCsv(config::CampAcademyLevelTable::Instance(), "Level,Efficient\nint32,float\na,b\n,\n0,1\n");
    LoadCsv(config::ItemTable::Instance(), "ID,Type,Name,Icon\nint32,ItemType,string,string\na,b,c,d\n,,,\n1,1,Coin,i\n");

    // Half of every label's skills learned at level 5; one research running.
    auto& college = agent->Get<camp::SlgBWarCollegeData>();
    for (int l = 1; l <= kLabels; ++l) {
      for (int s = 1; s <= kSkills / 2; ++s) college.talentLevel[SkillId(l, s)] = 5;
    }
    college.curLearningId = SkillId(1, 3);
    college.learningEndTime = 4102444800;  // far ahead

    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Slb_MilitaryInstitute.json");
    camp::RegisterWarCollegeCells();
    tree = MakeDialog<camp::SlgBuildingWarCollegeLearningDialog>("SlgBuildingWarCollegeLearningDialog");
    tree->Assign(1, SkillId(1, 3));
    overview = MakeDialog<camp::SlgBuildingWarCollegeResearchDialog>("SlgBuildingWarCollegeResearchDialog");
    overview->Assign();
  }
};

CollegeWorld& World() {
  static CollegeWorld world;
  return world;
}

void BM_WarCollegeDirtyFrame(benchmark::State& state) {
  CollegeWorld& world = World();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    world.tree->Show();
    if (world.overview->clanList) world.overview->clanList->RefreshVirtualList();
    world.overview->ShowBuildingLearningState();
    world.overview->ShowRecommend();
    benchmark::DoNotOptimize(world.tree->_cacheSelect);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["frame share"] = benchmark::Counter(seconds * 1000.0 / kFrameMs / static_cast<double>(state.iterations()));
  state.counters["floors"] = world.tree->list ? world.tree->list->NumItems() : 0;
}
BENCHMARK(BM_WarCollegeDirtyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
