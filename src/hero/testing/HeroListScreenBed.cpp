/*
 * Sets up a complete environment for hero list tests: nodes, recording cells, UI package, dialog
 * rows and small level tables, with the process-wide hooks and tables reset by the destructor.
 * Data goes in as JSON pushes through the local server, with SetMoney and Hero writing the text.
 * The screens draw into recording cells, whose stored values and lines a test compares. WaitOpen
 * and WaitSent step the loop, because dialogs and requests arrive over later frames.
 * AddCollectionScreens is an optional extra after construction and sets a flag that makes the
 * destructor clean up after it as well.
 */
#include "hero/testing/HeroListScreenBed.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "config/HeroDecomposeTable.h"
#include "config/HeroGradeTable.h"
#include "config/HeroLevelTable.h"
#include "config/rules/Hero.h"
#include "core/GameAgent.h"
#include "core/HomeHeroSystem.h"
#include "hero/data/HeroBondData.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroFlagsSystem.h"
#include "hero/data/HeroMaxData.h"
#include "hero/data/HeroModule.h"
#include "hero/data/HeroPlanData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/MasterData.h"
#include "hero/data/SkinData.h"
#include "hero/testing/HeroTestBed.h"
#include "hero/ui/HeroCollectionScreens.h"
#include "hero/ui/HeroCollectionServices.h"
#include "hero/ui/HeroListScreens.h"
#include "hero/ui/HeroScreenServices.h"
#include "item/ItemCells.h"
#include "item/ItemData.h"
#include "item/ItemSourceDialog.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/TapControl.h"

