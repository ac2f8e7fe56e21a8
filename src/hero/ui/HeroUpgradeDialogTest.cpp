#include <gtest/gtest.h>

#include "config/SkinTable.h"
#include "config/rules/Hero.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/params/Game.h"
#include "hero/data/BattleHeroTestHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/testing/HeroListScreenBed.h"
#include "hero/ui/HeroBondsMainDialog.h"
#include "hero/ui/HeroCollectionServices.h"
#include "hero/ui/HeroDetailTabWidget.h"
#include "hero/ui/HeroDialog.h"
#include "hero/ui/HeroScreenServices.h"
#include "hero/ui/HeroSkinLoader.h"
#include "hero/ui/HeroStarUpDialog.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "hero/ui/HeroUpgradeJump.h"
#include "hero/ui/UpgradePage.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/testing/EffectProbe.h"

namespace hero {
namespace {

class HeroUpgradeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("TextLevelUpCount,Up {0}\nTextGradeUp,Grade up\nHeroLvNeedMaxTip,Need {0}\n");
    bed_.LogIn();
  }

  // Opens the detail from the hero list's row, as a player taps the hero cell, and waits for
  // the page to draw from the answering push.
  std::shared_ptr<HeroUpgradeDialog> OpenDetail(int row) {
    list_ = bed_.Open<HeroDialog>();
    EXPECT_NE(list_, nullptr);
    if (!list_) return nullptr;
    bed_.Loop().StepFrames(2);
    auto* item = dynamic_cast<HeorDialogItem*>(list_->_list->GetItemAt(row));
    EXPECT_NE(item, nullptr);
    if (!item) return nullptr;
    HeroListScreenBed::Tap(item->roleItem);
    std::shared_ptr<HeroUpgradeDialog> page;
    bed_.Loop().StepUntil([&] {
      page = ui::UIHelper::GetDialog<HeroUpgradeDialog>();
      return page && page->state == ui::State::Visible && page->_heroWrapInfo.HasUID();
    });
    return page;
  }
  void Seat(const std::string& heroes) { bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + heroes + "]}"); }

  HeroListScreenBed bed_;
  std::shared_ptr<HeroDialog> list_;
};

// Opening and paging ask the server for the hero; the page draws only from the push.
TEST_F(HeroUpgradeDialogTest, OpeningAndPagingRequestTheHeroAndDrawFromThePush) {
  using B = HeroListScreenBed;
  Seat(B::Hero("h1", 101, 3, 1, 0, 2) + ", " + B::Hero("h2", 102, 4, 2, 0, 3) + ", " + B::Hero("h3", 103, 5, 3, 0, 4));
  list_ = bed_.Open<HeroDialog>();
  bed_.Loop().StepFrames(2);
  bed_.Game().StallAnswers(true);
  HeroListScreenBed::Tap(dynamic_cast<HeorDialogItem*>(list_->_list->GetItemAt(1))->roleItem);
  ASSERT_TRUE(bed_.WaitSent("HeroInfoRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::HeroInfoRequest>("HeroInfoRequest")[0].heroUid, std::vector<std::string>{"h2"});
  auto page = ui::UIHelper::GetDialog<HeroUpgradeDialog>();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page && page->state == ui::State::Visible; }));
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(page->_heroWrapInfo.HasUID());  // nothing drawn before the answer
  EXPECT_EQ(page->_name->Text(), "");
  bed_.Game().StallAnswers(false);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page->_heroWrapInfo.UID() == "h2"; }));
  EXPECT_EQ(page->_name->Text(), "Bob");
  EXPECT_EQ(page->level->Text(), "Lv.3");
  EXPECT_EQ(page->_seat->SelectedIndex(), 1);
  EXPECT_EQ(dynamic_cast<RecordingCell*>(page->_rank)->Last(), "quality 4 rare");
  EXPECT_EQ(page->raceIcon->Url(), "ui://Common/icon_Race_02");

  HeroListScreenBed::Tap(page->_rightBtn);
  ASSERT_TRUE(bed_.WaitSent("HeroInfoRequest", 2));
  EXPECT_EQ(bed_.Sent<pbproto::HeroInfoRequest>("HeroInfoRequest")[1].heroUid, std::vector<std::string>{"h3"});
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page->_heroWrapInfo.UID() == "h3"; }));
  HeroListScreenBed::Tap(page->_rightBtn);  // past the end: the first again
  ASSERT_TRUE(bed_.WaitSent("HeroInfoRequest", 3));
  EXPECT_EQ(bed_.Sent<pbproto::HeroInfoRequest>("HeroInfoRequest")[2].heroUid, std::vector<std::string>{"h1"});
  HeroListScreenBed::Tap(page->_leftBtn);
  ASSERT_TRUE(bed_.WaitSent("HeroInfoRequest", 4));
  EXPECT_EQ(bed_.Sent<pbproto::HeroInfoRequest>("HeroInfoRequest")[3].heroUid, std::vector<std::string>{"h3"});
}

