/*
 * Drives the main factory's screen end to end: tables are loaded from CSV text, player state
 * arrives as pushed server messages, and taps go through the toolkit's click path. The fixture
 * builds a small package whose node names match the bound fields, then opens the real dialog by
 * name. Tests change state with another push and step the loop, because the screen notices changes
 * only in its update. Results are read from the controls and from the requests sent.
 */
#include "camp/buildings/SlgBuildingResourceDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/SlgBuildingHeroList.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampFactoryChildLevelTable.h"
#include "config/CampFactoryChildTable.h"
#include "config/CampFactoryLevelTable.h"
#include "config/CampTable.h"
#include "config/CampWorkerTable.h"
#include "config/ItemTable.h"
#include "data/params/CampBuildings.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/campfactory.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/LongPressGesture.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/PackageNodes.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/EffectProbe.h"

namespace camp {
namespace resource_screen_test {

using platform::testkit::Node;

// Farm 301 at level 1 (storage 1000, at most 5 workers) with the fields 311 (built, storage
// 500) and 312 (not built); the fourth worker costs 200 of item 1.
class ResourceScreenTest : public ::testing::Test {
 protected:
  // The order matters: login comes before the pushes, and the tables, packages and dialog rows are
  // in place before a test opens the screen.
  void SetUp() override {
    bed_.LogIn("t-ann");
    using player::LoadCsvText;
    // The first two CSV lines give column names and types, and two more header lines follow before
    // the data. Kind 3 has to be the CampFactory kind here, since the amount's text key below is
    // built from that name.
    LoadCsvText(config::CampTable::Instance(),
                "ID,Type,Name\nint32,CampType,string\na,b,c\n,,\n301,3,Farm\n311,4,Field A\n312,4,Field B\n");
    LoadCsvText(config::CampFactoryLevelTable::Instance(),
                "ID,Level,OutputLimit,ProtectOutput,MaxWorker\nint32,int32,int64,int64,int32\na,b,c,d,e\n,,,,\n"
                "301,1,1000,0,5\n");
    LoadCsvText(config::CampFactoryChildTable::Instance(),
                "CampId,MainCampId,OutputItemID\nint32,int32,int32\na,b,c\n,,\n311,301,2\n312,301,2\n");
    LoadCsvText(config::CampFactoryChildLevelTable::Instance(),
                "ID,Level,MaxOutput,Output,MaxOutputMinute,Efficient\nint32,int32,int32,int32,int32,float\n"
                "a,b,c,d,e,f\n,,,,,\n311,1,500,0,60,1\n");
    // The rows are keyed by the count after hiring: with 3 workers the screen reads row 4. Counts
    // 2 and 3 have no row on purpose.
    LoadWorkers("1,\"1,100\"\n4,\"1,200\"\n");
    LoadCsvText(config::ItemTable::Instance(),
                "ID,Type,Icon\nint32,ItemType,string\na,b,c\n,,\n1,100,ui://icons/gold\n2,1,ui://icons/wheat\n");
    // Only the amount has a text row. The title's key is left without one, so the storage test can
    // read the key that was built.
    player::PlayerTestBed::LoadTexts("CampFactoryProduce301,Holds {0}\n");
    // The parameter list is static and shared with other tests, so it is saved here and put back
    // in TearDown.
    savedNames_ = data::ClientParameterFields::SlgMainResourceAttrList;
    data::ClientParameterFields::SlgMainResourceAttrList = {"Item limit", "Bag bonus"};
    // Camp 312 is left out of the push, which is what makes Field B locked in the child tap test.
    bed_.Push("CampNotify", R"({"isInit": false, "infos": [
        {"CampId": 301, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 0},
        {"CampId": 311, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 0}]})");
    Workers(3);
    // Drops tips raised during the setup, so a test can compare the whole list with what its own
    // taps caused.
    CampTestBed::Tips().clear();

