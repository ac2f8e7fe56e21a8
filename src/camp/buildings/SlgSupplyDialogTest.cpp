/*
 * Opens the stamina supply dialog and the barracks dialog on small test tables and pushed server
 * messages, then reads their live controls to check what they show and send. The fixture fills
 * tables and parameters first, pushes the messages that rely on them next, and each test opens its
 * dialog last. A test moves to another case by pushing a new message and reading the controls
 * again. The parameters are static and shared by the whole process, so the fixture saves them and
 * puts them back. The last test needs no fixture: it checks that a cell wrapper is not reused once
 * its cell is destroyed.
 */
#include "camp/buildings/SlgSupplyDialog.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "camp/base/SlgBuildingCoachDialog.h"
#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampBarrackLevelTable.h"
#include "config/CampTable.h"
#include "config/rules/Camp2.h"
#include "data/params/CampBuildings.h"
#include "net/messages/campcoach.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace camp {
namespace supply_screen_test {

// The barracks 10701 at level 2 (3 free supplies, +40 each) and the march teams 10901 to 10903,
// of which 10903 is not built.
class SupplyScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    CampTestBed::AddPackageFile("Slb_BeastCamp.json");
    SlgBeastCampTip::Register("ui://Slb_BeastCamp/Unit_CampTip");
    CampTestBed::AddPackageFile("Slb_CommonParts.json");
    SlgBuildingCoachTips::Register();
    for (const char* name : {"SlgSupplyDialog", "SlgBuildingBeastCampDialog"}) {
      bed_.AddDialogRow(name, name).Package = {"Slb_BeastCamp"};
    }
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<SlgSupplyDialog>("SlgSupplyDialog"),
         ui::MakeDialogType<SlgBuildingBeastCampDialog>("SlgBuildingBeastCampDialog")});
    // Four lines come before the data: column names, types, a third heading line and an empty one.
    // The first record here is therefore 10101.
    player::LoadCsvText(config::CampTable::Instance(),
                        "ID,Type,Name\nint32,CampType,string\na,b,c\n,,\n10101,1,City\n10701,7,Barracks\n"
                        "10901,9,Car 1\n10902,9,Car 2\n10903,9,Car 3\n");
    player::LoadCsvText(config::CampBarrackLevelTable::Instance(),
                        "Level,CoachFreeFixCount,FixStamina,Desc\nint32,int32,int32,string\na,b,c,d\n,,,\n"
                        "1,2,30,Level one\n2,3,40,Level two\n5,3,40,Level five\n7,4,50,Level seven\n");
    savedCosts_ = config::ParameterTable::CampCoachStaminaRecoverCostItem;
    config::ParameterTable::CampCoachStaminaRecoverCostItem = {10, 20, 50};
    savedPlans_ = data::ClientParameterFields::CoachPlansByCampId;
    // The keys are out of order, so the ascending team order both dialog tests expect cannot come
    // from this initializer.
    data::ClientParameterFields::CoachPlansByCampId = {{10903, 17}, {10901, 15}, {10902, 16}};
    savedTips_ = data::ClientParameterFields::BeastCampEagleTipId;
    data::ClientParameterFields::BeastCampEagleTipId = {1, 5, 7};
    Camps(2);
    // One team for each case: 10901 is short of stamina (20 of 100), 10902 is full, and 10903 has
    // a limit of 0.
    bed_.Push("CampCoachListNotify", R"({"isInit": true, "info": [)" + Team(10902, 100, 100) + "," + Team(10901, 20, 100) + "," +
                                         Team(10903, 0, 0) + "]}");
    Barrack(1, 0);
    // The barracks test compares the whole tip list, so a tip raised during setup would make it
    // fail.
    CampTestBed::Tips().clear();
  }
  void TearDown() override {
    // Dialogs close first and get two frames to finish, so that none is still open when the
    // parameters change back and the level table is unloaded.
    for (const char* name : {"SlgSupplyDialog", "SlgBuildingBeastCampDialog"}) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
    config::ParameterTable::CampCoachStaminaRecoverCostItem = savedCosts_;
    data::ClientParameterFields::CoachPlansByCampId = savedPlans_;
    data::ClientParameterFields::BeastCampEagleTipId = savedTips_;
    config::CampBarrackLevelTable::Instance().Unload();
  }
  void Camps(std::int32_t barrackLevel) {
    // 10903 is left out at every barracks level, which is why its car stays locked. Tests call
    // this again to change the level while a dialog is open.
    bed_.Push("CampNotify", R"({"isInit": false, "infos": [
        {"CampId": 10701, "Level": )" +
                                std::to_string(barrackLevel) + R"(, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 0},
        {"CampId": 10901, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 0},
        {"CampId": 10902, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 0}]})");
  }
  void Barrack(std::int32_t fixed, std::int64_t paid) {
    // The first count is the free supplies already used, the second the supplies already paid for.
    // With 3 free supplies at level 2, a first count of 1 leaves 2 and a count of 3 leaves none.
    bed_.Push("CampBarrackNotify", R"({"isInit": true, "info": {"RobCountList": [], "CoachFixCount": )" + std::to_string(fixed) +
                                       R"(, "StaminaItemRecoverCount": )" + std::to_string(paid) + "}}");
  }
  static std::string Team(std::int32_t id, std::int64_t stamina, std::int64_t limit) {
    return R"({"CampId": )" + std::to_string(id) + R"(, "Index": 1, "Power": 0, "Stamina": )" + std::to_string(stamina) +
           R"(, "Destruction": 0, "Burden": 0, "Speed": 1, "CampCoachSlots": [], "SoldierLimit": 0, "StaminaLimit": )" +
           std::to_string(limit) + R"(, "LastStaminaRecoverTime": 0, "CollectEfficient": 0})";
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    // Opening is asynchronous, so the loop is stepped until the task ends, then once more before
    // the controls are read. The result is null if the task did not finish or the dialog is of
    // another type, so callers assert on it first.
    auto task = CampDialogs::Open(name, 10701);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(1);
    return task.IsCompleted() ? std::dynamic_pointer_cast<T>(task.Result()) : nullptr;
  }
  static platform::GComponent* Row(SlgSupplyDialog& d, int i) {
    return dynamic_cast<platform::GComponent*>(d._list->GetChildAt(i));
  }
  static std::string Text(SlgSupplyDialog& d, int i, const char* child) {
    // A missing child, or one that is no text field, gives a marker that fails the comparison
    // instead of crashing. The row itself is not checked, so the index must be below the list's
    // child count.
    auto* text = dynamic_cast<platform::GTextField*>(Row(d, i)->GetChild(child));
    return text ? text->Text() : "<none>";
  }
  // Page 0 is a free supply, 1 a paid one and 2 a full team.
  static int Page(SlgSupplyDialog& d, int i) { return Row(d, i)->GetController("state")->SelectedIndex(); }
  // A car cell of its own, outside the dialog.
  static std::shared_ptr<UnitBeastCar> LooseCar() {
    static std::shared_ptr<platform::GObject> object;
    // The wrapper is made from a raw pointer, so the static keeps the cell alive after the return.
    // The next call replaces that cell, so a wrapper from an earlier call must not be used after
    // it.
    object = platform::UIPackage::CreateObject("Slb_BeastCamp", "Unit_BeastCar");
    return ui::UIObjectWrap<platform::GComponent>::Create<UnitBeastCar>(object.get());
  }

  CampTestBed bed_;
  std::vector<std::int32_t> savedCosts_;
  data::CpIntIntDict savedPlans_;
  data::CpIntArray savedTips_;
};

