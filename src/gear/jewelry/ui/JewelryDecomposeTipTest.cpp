/*
 * Drives the decompose screen by taps and jewelry pushes against a small set of item and yield
 * rows, then checks the candidates, the summed yield and the requests sent. SetUp loads the tables
 * and the bag before a test opens the screen, and Open steps frames until it is visible. The tests
 * read the screen's public vectors and controllers directly, so they depend on Rebuild and Refresh
 * having run after each tap or push.
 */
#include "gear/jewelry/ui/JewelryDecomposeTip.h"

#include <gtest/gtest.h>

#include "config/ItemTable.h"
#include "config/JewelryQualityTable.h"
#include "core/GameAgent.h"
#include "gear/testing/JewelryScreenBed.h"
#include "gear/testing/LooseTableFiles.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/jewelry.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace gear {
namespace {

using Bed = JewelryScreenBed;

// Item qualities: 700, 701 and 703 are 2 (tab 0), 702 is 3. Yields: 700 (3001, 10), 701 (3001, 5,
// 3002, 1) of QualityId 5 (asks first), 703 a single entry (nothing).
class JewelryDecomposeTipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("JewelryNoDecompose,Choose something\nCommonTip,Notice\nJewelDeTip,Break a rare one?\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Name,Value1,Quality,Icon\nint32,int32,string,int32,int32,string\na,b,c,d,e,f\n,,,,,\n"
                        "700,4,Ring,0,2,ring\n701,4,Halo,0,2,halo\n702,4,Band,0,3,band\n703,4,Bead,0,2,bead\n"
                        "3001,1,Dust,0,1,dust\n3002,1,Shard,0,1,shard\n");
    player::LoadCsvText(config::JewelryQualityTable::Instance(),
                        "ID,QualityId,DeComposeRewardItems\nint32,int32,list<int32>\na,b,c\n,,\n"
                        "700,2,\"3001,10\"\n701,5,\"3001,5,3002,1\"\n702,3,\"3001,1\"\n703,2,\"3001\"\n");
    bed_.LogIn();
    // The bag is given out of item order, while the first test expects candidates by item id.
    // Jewels lk (locked) and wr (worn) are of kind 700, so their quality fits tab 0 and only the
    // free-bag filter keeps them out.
    bed_.Jewels(Bed::Jewel("h1", 701) + "," + Bed::Jewel("q", 703) + "," + Bed::Jewel("a1", 700) + "," + Bed::Jewel("a2", 700) +
                "," + Bed::Jewel("t", 702) + "," + Bed::Jewel("lk", 700, {}, 0, true) + "," + Bed::Jewel("wr", 700, "h1", 1));
  }
  // The tables are shared singletons; rows left loaded would carry over into later tests.
  void TearDown() override {
    config::ItemTable::Instance().Unload();
    config::JewelryQualityTable::Instance().Unload();
  }
  // EXPECT is used because ASSERT needs a function returning void. A failed wait therefore still
  // returns, possibly with null, and the tests check the pointer themselves.
  std::shared_ptr<JewelryDecomposeTip> Open() {
    hero::OpenDialogByName("JewelryDecomposeTip", {}).Forget();
    std::shared_ptr<JewelryDecomposeTip> tip;
    EXPECT_TRUE(bed_.StepUntil([&] {
      tip = ui::UIHelper::GetDialog<JewelryDecomposeTip>();
      return tip && tip->state == ui::State::Visible;
    }));
    return tip;
  }
  // A tap on the candidate cell of `uid`, as the finger reaches its icon.
  static void TapCandidate(JewelryDecomposeTip& tip, const std::string& uid) {
    const int at = Bed::IndexOf(tip._infosByQuality, uid);
    // A failed ASSERT leaves only this helper, not the calling test, but it does prevent a tap at
    // a negative index.
    ASSERT_GE(at, 0) << uid;
    Bed::TapJewelIcon(tip._list, at);
  }
  static std::vector<std::string> Uids(const std::vector<pbproto::JewelryInfo>& jewels) {
    std::vector<std::string> out;
    for (const auto& j : jewels) out.push_back(j.JewelryUid);
    return out;
  }

  Bed bed_;
};

TEST_F(JewelryDecomposeTipTest, TabsListFreeBagJewelsOfTheirQualityAndSumTheYield) {
  auto tip = Open();
  ASSERT_TRUE(tip && tip->_itemList && tip->_num);
  EXPECT_EQ(Uids(tip->_infosByQuality), (std::vector<std::string>{"a1", "a2", "h1", "q"}));
  EXPECT_EQ(tip->_empty->SelectedIndex(), 0);
  // Nothing is chosen yet, which is page 1 of this controller.
  EXPECT_EQ(tip->_hasItem->SelectedIndex(), 1);
  for (const char* uid : {"a1", "a2", "h1", "q"}) TapCandidate(*tip, uid);
  ASSERT_EQ(tip->_itemData.size(), 2u);
  EXPECT_EQ(tip->_itemData[0].ID(), 3001);
  // a1 and a2 give 10 each and h1 gives 5, so 25. The single entry of q forms no pair and adds
  // nothing, yet q still counts in the number 4 below.
  EXPECT_EQ(tip->_itemData[0].Num(), 25);
  EXPECT_EQ(tip->_itemData[1].ID(), 3002);
  EXPECT_EQ(tip->_itemData[1].Num(), 1);
  EXPECT_EQ(tip->_itemList->NumItems(), 2);
  EXPECT_EQ(tip->_num->Text(), "4");
  EXPECT_EQ(tip->_quick->SelectedIndex(), 1);
  // Select all, then one toggled off: all but that one.
  Bed::Tap(tip->_selectAllBtn);
  // The four jewels were chosen again in list order by select all, so this tap removes a2 from the
  // middle and the others keep their order.
  TapCandidate(*tip, "a2");
  EXPECT_EQ(tip->_infosByDecomposeList, (std::vector<std::string>{"a1", "h1", "q"}));
  // A tab whose quality nobody has: the empty page; the selection goes.
  ASSERT_EQ(tip->_tabList->NumChildren(), 6);  // the package's six tabs
  // Tab 4 asks for Item.Quality 6 with an offset of 2, and no jewel row has it.
  Bed::TapItem(tip->_tabList, 4);
  EXPECT_EQ(tip->_empty->SelectedIndex(), 1);
  EXPECT_TRUE(tip->_infosByDecomposeList.empty());
  Bed::TapItem(tip->_tabList, 1);
  EXPECT_EQ(Uids(tip->_infosByQuality), (std::vector<std::string>{"t"}));
}

