#include <gtest/gtest.h>

#include "config/HeroDecomposeTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "hero/testing/HeroListScreenBed.h"
#include "hero/ui/HeroBreakDialog.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIServiceDialogs.h"

namespace hero {
namespace {

// The message box, keeping its OK action so that the test can press it.
class HeroBreakMsgBox : public ui::UIDialog, public ui::IMsgDialog {
 public:
  void Setup(const std::string&, const std::string& content, std::function<void()> ok, std::function<void()>) override {
    Contents().push_back(content);
    Ok() = std::move(ok);
  }
  void SetupWithHook(const std::string&, const std::string&, const std::string&, std::function<void()>, std::function<void()>,
                     std::function<void(bool)>) override {}
  void SetSilenceCountDown(std::int64_t) override {}
  static std::vector<std::string>& Contents() {
    static std::vector<std::string> contents;
    return contents;
  }
  static std::function<void()>& Ok() {
    static std::function<void()> ok;
    return ok;
  }
};

class HeroBreakDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("HeroBreakAltarDesc,On the altar\nHeroBreakInLodeTeam,Free\n");
    HeroBreakMsgBox::Contents().clear();
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<HeroBreakMsgBox>("MsgDialog")});
    // Hero cards: 501 race 1 and 502 race 2 at 3 stars, 505 race 1 at 3 stars; 503 above the
    // breakable star and 504 not breakable are never candidates.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Name,Type,Quality,SubType,Value1,Value2,Value3,Sort,Style,Icon\n"
                        "int32,string,ItemType,int32,ItemSubType,int32,int32,int32,string,ItemStyle,string\n"
                        "i,n,t,q,s,v1,v2,v3,o,y,c\n,,,,,,,,,,\n"
                        "501,CardA,0,3,6001,1,3,1,,0,a\n502,CardB,0,3,6001,2,3,1,,0,b\n505,CardC,0,3,6001,1,3,1,,0,c\n"
                        "503,CardHigh,0,3,6001,1,6,1,,0,h\n504,CardKeep,0,3,6001,1,3,0,,0,k\n");
    player::LoadCsvText(config::HeroDecomposeTable::Instance(),
                        "Star,IsRare,Items\nint32,int32,list<int32>\ns,r,i\n,,\n"
                        "3,0,\"5,10\"\n3,1,\"5,30\"\n5,0,\"6,1,5,0\"\n5,1,\"6,3\"\n");
    bed_.LogIn();
  }

  void Bag(const std::vector<std::pair<std::string, std::pair<int, int>>>& stacks) {
    std::string list;
    for (const auto& [uid, idNum] : stacks) {
      if (!list.empty()) list += ", ";
      list += "{\"ItemUid\": \"" + uid + "\", \"ItemID\": " + std::to_string(idNum.first) +
              ", \"Num\": " + std::to_string(idNum.second) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}";
    }
    bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}");
  }
  std::shared_ptr<HeroBreakDialog> Open() {
    auto dialog = bed_.Open<HeroBreakDialog>();
    EXPECT_NE(dialog, nullptr);
    bed_.Loop().StepFrames(2);
    bed_.Game().ClearReceived();
    return dialog;
  }
  // Taps the candidate cell of a list position as the finger does, scrolled into the window.
  static void Pick(HeroBreakDialog& d, int position) {
    ASSERT_NE(d._listHero, nullptr);
    d._listHero->ScrollToView(position);
    platform::GObject* cell = d._listHero->GetItemAt(position);
    ASSERT_NE(cell, nullptr) << "position " << position;
    HeroListScreenBed::Tap(cell);
  }
  std::vector<std::string> Uids(const HeroBreakDialog& d) {
    std::vector<std::string> out;
    for (const auto& e : d._dataList) out.push_back(e.UID());
    return out;
  }

  HeroListScreenBed bed_;
};

