/*
 * Runs the reset dialog against a test bed that pushes heroes, reset counters and return lists,
 * and records the requests sent. The fixture swaps in short gem price lists and restores the old
 * ones afterwards. OpenOn follows the opener's order of uid, open and Assign, and Answer plays the
 * server's reply. Since each opening sends a request of its own, the request counts in the tests
 * include these as well as the confirmed resets.
 */
#include <gtest/gtest.h>

#include "config/rules/Hero.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/StarReturnDialog.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/hero.pb.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Builds the JSON of one hero with the star and level under test and the rest fixed. The
// AltarCellID text must keep its exact form, because the altar test finds and replaces it.
std::string HeroAt(const std::string& uid, std::int32_t id, std::int32_t star, std::int32_t level) {
  return "{\"HeroUid\": \"" + uid + "\", \"HeroID\": " + std::to_string(id) + ", \"Star\": " + std::to_string(star) +
         ", \"Grade\": 0, \"Level\": " + std::to_string(level) +
         ", \"Seat\": 0, \"Force\": 100, \"CreateTime\": 0, \"AltarCellID\": 0}";
}

// Hero 101 is born with 5 stars, hero 102 with 6.
class StarReturnDialogTest : public ::testing::Test {
 protected:
  // The price lists are static and shared between tests, so they are saved here and put back in
  // TearDown. They differ in length and values, so a price shows which list it came from; in both,
  // the first reset is free.
  void SetUp() override {
    bed_.AddGrowthScreens();
    HT::LoadHeroes("101,2,0,5,16,1,,Ann,icon101,,\n102,2,0,6,16,1,,Bo,icon102,,\n");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog")});
    bed_.AddRow("ItemSourceDialog", "Empty");
    savedLevel_ = config::ParameterTable::HeroLevelResetNeedGem;
    savedStar_ = config::ParameterTable::HeroStarResetNeedGem;
    config::ParameterTable::HeroLevelResetNeedGem = {0, 50};
    config::ParameterTable::HeroStarResetNeedGem = {0, 100, 200};
    bed_.LogIn();
  }
  void TearDown() override {
    config::ParameterTable::HeroLevelResetNeedGem = savedLevel_;
    config::ParameterTable::HeroStarResetNeedGem = savedStar_;
  }
  void Heroes(const std::string& list) {
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + list + "]}");
    bed_.StepFrames(2);
  }
  // Sets the number of resets already made; it does not add to it. Sub-type 1 counts level resets
  // and 2 star resets.
  void ResetTimes(int subType, int value) {
    bed_.Push("PlayerValueNotify",
              "{\"isInit\": false, \"infoList\": [{\"Type\": \"PlayerValueHeroResetTimes\", "
              "\"SubType\": " +
                  std::to_string(subType) + ", \"Value\": " + std::to_string(value) + "}]}");
    bed_.StepFrames(2);
  }
  // Opens the dialog as the hero detail's reset button does, on the given page.
  std::shared_ptr<StarReturnDialog> OpenOn(const std::string& uid, bool levelPage) {
    // Set before opening, because WaitReady reads it to ask for the lists.
    StarReturnReqHeroUID() = uid;
    auto d = bed_.Open<StarReturnDialog>();
    if (!d) return nullptr;
    d->Assign(HeroWrapInfo(bed_.Agent().Get<HeroData>().heroDict.at(uid)), levelPage);
    return d;
  }
  // Each argument is the inside of a JSON array, so an empty string stands for an empty list.
  void Answer(const std::string& levelList, const std::string& starList) {
    bed_.Push("HeroResetReturnNotify", "{\"levelResetReturn\": [" + levelList + "], \"starResetReturn\": [" + starList + "]}");
    bed_.StepFrames(2);
  }
  std::vector<pbproto::HeroRequest> Sent() { return bed_.Hero().Requests<pbproto::HeroRequest>("HeroRequest"); }
  static bool Open() { return ui::UIDialogManager::Instance().IsOpeningOrOpend("StarReturnDialog"); }

  HeroCollectionScreenBed bed_;
  std::vector<std::int32_t> savedLevel_, savedStar_;
};