namespace hero {

// The recorded lines are exact text that tests compare, so a changed word or space here breaks
// them. Hero h1 in preview gives "stats h1 preview".
void RecordingCell::Assign(const HeroWrapInfo& hero, bool preview) {
  calls.push_back("stats " + hero.UID() + (preview ? " preview" : ""));
}
// The fourth argument, the scene flag, is left out of the line, so a test cannot tell two calls
// apart by it.
void RecordingCell::Assign(std::int32_t skinId, std::int32_t style, std::int32_t heroId, std::int32_t) {
  calls.push_back("skin " + std::to_string(skinId) + " style " + std::to_string(style) + " hero " + std::to_string(heroId));
}
// The second argument is dropped and the rest keep their order: SetStar(5, 9, 1, 2, 0) records
// "stars 5 1 2 0".
void RecordingCell::SetStar(std::int32_t star, std::int32_t, std::int32_t spc, std::int32_t sub, std::int32_t awake) {
  calls.push_back("stars " + std::to_string(star) + " " + std::to_string(spc) + " " + std::to_string(sub) + " " +
                  std::to_string(awake));
}
void RecordingCell::SetStar(std::int32_t star, bool isRare) {
  calls.push_back("quality " + std::to_string(star) + (isRare ? " rare" : ""));
}
// The slot is written first although it is the last parameter: Assign("j1", 700, 2) records "jewel
// 2 j1 700".
void RecordingCell::Assign(const std::string& jewelryUid, std::int32_t itemId, std::int32_t slot) {
  calls.push_back("jewel " + std::to_string(slot) + " " + jewelryUid + " " + std::to_string(itemId));
}
void RecordingCell::Assign(std::int32_t skillId, std::int32_t level, const std::string& heroUid) {
  calls.push_back("skill " + std::to_string(skillId) + " " + std::to_string(level) + " " + heroUid);
}
void RecordingCell::SetInfo(const item::ItemWrapInfo& info) {
  calls.push_back("item " + std::to_string(info.ID()) + " x" + std::to_string(info.Num()));
}

namespace detail_HeroListScreenBed {

// Falls back to the working directory when CLIENT_SOURCE_DIR is unset. The result ends in a slash
// because callers append a bare file name.
std::string UiDir() {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  return std::string(src ? src : ".") + "/testdata/ui/";
}

}  // namespace detail_HeroListScreenBed

HeroListScreenBed::HeroListScreenBed() : bed_({"testdata/server/player.json", "testdata/server/herolist.json"}) {
  // The resets come before any hook is set, since they would otherwise wipe the ones installed
  // further down.
  HeroServices::Reset();
  HeroScreenServices::Reset();
  HeroFlagsSystem::ResetSources();
  item::ItemCells::Reset();
  // The module is registered before the agent is asked for its nodes. The results of the Get calls
  // are dropped; they are made for their effect on the agent.
  RegisterHeroModule(module_);
  core::GameAgent& agent = bed_.Agent();
  agent.Get<HeroData>();
  agent.Get<HeroPlanData>();
  agent.Get<HeroBondData>();
  agent.Get<HeroMaxData>();
  agent.Get<SkinData>();
  agent.Get<MasterData>();
  agent.Get<item::ItemData>();
  agent.GetSystem<core::HomeHeroSystem>();
  // The key is copied into a string, because the view need not outlive the call. The hook holds
  // this bed's address, so the destructor has to reset it.
  HeroServices::Get().showTip = [this](std::string_view key) { tips.emplace_back(key); };
  // HeroLevelMax is shared by the whole process, so the old value is saved before it is
  // overwritten and put back by the destructor.
  savedLevelMax_ = config::ParameterTable::HeroLevelMax;
  config::ParameterTable::HeroLevelMax = 100;
  // These lists are reached through static functions and outlast a bed, so they are emptied to
  // keep an earlier test's texts out of this one.
  item::RecordingTipDialog::Texts().clear();
  item::RecordingMsgDialog::Contents().clear();

  std::vector<ui::DialogType> types = RegisterHeroListScreens();
  platform::UIObjectFactory::SetPackageItemExtension("ui://HeroList/Role", [] { return std::make_shared<RecordingRole>(); });
  // The rows' and boxes' hero cells and the detail's equipment slots are the common cells, as in
  // the running client.
  platform::UIObjectFactory::SetPackageItemExtension("ui://Common/Unit_Role", [] { return std::make_shared<RecordingRole>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Common/Unit_EquipSlot",
                                                     [] { return std::make_shared<RecordingEquipSlot>(); });
  // The detail's stars, quality label and jewel slots and the list's level-cap explanation are the
  // shared cells too, recorded.
  for (const char* url :
       {"ui://Common/Unit_StarQuality", "ui://Common/Unit_QualityLabel", "ui://Common/JewelrySlot", "ui://Role/Unit_LevelTips"}) {
    platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<RecordingCell>(); });
  }
  // Every URL given a recording class above, apart from the HeroList one, is repeated here,
  // because it also needs a component in a package to be created from.
  const std::pair<const char*, const char*> shared[] = {{"Common", "Unit_Role"},        {"Common", "Unit_EquipSlot"},
                                                        {"Common", "Unit_StarQuality"}, {"Common", "Unit_QualityLabel"},
                                                        {"Common", "JewelrySlot"},      {"Role", "Unit_LevelTips"}};
  for (const auto& [package, name] : shared) {
    // A component that a loaded package already has is kept; only the absent ones get an empty 100
    // by 100 description.
    if (platform::UIPackage::GetItemByURL(std::string("ui://") + package + "/" + name)) continue;
    platform::ObjectDesc cell;
    cell.width = cell.height = 100;
    // Looked up on each pass, so the first absent Common cell may create the package and the
    // following ones join it.
    auto owner = platform::UIPackage::GetByName(package);
    if (!owner) {
      owner = platform::UIPackage::AddPackage(package);
      // Only packages other than Common are noted for removal. If Role had to be made here, the
      // destructor removes it, while a Common made here stays for the next bed, which then finds
      // its cells at the check above.
      if (std::string(package) != "Common") madePackages_.emplace_back(package);
    }
    owner->AddComponentDesc(name, cell);
  }
  for (const char* url : {"ui://HeroList/Cell", "ui://HeroList/Skill"}) {
    platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<RecordingCell>(); });
  }
  HeroScreenServices::Get().roleCellUrl = "ui://HeroList/Role";
  item::ItemCells::Get().urls[item::ItemCellKind::Item] = "ui://HeroList/Cell";
  // A cross cast from the component to its item interface; it answers null for a component that is
  // not an item cell.
  item::ItemCells::Get().cellOf = [](platform::GComponent* c) { return dynamic_cast<item::IItemCell*>(c); };
  platform::UIPackage::AddPackageFromFile(detail_HeroListScreenBed::UiDir() + "HeroList.json");
  // One empty component serves as the body of the tip, message and item source dialogs, which need
  // a row and a component to open.
  platform::UIPackage::AddPackage("HeroListTest")->AddComponentDesc("Box", platform::ObjectDesc{});

  auto row = [this](const std::string& name, const std::string& package, const std::string& component) {
    ui::UITemplateRow& r = bed_.Rows()[name];
    r.Name = name;
    r.Package = {package};
    r.Component = component;
    r.Layer = ui::DialogLayer::Popop;
  };
  // The row name is the dialog's lookup name, while the component is the name inside the package;
  // they differ for some, as HeroBreakDialog uses HeroBreak.
  row("HeroDialog", "HeroList", "HeroDialog");
  row("HeroUpgradeDialog", "HeroList", "HeroUpgradeDialog");
  row("HeroDetailTabWidget", "HeroList", "HeroDetailTab");
  row("HeroGradeUpDialog", "HeroList", "HeroGradeUp");
  row("HeroMsgDialog", "HeroList", "HeroMsg");
  row("HeroBreakDialog", "HeroList", "HeroBreak");
  row("SystemTipDialog", "HeroListTest", "Box");
  row("MsgDialog", "HeroListTest", "Box");
  row("ItemSourceDialog", "HeroListTest", "Box");
  // The names given here must equal the row names above, which tie each class to its package and
  // component.
  types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
  types.push_back(ui::MakeDialogType<item::RecordingMsgDialog>("MsgDialog"));
  types.push_back(ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog"));
  ui::UIDialogManager::Instance().RegisterAllDialog(types);
  LoadLevelTables();
}

