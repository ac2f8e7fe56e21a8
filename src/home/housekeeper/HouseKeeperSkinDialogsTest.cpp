/*
 * Drives the new-skin notice, the skin detail, the full-screen preview and the profile figure
 * through the dialog manager, against test tables and test UI packages. The fixture loads the
 * tables, names the dialog types, adds their packages and registers the cell types before it logs
 * in. Dialogs open asynchronously, so a test gets one by stepping the bed's loop, then calls
 * Assign with a skin id and compares controller pages, texts and image URLs. In the checks on
 * style, page 0 is the mature style and page 1 the cute one.
 */
#include "home/housekeeper/HouseKeeperSkinDialogs.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "data/params/HeroUi.h"
#include "hero/ui/SkinScreens.h"
#include "hero/ui/UnitStarQuality.h"
#include "home/housekeeper/HouseKeeperSkinLoader.h"
#include "home/testing/HomeStateTestBed.h"
#include "home/testing/HouseKeeperSkinTestTables.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace home {
namespace detail_HouseKeeperSkinDialogsTest {

// GoogleTest builds a new fixture for each test, so the login and bed_ start fresh, while the
// config tables are shared instances that TearDown has to unload.
class HouseKeeperSkinDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    housekeeper_skin_testing::LoadSkinTables();
    bed_.UseDialogs({ui::MakeDialogType<HouseKeeperNewSkinDialog>("HouseKeeperNewSkinDialog"),
                     ui::MakeDialogType<HouseKeeperSkinDetailDialog>("HouseKeeperSkinDetailDialog"),
                     ui::MakeDialogType<HouseKeeperSkinPreviewDialog>("HouseKeeperSkinPreviewDialog")});
    // A failed ASSERT in SetUp skips the test body but still runs TearDown, so the tables loaded
    // above are unloaded either way.
    ASSERT_TRUE(housekeeper_skin_testing::UseSkinPackages(
        bed_, {"HouseKeeperNewSkinDialog", "HouseKeeperSkinDetailDialog", "HouseKeeperSkinPreviewDialog"}));
    // The reload test casts the list's children to hero::Unit_SkinInfoCell and the profile test
    // casts a created object to HouseKeeperInMassage; both need these registrations before the
    // objects are created.
    hero::RegisterSkinDetailCells();
    HouseKeeperInMassage::Register("ui://Common/Unit_HouseKeeperInMassage");
    ASSERT_TRUE(bed_.LogIn("t-ann"));
  }
  void TearDown() override { housekeeper_skin_testing::UnloadSkinTables(); }
  template <class T>
  std::shared_ptr<T> Open(const std::string& name) {
    // Steps the loop until the open task completes, and asks for its result only then; a timeout
    // fails the test and yields null.
    auto task = ui::UIHelper::OpenDialog<T>(name);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  template <class T>
  std::shared_ptr<T> WaitOpen(const std::string& name) {
    // For dialogs that the tested code opens itself, where the test holds no task: polls the
    // manager by name until the dialog has type T and is visible. After a timeout it returns what
    // the last lookup gave, which can be a dialog that is not visible yet.
    std::shared_ptr<T> dialog;
    EXPECT_TRUE(bed_.Loop().StepUntil([&] {
      dialog = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
      return dialog && ui::UIHelper::IsDialogVisible(name);
    }));
    return dialog;
  }

  HomeStateTestBed bed_{{"testdata/server/housekeeper-skins.json"}};
};

