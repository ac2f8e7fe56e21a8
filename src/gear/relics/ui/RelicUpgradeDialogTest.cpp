#include "gear/relics/ui/RelicUpgradeDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/ItemTable.h"
#include "config/RelicLevelTable.h"
#include "config/RelicStarTable.h"
#include "config/rules/Gear.h"
#include "gear/relics/ui/RelicScreens.h"
#include "gear/testing/RelicScreenBed.h"
#include "net/messages/relic.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/GTweenerTool.h"
#include "widget/MoneyResWidget.h"

namespace gear {
namespace detail_RelicUpgradeDialogTest {

using Bed = RelicScreenBed;

class RelicUpgradeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::UserLocalStorageHelper::Init("t-relic-upgrade");
    player::UserLocalStorageHelper::DeleteKey(RelicUpgradeDialog::kStorageKey);
    savedChain_ = config::ParameterTable::RelicMoneyList;
    bed_.LogIn();
  }
  void TearDown() override {
    player::UserLocalStorageHelper::DeleteKey(RelicUpgradeDialog::kStorageKey);
    player::UserLocalStorageHelper::Clear();
    config::ParameterTable::RelicMoneyList = savedChain_;
    config::ItemTable::Instance().Unload();
  }
  std::shared_ptr<RelicUpgradeDialog> Open(std::int32_t id, std::int32_t tab) {
    auto d = bed_.Open<RelicUpgradeDialog>();
    if (!d || !d->_type || !d->_state || !d->_lock || !d->_costnum || !d->_Up || !d->_chooseBtn || !d->_lvup || !d->_starup ||
        !d->_lvup->_state || !d->_starup->_state) {
      return nullptr;
    }
    d->Assgin(id, tab);
    return d;
  }
  void Levels(const std::string& rows) {
    config::RelicLevelTable::Instance().Unload();
    player::LoadCsvText(config::RelicLevelTable::Instance(),
                        "Quality,Level,NeedItems,NeedStar\nint32,int32,list<int32>,int32\na,b,c,d\n,,,\n" + rows);
  }

  Bed bed_{RelicScreenTypes()};
  std::vector<std::int32_t> savedChain_;
};

TEST_F(RelicUpgradeDialogTest, TopLevelAndTopStarShowTheirMaximumPages) {
  struct Case {
    std::int32_t star, level, tab;
    int state, costnum, preview;
  };
  // Quality 3 has levels 0-2, stars 0-1; a star step without items shows the chip cell alone (page 0 + 1).
  // The shown tab's preview is on its top page (1) past the top, else on its step page (0).
  // A level or a star at the int's end (the server's) is past the top too: held, not overflowed.
  for (const Case& c : {Case{0, 2, 0, 1, 0, 1}, Case{1, 0, 1, 2, 0, 1}, Case{0, 0, 1, 0, 1, 0}, Case{0, 1, 0, 0, 0, 0},
                        Case{0, 2147483647, 0, 1, 0, 1}, Case{2147483647, 0, 1, 2, 0, 1}}) {
    bed_.Relics(Bed::Relic(1, c.star, c.level, 8));
    auto d = Open(1, c.tab);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->_type->SelectedIndex(), c.tab);
    EXPECT_EQ(d->_state->SelectedIndex(), c.state) << c.star << "/" << c.level;
    EXPECT_EQ(d->_costnum->SelectedIndex(), c.costnum) << c.star << "/" << c.level;
    platform::Controller* preview = c.tab == 1 ? d->_starup->_state : d->_lvup->_state;
    EXPECT_EQ(preview->SelectedIndex(), c.preview) << c.star << "/" << c.level;
    d->Close();
    bed_.StepFrames(2);
  }
}

