/*
 * Drives the companion dialogs against the test bed: a test pushes companion records as a server
 * notify, opens a dialog through UIHelper, calls its Assign, then reads the drawn controls or taps
 * them. Requests that reached the bed are read back with Choices, after WaitSent or Settle has let
 * pending work run. SetUp registers cells, dialog rows, dialog types and a small companion table
 * before the login. TearDown closes the dialogs and restores the cost setting, which is global and
 * would otherwise leak into later tests.
 */
#include "activity/travel/TravelCompanionDialogs.h"
#include "player/UITextHelper.h"
#include "ui/testing/TapControl.h"
#include "ui/testing/TapMask.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "companion/testing/CompanionTestBed.h"
#include "companion/travel/TravelData.h"
#include "config/BeautyTable.h"
#include "config/rules/Activity.h"
#include "core/GameAgent.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/travel.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace {

// Each name serves as the key of the template row, the component in the Travel package and the
// dialog's name. A new screen needs an entry here and a dialog type in SetUp.
const char* const kScreens[] = {"TravelSelectDialog", "TravelGirlsDialog", "TravelGirlsSelectDialog", "TravelIntimacyDialog",
                                "TravelBeautyGridInfoDialog"};

// The companion screens on the companion bed (the local game server; 50 diamonds, item 1).
class TravelCompanionDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the variable the package is looked for below the working directory.
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Travel.json");
    // Has to come before the first dialog opens, so that its cells are built as the Item classes
    // the tests cast to.
    RegisterTravelCompanionItems();
    for (const char* name : kScreens) {
      // Taken by reference, so the assignments below change the bed's own table.
      ui::UITemplateRow& row = bed_.Items().Player().Rows()[name];
      row.Name = name;
      row.Package = {"Travel"};
      row.Component = name;
      if (std::string(name) == "TravelIntimacyDialog") {  // a popup over the modal mask, as its row in the sample table
        row.Layer = ui::DialogLayer::Popop;
        row.MaskType = 1;
      }
    }
    bed_.Items().AddDialogTypes({ui::MakeDialogType<TravelSelectDialog>("TravelSelectDialog"),
                                 ui::MakeDialogType<TravelGirlsDialog>("TravelGirlsDialog"),
                                 ui::MakeDialogType<TravelGirlsSelectDialog>("TravelGirlsSelectDialog"),
                                 ui::MakeDialogType<TravelIntimacyDialog>("TravelIntimacyDialog"),
                                 ui::MakeDialogType<TravelBeautyGridInfoDialog>("TravelBeautyGridInfoDialog")});
    // The option test overwrites this setting, and TearDown puts the saved text back.
    savedCost_ = config::ParameterTable::WhorehouseCost;
    // ID,SeasonLimit,Season,Aptitude,UnlockType,UnlockValue,Name,Icon; 20 is listed from season 3.
    std::string rows;
    // Id 4 becomes "4,1,0,0,2,100,G4,": listed from season 1, unlocked by intimacy at 100, with no
    // icon. Twelve rows are two more than the companion list has slots.
    for (int id = 1; id <= 12; ++id) rows += std::to_string(id) + ",1,0,0,2,100,G" + std::to_string(id) + ",\n";
    // Companion 21 is the one measured by dice, with a target of 30.
    rows += "20,3,0,0,1,5,Late,\n21,8,0,0,5,30,Dice,\n";
    companion::CompanionTestBed::LoadNamedBeauties(rows);
    bed_.LogIn("t-ann");  // season 2
    // The recorded box texts are static and outlast a test, so earlier ones are removed here.
    item::RecordingMsgDialog::Contents().clear();
  }
  void TearDown() override {
    // Closes each screen, whether or not the test opened it; the source dialog is listed apart
    // because it is not one of the screens.
    for (const char* name : kScreens) ui::UIHelper::CloseDialog(name, true);
    ui::UIHelper::CloseDialog("ItemSourceDialog", true);
    bed_.Settle();
    config::ParameterTable::WhorehouseCost = savedCost_;
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    // Opening is asynchronous, so the loop is stepped until the task is done. Null means it never
    // completed or gave no dialog, and the tests assert on that before going on.
    auto task = ui::UIHelper::OpenDialog<T>(name);
    if (!bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }
  // Builds the JSON of one companion record. The parameters are the fields the tests vary; the
  // others stay fixed, so encounter progress is 0 throughout.
  static std::string Rec(int id, bool unlock, int intimacy, int knowledge) {
    return "{\"ID\": " + std::to_string(id) + ", \"Knowledge\": " + std::to_string(knowledge) +
           ", \"Intimacy\": " + std::to_string(intimacy) + ", \"GoodLevel\": 1, \"Unlock\": " + (unlock ? "true" : "false") +
           ", \"EncounterValue\": 0, \"HaveFunCount\": 0, \"UnlockTime\": 0, "
           "\"RedPoint\": false, \"ExAptitude\": 0}";
  }
  // Takes Rec results joined by commas and sends them as one initial notify.
  void Records(const std::string& list) { bed_.Push("BeautyNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"); }
  static void Tap(platform::GObject* object) { ui::testkit::Tap(object); }
  // One inner vector for each request, in the order sent, which lets a test check both the content
  // and the number of choices.
  std::vector<std::vector<std::int32_t>> Choices() {
    std::vector<std::vector<std::int32_t>> out;
    for (const auto& req : bed_.Sent<pbproto::TravelRequest>("TravelRequest")) out.push_back(req.intParam);
    return out;
  }

  companion::CompanionTestBed bed_;
  std::string savedCost_;
};

