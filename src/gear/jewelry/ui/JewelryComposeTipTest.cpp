#include "gear/jewelry/ui/JewelryComposeTip.h"

#include <gtest/gtest.h>

#include "config/ItemTable.h"
#include "config/JewelryQualityTable.h"
#include "config/rules/Gear2.h"
#include "core/GameAgent.h"
#include "data/params/GearJewelry.h"
#include "gear/jewelry/ui/UnitJewelry.h"
#include "gear/testing/JewelryScreenBed.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/jewelry.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace gear {
namespace {

using Bed = JewelryScreenBed;

// Kinds: 700 composes into 701, 701 into 702, 702 does not compose. The JewelryQuality table
// lists 701 before 700.
class JewelryComposeTipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    composeNum_ = config::ParameterTable::JewelryComposeNum;
    playTime_ = config::ClientParameterTable::ComposeTipPlayTime;
    config::ParameterTable::JewelryComposeNum = 5;
    player::PlayerTestBed::LoadTexts(
        "JewelryNoSame,Not the same kind\nJewelryEmpty,Empty slot\n"
        "JewelryNoEnough,Not enough\nJewelryNoCompose,Fill every slot\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Name,Value1,Quality,Icon\nint32,int32,string,int32,int32,string\n"
                        "a,b,c,d,e,f\n,,,,,\n700,4,Ring,701,2,ring\n701,4,Band,702,3,band\n702,4,Crown,0,4,crown\n");
    player::LoadCsvText(config::JewelryQualityTable::Instance(), "ID,QualityId\nint32,int32\na,b\n,\n701,3\n700,2\n702,4\n");
    bed_.LogIn();
    std::string list;
    for (int i = 1; i <= 6; ++i) list += Bed::Jewel("a" + std::to_string(i), 700) + ",";
    for (int i = 1; i <= 5; ++i) list += Bed::Jewel("b" + std::to_string(i), 701) + ",";
    list += Bed::Jewel("locked", 700, {}, 0, true) + "," + Bed::Jewel("worn", 700, "h1", 1) + "," + Bed::Jewel("top", 702);
    bed_.Jewels(list);
  }
  void TearDown() override {
    config::ParameterTable::JewelryComposeNum = composeNum_;
    config::ClientParameterTable::ComposeTipPlayTime = playTime_;
    config::ItemTable::Instance().Unload();
    config::JewelryQualityTable::Instance().Unload();
  }
  std::shared_ptr<JewelryComposeTip> Open() {
    hero::OpenDialogByName("JewelryComposeTip", {}).Forget();
    std::shared_ptr<JewelryComposeTip> tip;
    EXPECT_TRUE(bed_.StepUntil([&] {
      tip = ui::UIHelper::GetDialog<JewelryComposeTip>();
      return tip && tip->state == ui::State::Visible;
    }));
    return tip;
  }
  std::vector<std::string> Uids(const std::vector<pbproto::JewelryInfo>& jewels) {
    std::vector<std::string> out;
    for (const auto& p : jewels) out.push_back(p.JewelryUid);
    return out;
  }
  // A tap on the candidate cell of `uid`, as the finger reaches its icon.
  static void TapCandidate(JewelryComposeTip& tip, const std::string& uid) {
    const int at = Bed::IndexOf(tip._infosByQuality, uid);
    ASSERT_GE(at, 0) << uid;
    Bed::TapJewelIcon(tip._list, at);
  }
  std::string LastTip() {
    bed_.StepFrames(2);
    return bed_.Tips().empty() ? "" : bed_.Tips().back();
  }

  Bed bed_;
  std::int32_t composeNum_ = 0;
  float playTime_ = 0;
};

TEST_F(JewelryComposeTipTest, CandidatesAreFreeBagJewelsOfComposingKindsByItemId) {
  auto tip = Open();
  ASSERT_TRUE(tip && tip->_list && tip->_composeList);
  const std::vector<std::string> all = {"a1", "a2", "a3", "a4", "a5", "a6", "b1", "b2", "b3", "b4", "b5"};
  EXPECT_EQ(Uids(tip->_infosByQuality), all);
  EXPECT_EQ(tip->_list->NumItems(), 11);
  EXPECT_EQ(tip->_composeList->NumItems(), 5);
  EXPECT_EQ(tip->_quick->SelectedIndex(), 0);
  // Tab 1 is Item.Quality 1 + JewelryQualityOffset (2): the 701 jewels; a tab change empties the slots.
  TapCandidate(*tip, "a1");
  ASSERT_EQ(tip->_tabList->NumChildren(), 6);  // the package's six tabs
  Bed::TapItem(tip->_tabList, 1);
  EXPECT_EQ(Uids(tip->_infosByQuality), (std::vector<std::string>{"b1", "b2", "b3", "b4", "b5"}));
  EXPECT_TRUE(tip->_infosByComposeList.empty());
  EXPECT_EQ(tip->_composeQualityId, 0);
}