// Cards come first (one entry per card), then heroes by star; a race tab hides other races and
// heroes without a row.
TEST_F(HeroBreakDialogTest, CandidatesAreCardsThenHeroesFilteredByRace) {
  using B = HeroListScreenBed;
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + B::Hero("x5", 101, 5, 0) + ", " + B::Hero("y4", 102, 4, 0) + ", " +
                  B::Hero("norow", 999, 3, 0) + ", " + B::Hero("big", 101, 6, 0) + "]}");
  Bag({{"cardA", {501, 2}}, {"cardB", {502, 1}}, {"high", {503, 4}}, {"keep", {504, 4}}});
  auto d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Uids(*d), (std::vector<std::string>{"cardA", "cardA", "cardB", "norow", "y4", "x5"}));
  EXPECT_EQ(d->_cardNum.at("cardA"), 2);
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  ASSERT_EQ(d->_tabList->NumItems(), HeroBreakDialog::kRaceTabs);
  HeroListScreenBed::Tap(d->_tabList->GetItemAt(1));
  EXPECT_EQ(Uids(*d), (std::vector<std::string>{"cardA", "cardA", "x5"}));
  HeroListScreenBed::Tap(d->_tabList->GetItemAt(5));
  EXPECT_TRUE(d->_dataList.empty());
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
}

// A card count the list cannot hold (one entry a card) is refused with a logged line: the stack is
// left out, the others are listed.
TEST_F(HeroBreakDialogTest, AStackTooLargeToListIsLeftOut) {
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": []}");
  core::LogCapture log;
  Bag({{"cardA", {501, 2}}, {"huge", {502, 2000000000}}});
  auto d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Uids(*d), (std::vector<std::string>{"cardA", "cardA"}));
  EXPECT_TRUE(log.Contains("[HeroBreakDialog] card stack count"));
}

TEST_F(HeroBreakDialogTest, QuickPickKeepsPartOfEachStackAndNeverPicksHeroes) {
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HeroListScreenBed::Hero("x5", 101, 5, 0) + "]}");
  Bag({{"cardA", {501, 10}}});
  auto d = Open();
  ASSERT_NE(d, nullptr);
  d->_chooseBtn->SetSelected(true);  // keep HeroBreakHoldNum (8) of each stack
  HeroListScreenBed::Tap(d->_abandonBtn);
  EXPECT_EQ(d->_selectUIDs, (std::vector<std::string>{"cardA", "cardA"}));
  d->_chooseBtn->SetSelected(false);
  HeroListScreenBed::Tap(d->_abandonBtn);
  EXPECT_EQ(d->_selectUIDs.size(), 10u);
  EXPECT_EQ(d->_num->Text(), "10/15");
  EXPECT_EQ(std::count(d->_selectUIDs.begin(), d->_selectUIDs.end(), "x5"), 0);

  Bag({{"cardA", {501, 10}}, {"cardB", {502, 10}}, {"cardC", {505, 10}}});
  EXPECT_TRUE(d->_selectUIDs.empty());  // the push cleared the picks
  HeroListScreenBed::Tap(d->_abandonBtn);
  EXPECT_EQ(d->_selectUIDs.size(), 15u);

  Bag({{"cardA", {501, 8}}});
  d->_chooseBtn->SetSelected(true);
  HeroListScreenBed::Tap(d->_abandonBtn);
  EXPECT_TRUE(d->_selectUIDs.empty());
  EXPECT_EQ(bed_.tips, std::vector<std::string>{"HeroBreakNotCardDesc"});
}

TEST_F(HeroBreakDialogTest, ASixteenthPickIsRefusedAndTheCountStaysAtTheMaximum) {
  Bag({{"cardA", {501, 16}}});
  auto d = Open();
  ASSERT_NE(d, nullptr);
  for (int i = 0; i < 15; ++i) Pick(*d, i);
  EXPECT_EQ(d->_num->Text(), "15/15");
  Pick(*d, 15);
  EXPECT_EQ(bed_.tips, std::vector<std::string>{"HeroBreakMaxDesc"});
  EXPECT_EQ(d->_selectUIDs.size(), 15u);
  EXPECT_EQ(d->_num->Text(), "15/15");
  // The list is virtual: the rendered cell of a picked position shows it picked.
  d->_listHero->ScrollToView(3);
  auto* cell = dynamic_cast<UnitHeroBreakSelect*>(d->_listHero->GetItemAt(3));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->_choose->SelectedIndex(), 1);
  HeroListScreenBed::Tap(cell);  // a second tap takes it back
  EXPECT_EQ(d->_selectUIDs.size(), 14u);
  EXPECT_EQ(cell->_choose->SelectedIndex(), 0);
}