TEST_F(TravelCompanionDialogsTest, ThePickerClosedUnchosenAsksAndOkSendsTheFirstCompanion) {
  // Companion 3 has the highest knowledge but is locked, so it must not appear; 2 comes before 1
  // with 9 against 3.
  Records(Rec(1, true, 0, 3) + "," + Rec(2, true, 0, 9) + "," + Rec(3, false, 0, 50));
  auto picker = Open<TravelSelectDialog>("TravelSelectDialog");
  ASSERT_NE(picker, nullptr);
  picker->Assign();
  ASSERT_EQ(picker->_beautyInfos.size(), 2u);  // obtained ones, knowledge first
  EXPECT_EQ(picker->_beautyInfos[0].ID, 2);
  ASSERT_EQ(picker->_list->NumChildren(), 2);
  EXPECT_EQ(dynamic_cast<TravelSelectDialog::Item*>(picker->_list->GetChildAt(1))->_unitName->Text(), "G1");
  // Nothing is chosen yet, so this tap must only bring up the question: the picker stays open and
  // no request goes out.
  Tap(picker->_btnClose);
  bed_.Settle();
  EXPECT_EQ(item::RecordingMsgDialog::Contents(), std::vector<std::string>({"TravelSelectTopContent"}));
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("TravelSelectDialog"));
  EXPECT_TRUE(Choices().empty());
  picker->SendReq();  // what the box's OK runs before closing the picker
  ASSERT_TRUE(bed_.WaitSent("TravelRequest", 1));
  EXPECT_EQ(Choices(), (std::vector<std::vector<std::int32_t>>{{2}}));
  EXPECT_TRUE(bed_.Agent().Get<companion::TravelData>().lastChoice);

  // A tapped companion is sent at once and the picker closes.
  Tap(dynamic_cast<TravelSelectDialog::Item*>(picker->_list->GetChildAt(1))->_btnSelect);
  // The request from SendReq above still counts, so the tap makes the second one, found at index
  // 1.
  ASSERT_TRUE(bed_.WaitSent("TravelRequest", 2));
  EXPECT_EQ(Choices()[1], std::vector<std::int32_t>({1}));
  bed_.Settle();
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("TravelSelectDialog"));
}

TEST_F(TravelCompanionDialogsTest, TheListShowsTenOfTwelveAndATapOpensTheOptions) {
  // Only companion 4 has a record, so its slot is the one with an intimacy above 0.
  Records(Rec(4, true, 1234, 0));
  auto girls = Open<TravelGirlsDialog>("TravelGirlsDialog");
  ASSERT_NE(girls, nullptr);
  ASSERT_EQ(girls->items.size(), 10u);
  girls->Assign({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  EXPECT_EQ(girls->items[9]->ID, 10);
  EXPECT_EQ(girls->items[9]->name->Text(), "G10");
  EXPECT_EQ(girls->items[3]->num->Text(), "1234");
  // Covers the shapes an option can have: paid, free, an empty piece and one with too few numbers.
  // It is set before the tap because the option list splits it when it is assigned.
  config::ParameterTable::WhorehouseCost = "100,1,60|200,8709,0||7,1";
  Tap(girls->items[3]);
  bed_.Settle();
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("TravelGirlsDialog"));
  auto options = ui::UIHelper::GetDialog<TravelGirlsSelectDialog>();
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->_beautyID, 4);
  EXPECT_EQ(options->_title->Text(), "G4");
  // The empty piece is gone, while the short one still takes a cell.
  ASSERT_EQ(options->_datas.size(), 3u);
  auto* paid = dynamic_cast<TravelGirlsSelectDialog::Item*>(options->_list->GetChildAt(0));
  auto* free = dynamic_cast<TravelGirlsSelectDialog::Item*>(options->_list->GetChildAt(1));
  // Gets a cell like the others, but the renderer returns before it assigns anything.
  auto* broken = dynamic_cast<TravelGirlsSelectDialog::Item*>(options->_list->GetChildAt(2));
  ASSERT_TRUE(paid && free && broken);
  EXPECT_EQ(paid->num->Text(), "100");
  EXPECT_TRUE(paid->asset->Content()->Visible());
  EXPECT_FALSE(free->asset->Content()->Visible());
  EXPECT_EQ(free->btn->Title(), player::UITextHelper::GetStr("FreeName"));
  EXPECT_FALSE(static_cast<bool>(broken->OnClickAction));  // not three numbers: no action

  // 60 gems with 50 owned: the sources, nothing sent; the free option goes out at once.
  Tap(paid->btn);
  bed_.Settle();
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("ItemSourceDialog"));
  EXPECT_TRUE(Choices().empty());
  Tap(free->btn);
  ASSERT_TRUE(bed_.WaitSent("TravelRequest", 1));
  // Companion 4 and option index 1. The paid option tapped before it left no request behind.
  EXPECT_EQ(Choices(), (std::vector<std::vector<std::int32_t>>{{4, 1}}));
}

