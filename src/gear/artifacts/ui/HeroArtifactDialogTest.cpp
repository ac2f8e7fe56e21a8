/*
 * Drives the artifact page as a player and server would: it pushes JSON messages, taps widgets,
 * and checks page state and sent requests. The fixture fills the shared config tables, logs in and
 * pushes three heroes; each test then adds stock and artifact records and opens the page on one
 * hero. Taps and pushes take effect over later frames, so the helpers step frames or wait for a
 * condition before a test looks. The tables are shared instances, which is why TearDown unloads
 * them.
 */
#include "gear/artifacts/ui/HeroArtifactDialog.h"

#include <gtest/gtest.h>

#include <limits>

#include "config/ArtifactLevelTable.h"
#include "config/ArtifactStarTable.h"
#include "config/ArtifactTable.h"
#include "config/ItemTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "gear/artifacts/ArtifactContractData.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ui/ArtifactScreens.h"
#include "gear/testing/EquipScreenBed.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/ItemData.h"
#include "net/messages/artifact.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {
namespace detail_HeroArtifactDialogTest {

using HT = hero::HeroTestBed;

// Builds one entry of an infoList. The uid is inserted without escaping, so it must not contain
// quotes; a negative star stands for an artifact that is activated but not starred.
std::string Artifact(std::string_view hero, std::int32_t level, std::int32_t star) {
  return "{\"HeroUid\": \"" + std::string(hero) + "\", \"Level\": " + std::to_string(level) +
         ", \"Star\": " + std::to_string(star) + ", \"Skills\": []}";
}

// Heroes h1 (Ann, 101), h2 (Bob, 102, no Artifact row), h3 (Cid, 103); 120 levels costing 900 × 1.
class HeroArtifactDialogTest : public ::testing::Test {
 protected:
  // The tables are loaded before login and the hero push, so rows exist by the time heroes refer
  // to them. Hero 102 is left out of the artifact table on purpose, which gives the browsing test
  // a hero to skip.
  void SetUp() override {
    RegisterArtifactScreenWidgets();
    bed_.AddPackageScreens("Artifact", ArtifactDialogTypes());
    HT::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n102,2,0,1,5,0,,Bob,bob_icon,,\n103,2,0,1,5,0,,Cid,cid_icon,,\n");
    player::LoadCsvText(config::ArtifactTable::Instance(),
                        "HeroID,Name,Icon\nint32,string,string\na,b,c\n,,\n101,Sunblade,sun\n103,Moonbow,moon\n");
    std::string levels = "Level,Attack,NeedItems\nint32,double,list<int32>\na,b,c\n,,\n";
    // 120 rows leave room for 100 more levels from level 6, so in the quick offer test the stock
    // decides what is offered and not the end of the table.
    for (int l = 1; l <= 120; ++l) levels += std::to_string(l) + "," + std::to_string(l * 10) + ",\"900,1\"\n";
    player::LoadCsvText(config::ArtifactLevelTable::Instance(), levels);
    player::LoadCsvText(config::ArtifactStarTable::Instance(), "Star,Attack\nint32,double\na,b\n,\n0,0\n1,5\n");
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n900,0,ore\n");
    // The results are dropped: these calls are made for their effect on the agent, ahead of login
    // and the first push.
    bed_.Agent().Get<ArtifactData>();
    bed_.Agent().Get<ArtifactContractData>();
    bed_.Agent().Get<item::ItemData>();
    bed_.LogIn();
    bed_.Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("h1", 101, 5) + ", " + HT::Hero("h2", 102, 5) + ", " +
                           HT::Hero("h3", 103, 5) + "]}");
  }
  // Dialogs close and get two frames to finish before the tables go, since an open page reads
  // them. Unloading keeps one test's rows out of the next.
  void TearDown() override {
    ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
    bed_.StepFrames(2);
    for (auto* t :
         std::initializer_list<data::Table<>*>{&config::ArtifactTable::Instance(), &config::ArtifactLevelTable::Instance(),
                                               &config::ArtifactStarTable::Instance(), &config::ItemTable::Instance()}) {
      t->Unload();
    }
    platform::UIPackage::RemovePackage("Artifact");
  }
  // With init true the list is sent as the full set, otherwise as a change to it. The two frames
  // give an open page's OnUpdate time to redraw from the records.
  void Artifacts(bool init, const std::string& list) {
    bed_.Push("ArtifactNotify",
              std::string("{\"isInit\": ") + (init ? "true" : "false") + ", \"infoList\": [" + list + "], \"delList\": []}");
    bed_.StepFrames(2);
  }
  // Sets the stock of item 900 to n. Each level costs one of it, so n is also the number of levels
  // that can be paid for.
  void Stock(std::int64_t n) {
    bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [{\"ItemUid\": \"i\", \"ItemID\": 900, \"Num\": " +
                                std::to_string(n) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}]}");
    bed_.StepFrames(1);
  }
  // The browse list h1, h2, h3 with `uid` selected, and the page opened on it.
  std::shared_ptr<HeroArtifactDialog> Open(const std::string& uid) {
    hero::HeroData& data = bed_.Agent().Get<hero::HeroData>();
    auto list = std::make_shared<std::vector<hero::HeroWrapInfo>>();
    int index = 0;
    // The outer loop fixes the browse order as h1, h2, h3 whatever the order in heroList. A uid
    // that is not found leaves the first hero selected.
    for (const char* h : {"h1", "h2", "h3"}) {
      for (const auto& info : data.heroList) {
        if (info->HeroUid != h) continue;
        if (info->HeroUid == uid) index = static_cast<int>(list->size());
        list->emplace_back(info);
      }
    }
    data.SetUID(list, index);
    auto d = bed_.Open<HeroArtifactDialog>();
    bed_.StepFrames(2);
    return d;
  }
  // Waits for the tip instead of looking once, because the page starts its tips without awaiting
  // them.
  bool TipShown(const std::string& text) {
    return bed_.StepUntil([&] {
      for (const std::string& t : bed_.Tips()) {
        if (t == text) return true;
      }
      return false;
    });
  }
  // Waits for n requests but returns all that were sent, so the size check in the tests also
  // catches extra ones.
  std::vector<pbproto::ArtifactRequest> Sent(std::size_t n) {
    EXPECT_TRUE(bed_.WaitRequests("ArtifactRequest", n));
    return bed_.Requests<pbproto::ArtifactRequest>("ArtifactRequest");
  }

  EquipScreenBed bed_;
};