// The growth jump: a hero in no seat opens the upgrade screen on it; one in a seat at the int's
// top holds the slot's jump id there (no jump row) and opens nothing.
TEST_F(HeroUpgradeDialogTest, TheGrowthJumpOpensTheUpgradeScreenOrTheSeatsJump) {
  using B = HeroListScreenBed;
  Seat(B::Hero("h1", 101, 3, 0, 0, 2) + ", " + B::Hero("h2", 102, 4, 2147483647, 0, 3));
  JumpToHeroUpgradeDialog(bed_.Agent(), "h2").Forget();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(ui::UIHelper::GetDialog<HeroUpgradeDialog>(), nullptr);
  JumpToHeroUpgradeDialog(bed_.Agent(), "h1").Forget();
  EXPECT_TRUE(bed_.Loop().StepUntil([] {
    auto page = ui::UIHelper::GetDialog<HeroUpgradeDialog>();
    return page && page->state == ui::State::Visible;
  }));
}

// The level block's one-key rule: five levels, a run ending on the grade cap, otherwise one
// level at a time; nothing affordable offers one level at its cost, grayed.
TEST_F(HeroUpgradeDialogTest, TheLevelBlockOffersFiveLevelsARunToTheCapOrOne) {
  struct Case {
    std::int64_t money;
    std::int32_t level;
    std::int32_t count;
    std::string text;
    std::int64_t cost;
    bool grayed;
    int numItem;
  };
  const std::vector<Case> cases = {
      {50, 1, 5, "Up 5", 50, false, 1},  // five affordable, the cap further away
      {30, 7, 3, "Up 3", 30, false, 1},  // three affordable, level + 3 is the cap (10)
      {30, 1, 1, "Up 1", 10, false, 1},  // three affordable, the cap further: one level
      {5, 1, 0, "Up 1", 10, true, 1},    // nothing affordable: the first level's cost
  };
  for (const Case& c : cases) {
    bed_.SetMoney(1, c.money);
    Seat(HeroListScreenBed::Hero("h1", 101, 3, 1, 0, c.level));
    auto page = OpenDetail(0);
    ASSERT_NE(page, nullptr);
    UpgradePage& up = *page->_upgrade;
    EXPECT_EQ(up.state.canLvUpCount, c.count) << c.money << " at " << c.level;
    EXPECT_EQ(up._upBtn->Content()->Title(), c.text) << c.money << " at " << c.level;
    ASSERT_EQ(up.state.needItems.size(), 1u);
    EXPECT_EQ(up.state.needItems[0].second, c.cost) << c.money << " at " << c.level;
    EXPECT_EQ(up._upBtn->Content()->Grayed(), c.grayed);
    EXPECT_EQ(up._numItem->SelectedIndex(), c.numItem);
    EXPECT_EQ(up._asset1->_title->Text().empty(), false);
    ui::UIHelper::CloseALLPopop();
    bed_.Loop().StepFrames(3);
  }
}

