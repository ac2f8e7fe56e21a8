/*
 * Runs the skin dialogs end to end on a test bed: each test starts from the same config rows,
 * supplies skin pushes and owned items, steps frames until a dialog shows, then reads the dialog's
 * public fields or taps its buttons. SetUp loads the tables through their shared instances, so it
 * must load them again for every test; one test replaces the star table halfway through. Dialogs
 * are found by name in the dialog manager when the code under test opens them, and opened directly
 * from the bed otherwise.
 */
#include <gtest/gtest.h>

#include "config/ItemTable.h"
#include "config/SkinStarTable.h"
#include "config/SkinTable.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/SkinHelper.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/SkinScreens.h"
#include "hero/ui/UnitStarQuality.h"
#include "net/messages/skin.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Skins 11, 12 and 14 of hero 101 (14 limited), with skin items 801, 802, 804; skin 11 trades
// each surplus item for 20 of item 900.
class SkinScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddGrowthScreens();
    HT::LoadHeroes("101,4,0,3,6,1,,Ann,a.png,,m101\n");
    // Only skin 11 has exchange goods, written as a quoted "900,20" so that the comma stays inside
    // one CSV column. Skin 13 exists to be the already activated one.
    player::LoadCsvText(config::SkinTable::Instance(),
                        "ID,HeroID,Season,ExpiredSec,Quality,Name,ChangeItem\n"
                        "int32,int32,int32,int32,int32,string,list<int32>\na,b,c,d,e,f,g\n,,,,,,\n"
                        "11,101,1,0,3,Sun,\"900,20\"\n12,101,1,0,3,Star,\n13,101,1,0,3,Old,\n"
                        "14,101,1,3600,4,Moon,\n");
    // Skin 11 has a row at star 0 and another at star 5 with all its gains, so reading the wrong
    // row gives an empty list. Skin 14 has a star-0 row alone.
    player::LoadCsvText(config::SkinStarTable::Instance(),
                        "SkinID,Star,NeedItems,AttackPct,HPMaxPct,AttrList\n"
                        "int32,int32,list<int32>,double,double,list<double>\na,b,c,d,e,f\n,,,,,\n"
                        "11,0,\"801,1\",0,0,\n11,5,,0.1,0.2,\"7,0.05,20,3\"\n14,0,,0.01,0.02,\n");
    // For these skin items Value1 is the skin, Value2 the duration in seconds and Value4 the hero.
    // Items 804 and 805 both give skin 14, one second apart at the three-day boundary.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Value1,Value2,Value4\nint32,int32,int32,int32,int32,int32\n"
                        "i,t,s,a,v,b\n,,,,,\n"
                        "801,1,6003,11,0,101\n802,1,6003,12,0,101\n803,1,6003,13,0,101\n"
                        "804,1,6003,14,259200,101\n805,1,6003,14,259199,101\n900,1,1,0,0,0\n");
    // The announcement chain opens its dialog through this hook, so it has to be set before a test
    // calls CheckHasNewSkin. TearDown clears it because the services object outlives the fixture.
    HeroServices::Get().openNewSkinDialog = &OpenNewSkinDialog;
    bed_.LogIn();
  }
  void TearDown() override { HeroServices::Get().openNewSkinDialog = nullptr; }

  HeroCollectionScreenBed bed_;
};