// Covers state 0 and the step to state 1. The tap on unlock goes through the ordinary level-up
// request with a count of 1.
TEST_F(HeroArtifactDialogTest, AHeroWithoutARecordShowsTheUnlockPageAndItsLevelUpActivates) {
  Stock(5);
  auto d = Open("h1");
  ASSERT_TRUE(d && d->_page && d->_unlockBtn && d->_Att && d->_activation);
  EXPECT_EQ(d->_states, 0);
  EXPECT_EQ(d->_page->SelectedIndex(), 0);
  EXPECT_EQ(d->_name->Text(), "ArtifactBaseName");
  EXPECT_EQ(d->_Att->NumItems(), static_cast<int>(d->_attrDatas.size()) + 1);
  EXPECT_TRUE(d->checkLvUpItemsOK);
  EXPECT_FALSE(d->_activation->Visible());

  EquipScreenBed::Tap(d->_unlockBtn->Content());
  auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::ArtifactRequestType::ArtifactReqLevelUp);
  EXPECT_EQ(sent[0].heroUid, "h1");
  EXPECT_EQ(sent[0].param1(), 1);
  // The effect plays before any record has arrived, as the page starts it right after sending.
  EXPECT_TRUE(d->_activation->Visible());
  EXPECT_TRUE(bed_.StepUntil([&] { return !d->_activation->Visible(); }));  // once, for 2 s

  // The pushed record: the level page.
  Artifacts(true, Artifact("h1", 1, -1));
  EXPECT_EQ(d->_states, 1);
  EXPECT_EQ(d->_page->SelectedIndex(), 1);
  EXPECT_EQ(d->_lv->Text(), "Lv.1");
}

// Guards the two additions on the page. At the top level the next level must not overflow, and at
// the top star RenderStar must take its full-star branch instead of adding 1. The lowest star is
// negative, hence state 1.
TEST_F(HeroArtifactDialogTest, ALevelAndStarAtTheIntsEndsShowTheirPageWithoutOverflow) {
  constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t level, star, states;
  };
  auto d = Open("h1");
  ASSERT_TRUE(d);
  for (const Case& c : {Case{kTop, kTop, 2}, Case{kTop, kBottom, 1}, Case{kBottom, kTop, 2}}) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.star));
    Artifacts(true, Artifact("h1", c.level, c.star));
    EXPECT_EQ(d->_states, c.states);
  }
}