TEST_F(HeroUpgradeDialogTest, TapsSendTheOfferedLevelsOrShowTheShortfall) {
  bed_.SetMoney(1, 30);
  Seat(HeroListScreenBed::Hero("h1", 101, 3, 1, 0, 1));
  auto page = OpenDetail(0);
  ASSERT_NE(page, nullptr);
  bed_.Game().ClearReceived();
  const ui::testkit::EffectProbe fx(page->_upgrade->_vfx);
  HeroListScreenBed::Tap(page->_upgrade->_upBtn->Content());
  ASSERT_TRUE(bed_.WaitSent("HeroRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::HeroRequest>("HeroRequest")[0].param1(), 1);
  EXPECT_TRUE(page->_vfx->Visible());
  EXPECT_TRUE(fx.Played()) << "the level-up effect plays from its start";

  // The seated-sum rule unmet but levels affordable: grayed, no red dot, and a tap still sends.
  Seat(HeroListScreenBed::Hero("h1", 101, 3, 1, 1, 11));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page->_heroWrapInfo.Level() == 11; }));
  UpgradePage& up = *page->_upgrade;
  EXPECT_FALSE(up.state.canLvOfMaxLevel);
  EXPECT_TRUE(up._upBtn->Content()->Grayed());
  EXPECT_EQ(up._upBtn->redDot->SelectedIndex(), 0);
  HeroListScreenBed::Tap(up._upBtn->Content());
  ASSERT_TRUE(bed_.WaitSent("HeroRequest", 2));

  // Nothing affordable and the rule unmet: the tip with the next level's needed sum.
  bed_.SetMoney(1, 0);
  HeroListScreenBed::Tap(up._upBtn->Content());
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !HeroListScreenBed::TipTexts().empty(); }));
  EXPECT_EQ(HeroListScreenBed::TipTexts(), std::vector<std::string>{"Need 500"});
  bed_.Loop().Settle();
  EXPECT_EQ(bed_.Game().ReceivedOf("HeroRequest").size(), 2u);
}

TEST_F(HeroUpgradeDialogTest, AtTheLevelCapTheBlockShowsItsMaxPageOnly) {
  struct Cap {
    std::int32_t saved = config::ParameterTable::HeroLevelMax;
    Cap() { config::ParameterTable::HeroLevelMax = 10; }
    ~Cap() { config::ParameterTable::HeroLevelMax = saved; }
  } cap;
  Seat(HeroListScreenBed::Hero("h1", 101, 3, 1, 0, 10));
  auto page = OpenDetail(0);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->_upgrade->state.isMaxLevel);
  // No awakening rows: GetMaxAwake() answers 1 (a positive value): page 2.
  EXPECT_EQ(page->_upgrade->_isMax->SelectedIndex(), 2);
  EXPECT_EQ(page->_upgrade->_canGradeUp->SelectedIndex(), 0);
  HeroListScreenBed::Tap(page->_upgrade->_upBtn->Content());
  bed_.Loop().Settle();
  EXPECT_TRUE(bed_.Game().ReceivedOf("HeroRequest").empty());
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("HeroGradeUpDialog"));
}

// A grade at the int's end (the server's) has no next grade and nothing to need.
TEST_F(HeroUpgradeDialogTest, AGradeAtTheIntsEndNeedsNothing) {
  HeroNeedItems needs = {{1, 1}};
  EXPECT_FALSE(HeroGradeUpCost(2147483647, needs));
  EXPECT_TRUE(needs.empty());
}