// A rare and a normal 5-star hero take the second and first rows of star 5; a card the first
// row of star 3. Counts of one id are summed and zero counts dropped.
TEST_F(HeroBreakDialogTest, ThePreviewSumsTheDecomposeRowsOfThePicks) {
  using B = HeroListScreenBed;
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + B::Hero("rare", 102, 5, 0) + ", " + B::Hero("plain", 101, 5, 0) + "]}");
  Bag({{"cardA", {501, 2}}});
  auto d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(Uids(*d), (std::vector<std::string>{"cardA", "cardA", "plain", "rare"}));
  EXPECT_EQ(d->_itemcount->SelectedIndex(), 1);  // nothing picked: an empty preview
  for (int i : {3, 2, 0, 1}) Pick(*d, i);
  ASSERT_EQ(d->_returnItems.size(), 2u);
  EXPECT_EQ(d->_returnItems[0].ID(), 6);
  EXPECT_EQ(d->_returnItems[0].Num(), 4);  // 3 (rare) + 1 (plain)
  EXPECT_EQ(d->_returnItems[1].ID(), 5);
  EXPECT_EQ(d->_returnItems[1].Num(), 20);  // two cards of 10; the plain row's 0 is dropped
  EXPECT_EQ(d->_itemcount->SelectedIndex(), 0);
  EXPECT_EQ(dynamic_cast<RecordingCell*>(d->_listItem->GetItemAt(1))->Last(), "item 5 x20");
}

// Two picked cards of one stack send that uid twice; the pushes that answer clear the picks.
TEST_F(HeroBreakDialogTest, ConfirmSendsThePicksInOrderAndThePushClearsThem) {
  Bag({{"cardA", {501, 3}}});
  auto d = Open();
  ASSERT_NE(d, nullptr);
  HeroListScreenBed::Tap(d->_okBtn);
  EXPECT_EQ(bed_.tips, std::vector<std::string>{"HeroBreakNotDesc"});
  Pick(*d, 2);
  Pick(*d, 0);
  HeroListScreenBed::Tap(d->_okBtn);
  ASSERT_TRUE(bed_.WaitSent("HeroDecomposeRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::HeroDecomposeRequest>("HeroDecomposeRequest")[0].uidList,
            (std::vector<std::string>{"cardA", "cardA"}));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_dataList.empty(); }));  // the stack was removed
  EXPECT_TRUE(d->_selectUIDs.empty());
  EXPECT_EQ(d->_num->Text(), "0/15");
  EXPECT_EQ(d->state, ui::State::Visible);
}

// A hero on the altar asks first; OK picks it.
TEST_F(HeroBreakDialogTest, AHeroOnTheAltarIsPickedOnlyAfterTheConfirmation) {
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HeroListScreenBed::Hero("alt", 101, 4, 0, 0, 1, "\"AltarCellID\": 1") +
                  "]}");
  auto d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(Uids(*d), std::vector<std::string>{"alt"});
  auto* cell = dynamic_cast<UnitHeroBreakSelect*>(d->_listHero->GetItemAt(0));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->_updesc->Text(), "Free");
  HeroListScreenBed::Tap(cell);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !HeroBreakMsgBox::Contents().empty(); }));
  EXPECT_EQ(HeroBreakMsgBox::Contents(), std::vector<std::string>{"On the altar"});
  EXPECT_TRUE(d->_selectUIDs.empty());
  HeroBreakMsgBox::Ok()();
  EXPECT_EQ(d->_selectUIDs, std::vector<std::string>{"alt"});
  EXPECT_EQ(cell->_choose->SelectedIndex(), 1);
}

}  // namespace
}  // namespace hero