TEST_F(HeroArtifactDialogTest, ALevelUpPushOpensTheQuickOfferThatClosesAfterThreeSecondsOfFixedSteps) {
  Stock(50);
  // Pushed before the page opens, so level 5 is the first record the page sees. With no older copy
  // to compare, no offer appears yet.
  Artifacts(true, Artifact("h1", 5, 0));
  auto d = Open("h1");
  ASSERT_TRUE(d && d->_quick && d->_quicklist);
  EXPECT_EQ(d->_quick->SelectedIndex(), 0);
  // Sent without the push's settle, whose real-time stretch of frames can outlast the offer's 3 s.
  bed_.Hero().Player().Send("ArtifactNotify",
                            "{\"isInit\": false, \"infoList\": [" + Artifact("h1", 6, 0) + "], \"delList\": []}");
  ASSERT_TRUE(bed_.StepUntil([&] { return d->_quick->SelectedIndex() == 1; }));
  // 10 more levels are affordable, 100 are not.
  ASSERT_EQ(d->canLvUpLevel.size(), 1u);
  // With a stock of 50 and a cost of 1 per level, 10 levels need 10 and 100 would need 100, which
  // leaves one entry.
  EXPECT_EQ(d->canLvUpLevel.begin()->first, 10);
  EXPECT_EQ(d->_quick->SelectedIndex(), 1);
  EXPECT_EQ(d->_quicklist->NumItems(), 1);
  auto* offer = dynamic_cast<platform::GButton*>(d->_quicklist->GetItemAt(0));
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->Title(), "TextLevelUpCount");  // no SystemTip row: the key

  EquipScreenBed::Tap(offer);
  auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].param1(), 10);

  // 3 s of fixed steps, however long the frames were: it closes on the first sum above 3.
  EXPECT_EQ(d->_quick->SelectedIndex(), 1);
  EXPECT_LT(d->DeltaTime, 3.0f);
  const float step = platform::Time::FixedDeltaTime();
  float before = 0;
  // Samples DeltaTime while the offer is open. The last sample taken before closing is at most 3,
  // and the closing sum lies one step above it.
  EXPECT_TRUE(bed_.StepUntil([&] {
    if (d->_quick->SelectedIndex() == 0) return true;
    before = d->DeltaTime;
    return false;
  }));
  EXPECT_LE(before, 3.0f);
  EXPECT_GT(d->DeltaTime, 3.0f);
  // A tolerance is needed, because the sum is built up from float steps.
  EXPECT_NEAR(d->DeltaTime - before, step, 1e-4);

  // A push without a level gain offers nothing new.
  Artifacts(false, Artifact("h1", 6, 1));
  EXPECT_EQ(d->_quick->SelectedIndex(), 0);
}

// h3 follows h1 in a contract. Both have levels above 1 and there is stock, so the contract alone
// explains the refusals.
TEST_F(HeroArtifactDialogTest, AContractMemberRefusesLevelAndResetAndJumpsToItsPartner) {
  Stock(50);
  Artifacts(true, Artifact("h1", 5, 0) + ", " + Artifact("h3", 7, 0));
  bed_.Push("ArtifactContractNotify", R"({"infoList": [{"No": 1, "CaptainHeroUid": "h1", "FollowerHeroUid": "h3"}]})");
  bed_.StepFrames(2);
  // The push names the pair, and the flag on the hero is set here separately. Both are in place
  // before the page opens and asks whether h3 is a follower.
  hero::HomeHeroHelper::GetHeroInfo(bed_.Agent(), "h3")->IsArtifactFollower = true;
  auto d = Open("h3");
  ASSERT_TRUE(d && d->_hero && d->_levelupBtn && d->_resetbtn && d->_go);
  EXPECT_TRUE(d->isAltar);
  EXPECT_EQ(d->_altar->SelectedIndex(), 1);
  EXPECT_TRUE(d->_resetbtn->Grayed());
  EXPECT_EQ(d->_contract->Text(), "ContractFailDoc7");

  // Both buttons are grey, yet a tap still reaches its handler, which answers with a tip. The
  // frames afterwards give a wrongly sent request time to show up before the count of 0 is
  // checked.
  EquipScreenBed::Tap(d->_levelupBtn->Content());
  EXPECT_TRUE(TipShown("ArtifactLevelUpDesc"));
  EquipScreenBed::Tap(d->_resetbtn);
  EXPECT_TRUE(TipShown("ArtifactResetDesc"));
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("ArtifactRequest"), 0u);

  // The jump selects the captain h1. It is no follower and has level 5, so the reset button lights
  // up again.
  EquipScreenBed::Tap(d->_go);
  EXPECT_EQ(d->_hero->HeroUid, "h1");
  EXPECT_FALSE(d->isAltar);
  EXPECT_FALSE(d->_resetbtn->Grayed());
}