TEST_F(SkinScreensTest, NewSkinsAnnounceOneAfterAnotherAndAnActivatedOneIsSkipped) {
  // Skin 13 is activated before the check, so item 803, second in the list below, must be passed
  // over without breaking the chain.
  bed_.Push("SkinNotify", R"({"isInit": true, "infoList": [{"SkinID": 13, "Star": 0, "ExpireTime": 0}]})");
  bed_.StepFrames(2);
  SkinHelper::CheckHasNewSkin(bed_.Agent(), {801, 803, 802, 804});
  std::vector<std::int32_t> shown;
  std::vector<float> openedAt;
  float closedAt = platform::Time::CurrentTime();
  for (int i = 0; i < 3; ++i) {
    std::shared_ptr<NewSkinDialog> d;
    ASSERT_TRUE(bed_.StepUntil([&] {
      d = std::dynamic_pointer_cast<NewSkinDialog>(ui::UIDialogManager::Instance().GetDialog("NewSkinDialog"));
      // The dialog just closed can still be found under the same name, and a new one has skin id 0
      // until it is assigned. Waiting for a nonzero id that differs from the last one seen rules
      // out both.
      return d && d->_skinID != 0 && (shown.empty() || d->_skinID != shown.back());
    }));
    // Each announcement, the first included, comes at least 0.2 seconds after the previous close
    // or the start of the check; the small slack absorbs float rounding.
    EXPECT_GE(platform::Time::CurrentTime() - closedAt, 0.2f - 1e-3f) << i;
    shown.push_back(d->_skinID);
    if (d->_skinID == 14) {
      EXPECT_TRUE(d->_isLimit);
      EXPECT_EQ(d->_limit->SelectedIndex(), 1);
      // The days come from the item's duration, 259200 / 86400 = 3, and not from the skin row's
      // 3600 seconds, which would give 0.
      EXPECT_EQ(d->_limitDay->Text(), "3");
    }
    HeroCollectionScreenBed::Tap(d->_okBtn);
    closedAt = platform::Time::CurrentTime();
    bed_.StepFrames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::int32_t>{11, 12, 14}));
  // Thirty more frames leave ample time for a fourth dialog, which must not come once the list is
  // used up.
  bed_.StepFrames(30);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("NewSkinDialog"));
}

TEST_F(SkinScreensTest, ALimitedItemOfASecondLessThanThreeDaysShowsTwo) {
  EXPECT_EQ(NewSkinDialog::LimitDays(259200), 3);
  EXPECT_EQ(NewSkinDialog::LimitDays(259199), 2);
  SkinHelper::CheckHasNewSkin(bed_.Agent(), {805});
  std::shared_ptr<NewSkinDialog> d;
  ASSERT_TRUE(bed_.StepUntil([&] {
    d = std::dynamic_pointer_cast<NewSkinDialog>(ui::UIDialogManager::Instance().GetDialog("NewSkinDialog"));
    // Item 805 leads to the same skin 14, so the text checked next can differ only through the
    // item's own duration.
    return d && d->_skinID == 14;
  }));
  EXPECT_EQ(d->_limitDay->Text(), "2");
}

TEST_F(SkinScreensTest, TheTransformTurnsEachSurplusItemIntoTheExchangeGoods) {
  bed_.Hero().SetItems({{"i801", 801, 4, false}});
  OpenSkinForgDialog(11);
  std::shared_ptr<SkinForgDialog> d;
  ASSERT_TRUE(bed_.StepUntil([&] {
    d = std::dynamic_pointer_cast<SkinForgDialog>(ui::UIDialogManager::Instance().GetDialog("SkinForgDialog"));
    return d && d->_skinId == 11;
  }));
  // Four held items at 20 goods each make 4 * 20 = 80.
  EXPECT_EQ(d->produceCount, 80);
  HeroCollectionScreenBed::Tap(d->_getBtn);
  ASSERT_TRUE(bed_.WaitRequests("SkinChangeRequest", 1));
  const auto sent = bed_.Hero().Requests<pbproto::SkinChangeRequest>("SkinChangeRequest");
  // The request names the skin, 11, and not the item 801 that is used up.
  EXPECT_EQ(sent[0].skinID, 11);
  bed_.StepFrames(2);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("SkinForgDialog"));
}