    auto slots = platform::UIPackage::AddPackage("Slb_ResourceBuilding");
    slots->AddComponentDesc("Unit_RoleCamp2", platform::ObjectDesc{});
    SlgBuildingHeroItem::Register();
    auto pkg = platform::UIPackage::GetByName("CampTest");
    // The cell has no icon node, so the null check in SlgBuildingSubItem::Assign skips the model.
    // Both controllers need two pages because Assign selects page 0 or 1.
    platform::ObjectDesc subCell;
    subCell.controllers = {{"level", {"0", "1"}}, {"lock", {"0", "1"}}};
    subCell.children = {Node("title", "text")};
    pkg->AddComponentDesc("SubCell", subCell);
    platform::ObjectDesc resRow;
    resRow.children = {Node("title", "text"), Node("num", "text")};
    pkg->AddComponentDesc("ResRow", resRow);
    platform::ObjectDesc screen;
    platform::ObjectDesc work = Node("workComp");
    work.controllers = {{"enough", {"0", "1"}}, {"number", {"0", "1"}}};
    platform::ObjectDesc getBtn = Node("getBtn", "button");
    getBtn.controllers = {{"redDot", {"0", "1"}}};
    platform::ObjectDesc five = Node("btnFive", "button");
    work.children = {Node("costIcon", "loader"), Node("costNum", "text"),  getBtn,
                     Node("curNum", "text"),     Node("totalNum", "text"), five};
    platform::ObjectDesc subList = Node("subList", "list");
    // This address becomes the list's default item, which SlgBuildingSubList::InitComponent
    // registers as the child cell class.
    subList.url = "ui://CampTest/SubCell";
    platform::ObjectDesc heroList = Node("heroList", "list");
    platform::ObjectDesc buildTip = Node("buildTip");
    buildTip.children = {Node("tipName", "text"), Node("tipLevel", "text"), Node("tipUpBtn", "button")};
    platform::ObjectDesc resTip = Node("resTip");
    platform::ObjectDesc addList = Node("resAddList", "list");
    addList.url = "ui://CampTest/ResRow";
    resTip.children = {Node("resTitle", "text"), Node("resNum", "text"), addList, Node("resIcon", "loader")};
    platform::ObjectDesc info = Node("btnInfo", "button");
    info.controllers = {{"redDot", {"0", "1"}}};
    // Node names are the field names without the leading underscore. Parts that no test reads,
    // such as the upgrade button, are left out, and the screen's null checks pass over them.
    screen.children = {Node("name", "text"),   work, subList, heroList, buildTip, resTip, Node("btnResTip", "button"), info,
                       Node("vfx", "loader3d")};
    pkg->AddComponentDesc("ResScreen", screen);
    bed_.AddDialogRow("SlgBuildingResourceDialog", "ResScreen");
    // The source dialog only has to open, not show anything particular, so it borrows an existing
    // component.
    bed_.AddDialogRow("ItemSourceDialog", "Tip");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<SlgBuildingResourceDialog>("SlgBuildingResourceDialog"),
                                                       ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog")});
  }
  // The dialogs are closed and the loop stepped before the tables are unloaded, because an open
  // screen could still read them in an update.
  void TearDown() override {
    for (const char* name : {"SlgBuildingResourceDialog", "ItemSourceDialog"}) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
    data::ClientParameterFields::SlgMainResourceAttrList = savedNames_;
    config::CampFactoryLevelTable::Instance().Unload();
    config::CampFactoryChildTable::Instance().Unload();
    config::CampFactoryChildLevelTable::Instance().Unload();
    config::CampWorkerTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }

  // Loading again replaces the earlier rows. The test without a matching row depends on this, as
  // row 1 from the setup must be gone.
  static void LoadWorkers(const std::string& rows) {
    player::LoadCsvText(config::CampWorkerTable::Instance(), "Worker,HireCost\nint32,list<int32>\na,b\n,\n" + rows);
  }
  // Sends the farm's complete state as an initial message, so calling it again with the same
  // number still delivers an update. It takes 64 bits to allow counts beyond the int32 range.
  void Workers(std::int64_t n) {
    bed_.Push("CampFactoryNotify",
              "{\"isInit\": true, \"mainList\": [{\"CampId\": 301, \"Worker\": " + std::to_string(n) + ", \"HeroList\": []}]}");
  }
  // Money 1 is the item that the worker prices name, so this sets what the hire button compares
  // against.
  void Gold(std::int64_t amount) {
    bed_.Push("MoneyNotify", "{\"isInit\": true, \"infoList\": [{\"MoneyID\": 1, \"Amount\": " + std::to_string(amount) + "}]}");
  }
  void Additions(const std::string& list) { bed_.Push("AdditionNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"); }
  static std::string Add(int type, int id, double value) {
    return "{\"additionType\": " + std::to_string(type) + ", \"additionID\": " + std::to_string(id) +
           ", \"value\": " + std::to_string(value) + "}";
  }
  // Returns null when the dialog does not open in time or is of another class, so callers assert
  // on the result. The extra frame lets the screen run an update before the test looks at it.
  std::shared_ptr<SlgBuildingResourceDialog> Open() {
    auto task = CampDialogs::Open("SlgBuildingResourceDialog", 301);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    auto dialog = task.IsCompleted() ? std::dynamic_pointer_cast<SlgBuildingResourceDialog>(task.Result()) : nullptr;
    bed_.Loop().StepFrames(1);
    return dialog;
  }
  // A tap as a finger's reaches the control: through the toolkit's click path.
  static void Tap(platform::GObject* control) {
    // A fatal assertion leaves this helper and not the calling test, so the test goes on after a
    // failure here.
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->FireClick());
  }
  static void TapGet(SlgBuildingWorkComp& work) {
    ASSERT_TRUE(work._getBtn);
    Tap(work._getBtn->Content());
  }
  // Waits a bounded time because the dialog opens asynchronously. A true answer comes early, while
  // a false one takes the full 300 milliseconds.
  bool SourceOpened() {
    return bed_.Loop().StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"); },
                                 std::chrono::milliseconds(300));
  }
  // Keeps only the hire requests, since the same message class has a request type and could carry
  // other actions.
  std::vector<pbproto::CampFactoryRequest> Hires() {
    std::vector<pbproto::CampFactoryRequest> out;
    for (auto& r : bed_.Sent<pbproto::CampFactoryRequest>("CampFactoryRequest")) {
      if (r.reqType == pbproto::CampFactoryRequestType::CampFactoryReqHireWorker) out.push_back(std::move(r));
    }
    return out;
  }

  CampTestBed bed_;
  std::vector<std::string> savedNames_;
};

// Covers the three cases of ShowNum: the first count is recorded silently, a different count plays
// the effect, and an equal one does nothing.
TEST_F(ResourceScreenTest, TheWorkerEffectReplaysOnEveryCountChangeAfterTheFirstShow) {
  auto d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_oldNum, 3);
  EXPECT_FALSE(d->_vfx->Visible());  // the first show plays nothing
  EXPECT_FALSE(d->_buildTip->visible());
  EXPECT_FALSE(d->_resTip->visible());
  // Attached after the first show, so the starts it counts come from the pushes below.
  const ui::testkit::EffectProbe fx(d->_vfx);
  Workers(4);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(d->_oldNum, 4);
  EXPECT_TRUE(d->_vfx->Visible());
  EXPECT_TRUE(fx.Played());
  EXPECT_EQ(fx.Starts(), 1);
  EXPECT_EQ(d->_workComp->_curNum->Text(), "4");
  // Hidden by hand so that its being visible again can only come from a new play.
  d->_vfx->SetVisible(false);  // the effect has played out
  Workers(3);
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(d->_vfx->Visible());  // down again: replayed
  EXPECT_EQ(fx.Starts(), 2);
  d->_vfx->SetVisible(false);
  // The push repeats the current count: the screen may refresh, but the comparison with _oldNum
  // stops the effect.
  Workers(3);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(d->_vfx->Visible());  // no change, no effect
  EXPECT_EQ(fx.Starts(), 2);
}