// The notice of a limited skin counts the item's duration in whole days; the last notice of a
// chain gets an empty list and its button hands it on.
TEST_F(HouseKeeperSkinDialogsTest, TheNewSkinNoticeShowsALimitedSkinsDays) {
  // The last two fields are the expected pages of the _limit and _skinType controllers.
  struct Case {
    std::int32_t skin, item;
    const char* days;
    int limit, style;
  };
  for (const Case& c : {Case{4, 7004, "7", 1, 0}, Case{3, 7003, "1", 0, 1}}) {
    auto notice = Open<HouseKeeperNewSkinDialog>("HouseKeeperNewSkinDialog");
    ASSERT_TRUE(notice && notice->_limitDay && notice->_limit && notice->_loader);
    // Records the callback's calls, so that the size check also shows that closing hands the list
    // on exactly once.
    std::vector<std::vector<HouseKeeperNewSkin>> handed;
    notice->Assign(HouseKeeperNewSkin{c.skin, c.item}, [&](std::vector<HouseKeeperNewSkin> rest) { handed.push_back(rest); }, {});
    EXPECT_EQ(notice->_limitDay->Text(), c.days) << c.skin;
    EXPECT_EQ(notice->_limit->SelectedIndex(), c.limit) << c.skin;
    EXPECT_EQ(notice->_skinType->SelectedIndex(), c.style) << c.skin;
    EXPECT_EQ(notice->_loader->SkinId(), c.skin);  // the housekeeper's own skin model
    EXPECT_FALSE(notice->_switch->Visible());
    notice->DoClose();
    EXPECT_EQ(handed.size(), 1u);
    EXPECT_TRUE(handed.front().empty());
    // The next pass opens a dialog of the same name, so this one must be gone from the manager
    // first.
    ASSERT_TRUE(
        bed_.Loop().StepUntil([] { return !ui::UIDialogManager::Instance().IsOpeningOrOpend("HouseKeeperNewSkinDialog"); }));
  }
}

// One open dialog takes three skins in turn, so each Assign must also replace what the one before
// left: the attribute list shrinks from two entries to one, and the switch shown for skin 2 is
// hidden for skin 3.
TEST_F(HouseKeeperSkinDialogsTest, TheDetailShowsTheFullStarOrStarZeroOfALimitedSkin) {
  auto detail = Open<HouseKeeperSkinDetailDialog>("HouseKeeperSkinDetailDialog");
  ASSERT_TRUE(detail && detail->_list && detail->_skinType && detail->_globalView && detail->_switch);
  detail->Assign(2);  // permanent: star 5's attributes 6 (500) and 7 (50); mature style first
  EXPECT_EQ(detail->_attrDataList.size(), 2u);
  EXPECT_FLOAT_EQ(detail->_attrDataList[0].AddititonVlaue, 500);
  EXPECT_EQ(detail->_list->NumItems(), 2);
  EXPECT_EQ(detail->_skinType->SelectedIndex(), 0);
  EXPECT_TRUE(detail->_globalView->Visible());
  EXPECT_EQ(detail->_skinName->Text(), "Butler");
  EXPECT_EQ(detail->_bg->Url(), "bg2");
  // The click turns skin 2 from mature to cute: the outer and inner controllers both move to page
  // 1, the loader follows and the preview button disappears.
  ASSERT_TRUE(detail->_switch && detail->_switch->FireClick());
  EXPECT_EQ(detail->_skinType->SelectedIndex(), 1);
  ASSERT_TRUE(detail->_heroInfo && detail->_skinTypeInner);
  EXPECT_EQ(detail->_skinTypeInner->SelectedIndex(), 1);
  EXPECT_FALSE(detail->_globalView->Visible());
  EXPECT_EQ(detail->_loader->SkinStyle(), hero::SkinStyle::Cute);

  detail->Assign(4);  // limited: star 0's addition (40 of attribute 6)
  ASSERT_EQ(detail->_attrDataList.size(), 1u);
  EXPECT_FLOAT_EQ(detail->_attrDataList[0].AddititonVlaue, 40);
  detail->Assign(3);  // cute only: no switch, no preview
  EXPECT_FALSE(detail->_switch->Visible());
  EXPECT_FALSE(detail->_globalView->Visible());
  // Skin 3 brings no background, so the cute image falls back to the parameter table's default;
  // the preview test expects the package's own image for the same skin.
  EXPECT_EQ(detail->_qBg->Url(), config::ClientParameterTable::DefaultSkinBg);
}