TEST_F(RelicUpgradeDialogTest, ALevelShortOfItsStarIsRefusedWithoutARequest) {
  bed_.Relics(Bed::Relic(1, 0, 1, 0));  // level 2 needs star 1
  auto d = Open(1, 0);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_lock->SelectedIndex(), 1);
  EXPECT_EQ(d->_txtCondition->Text(), "RelicLvConditon");
  EXPECT_TRUE(d->_Up->Grayed());
  bed_.Tap(d->_Up);
  bed_.StepFrames(5);
  EXPECT_EQ(bed_.RequestCount("RelicRequest"), 0u);
  ASSERT_FALSE(bed_.Equip().Tips().empty());
  EXPECT_EQ(bed_.Equip().Tips().back(), "MasterCanNotUpgrade");
}

TEST_F(RelicUpgradeDialogTest, ASeasonLockedStarStillSendsItsRequest) {
  config::RelicStarTable::Instance().Unload();
  player::LoadCsvText(config::RelicStarTable::Instance(),
                      "RelicID,Star,NeedPiece,NeedSeason\nint32,int32,int32,int32\na,b,c,d\n,,,\n1,0,5,0\n1,1,8,9\n");
  bed_.Relics(Bed::Relic(1, 0, 0, 2));
  auto d = Open(1, 1);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_lock->SelectedIndex(), 1);
  EXPECT_EQ(d->_txtCondition->Text(), "RelicStarConditon");
  EXPECT_TRUE(d->_Up->Grayed());
  bed_.Tap(d->_Up);
  ASSERT_TRUE(bed_.WaitRequests("RelicRequest", 1));
  auto sent = bed_.Requests<pbproto::RelicRequest>("RelicRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::RelicRequestType::RelicReqStarUp);
  EXPECT_EQ(sent[0].relicID, 1);
  EXPECT_EQ(sent[0].param1(), "");
}

TEST_F(RelicUpgradeDialogTest, WithConversionOnAChainPaidLevelSendsTheConvertedPayment) {
  // Level 1 needs 2 of item 501; the chain converts 3 of item 502 into one 501.
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,Type,Compose,Icon\nint32,int32,int32,string\na,b,c,d\n,,,\n501,1,3,i/501\n502,1,3,i/502\n");
  config::ParameterTable::RelicMoneyList = {501, 502};
  Levels("3,0,,0\n3,1,\"501,2\",0\n3,2,,1\n");
  bed_.Owned(502, 6);
  bed_.Relics(Bed::Relic(1, 0, 0, 0));
  auto d = Open(1, 0);
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->checkItemsOK);
  EXPECT_TRUE(d->_Up->Grayed());
  // The toggle stores the choice and marks the relic node, so the dialog recomputes.
  bed_.Tap(d->_chooseBtn);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(RelicUpgradeDialog::kStorageKey, 0), 1);
  ASSERT_TRUE(bed_.StepUntil([&] { return d->checkItemsOK; }));
  EXPECT_FALSE(d->_Up->Grayed());
  EXPECT_EQ(d->LvCost, "502;6");
  // The dialog content away from the stage origin: the fly starts at the icon in content space.
  d->Content->SetXY(100, 40);
  const platform::Vector2 start = widget::GTweenerTool::GlobalToLocal(d->Content.get(), d->_money->GetIconGlobalPos(502));
  bed_.Tap(d->_Up);
  // The paid amount flies out of item 502's place in the money list (its slot 2).
  auto* fly = dynamic_cast<platform::GComponent*>(d->Content->GetChild("fly2"));
  ASSERT_TRUE(fly);
  EXPECT_TRUE(fly->Visible());
  EXPECT_FLOAT_EQ(fly->X(), start.x);
  EXPECT_FLOAT_EQ(fly->Y(), start.y);
  auto* num = dynamic_cast<platform::GTextField*>(fly->GetChild("num"));
  ASSERT_TRUE(num);
  EXPECT_EQ(num->Text(), "-6");
  ASSERT_TRUE(bed_.WaitRequests("RelicRequest", 1));
  auto sent = bed_.Requests<pbproto::RelicRequest>("RelicRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::RelicRequestType::RelicReqLevelUp);
  EXPECT_EQ(sent[0].param1(), "502;6");
}

}  // namespace detail_RelicUpgradeDialogTest
}  // namespace gear