// Leaving by back triggers the artifact offer for an artifact at star step 8 or 9 only.
TEST_F(HeroUpgradeDialogTest, BackClosesEveryPageAndOffersTheArtifactGiftAtSteps8And9) {
  Seat(HeroListScreenBed::Hero("h1", 101, 3, 1));
  std::int32_t artifactStar = 0;
  std::vector<std::int32_t> pops;
  HeroServices::Get().heroArtifact = [&](core::GameAgentBase&, const std::string&) {
    return std::optional<std::pair<std::int32_t, std::int32_t>>({1, artifactStar});
  };
  HeroScreenServices::Get().triggerPop = [&](core::GameAgentBase&, std::int32_t type, std::int32_t) { pops.push_back(type); };
  for (std::int32_t star : {18, 29, 17, 20}) {
    artifactStar = star;
    auto page = OpenDetail(0);
    ASSERT_NE(page, nullptr);
    auto bar = ui::UIHelper::GetDialog<HeroDetailTabWidget>();
    ASSERT_NE(bar, nullptr);
    HeroListScreenBed::Tap(bar->_backBtn);
    ASSERT_TRUE(bed_.Loop().StepUntil([] {
      return !ui::UIHelper::IsOpeningOrOpend<HeroUpgradeDialog>() && !ui::UIHelper::IsOpeningOrOpend<HeroDetailTabWidget>();
    }));
    ui::UIHelper::CloseDialog<HeroDialog>();
    bed_.Loop().StepFrames(3);
  }
  EXPECT_EQ(pops, (std::vector<std::int32_t>{PopGiftArtifact, PopGiftArtifact}));
}

// The jewelry slots get the hero's jewels and their lock state; the pet slot shows only with the
// pet feature and then the hero's pet; the bond slot shows the hero's partner once the bond push
// names one.
TEST_F(HeroUpgradeDialogTest, JewelryPetAndBondSlotsGetTheShownHero) {
  HeroScreenServices::Get().jewel = [](const std::string& uid, std::int32_t slot) -> std::optional<HeroJewel> {
    if (uid == "h1" && slot == 2) return HeroJewel{8801, "j2"};
    return std::nullopt;
  };
  HeroCollectionServices::Get().wornPet = [](const std::string& uid) -> std::optional<HeroCollectionServices::WornPet> {
    if (uid == "h1") return HeroCollectionServices::WornPet{55, 4, 12, "ui://Pets/p55"};
    return std::nullopt;
  };
  Seat(HeroListScreenBed::Hero("h1", 101, 3, 1) + ", " + HeroListScreenBed::Hero("h2", 102, 4, 0));
  auto page = OpenDetail(0);
  ASSERT_NE(page, nullptr);
  const auto& slot1 = dynamic_cast<RecordingCell*>(page->_jewelrySlot1)->calls;
  const auto& slot2 = dynamic_cast<RecordingCell*>(page->_jewelrySlot2)->calls;
  EXPECT_NE(std::find(slot1.begin(), slot1.end(), "jewel 1  0"), slot1.end());
  EXPECT_NE(std::find(slot2.begin(), slot2.end(), "jewel 2 j2 8801"), slot2.end());
  EXPECT_NE(std::find(slot2.begin(), slot2.end(), "lock 0"), slot2.end());  // no unlock row: open
  ASSERT_TRUE(page->_petItem && page->_bonds);
  EXPECT_FALSE(page->_petItem->Content()->Visible());
  EXPECT_TRUE(page->_petItem->_heroId.empty());
  EXPECT_EQ(page->_bonds->_hasBonds->SelectedIndex(), 0);  // no partner yet
  EXPECT_EQ(page->_showBonds->SelectedIndex(), 0);

  HeroScreenServices::Get().petUnlocked = [] { return true; };
  bed_.PushHeroes(R"({"isInit": false, "IsPropertyChange": true})");
  EXPECT_TRUE(page->_petItem->Content()->Visible());
  EXPECT_EQ(page->_petItem->_heroId, "h1");
  EXPECT_EQ(page->_petItem->hasPet->SelectedIndex(), 1);
  EXPECT_EQ(page->_petItem->level->Text(), "12");

  bed_.Push("HeroBondNotify", R"({"HeroUID": "h1", "BondHeroUID": "h2"})");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page->_bonds->_hasBonds->SelectedIndex() == 1; }));
  auto* partnerName = dynamic_cast<platform::GTextField*>(page->_bonds->_role->GetChild("name"));
  ASSERT_NE(partnerName, nullptr);
  EXPECT_EQ(partnerName->Text(), "Bob");
}