TEST_F(SupplyScreenTest, TheSupplyListShowsFreeThenPaidSuppliesAndSendsTheFix) {
  auto d = Open<SlgSupplyDialog>("SlgSupplyDialog");
  ASSERT_NE(d, nullptr);
  // Level 2 allows 3 free supplies and setup used 1, which leaves 2.
  EXPECT_EQ(d->_freeTimes->Text(), "2/3");
  ASSERT_EQ(d->_list->NumChildren(), 3);
  std::vector<std::int32_t> order;
  for (const auto& info : d->infos) order.push_back(info.CampId);
  EXPECT_EQ(order, std::vector<std::int32_t>({10901, 10902, 10903}));
  EXPECT_EQ(Text(*d, 0, "name"), "Car 1");
  EXPECT_EQ(Text(*d, 0, "limit"), "20/100");
  EXPECT_EQ(Text(*d, 0, "addText"), "+40");
  EXPECT_EQ(Page(*d, 0), 0);
  EXPECT_EQ(Page(*d, 1), 2);  // full
  // A team without a stamina limit reads full, not a broken fill.
  auto unlimited = LooseCar();
  // Team 10903 has stamina 0 and limit 0, so a plain division would be 0/0; the expected fill is
  // 1.
  unlimited->Assign(d->infos[2]);
  EXPECT_FLOAT_EQ(unlimited->barFill, 1.0f);

  // The paid supply's price by the supplies already paid: 10, 20, 50, and 50 beyond the list.
  std::vector<std::string> costs;
  for (std::int64_t paid : {0, 1, 2, 7}) {
    // All 3 free supplies are used, so the row shows a price. The paid count is the index into
    // {10, 20, 50}: 1 gives 20, and 7 lies past the end and gives the last entry, 50.
    Barrack(3, paid);
    costs.push_back(Text(*d, 0, "costText"));
  }
  EXPECT_EQ(costs, std::vector<std::string>({"10", "20", "50", "50"}));
  EXPECT_EQ(Page(*d, 0), 1);  // no free supply left
  // With no price list at all the cost text must be empty, not an access to a missing last entry.
  config::ParameterTable::CampCoachStaminaRecoverCostItem.clear();
  auto none = LooseCar();
  none->ShowCost();
  EXPECT_EQ(none->_costText->Text(), "");

  EXPECT_TRUE(dynamic_cast<platform::GButton*>(Row(*d, 0)->GetChild("getBtn"))->FireClick());
  // Asserted, because the lines below read the first sent request and would index an empty list
  // without it.
  ASSERT_TRUE(bed_.WaitFor("CampCoachRequest", 1));
  const auto sent = bed_.Sent<pbproto::CampCoachRequest>("CampCoachRequest");
  EXPECT_EQ(static_cast<int>(sent[0].reqType), 1);
  EXPECT_EQ(sent[0].CampId, 10901);
}