TEST_F(StarReturnDialogTest, ReadyAsksForTheListsAndTheStarPageTargetsTheGreaterOfMinAndBirthStar) {
  struct Case {
    std::int32_t id, star;
    bool canDo;
  };
  // Born 5: a 6-star hero returns to 5, a 5-star one cannot. Born 6: the birth star beats the
  // minimum of 5, so 7 returns to 6 and 6 cannot.
  for (const Case& c : {Case{101, 6, true}, Case{101, 5, false}, Case{102, 7, true}, Case{102, 6, false}}) {
    SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.star));
    Heroes(HeroAt("h", c.id, c.star, 30));
    // The request log grows over all four cases, so each one waits for one more than it started
    // with.
    const std::size_t before = Sent().size();
    auto d = OpenOn("h", false);
    ASSERT_TRUE(d);
    ASSERT_TRUE(bed_.WaitRequests("HeroRequest", before + 1));
    const auto ask = Sent().back();
    EXPECT_EQ(ask.reqType, pbproto::HeroRequestType::HeroReqResetReturn);
    EXPECT_EQ(ask.heroUid, "h");
    // Before the answer the star page cannot be confirmed.
    EXPECT_FALSE(d->_canDo);
    // Page 1 of _isLow is the greyed state.
    EXPECT_EQ(d->_isLow->SelectedIndex(), 1);
    // Item 0 is put in to be dropped, which leaves one shown item from two entries.
    Answer("", "{\"ItemID\": 0, \"ItemNum\": 5}, {\"ItemID\": 7, \"ItemNum\": 3}");
    EXPECT_EQ(d->_canDo, c.canDo);
    EXPECT_EQ(d->_isLow->SelectedIndex(), c.canDo ? 0 : 1);
    EXPECT_EQ(d->_useBtn->Grayed(), !c.canDo);
    ASSERT_EQ(d->_itemWrapInfos->size(), 1u);  // the entry with item 0 is not shown
    EXPECT_EQ((*d->_itemWrapInfos)[0].ID(), 7);
    EXPECT_EQ(d->_list->NumItems(), 1);
    // Closing ends this case's dialog, so the next one opens without a stored answer.
    d->Close();
    bed_.StepFrames(2);
  }
}

TEST_F(StarReturnDialogTest, TheGemCostFollowsTheResetCounterAndStopsAtTheLastEntry) {
  Heroes(HeroAt("h", 101, 6, 30));
  auto d = OpenOn("h", false);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->needItems.at(1), 0);
  EXPECT_EQ(d->_numItem->SelectedIndex(), 0);  // a free reset shows no cost
  // Prices come from {0, 100, 200}: counter 1 reads 100, 2 reads 200, and 5 lies past the end and
  // is held at the last entry, 200.
  for (const auto& [times, cost] : {std::pair{1, 100}, std::pair{2, 200}, std::pair{5, 200}}) {
    ResetTimes(2, times);
    EXPECT_EQ(d->needItems.at(1), cost) << times;
    EXPECT_EQ(d->_numItem->SelectedIndex(), 1);
  }
  // The level page counts its own resets (sub-type 1).
  d->_page->SetSelectedIndex(0);
  // Changing the controller is enough: its change event runs Refresh, which updates _tabPage. The
  // price falls to 0 although the star counter stands at 5, because the level counter is still 0.
  EXPECT_EQ(d->_tabPage, StarReturnDialog::Page::ReturnLevel);
  EXPECT_EQ(d->needItems.at(1), 0);
  ResetTimes(1, 1);
  // Index 1 of the level list {0, 50}.
  EXPECT_EQ(d->needItems.at(1), 50);
}

TEST_F(StarReturnDialogTest, ConfirmSendsTheModeAndTheChoiceOrOpensTheGemSource) {
  Heroes(HeroAt("one", 101, 6, 1) + ", " + HeroAt("h", 101, 6, 30));
  // A level-1 hero on the level page: greyed and inert.
  auto d = OpenOn("one", true);
  ASSERT_TRUE(d);
  // The first request is the question for the return lists. The count has to stay at 1 after the
  // tap on the greyed button.
  ASSERT_TRUE(bed_.WaitRequests("HeroRequest", 1));
  EXPECT_EQ(d->_isLow->SelectedIndex(), 1);
  HeroCollectionScreenBed::Tap(d->_useBtn);
  bed_.StepFrames(5);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_TRUE(Open());
  d->Close();
  bed_.StepFrames(2);

  // The level page of a level-30 hero; the option left off still sends param1 0.
  d = OpenOn("h", true);
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.WaitRequests("HeroRequest", 2));
  // No answer was pushed, and none is needed: a level above 1 allows the reset, and the first one
  // is free.
  HeroCollectionScreenBed::Tap(d->_useBtn);
  // The third request is the reset itself, after one question for each of the two openings.
  ASSERT_TRUE(bed_.WaitRequests("HeroRequest", 3));
  auto sent = Sent().back();
  EXPECT_EQ(sent.reqType, pbproto::HeroRequestType::HeroReqLevelReset);
  EXPECT_EQ(sent.heroUid, "h");
  EXPECT_TRUE(sent.ShouldSerializeparam1());
  EXPECT_EQ(sent.param1(), 0);
  // The confirm closes the dialog by itself.
  ASSERT_TRUE(bed_.StepUntil([] { return !Open(); }));

  // The second star reset costs 100 gems: without them the source opens and nothing is sent.
  ResetTimes(2, 1);
  d = OpenOn("h", false);
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.WaitRequests("HeroRequest", 4));
  Answer("", "{\"ItemID\": 7, \"ItemNum\": 3}");
  ASSERT_TRUE(d->_canDo);
  // Turns the option on, which the reset has to carry as param1 1.
  HeroCollectionScreenBed::Tap(d->_chooseBtn);
  HeroCollectionScreenBed::Tap(d->_useBtn);
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"); }));
  // Still the three earlier requests and the question of this opening; the reset was held back.
  EXPECT_EQ(Sent().size(), 4u);
  // 150 gems cover the price of 100. The dialog stayed open behind the source, so the same button
  // can be tapped again and the option is still on.
  bed_.Hero().SetItems({{"gems", 1, 150, false}});
  HeroCollectionScreenBed::Tap(d->_useBtn);
  ASSERT_TRUE(bed_.WaitRequests("HeroRequest", 5));
  sent = Sent().back();
  EXPECT_EQ(sent.reqType, pbproto::HeroRequestType::HeroReqStarReset);
  EXPECT_EQ(sent.param1(), 1);
}