TEST_F(SkinScreensTest, TheDetailListsTheFullStarGainsAndWhatThePlayerHolds) {
  struct Case {
    std::int32_t item;
    std::string skins;  // the skin push
    std::vector<HeroOwnedItem> held;
    int limit;
    std::size_t gains;
    int myState;
  };
  // The last number is the page of myState: 3 for neither activated nor held, 4 for held but not
  // activated, and 2, 1 and 0 for activated at star 3, star 0 and full star 5.
  const std::vector<Case> cases{
      // Permanent: the star-5 row's two percentages, then its two AttrList pairs.
      {801, "", {}, 0, 4, 3},
      {801, "", {{"i801", 801, 2, false}}, 0, 4, 4},
      {801, R"({"SkinID": 11, "Star": 3, "ExpireTime": 0})", {}, 0, 4, 2},
      {801, R"({"SkinID": 11, "Star": 0, "ExpireTime": 0})", {}, 0, 4, 1},
      {801, R"({"SkinID": 11, "Star": 5, "ExpireTime": 0})", {}, 0, 4, 0},
      // Limited: the star-0 row, and whole days of the item's duration.
      {804, "", {}, 1, 2, 3},
  };
  for (const Case& c : cases) {
    bed_.Push("SkinNotify", "{\"isInit\": true, \"infoList\": [" + c.skins + "]}");
    bed_.Hero().SetItems(c.held);
    bed_.StepFrames(2);
    auto d = bed_.Open<HeroSkinDetailDialog>();
    ASSERT_TRUE(d);
    // No frame is stepped between this call and the checks, so Assign has to fill the texts,
    // controllers and list before it returns.
    d->Assign(c.item);
    EXPECT_EQ(d->_limit->SelectedIndex(), c.limit) << c.item;
    ASSERT_EQ(d->_attrDataList.size(), c.gains) << c.skins;
    EXPECT_EQ(d->_attrDataList[0].AdditionId, 6);
    EXPECT_EQ(d->_attrDataList[1].AdditionId, 7);
    EXPECT_EQ(d->_list->NumItems(), static_cast<int>(c.gains));
    ASSERT_TRUE(d->_mySkin);
    EXPECT_EQ(d->_mySkin->myState->SelectedIndex(), c.myState) << c.skins;
    if (c.limit == 1) {
      EXPECT_EQ(d->_limitDay->Text(), "3");
    }
    if (c.gains == 4) {
      // Id 7 comes up twice, once from the HPMaxPct column and once from the AttrList pair
      // "7,0.05"; the two gains stay separate rows and are not summed.
      EXPECT_EQ(d->_attrDataList[2].AdditionId, 7);
      EXPECT_EQ(d->_attrDataList[3].AdditionId, 20);
      // Attack percent (6) is not among the AttrList numbers: it carries the wrapper; HP percent (7) is.
      auto* attack = dynamic_cast<Unit_SkinInfoCell*>(d->_list->GetChildAt(0));
      auto* hp = dynamic_cast<Unit_SkinInfoCell*>(d->_list->GetChildAt(1));
      ASSERT_TRUE(attack && hp);
      EXPECT_NE(attack->_attr->Text().find("MasterAttrName"), std::string::npos) << attack->_attr->Text();
      EXPECT_EQ(hp->_attr->Text().find("MasterAttrName"), std::string::npos) << hp->_attr->Text();
    }
    d->Close();
    bed_.StepFrames(2);
  }
}

// The skin star table loaded again while the detail shows skin 11: the attribute list's next draw
// reads the new load's star row (attack percent now listed, HP percent not).
TEST_F(SkinScreensTest, TheDetailsAttributesDrawnAfterAReloadReadTheNewStarRow) {
  auto d = bed_.Open<HeroSkinDetailDialog>();
  ASSERT_TRUE(d);
  d->Assign(801);
  ASSERT_EQ(d->_list->NumItems(), 4);
  // Only the first AttrList id changes, from 7 to 6. The percentages stay as they were, so the
  // first two rows are still attack and HP and just their name wrapping should swap.
  player::LoadCsvText(config::SkinStarTable::Instance(),
                      "SkinID,Star,NeedItems,AttackPct,HPMaxPct,AttrList\n"
                      "int32,int32,list<int32>,double,double,list<double>\na,b,c,d,e,f\n,,,,,\n"
                      "11,0,\"801,1\",0,0,\n11,5,,0.1,0.2,\"6,0.05,20,3\"\n");
  // Redraws the rows without a new Assign, so the changed names can come only from a table lookup
  // made while drawing.
  d->_list->RefreshVirtualList();
  auto* attack = dynamic_cast<Unit_SkinInfoCell*>(d->_list->GetChildAt(0));
  auto* hp = dynamic_cast<Unit_SkinInfoCell*>(d->_list->GetChildAt(1));
  ASSERT_TRUE(attack && hp);
  EXPECT_EQ(attack->_attr->Text().find("MasterAttrName"), std::string::npos) << attack->_attr->Text();
  EXPECT_NE(hp->_attr->Text().find("MasterAttrName"), std::string::npos) << hp->_attr->Text();
}

}  // namespace
}  // namespace hero