// The page must stay on h1, and neither the selection nor the browse list may change.
TEST_F(HeroArtifactDialogTest, ACaptainWithoutAMemberHasNoPartnerToSwitchTo) {
  Artifacts(true, Artifact("h1", 5, 0));
  bed_.Push("ArtifactContractNotify", R"({"infoList": [{"No": 1, "CaptainHeroUid": "h1", "FollowerHeroUid": ""}]})");
  bed_.StepFrames(2);
  auto d = Open("h1");
  ASSERT_TRUE(d && d->_hero && d->_go);
  const hero::HeroData& data = bed_.Agent().Get<hero::HeroData>();
  // Taken before the tap, so the comparisons below show whether the handler moved the selection or
  // replaced the list.
  const std::int32_t index = data.selectIndex;
  const std::size_t listed = data.ShowDeatilList->size();
  EquipScreenBed::Tap(d->_go);
  bed_.StepFrames(2);
  ASSERT_TRUE(d->_hero);
  EXPECT_EQ(d->_hero->HeroUid, "h1");
  EXPECT_EQ(data.selectIndex, index);
  EXPECT_EQ(data.ShowDeatilList->size(), listed);
}

TEST_F(HeroArtifactDialogTest, BrowsingSkipsHeroesWithoutAnArtifactRowAndStopsAfterOneLap) {
  auto d = Open("h1");
  ASSERT_TRUE(d && d->_hero && d->_rightBtn && d->_leftBtn);
  EXPECT_EQ(d->_hero->HeroUid, "h1");
  // The right tap steps to h2, finds no row and goes on to h3. The next one wraps to h1, and the
  // left tap wraps back to h3.
  EquipScreenBed::Tap(d->_rightBtn);  // h2 has no Artifact row
  EXPECT_EQ(d->_hero->HeroUid, "h3");
  EXPECT_EQ(d->_desc->Text(), "ArtifaceDesc");
  EquipScreenBed::Tap(d->_rightBtn);
  EXPECT_EQ(d->_hero->HeroUid, "h1");
  EquipScreenBed::Tap(d->_leftBtn);
  EXPECT_EQ(d->_hero->HeroUid, "h3");

  // Without any artifact hero left the page stays as it was instead of browsing forever.
  config::ArtifactTable::Instance().Unload();
  player::LoadCsvText(config::ArtifactTable::Instance(), "HeroID,Name,Icon\nint32,string,string\na,b,c\n,,\n999,X,x\n");
  EquipScreenBed::Tap(d->_rightBtn);
  EXPECT_EQ(d->_hero->HeroUid, "h3");
  EXPECT_EQ(d->state, ui::State::Visible);
}

// Two paths on one page: with no stock a level-up tap must not send anything, while the reset does
// not depend on that item and sends once confirmed.
TEST_F(HeroArtifactDialogTest, ShortCostOpensTheItemSourceAndTheLevelResetAsksThenSends) {
  Stock(0);
  Artifacts(true, Artifact("h1", 5, 0));
  auto d = Open("h1");
  ASSERT_TRUE(d && d->_levelupBtn);
  EXPECT_EQ(d->_states, 2);
  EXPECT_EQ(d->_starlist->NumItems(), 10);
  EXPECT_FALSE(d->checkLvUpItemsOK);
  EquipScreenBed::Tap(d->_levelupBtn->Content());
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("ArtifactRequest"), 0u);

  // Gives the reset a price entry to read. The parameter is a static shared by all tests, so it is
  // cleared again at the end.
  config::ParameterTable::ArtifactLevelResetNeedGem = {0};
  EquipScreenBed::Tap(d->_resetbtn);
  std::shared_ptr<hero::CollectionTestMsgBox> box;
  // The message box opens some frames after the tap, so the test waits for it and then confirms;
  // the request is sent from its callback.
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.Screens().MsgBox()) != nullptr; }));
  box->ClickOk();
  auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::ArtifactRequestType::ArtifactReqLevelReset);
  EXPECT_EQ(sent[0].heroUid, "h1");
  config::ParameterTable::ArtifactLevelResetNeedGem.clear();
}

}  // namespace detail_HeroArtifactDialogTest
}  // namespace gear