TEST_F(TravelCompanionDialogsTest, TheGridListPutsObtainedCompanionsFirstByIntimacy) {
  // Companion 1 has the most intimacy but is locked, so it must come after both obtained ones,
  // whose order is 40 before 10.
  Records(Rec(1, false, 90, 0) + "," + Rec(2, true, 10, 0) + "," + Rec(3, true, 40, 0));
  auto grid = Open<TravelBeautyGridInfoDialog>("TravelBeautyGridInfoDialog");
  ASSERT_NE(grid, nullptr);
  grid->Assign({1, 2, 3, 20, 99});  // 20: a later season; 99: no row
  EXPECT_EQ(grid->_beautyIds, std::vector<std::int32_t>({3, 2, 1}));
  // The last of the three cells, which is companion 1.
  auto* locked = dynamic_cast<TravelBeautyGridInfoDialog::Item*>(grid->_list->GetChildAt(2));
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->_state->SelectedIndex(), 1);
  // Progress is the intimacy of 90 against the row's target of 100.
  EXPECT_EQ(locked->_barNum->Text(), "90/100");
  EXPECT_EQ(locked->_tip->Text(), "BeautyNeedIntimacyTip");

  // A companion of every season counts the dice of sub-type 0.
  bed_.Push("PlayerValueNotify", R"({"isInit": true, "infoList": [{"Type": 172, "SubType": 0, "Value": 12},
      {"Type": 172, "SubType": 8, "Value": 88}]})");
  // The cell is created straight from the package and filled without a dialog around it. The cast
  // succeeds only if the registered Item class was used.
  auto cellObject = platform::UIPackage::CreateObject("Travel", "Unit_GridInfoItem");
  auto cell = std::dynamic_pointer_cast<TravelBeautyGridInfoDialog::Item>(cellObject);
  ASSERT_NE(cell, nullptr);
  cell->Assign(config::BeautyTable::Instance().Get(21), {});
  // The 12 comes from sub-type 0; reading sub-type 8 would have given 88.
  EXPECT_EQ(cell->_barNum->Text(), "12/30");
  EXPECT_FLOAT_EQ(static_cast<float>(cell->_bar->Value()), 12);
}

// The companion table loaded again between the drawing and the next one (companion 1 needs 200
// intimacy now): the cell is drawn from the new load's row.
TEST_F(TravelCompanionDialogsTest, TheGridDrawnAfterAReloadShowsTheNewLoadsRows) {
  // The same records as in the order test, so companion 1 is again the third cell.
  Records(Rec(1, false, 90, 0) + "," + Rec(2, true, 10, 0) + "," + Rec(3, true, 40, 0));
  auto grid = Open<TravelBeautyGridInfoDialog>("TravelBeautyGridInfoDialog");
  ASSERT_NE(grid, nullptr);
  grid->Assign({1, 2, 3});
  auto* locked = dynamic_cast<TravelBeautyGridInfoDialog::Item*>(grid->_list->GetChildAt(2));
  ASSERT_TRUE(locked && locked->_barNum);
  ASSERT_EQ(locked->_barNum->Text(), "90/100");
  // Only companion 1's target changes, from 100 to 200; its record and its intimacy of 90 stay.
  companion::CompanionTestBed::LoadNamedBeauties("1,1,0,0,2,200,G1,\n2,1,0,0,2,100,G2,\n3,1,0,0,2,100,G3,\n");
  // Going to 0 and back makes the list draw its cells again. Assign is not called, so the ids are
  // the ones stored before the reload and only the row lookup can bring in the new target.
  grid->_list->SetNumItems(0);
  grid->_list->SetNumItems(static_cast<int>(grid->_beautyIds.size()));
  // Fetched again, since the earlier pointer belongs to the previous drawing.
  locked = dynamic_cast<TravelBeautyGridInfoDialog::Item*>(grid->_list->GetChildAt(2));
  ASSERT_TRUE(locked && locked->_barNum);
  EXPECT_EQ(locked->_barNum->Text(), "90/200");
}

TEST_F(TravelCompanionDialogsTest, TheIntimacyPopupShowsTheGainAndClosesOnTheMask) {
  Records(Rec(2, true, 10, 0));
  auto popup = Open<TravelIntimacyDialog>("TravelIntimacyDialog");
  ASSERT_NE(popup, nullptr);
  // The gain is passed in and shown as given; it is not worked out from the record's intimacy of
  // 10.
  popup->Assign(2, 15);
  EXPECT_EQ(popup->num->Text(), "+15");
  bed_.Settle();  // the stack lays its mask under the popup
  // Needs both the mask type set on this dialog's row in SetUp and the popup's own OnClickMask,
  // which closes it.
  EXPECT_TRUE(ui::testkit::TapMask());
  bed_.Settle();
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("TravelIntimacyDialog"));
}

}  // namespace
}  // namespace activity