TEST_F(SupplyScreenTest, TheBeastCampListsTheCarsAndMarksTheBarracksLevel) {
  // Pushed before opening, so the dialog starts at level 7 instead of the level 2 from setup.
  Camps(7);
  auto d = Open<SlgBuildingBeastCampDialog>("SlgBuildingBeastCampDialog");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->SlgBuildingId, 10701);
  EXPECT_EQ(d->_beastCampList->_coachPlans, std::vector<std::int32_t>({10901, 10902, 10903}));
  platform::GList* cars = d->_beastCampList->Content();
  ASSERT_EQ(cars->NumChildren(), 3);
  auto* locked = dynamic_cast<platform::GButton*>(cars->GetChildAt(2));
  EXPECT_EQ(locked->GetController("lock")->SelectedIndex(), 1);
  EXPECT_TRUE(locked->FireClick());
  // The tip is not read straight after the click; a few frames run first.
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(CampTestBed::Tips(), std::vector<std::string>({"BuildingUnlockTip"}));
  EXPECT_TRUE(dynamic_cast<platform::GButton*>(cars->GetChildAt(0))->FireClick());
  // The cast succeeds because setup registered the tip's class before the dialog was created.
  auto* tip = dynamic_cast<SlgBuildingCoachTips*>(d->_beastTip);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->_campId, 10901);
  EXPECT_TRUE(d->_beastTip->Visible());

  // At level 7 the last tip row is marked; at level 0 none.
  d->ShowMainCityTip();
  // The tip levels are {1, 5, 7}, so barracks level 7 is the entry at index 2.
  EXPECT_EQ(d->_beastCampTip->_selectIndex, 2);
  auto* row = dynamic_cast<platform::GComponent*>(d->_beastCampTip->_attrList->GetChildAt(2));
  EXPECT_EQ(row->GetController("select")->SelectedIndex(), 1);
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(row->GetChild("text"))->Text(), "Level seven");
  Camps(0);
  // Level 0 lies below the first tip level, 1, so no row matches. Assign is called by hand to work
  // out the mark again after the push.
  d->_beastCampTip->Assign();
  EXPECT_EQ(d->_beastCampTip->_selectIndex, -1);
}

// The wrapper of a list cell the camp screens keep: a kept wrapper whose cell is gone is not
// handed to the cell that now has its key (a new cell made at the freed cell's address).
struct CellRow : ui::UIObjectWrap<platform::GComponent> {
  void DescribeFields(ui::BindFieldList&) override {}
  std::string BindClassName() const override { return "CellRow"; }
};

TEST(CampCellWrapperTest, AGoneCellsWrapperIsMadeAnewForTheCellHoldingItsKey) {
  std::map<platform::GObject*, std::shared_ptr<CellRow>> cells;
  auto gone = std::make_shared<platform::GComponent>();
  CellRow& old = CellWrapper(cells, gone.get());
  EXPECT_EQ(old.Content(), gone.get());
  // Made while the first cell still lives, so the two addresses differ for certain. The reuse of
  // an address is then imitated through the map key, without depending on the allocator.
  auto now = std::make_shared<platform::GComponent>();
  // The copy shares ownership of the old wrapper, so it outlives the erase below and sits under
  // the new cell's key, as a stale entry would.
  cells[now.get()] = cells[gone.get()];  // the key the freed cell's address gives the new one
  cells.erase(gone.get());
  gone.reset();

  CellRow& made = CellWrapper(cells, now.get());
  // Just the address of the old wrapper is compared, as the object may be gone once its map entry
  // is replaced.
  EXPECT_NE(&made, &old);
  EXPECT_EQ(made.Content(), now.get());
  EXPECT_EQ(&CellWrapper(cells, now.get()), &made) << "kept while its cell lives";
}

}  // namespace supply_screen_test
}  // namespace camp