TEST_F(JewelryComposeTipTest, TapsFillFreedSlotsFirstAndRefuseOtherKinds) {
  auto tip = Open();
  ASSERT_TRUE(tip);
  // A tap on a candidate cell puts its jewel into the first slot and chooses its kind.
  Bed::TapJewelIcon(tip->_list, 0);
  EXPECT_EQ(tip->_composeQualityId, 700);
  EXPECT_EQ(tip->_item->_id, 701);
  EXPECT_EQ(tip->_quick->SelectedIndex(), 1);
  for (const char* uid : {"a2", "a3", "a4", "a5"}) TapCandidate(*tip, uid);
  EXPECT_EQ(tip->_infosByComposeList, (std::vector<std::string>{"a1", "a2", "a3", "a4", "a5"}));
  // Full, no free slot: a sixth jewel does nothing.
  TapCandidate(*tip, "a6");
  EXPECT_EQ(tip->_infosByComposeList.back(), "a5");
  // Slot 2 emptied (a tap on its jewel), then another jewel of the kind fills slot 2.
  TapCandidate(*tip, "a2");
  EXPECT_EQ(tip->_infosByComposeList[1], "");
  TapCandidate(*tip, "a6");
  EXPECT_EQ(tip->_infosByComposeList, (std::vector<std::string>{"a1", "a6", "a3", "a4", "a5"}));
  // A tap on the icon of a slotted piece takes it out, as a tap on its slot does.
  Bed::TapJewelIcon(tip->_composeList, 2);
  EXPECT_EQ(tip->_infosByComposeList, (std::vector<std::string>{"a1", "a6", "", "a4", "a5"}));
  TapCandidate(*tip, "a3");
  EXPECT_EQ(tip->_infosByComposeList[2], "a3");
  // Another kind is refused while a kind is chosen.
  TapCandidate(*tip, "b1");
  EXPECT_EQ(LastTip(), "Not the same kind");
  // Emptying every slot resets the kind: the other kind is then taken.
  for (int i = 0; i < 5; ++i) Bed::Tap(tip->_composeList->GetItemAt(i));
  EXPECT_EQ(tip->_composeQualityId, 0);
  Bed::Tap(tip->_composeList->GetItemAt(0));
  EXPECT_EQ(LastTip(), "Empty slot");
  TapCandidate(*tip, "b1");
  EXPECT_EQ(tip->_composeQualityId, 701);
}

TEST_F(JewelryComposeTipTest, FillTakesTheFirstKindInTableOrderAndComposeWaitsWholeSeconds) {
  auto tip = Open();
  ASSERT_TRUE(tip);
  Bed::Tap(tip->_composeBtn);
  EXPECT_EQ(LastTip(), "Fill every slot");
  Bed::Tap(tip->_putBtn);
  EXPECT_EQ(tip->_composeQualityId, 701);
  EXPECT_EQ(tip->_infosByComposeList, (std::vector<std::string>{"b1", "b2", "b3", "b4", "b5"}));
  EXPECT_EQ(tip->_item->_id, 702);
  Bed::Tap(tip->_cancelBtn);
  EXPECT_TRUE(tip->_infosByComposeList.empty());
  Bed::Tap(tip->_putBtn);

  // 1.9 s counts as 1 whole second: nothing after 0.75 s of frames, the request by 1.33 s.
  config::ClientParameterTable::ComposeTipPlayTime = 1.9f;
  Bed::Tap(tip->_composeBtn);
  bed_.StepFrames(45);
  EXPECT_EQ(bed_.Equip().RequestCount("JewelryComposeRequest"), 0u);
  bed_.StepFrames(35);
  ASSERT_TRUE(bed_.WaitRequests("JewelryComposeRequest", 1));
  const auto sent = bed_.Requests<pbproto::JewelryComposeRequest>("JewelryComposeRequest");
  EXPECT_EQ(sent[0].JewelryUidList, (std::vector<std::string>{"b1", "b2", "b3", "b4", "b5"}));
  EXPECT_EQ(tip->_infosByComposeList.size(), 5u);
  // The push empties the slots and lists what is left.
  bed_.Push("JewelryNotify", "{\"isInit\": false, \"delList\": [\"b1\", \"b2\", \"b3\", \"b4\", \"b5\"], \"infoList\": [" +
                                 Bed::Jewel("c1", 702) + "]}");
  EXPECT_TRUE(bed_.StepUntil([&] { return tip->_infosByComposeList.empty() && tip->_infosByQuality.size() == 6; }));
  EXPECT_EQ(tip->_quick->SelectedIndex(), 0);
}

TEST_F(JewelryComposeTipTest, AComposeNumberBelowFiveFillsAndComposesThatMany) {
  config::ParameterTable::JewelryComposeNum = 4;
  std::string list;
  for (int i = 1; i <= 4; ++i) list += (i > 1 ? "," : "") + Bed::Jewel("a" + std::to_string(i), 700);
  bed_.Jewels(list);
  auto tip = Open();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->_composeList->NumItems(), 4);
  Bed::Tap(tip->_putBtn);
  EXPECT_EQ(tip->_infosByComposeList.size(), 4u);
  config::ClientParameterTable::ComposeTipPlayTime = 0.5f;
  Bed::Tap(tip->_composeBtn);
  ASSERT_TRUE(bed_.WaitRequests("JewelryComposeRequest", 1));
  EXPECT_EQ(bed_.Requests<pbproto::JewelryComposeRequest>("JewelryComposeRequest")[0].JewelryUidList.size(), 4u);
}

}  // namespace
}  // namespace gear