// The 900 gold lies between the two prices: it covers one worker at 200 but not five at 1000. The
// same amount therefore takes the hiring path in one half of the test and the source path in the
// other.
TEST_F(ResourceScreenTest, FiveWorkersCostFiveTimesTheNextOneAndAShortPriceOpensTheSource) {
  Gold(900);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  SlgBuildingWorkComp& work = *d->_workComp;
  EXPECT_EQ(work._curNum->Text(), "3");
  EXPECT_EQ(work._totalNum->Text(), "/5");
  EXPECT_EQ(work._number->SelectedIndex(), 0);
  EXPECT_EQ(work._costIcon->Url(), "ui://icons/gold");
  EXPECT_EQ(work._costNum->Text(), "200");
  EXPECT_EQ(work._enough->SelectedIndex(), 0);
  EXPECT_FLOAT_EQ(work._holder->interval, 0.02f);

  work._btnFive->SetSelected(true);
  Tap(work._btnFive);  // a toggle: the tap refreshes the price only
  // The tap flips the selection, so it is set again. Setting it from code is not a click and does
  // not reach OnFive, hence the direct RefreshCost call after it.
  work._btnFive->SetSelected(true);
  work.RefreshCost();
  EXPECT_EQ(work._costNum->Text(), "1000");
  EXPECT_EQ(work._enough->SelectedIndex(), 1);
  TapGet(work);
  EXPECT_TRUE(SourceOpened());
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);
  bed_.Loop().StepFrames(2);
  // Opening the source and sending a hire are the two branches of one test in OnGet, so the short
  // price must leave no request.
  EXPECT_TRUE(Hires().empty());

  // Back to a single worker: 200 is covered by 900, and the request must carry a count of 1.
  work._btnFive->SetSelected(false);
  work.RefreshCost();
  TapGet(work);
  ASSERT_TRUE(bed_.WaitFor("CampFactoryRequest", 1));
  const auto hires = Hires();
  ASSERT_EQ(hires.size(), 1u);
  EXPECT_EQ(hires[0].CampId, 301);
  EXPECT_EQ(hires[0].HireCount(), 1);
}

// With no workers the next count is 1, but the only row loaded is for 2. The price must not be
// taken from a neighbouring row.
TEST_F(ResourceScreenTest, WithoutAWorkerRowAtTheCountTheresNoCostAndNoHire) {
  LoadWorkers("2,\"1,100\"\n");
  Workers(0);
  Gold(900);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_workComp->_curNum->Text(), "0");
  // The label was never written, because RefreshCost returns before it touches the controls.
  EXPECT_EQ(d->_workComp->_costNum->Text(), "");
  TapGet(*d->_workComp);
  EXPECT_FALSE(SourceOpened());
  // Gives a wrongly sent request a few frames to appear before the list is checked for being
  // empty.
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(Hires().empty());
}

// The 900 gold would cover the 100 of row 1, so a count cut to 32 bits would show up as a price
// and a sent hire.
TEST_F(ResourceScreenTest, AWorkerCountPastTheIntRangeNamesNoWorkerRowAndHiresNothing) {
  Gold(900);
  // 2^32 workers: cut to 32 bits the next count would read as 1, whose row costs 100 gold.
  Workers(4294967296);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_workComp->_costNum->Text(), "");
  TapGet(*d->_workComp);
  EXPECT_FALSE(SourceOpened());
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(Hires().empty());
}