// The star table loaded again while the detail shows skin 2: the attribute list's next draw reads
// the new load's top-star row (attribute 7 no longer listed, so its line carries the wrapper).
TEST_F(HouseKeeperSkinDialogsTest, TheDetailsAttributesDrawnAfterAReloadReadTheNewStarRow) {
  auto detail = Open<HouseKeeperSkinDetailDialog>("HouseKeeperSkinDetailDialog");
  ASSERT_TRUE(detail && detail->_list);
  detail->Assign(2);
  ASSERT_EQ(detail->_list->NumItems(), 2);
  auto text = [&](int i) {
    auto* cell = dynamic_cast<hero::Unit_SkinInfoCell*>(detail->_list->GetChildAt(i));
    return cell && cell->_attr ? cell->_attr->Text() : std::string("<none>");
  };
  ASSERT_EQ(text(1).find("MasterAttrName"), std::string::npos) << text(1);
  // Row (2, 5) now pairs attribute 6 with 500 and 8 with 50. The quotes keep each comma-separated
  // list in one CSV column.
  player::LoadCsvText(config::HousekeeperSkinStarTable::Instance(),
                      "SkinID,Star,AdditionList,NeedItems\nint32,int32,list<double>,list<int32>\na,b,c,d\n,,,\n"
                      "2,5,\"6,500,8,50\",\n");
  detail->_list->RefreshVirtualList();
  EXPECT_EQ(text(0).find("MasterAttrName"), std::string::npos) << text(0);
  EXPECT_NE(text(1).find("MasterAttrName"), std::string::npos) << text(1);
}

// Skin 3 goes first because its check needs the package's image still in place; skin 2 then
// replaces it with "bg2".
TEST_F(HouseKeeperSkinDialogsTest, ThePreviewOpensInTheMatureStyleAndKeepsThePackagesBackground) {
  auto preview = Open<HouseKeeperSkinPreviewDialog>("HouseKeeperSkinPreviewDialog");
  ASSERT_TRUE(preview && preview->_bg && preview->_skinType);
  preview->Assign(3);  // no background of its own
  EXPECT_EQ(preview->_bg->Url(), "ui://HouseKeeperSkin/bg_package");
  EXPECT_EQ(preview->_skinType->SelectedIndex(), 1);
  preview->Assign(2);
  EXPECT_EQ(preview->_bg->Url(), "bg2");
  EXPECT_EQ(preview->_skinType->SelectedIndex(), 0);
  EXPECT_EQ(preview->_loader->SkinStyle(), hero::SkinStyle::Mature);
}

// The profile's figure loads the worn skin's small model and name; its tap opens that skin's
// detail; an unknown skin logs and stays empty, and id 0 ignores taps.
TEST_F(HouseKeeperSkinDialogsTest, TheProfileFigureOpensItsSkinsDetail) {
  auto figure =
      std::dynamic_pointer_cast<HouseKeeperInMassage>(platform::UIPackage::CreateObject("Common", "Unit_HouseKeeperInMassage"));
  ASSERT_TRUE(figure && figure->_name);
  figure->Assign(2);
  EXPECT_EQ(figure->_name->Text(), "Butler");
  EXPECT_TRUE(figure->FireClick());
  auto detail = WaitOpen<HouseKeeperSkinDetailDialog>("HouseKeeperSkinDetailDialog");
  ASSERT_TRUE(detail);
  // The dialog can be visible before it has its skin, since OpenDetail calls Assign after its
  // awaited open returns.
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return detail->_skinId == 2; }));
  // The detail must be closed here, or the last check could not tell whether the tap on id 0
  // opened it.
  ui::UIHelper::CloseDialog("HouseKeeperSkinDetailDialog", true);
  ASSERT_TRUE(
      bed_.Loop().StepUntil([] { return !ui::UIDialogManager::Instance().IsOpeningOrOpend("HouseKeeperSkinDetailDialog"); }));

  // Capturing starts after the valid skin, so the count covers the Assign(0) below.
  core::LogCapture log;
  figure->Assign(0);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "Wrong skinId 0"), 1u);
  EXPECT_TRUE(figure->FireClick());
  // Opening takes frames, so a wrongly started one gets five to show up in the manager.
  bed_.Loop().StepFrames(5);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("HouseKeeperSkinDetailDialog"));
}

}  // namespace detail_HouseKeeperSkinDialogsTest
}  // namespace home