TEST_F(StarReturnDialogTest, AClosedDialogDropsItsAnswerAndAnEmptyGemListStaysOff) {
  Heroes(HeroAt("h", 101, 6, 30));
  auto d = OpenOn("h", true);
  ASSERT_TRUE(d);
  // Opening installs the handler; without this check, finding it gone after the close would prove
  // nothing.
  ASSERT_TRUE(bed_.Agent().Get<HeroData>().OnStarReturnNotify);
  d->Close();
  bed_.StepFrames(2);
  EXPECT_FALSE(bed_.Agent().Get<HeroData>().OnStarReturnNotify);
  Answer("{\"ItemID\": 7, \"ItemNum\": 3}", "");
  // The local pointer keeps the closed dialog's object alive, so its fields can still be read.
  EXPECT_FALSE(d->_notify.has_value());

  // Cleared after the first half has finished; TearDown restores the saved list.
  config::ParameterTable::HeroLevelResetNeedGem.clear();
  // The capture has to exist before the opening, because the error is logged during the refresh.
  core::LogCapture log;
  d = OpenOn("h", true);
  ASSERT_TRUE(d);
  // At level 30 the reset would be allowed, so the missing price list is what turns it off.
  EXPECT_FALSE(d->_canDo);
  EXPECT_TRUE(d->_useBtn->Grayed());
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "HeroLevelResetNeedGem"));
  const std::size_t before = bed_.RequestCount("HeroRequest");
  HeroCollectionScreenBed::Tap(d->_useBtn);
  bed_.StepFrames(5);
  EXPECT_EQ(bed_.RequestCount("HeroRequest"), before);
}

// A hero seated in an altar cell shows and is reset by its own level, not the altar's: at its own
// level 1 the level page offers nothing, however high the altar stands.
TEST_F(StarReturnDialogTest, AnAltarHeroIsResetByItsOwnLevel) {
  std::string seated = HeroAt("seated", 101, 6, 1);
  // The 16 characters are the length of the replaced text, from the opening quote to the 0.
  seated.replace(seated.find("\"AltarCellID\": 0"), 16, "\"AltarCellID\": 3");
  Heroes(seated);
  // Level 80 is far from the hero's own level 1, so using the wrong one would change both the text
  // and _canDo.
  bed_.Push("AltarNotify", R"({"Heroes": ["seated"], "Level": 80, "Weapon": "", "Clothes": "", "Pants": "",
                               "Shoe": "", "Grade": 4})");
  bed_.StepFrames(2);
  // Makes sure the hero really is seated; otherwise the checks below would pass for an ordinary
  // level-1 hero.
  ASSERT_TRUE(HeroWrapInfo(bed_.Agent().Get<HeroData>().heroDict.at("seated")).HasAltar());
  auto d = OpenOn("seated", true);
  ASSERT_TRUE(d && d->_role1 && d->_role1->roleLevel);
  EXPECT_EQ(d->_role1->roleLevel->Text(), player::UITextHelper::GetLevel(1, false));
  EXPECT_FALSE(d->_canDo);
  EXPECT_EQ(d->_isLow->SelectedIndex(), 1);
  bed_.Tap(d->_useBtn);
  bed_.StepFrames(2);
  // The question sent on opening is a HeroRequest too, so the loop looks at the type and does not
  // expect an empty log.
  for (const pbproto::HeroRequest& r : Sent()) EXPECT_NE(r.reqType, pbproto::HeroRequestType::HeroReqLevelReset);
}

}  // namespace
}  // namespace hero
