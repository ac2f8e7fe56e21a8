/*
 * Drives a small promotional dialog through real clicks and mask taps and checks three results:
 * whether the daily mark remains, whether the jump target opened, and whether the dialog left the
 * Visible state. The fixture builds the layout, the dialog rows and a one-row jump table, then
 * logs a player in. OpenAd stores the mark before each opening, so a mark that is gone afterwards
 * was deleted on leaving. Jumps are seen through the shared event list, which the target dialog
 * fills when it opens.
 */
#include "widget/AdBaseDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/SystemJumpTable.h"
#include "core/ISceneHelper.h"
#include "data/Record.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/testing/TapMask.h"
#include "widget/TimeFields.h"

namespace widget {
namespace {

std::vector<std::string>& AdEvents() {
  static std::vector<std::string> events;
  return events;
}

// A promotion of the lord's announcement that jumps to SystemJump row 2 (ItemJumpPlainDialog).
class TestAdDialog : public AdBaseDialog {
 public:
  config::SystemUnlockID UnlockId() const override { return config::SystemUnlockID::SlgCommendationAdvertisementDialog; }
  std::int32_t JumpId() const override { return jumpId; }
  // Static because the test bed creates the dialog itself; a test sets the target here before the
  // click that reads it.
  static inline std::int32_t jumpId = 2;
};

// Stands at the far end of the jump: its opening is the proof that Go reached SystemJumpHelper and
// the row was followed.
class AdJumpTargetDialog : public ui::UIDialog {
 public:
  void OnOpen() override { AdEvents().push_back("jumped"); }
};

class AdSceneHelper : public core::ISceneHelper {
 public:
  core::SceneType GetCurSceneType() override { return core::SceneType::Home; }
};

platform::ObjectDesc AdChild(std::string name, std::string type) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  return d;
}

class AdBaseDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The event list and jumpId are static and outlive a test, so both are put back here; the go
    // test, for one, ends with jumpId at 0.
    AdEvents().clear();
    TestAdDialog::jumpId = 2;
    auto pkg = platform::UIPackage::GetByName("ItemTest");
    platform::ObjectDesc ad;
    // The names match the bound fields without their leading underscore: "goBtn" here fills
    // _goBtn.
    ad.controllers.push_back({"state", {"0", "1"}});
    ad.children = {AdChild("time", "text"), AdChild("goBtn", "button"), AdChild("close", "button"),
                   AdChild("selectBtn", "button"), AdChild("widget", "component")};
    pkg->AddComponentDesc("Ad", ad);
    bed_.AddRow("TestAdDialog", "Ad");
    bed_.Player().Rows()["TestAdDialog"].MaskType = 1;  // the advert's row: a modal mask, whose tap reaches it
    bed_.AddRow("ItemJumpPlainDialog");
    bed_.AddDialogTypes(
        {ui::MakeDialogType<TestAdDialog>("TestAdDialog"), ui::MakeDialogType<AdJumpTargetDialog>("ItemJumpPlainDialog")});
    core::ISceneHelper::Install(std::make_shared<AdSceneHelper>());
    bed_.LogIn("t-ann");
    // Four header lines come before the data: columns, types, field names and a blank row. The
    // only record is id 2, matching the default jumpId, and it names the dialog that logs
    // "jumped".
    player::LoadCsvText(config::SystemJumpTable::Instance(),
                        "ID,@Name,JumpDialog,JumpSystemID\nint32,string,List<string>,SystemUnlockID\n"
                        "id,name,jumpdialog,jumpsystemid\n,,,\n2,Plain,ItemJumpPlainDialog,None\n");
  }
  // The installed helper is global, so it is removed to keep it from leaking into later tests.
  void TearDown() override { core::ISceneHelper::Install(nullptr); }

  std::shared_ptr<TestAdDialog> OpenAd() {
    // Written as Permanent, unlike the Today validity PopupDailyRecord::Set uses, so a missing
    // mark points to the delete rather than to a day change. The literal key also pins the name
    // that DailyRecordName must produce.
    player::UserLocalStorageHelper::SetInt("SlgCommendationAdvertisementDialog", 1, core::DataValidityType::Permanent);
    auto ad = bed_.Open<TestAdDialog>();
    EXPECT_NE(ad, nullptr);
    return ad;
  }
  // Tests for the key itself, not its value, because the reset deletes the key.
  bool Marked() const { return player::UserLocalStorageHelper::HasKey("SlgCommendationAdvertisementDialog"); }
  void Settle() { bed_.Loop().StepFrames(3); }

  item::ItemTestBed bed_;
};

TEST_F(AdBaseDialogTest, CloseAndMaskResetTheDailyMarkUnlessDoNotShowAgainIsSelected) {
  struct Case {
    const char* how;
    bool selected;
    bool markKept;
  };
  // Every case opens a new dialog and stores the mark again, so the deletion in one case cannot
  // decide the next.
  for (const Case c :
       {Case{"close", false, false}, Case{"close", true, true}, Case{"mask", false, false}, Case{"mask", true, true}}) {
    SCOPED_TRACE(std::string(c.how) + (c.selected ? " selected" : ""));
    auto ad = OpenAd();
    ASSERT_NE(ad, nullptr);
    ASSERT_NE(ad->_selectBtn, nullptr);
    ad->_selectBtn->SetSelected(c.selected);
    if (std::string(c.how) == "close") {
      ASSERT_TRUE(ad->_close->FireClick());
    } else {
      ASSERT_TRUE(ui::testkit::TapMask());
    }
    Settle();
    EXPECT_EQ(Marked(), c.markKept);
    EXPECT_NE(ad->state, ui::State::Visible);
    EXPECT_TRUE(AdEvents().empty());  // no jump on closing
  }
}

TEST_F(AdBaseDialogTest, GoResetsJumpsAndClosesAndAZeroJumpGoesNowhere) {
  auto ad = OpenAd();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->DailyRecordName(), "SlgCommendationAdvertisementDialog");
  ASSERT_NE(ad->_time, nullptr);  // the countdown field is bound (its format starts empty)
  ASSERT_TRUE(ad->_goBtn->FireClick());
  // The dialog does not wait for its jump, so the loop is stepped until the target reports that it
  // opened.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !AdEvents().empty(); }));
  Settle();
  EXPECT_EQ(AdEvents(), std::vector<std::string>{"jumped"});
  EXPECT_FALSE(Marked());
  EXPECT_NE(ad->state, ui::State::Visible);

  // The second round turns both choices around: with no jump target and the check selected, the
  // click must still close the dialog, yet leave the event list empty and the mark in place.
  AdEvents().clear();
  TestAdDialog::jumpId = 0;
  auto second = OpenAd();
  ASSERT_NE(second, nullptr);
  second->_selectBtn->SetSelected(true);
  ASSERT_TRUE(second->_goBtn->FireClick());
  Settle();
  EXPECT_TRUE(AdEvents().empty());
  EXPECT_TRUE(Marked());  // selected: the mark stays
  EXPECT_NE(second->state, ui::State::Visible);
}

}  // namespace
}  // namespace widget