HeroListScreenBed::~HeroListScreenBed() {
  // Dialogs are closed and two frames stepped first, while the services and tables that their
  // closing code may use are still in place.
  ui::UIHelper::CloseALLPopop();
  Loop().StepFrames(2);
  HeroServices::Reset();
  HeroScreenServices::Reset();
  HeroFlagsSystem::ResetSources();
  item::ItemCells::Reset();
  HeroTestBed::UnloadTables();
  // Unloaded separately because HeroTestBed::UnloadTables does not cover this table.
  config::HeroDecomposeTable::Instance().Unload();
  config::ParameterTable::HeroLevelMax = savedLevelMax_;
  // Drops every registered extension, not just those set by this bed.
  platform::UIObjectFactory::Clear();
  for (const std::string& package : madePackages_) platform::UIPackage::RemovePackage(package);
  madePackages_.clear();
  if (collection_) {
    HeroCollectionServices::Reset();
    platform::UIPackage::RemovePackage("HeroCollection");
  }
}

void HeroListScreenBed::AddCollectionScreens() {
  collection_ = true;
  platform::UIPackage::AddPackageFromFile(detail_HeroListScreenBed::UiDir() + "HeroCollection.json");
  // Here the row name and the component name are the same, so one string fills both.
  for (const char* name : {"HeroBagDialog1", "HeroBondsMainDialog", "HeroSelectBondDialog", "HeroStarUpDialog"}) {
    ui::UITemplateRow& r = bed_.Rows()[name];
    r.Name = name;
    r.Package = {"HeroCollection"};
    r.Component = name;
    r.Layer = ui::DialogLayer::Popop;
  }
  // The types arrive through a callback, one per call, so each is registered as a list of one.
  RegisterHeroCollectionScreens(
      [](ui::DialogType type) { ui::UIDialogManager::Instance().RegisterAllDialog({std::move(type)}); });
}