// A tap on the bond slot opens the bond screen on the shown hero.
TEST_F(HeroUpgradeDialogTest, TheBondSlotOpensTheBondScreenOnTheHero) {
  bed_.AddCollectionScreens();
  Seat(HeroListScreenBed::Hero("h1", 101, 3, 1) + ", " + HeroListScreenBed::Hero("h2", 102, 4, 2));
  auto page = OpenDetail(1);
  ASSERT_NE(page, nullptr);
  HeroListScreenBed::Tap(page->_bonds->Content());
  std::shared_ptr<HeroBondsMainDialog> bonds;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    bonds = ui::UIHelper::GetDialog<HeroBondsMainDialog>();
    return bonds && bonds->state == ui::State::Visible && !bonds->curHeroUId.empty();
  }));
  EXPECT_EQ(bonds->curHeroUId, page->_heroWrapInfo.UID());
  EXPECT_EQ(bonds->curHeroWrapInfo.UID(), page->_heroWrapInfo.UID());
}

// The star-up tab opens the star-up screen on the hero the detail screen shows.
TEST_F(HeroUpgradeDialogTest, TheStarUpTabOpensTheStarUpScreenOnTheShownHero) {
  bed_.AddCollectionScreens();
  Seat(HeroListScreenBed::Hero("h1", 101, 3, 1) + ", " + HeroListScreenBed::Hero("h2", 102, 4, 2));
  auto page = OpenDetail(1);
  ASSERT_NE(page, nullptr);
  const std::string shown = page->_heroWrapInfo.UID();
  auto bar = ui::UIHelper::GetDialog<HeroDetailTabWidget>();
  ASSERT_NE(bar, nullptr);
  HeroListScreenBed::Tap(bar->starup->Content());
  std::shared_ptr<HeroStarUpDialog> starUp;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    starUp = ui::UIHelper::GetDialog<HeroStarUpDialog>();
    return starUp && starUp->state == ui::State::Visible;
  }));
  EXPECT_EQ(starUp->_heroWrapInfo.UID(), shown);
  EXPECT_EQ(bar->curPage, 1);
  EXPECT_EQ(bar->SelectedTab(), 1);
}

// The test-battle choice starts the chosen map with the shown hero; the reset button hands the
// hero to the star-return dialog of the growth screens.
TEST_F(HeroUpgradeDialogTest, TheTestBattleChoiceAndTheResetButton) {
  std::vector<std::string> started;
  HeroServices::Get().startTestBattle = [&](const battle::BattleInitData& data) {
    started.push_back(std::to_string(data.param1) + " " + (data.heroList.empty() ? "" : data.heroList[0].uid));
  };
  Seat(HeroListScreenBed::Hero("h1", 101, 3, 1));
  auto page = OpenDetail(0);
  ASSERT_NE(page, nullptr);
  core::LogCapture log;
  // The choice lists the test maps and is hidden (no pick reaches it) until the parameter shows
  // the test controls.
  ASSERT_NE(page->_combo, nullptr);
  EXPECT_EQ(page->_combo->Items(), (std::vector<std::string>{"51", "52", "53"}));
  const bool shown = config::ClientParameterTable::ShowHeroBattleTestBtn;
  config::ClientParameterTable::ShowHeroBattleTestBtn = false;
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(page->_combo->Pick(2));
  config::ClientParameterTable::ShowHeroBattleTestBtn = true;
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(page->_combo->Pick(1));
  config::ClientParameterTable::ShowHeroBattleTestBtn = shown;
  page->OnComboChanged(3);  // past the map list: logged, nothing starts
  EXPECT_EQ(started, std::vector<std::string>{"52 h1"});
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "no test battle map at 3"));

  HeroListScreenBed::Tap(page->_resetBtn);
  EXPECT_EQ(StarReturnReqHeroUID(), "h1");
  bed_.Loop().Settle();
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "StarReturnDialog"));  // no row yet
}