// Opened by name alone (no jewel tip before it): the screen loads the yields it sums itself.
TEST_F(JewelryDecomposeTipTest, OpenedAloneItLoadsTheYieldsItSums) {
  // The file's yield for 700 is 4 rather than the 10 loaded by SetUp, so the sum at the end shows
  // which rows were read.
  const LooseTableFiles files({{"JewelryQuality.csv",
                                "ID,QualityId,DeComposeRewardItems\nint32,int32,list<int32>\n"
                                "a,b,c\n,,\n700,2,\"3001,4\"\n"}},
                              {&config::JewelryQualityTable::Instance()});
  ASSERT_FALSE(config::JewelryQualityTable::Instance().IsLoaded());
  auto tip = Open();
  ASSERT_TRUE(tip);
  EXPECT_TRUE(config::JewelryQualityTable::Instance().IsLoaded());
  TapCandidate(*tip, "a1");
  ASSERT_EQ(tip->_itemData.size(), 1u);
  EXPECT_EQ(tip->_itemData[0].ID(), 3001);
  EXPECT_EQ(tip->_itemData[0].Num(), 4);
}

// Covers the three ways through OK: an empty choice, a declined question and a confirmed one.
TEST_F(JewelryDecomposeTipTest, ARareJewelAsksOnceAndCancelKeepsTheChoice) {
  auto tip = Open();
  ASSERT_TRUE(tip);
  Bed::Tap(tip->_okBtn);
  EXPECT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty() && bed_.Tips().back() == "Choose something"; }));
  // The rare h1 sits between two common jewels, so the check has to look past the first entry, and
  // the question still covers the whole choice.
  for (const char* uid : {"a1", "h1", "a2"}) TapCandidate(*tip, uid);
  Bed::Tap(tip->_okBtn);
  std::shared_ptr<hero::CollectionTestMsgBox> box;
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.Equip().Screens().MsgBox()) != nullptr; }));
  EXPECT_EQ(box->title, "Notice");
  EXPECT_EQ(box->content, "Break a rare one?");
  box->ClickCancel();
  // Gives a wrongly sent request a few frames to appear before the count of zero is checked.
  bed_.StepFrames(3);
  EXPECT_EQ(tip->_infosByDecomposeList.size(), 3u);
  EXPECT_EQ(bed_.Equip().RequestCount("JewelryDecomposeRequest"), 0u);

  Bed::Tap(tip->_okBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.Equip().Screens().MsgBox()) != nullptr; }));
  box->ClickOk();
  ASSERT_TRUE(bed_.WaitRequests("JewelryDecomposeRequest", 1));
  // The uids go out in the order they were tapped, not in the item order of the list.
  EXPECT_EQ(bed_.Requests<pbproto::JewelryDecomposeRequest>("JewelryDecomposeRequest")[0].JewelryUidList,
            (std::vector<std::string>{"a1", "h1", "a2"}));
  // No push has come from the test at this point; Send itself empties the choice.
  EXPECT_TRUE(tip->_infosByDecomposeList.empty());
}

// Checks that a stale uid stays in the choice but is filtered out of the yield and the request.
TEST_F(JewelryDecomposeTipTest, TheChoiceSurvivesPushesButOnlyCandidatesAreSent) {
  auto tip = Open();
  ASSERT_TRUE(tip);
  TapCandidate(*tip, "a1");
  TapCandidate(*tip, "a2");
  TapCandidate(*tip, "q");
  // a2 is locked meanwhile and q is gone: the choice stays, the yield and the request drop them.
  bed_.Jewels(Bed::Jewel("a2", 700, {}, 0, true), false);
  bed_.Push("JewelryNotify", "{\"isInit\": false, \"delList\": [\"q\"]}");
  // Four candidates less a2 and q leave a1 and h1; reaching two shows that the screen has taken in
  // both pushes.
  EXPECT_TRUE(bed_.StepUntil([&] { return tip->_infosByQuality.size() == 2; }));
  EXPECT_EQ(tip->_infosByDecomposeList.size(), 3u);
  ASSERT_EQ(tip->_itemData.size(), 1u);
  // Only a1 still resolves, so the sum is its 10 alone, although three uids remain chosen.
  EXPECT_EQ(tip->_itemData[0].Num(), 10);
  // The one jewel left to send is of QualityId 2, so the request goes out without a question.
  Bed::Tap(tip->_okBtn);
  ASSERT_TRUE(bed_.WaitRequests("JewelryDecomposeRequest", 1));
  EXPECT_EQ(bed_.Requests<pbproto::JewelryDecomposeRequest>("JewelryDecomposeRequest")[0].JewelryUidList,
            (std::vector<std::string>{"a1"}));
}

}  // namespace
}  // namespace gear