// Checks the total both directly and through the tip's text, then the rows. Field B has no level
// row and so adds nothing, yet it still has its name in the list.
TEST_F(ResourceScreenTest, TheStorageTipListsSixRowsAndTheChainsTotal) {
  // Bag bonus 0.2 for the farm and 0.05 for all, 0.1 for the built field, item limit 200.
  Additions(Add(431, 301, 0.2) + "," + Add(431, 0, 0.05) + "," + Add(431, 311, 0.1) + "," + Add(608, 301, 200));
  auto d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(SlgResourceResTip::StorageTotal(301), 2175);  // 1.25 x (1000 + 500 + 200) + 0.1 x 500
  EXPECT_EQ(d->_resTip->_resNum->Text(), "Holds " + player::UITextHelper::GetMoney(std::int64_t{2175}));
  EXPECT_EQ(d->_resTip->_resTitle->Text(), "CampFactoryOutputLimitTotal301");  // a key without a text row
  // The icon belongs to item 2, which the first child produces, and not to item 1, in which
  // workers are paid.
  EXPECT_EQ(d->_resTip->_resIcon->Url(), "ui://icons/wheat");
  const std::vector<std::string> names = d->GetAttrNameList();
  EXPECT_EQ(names, (std::vector<std::string>{"Farm", "Field A", "Field B", "", "Item limit", "Bag bonus"}));
  const std::vector<std::string> values = d->GetAttrList();
  ASSERT_EQ(values.size(), 6u);
  EXPECT_FALSE(values[1].empty());
  EXPECT_EQ(values[3], "");  // two children leave row 3 empty
  EXPECT_EQ(values[4], player::UITextHelper::GetMoney(std::int64_t{200}));
  // The count follows the names list, so the empty third child row is still one of the six.
  EXPECT_EQ(d->_resTip->_resAddList->NumItems(), 6);
  Tap(d->_btnResTip);
  EXPECT_TRUE(d->_resTip->visible());

  // A parameter list shorter than its two rows gives empty names, not a fault.
  data::ClientParameterFields::SlgMainResourceAttrList = {"Item limit"};
  // Calls the method directly, since changing the parameter list alone does not refresh the open
  // screen.
  EXPECT_EQ(d->GetAttrNameList()[5], "");
}

// Follows one tap on each kind of child. The locked one goes first, so the popup's staying hidden
// is tested before anything has opened it.
TEST_F(ResourceScreenTest, AChildTapShowsItsTipWhenBuiltAndTheUnlockTipOtherwise) {
  auto d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_subListData, (std::vector<std::int32_t>{311, 312}));
  ASSERT_EQ(d->_subList->Content()->NumItems(), 2);
  auto* built = dynamic_cast<SlgBuildingSubItem*>(d->_subList->Content()->GetItemAt(0));
  // A cast that succeeds also shows that the list's default item was registered with the cell
  // class before the cells were created.
  auto* unbuilt = dynamic_cast<SlgBuildingSubItem*>(d->_subList->Content()->GetItemAt(1));
  ASSERT_NE(built, nullptr);
  ASSERT_NE(unbuilt, nullptr);
  EXPECT_EQ(built->_title->Text(), "Field A");
  EXPECT_EQ(built->_lock->SelectedIndex(), 0);
  EXPECT_EQ(unbuilt->_lock->SelectedIndex(), 1);

  Tap(unbuilt);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(CampTestBed::Tips(), std::vector<std::string>{"BuildingUnlockTip"});
  EXPECT_FALSE(d->_buildTip->visible());
  Tap(built);
  EXPECT_TRUE(d->_buildTip->visible());
  // The id comes from the tapped position in _subListData, so this checks that cell order and id
  // order agree.
  EXPECT_EQ(d->_buildTip->_slgBuildingId, 311);
  EXPECT_EQ(d->_buildTip->_tipName->Text(), "Field A");

  // Without the base screen the tip's button only closes the screen.
  Tap(d->_buildTip->_tipUpBtn);
  // The close takes effect over the next frames, so the dialog is looked up only after they have
  // run.
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("SlgBuildingResourceDialog"), nullptr);
}

}  // namespace resource_screen_test
}  // namespace camp