// Sent as a non-initial notify with a single entry: SetMoney(1, 50) pushes MoneyID 1 with Amount
// 50.
void HeroListScreenBed::SetMoney(std::int32_t id, std::int64_t amount) {
  Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": )" + std::to_string(id) + R"(, "Amount": )" +
                          std::to_string(amount) + "}]}");
}

std::string HeroListScreenBed::Hero(std::string_view uid, std::int32_t id, std::int32_t star, std::int32_t seat,
                                    std::int32_t grade, std::int32_t level, std::string_view extra) {
  // Force is derived from the level, so level 12 gives 1200 and a higher level also means a
  // stronger hero.
  std::string s = HeroTestBed::Hero(uid, id, star, seat, 100 * level, extra);
  // Replaces the first match only, which is the record's own field because extra fields come last.
  // The searched text must match HeroTestBed::Hero to the space; without a match the record keeps
  // grade 0 or level 1.
  auto replace = [&s](const std::string& from, const std::string& to) {
    const std::size_t at = s.find(from);
    if (at != std::string::npos) s.replace(at, from.size(), to);
  };
  replace("\"Grade\": 0", "\"Grade\": " + std::to_string(grade));
  replace("\"Level\": 1", "\"Level\": " + std::to_string(level));
  return s;
}

// The lookup is repeated on each step, as the dialog may not exist yet. After a time-out the last
// lookup is returned, which can be null or a dialog that is not visible, so callers check it.
std::shared_ptr<ui::UIDialog> HeroListScreenBed::WaitOpen(std::string_view name) {
  std::shared_ptr<ui::UIDialog> found;
  Loop().StepUntil([&] {
    found = ui::UIDialogManager::Instance().GetDialog(std::string(name));
    return found && found->state == ui::State::Visible;
  });
  return found;
}

// Compares with the total recorded so far, so waiting for a second request of the same class means
// passing 2.
bool HeroListScreenBed::WaitSent(std::string_view name, std::size_t count) {
  return Loop().StepUntil([&] { return Game().ReceivedOf(name).size() >= count; });
}

void HeroListScreenBed::Tap(platform::GObject* obj) { ui::testkit::Tap(obj); }

std::vector<std::string>& HeroListScreenBed::TipTexts() { return item::RecordingTipDialog::Texts(); }

void HeroListScreenBed::LoadLevelTables() {
  // Four heading lines come before the data. A list cell holds a comma and is therefore quoted:
  // "7,1" is one cell with two numbers.
  player::LoadCsvText(config::HeroGradeTable::Instance(),
                      "Grade,MaxLevel,NeedItems\nint32,int32,list<int32>\ng,m,n\n,,\n0,10,\n1,20,\"7,1\"\n2,30,\"7,2\"\n");
  std::string levels = "Level,NeedItems,NeedSumLevel\nint32,list<int32>,int32\nl,n,s\n,,\n";
  // Rows start at level 2, each holding the cost of its level. Level 12 becomes 12,"1,10",500 and
  // the others end in 0.
  for (int level = 2; level <= 30; ++level) {
    levels += std::to_string(level) + ",\"1,10\"," + (level == 12 ? "500" : "0") + "\n";
  }
  player::LoadCsvText(config::HeroLevelTable::Instance(), levels);
  HeroTestBed::LoadHeroes("101,1,0,3,6,0,,Ann,a,a2,m\n102,2,1,3,6,0,,Bob,b,b2,m\n103,1,0,3,6,0,,Cid,c,c2,m\n");
}

}  // namespace hero