// A skin that can show its mature form starts mature with the switch and the preview; the
// switch to cute hides the preview, keeps the mature background and is stored per skin.
TEST_F(HeroUpgradeDialogTest, TheSkinFormSwitchesBetweenMatureAndCute) {
  player::LoadCsvText(config::SkinTable::Instance(),
                      "ID,HeroID,ShowModel3,SkinBG,QSkinBG\nint32,int32,string,string,string\ni,h,m,b,q\n,,,,\n"
                      "11,101,adult3,ui://Role/adult,ui://Role/cute\n12,101,,,\n");
  Seat(HeroListScreenBed::Hero("h1", 101, 3, 1, 0, 1, "\"Skin\": 11") + ", " +
       HeroListScreenBed::Hero("h2", 101, 3, 2, 0, 1, "\"Skin\": 12"));
  auto page = OpenDetail(0);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->_loader);
  const HeroSkinLoader& loader = *page->_loader;
  auto shown = [&] {
    return "skin " + std::to_string(loader._skinID) + " style " + std::to_string(static_cast<int>(loader._skinStyle)) + " hero " +
           std::to_string(loader._heroID);
  };
  EXPECT_EQ(page->_skinType->SelectedIndex(), 0);
  EXPECT_TRUE(page->_switch->Visible());
  EXPECT_TRUE(page->_globalView->Visible());
  EXPECT_EQ(shown(), "skin 11 style 0 hero 101");
  EXPECT_EQ(page->_bg->Url(), "ui://Role/adult");
  EXPECT_EQ(page->_qBg->Url(), "ui://Role/cute");

  HeroListScreenBed::Tap(page->_switch);
  EXPECT_EQ(page->_skinType->SelectedIndex(), 1);
  EXPECT_FALSE(page->_globalView->Visible());
  EXPECT_EQ(page->_bg->Url(), "ui://Role/adult");
  EXPECT_EQ(page->_qBg->Url(), "ui://Role/cute");
  EXPECT_EQ(shown(), "skin 11 style 1 hero 101");
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("skinType11", 0), 1);

  // A skin without a mature form: cute, no switch, no preview, the default cute background.
  HeroListScreenBed::Tap(page->_rightBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page->_heroWrapInfo.UID() == "h2"; }));
  EXPECT_EQ(page->_skinType->SelectedIndex(), 1);
  EXPECT_FALSE(page->_switch->Visible());
  EXPECT_FALSE(page->_globalView->Visible());
  EXPECT_EQ(page->_qBg->Url(), "ui://Role/bg_7");
}

// A tab whose page cannot open answers with its tip and the selection goes back to the last
// page that opened; the first tab tap stores the gem first-look mark for the seat-1 hero.
TEST_F(HeroUpgradeDialogTest, TheTabBarRefusesTheArtifactPageOfAHeroWithoutAnArtifact) {
  Seat(HeroListScreenBed::Hero("h1", 101, 3, 1));
  auto page = OpenDetail(0);
  ASSERT_NE(page, nullptr);
  auto bar = ui::UIHelper::GetDialog<HeroDetailTabWidget>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->SelectedTab(), 0);
  EXPECT_EQ(bar->upgrade->redDot->SelectedIndex(), 1);  // 50 of money 1 pays the next level
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("GemFirstCheck", 0), 0);
  HeroListScreenBed::Tap(bar->artifact->Content());
  EXPECT_EQ(bed_.tips, std::vector<std::string>{"NoArtifact"});
  EXPECT_EQ(bar->SelectedTab(), 0);
  EXPECT_EQ(bar->curPage, 0);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("GemFirstCheck", 0), 1);

  core::LogCapture log;
  bar->JumpIndex("4");
  bar->JumpIndex("one");
  EXPECT_EQ(log.Count(platform::LogType::Error), 2u);
  EXPECT_EQ(bar->curPage, 0);
  bar->JumpIndex("3");  // the gemstone page: a dialog of the gem feature, not built yet
  bed_.Loop().Settle();
  EXPECT_EQ(bar->curPage, 3);
  EXPECT_EQ(bar->SelectedTab(), 3);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "GemDialog"));
}

}  // namespace
}  // namespace hero
