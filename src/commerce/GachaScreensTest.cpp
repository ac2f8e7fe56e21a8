/*
 * Opens the summoning dialog on a test bed, clicks its buttons and compares what the player sees
 * with the draw requests that go out. The fixture replaces global parameters with small known
 * values before each test and puts them back afterwards, because those globals outlive a single
 * test. Each test prepares bag, money or draw state first and then opens the screen, so the first
 * display already reflects it. Refused draws are checked by a request count of zero, accepted ones
 * by waiting for the message and reading its fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commerce/DrawCardHelper.h"
#include "commerce/GachaScreens.h"
#include "commerce/testing/SummonTestBed.h"
#include "config/DrawPoolTable.h"
#include "config/rules/Commerce.h"
#include "core/GameAgent.h"
#include "data/params/Commerce.h"
#include "item/ItemServices.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/draw.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"
#include "widget/testing/WidgetTestPackages.h"

namespace commerce {
namespace {

namespace P = config::ClientParameterTable;

class GachaScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two refusal texts differ on purpose: "Daily limit reached" comes from the screen and "No
    // more draws" from the model, so a test can tell which of them stopped a draw.
    player::PlayerTestBed::LoadTexts(
        "ChooseRace,Choose a race first\nDrawDailyMax,Daily limit reached\nDrawMaxDesc,No more draws\n"
        "JewelryCount,{0}\nNotLimit,No limit\n");
    savedPools_ = P::DefaultDrawPool;
    savedRace_ = P::RaceDrawPool;
    savedTitles_ = P::DrawTitle;
    savedHeroMax_ = config::ParameterTable::HeroCountMax;
    savedLock_ = P::GacheDisableInputTime;
    // Tabs follow this order: pools 1 and 2 are standard tabs at positions 0 and 1, and 999 is the
    // race tab.
    P::DefaultDrawPool = {1, 2, 999};
    P::RaceDrawPool = {1000, 1100, 1200, 1300};
    P::DrawTitle = {"Summon ", "Relic ", "Event "};
    // The wish test relies on this value: it expects an effect time of 5.0 and steps just over
    // five seconds of frames to see the lock end.
    P::GacheDisableInputTime = 5.0f;
    config::ParameterTable::HeroCountMax = 100;
    platform::UIPackage::AddPackageFromFile(widget::WidgetTestPackages::DataDir() + "Gacha.json");
    bed_.AddRow("GachaCombineDialog", "Gacha");
    bed_.Items().AddDialogTypes({ui::MakeDialogType<GachaCombineDialog>("GachaCombineDialog")});
    bed_.LogIn();
  }
  void TearDown() override {
    P::DefaultDrawPool = savedPools_;
    P::RaceDrawPool = savedRace_;
    P::DrawTitle = savedTitles_;
    config::ParameterTable::HeroCountMax = savedHeroMax_;
    P::GacheDisableInputTime = savedLock_;
    // A test may end while a draw's input lock is still on; the stage is shared, so the next test
    // would start with it untouchable.
    platform::Stage::Inst().SetTouchable(true);
    item::ItemServices::Reset();
    platform::UIPackage::RemovePackage("Gacha");
  }
  std::shared_ptr<GachaCombineDialog> OpenScreen() {
    auto screen = bed_.Open<GachaCombineDialog>();
    EXPECT_NE(screen, nullptr);
    return screen;
  }
  // Steps the loop once so that a request just sent can reach the game, then counts the draw
  // requests received. A zero therefore covers the clicks made before the call.
  std::size_t Draws() {
    bed_.Step();
    return bed_.Game().ReceivedOf("DrawRequest").size();
  }
  // Gives null when the tab has no cell or the cell is no component. Callers dereference the
  // result directly, so they pass only tabs that the pools of SetUp create.
  platform::Controller* TabController(GachaCombineDialog& screen, int tab, const char* name) {
    platform::GObject* item = screen._list->GetItemAt(tab);
    return item && item->AsCom() ? item->AsCom()->GetController(name) : nullptr;
  }

  SummonTestBed bed_;
  std::vector<std::int32_t> savedPools_, savedRace_;
  std::vector<std::string> savedTitles_;
  std::int32_t savedHeroMax_ = 0;
  float savedLock_ = 0;
};

// The race tab opens with no race chosen: the buttons show the first race pool's costs and
// a draw asks for a race first.
TEST_F(GachaScreensTest, TheRaceTabOpensWithNoRaceAndADrawAsksForOne) {
  // Fifty covers both the single cost of 1 and the ten-draw cost of 10, so the refusals below come
  // from the unchosen race and not from the price.
  bed_.SetBag(26, 50);
  auto screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  screen->JumpIndex("999");
  EXPECT_EQ(screen->_state->SelectedIndex(), 1);
  auto& race = *screen->_gachaRace;
  EXPECT_EQ(race._drawPoolId, 0);
  EXPECT_EQ(race._state->SelectedIndex(), 0);
  EXPECT_EQ(race._oneBtn->_num->Text(), "x1");  // the count in the text's "count" variable
  EXPECT_EQ(race._tenBtn->_num->Text(), "x10");
  EXPECT_EQ(race._num->Text(), "No limit");
  for (auto* vfx : race._vfxs) EXPECT_FALSE(vfx->Visible());
  race._oneBtn->Content()->FireClick();
  race._tenBtn->Content()->FireClick();
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"Choose a race first", "Choose a race first"}));
  EXPECT_EQ(Draws(), 0u);

  // Pool 1250 is of race 2: only the wood effect shows.
  race._drawPoolId = 1250;
  // Setting the field alone redraws nothing; Show picks the page and the effect. 1250 is not in
  // the RaceDrawPool of SetUp, so the effect cannot come from a position in that list.
  race.Show();
  EXPECT_EQ(race._state->SelectedIndex(), 1);
  std::vector<bool> shown;
  for (auto* vfx : race._vfxs) shown.push_back(vfx->Visible());
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false}));
}

TEST_F(GachaScreensTest, ARaceDrawShortOfItsCostOpensTheSourceAndSendsNothing) {
  // Nine pays for a single draw but not for ten, so one bag exercises both the refusal and the
  // accepted draw.
  bed_.SetBag(26, 9);
  auto screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  screen->JumpIndex("999");
  auto& race = *screen->_gachaRace;
  dynamic_cast<platform::GButton*>(race._list->GetItemAt(1)->AsCom()->GetChild("race"))->FireClick();  // the fire pool
  EXPECT_EQ(race._drawPoolId, 1100);
  race._tenBtn->Content()->FireClick();
  // The source dialog opens asynchronously, so the loop runs until it is there.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.IsOpen("ItemSourceDialog"); }));
  EXPECT_EQ(Draws(), 0u);
  race._oneBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.Items().WaitSent("DrawRequest", 1));
  const auto sent = bed_.Items().Sent<pbproto::DrawRequest>("DrawRequest");
  EXPECT_EQ(sent[0].poolId, 1100);
  EXPECT_EQ(sent[0].useType, pbproto::DrawUseType::DrawUseNormal);
}

// The race side's point button shows the point currency of the pool it resolves to, its
// points against the cost lowered by the race reduction.
TEST_F(GachaScreensTest, TheRacePointButtonShowsThePointCurrencyAndItsProgress) {
  // With a single race pool and no race chosen, the side falls back to the first entry, 1400. This
  // must be set before the screen opens.
  P::RaceDrawPool = {1400};
  bed_.SetMoney(21, 40);
  bed_.SetAddition(static_cast<std::int32_t>(pbproto::AdditionType::AdditionReduceDrawRaceAccumulateTimes), 0, 20);
  auto screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  screen->JumpIndex("999");
  auto& race = *screen->_gachaRace;
  ASSERT_NE(race._store, nullptr);
  platform::GButton* store = race._store->Content();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->Visible());
  EXPECT_EQ(store->Icon(), "icon/racepoint");
  // The left number is the 40 points held; the right one is the cost after the reduction of 20 set
  // above.
  EXPECT_EQ(race._store->_num1->Text(), "40/80");
}

// Ten of item 24 light the dot and nine do not, which pins the lower edge; larger counts are not
// tried here.
TEST_F(GachaScreensTest, TheTabDotNeedsExactlyTenSingleCosts) {
  bed_.SetBag(24, 10);
  auto screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(TabController(*screen, 0, "redDot")->SelectedIndex(), 1);
  EXPECT_EQ(TabController(*screen, 0, "select")->SelectedIndex(), 1);
  EXPECT_EQ(TabController(*screen, 1, "select")->SelectedIndex(), 0);
  bed_.SetBag(24, 9);
  // The bag change reaches the dots through this repeated Show, which renders the tabs again.
  screen->Show();
  EXPECT_EQ(TabController(*screen, 0, "redDot")->SelectedIndex(), 0);
  // A tab tap selects its pool.
  dynamic_cast<platform::GButton*>(screen->_list->GetItemAt(1))->FireClick();
  EXPECT_EQ(screen->_drawPoolId, 2);
  // Both standard tabs share one component, so a tap has to move its pool along with the dialog's.
  EXPECT_EQ(screen->_gacha->_drawPoolId, 2);
  EXPECT_EQ(TabController(*screen, 1, "select")->SelectedIndex(), 1);
}

// At the pool's limit paid draws stop with "DrawDailyMax"; a free draw still locks input and
// the model refuses it.
TEST_F(GachaScreensTest, AtTheLimitPaidDrawsStopAndAFreeDrawIsRefusedByTheModel) {
  bed_.SetBag(24, 50);
  // The count of 100 puts pool 1 at its limit, and a free draw an hour away makes the single
  // button a paid draw.
  bed_.SetDraw(1, 100, net::ServerTimeHelper::unixTime() + 3600);
  auto screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  auto& gacha = *screen->_gacha;
  EXPECT_EQ(gacha._num->Text(), "Daily limit reached");
  EXPECT_EQ(gacha._limit->SelectedIndex(), 1);
  EXPECT_TRUE(gacha.isMax);
  gacha._oneBtn->Content()->FireClick();
  gacha._tenBtn->Content()->FireClick();
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"Daily limit reached", "Daily limit reached"}));
  // Paid draws are turned away before the input lock, so the stage stays usable.
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
  bed_.SetDraw(1, 100, net::ServerTimeHelper::unixTime() - 1);  // the free draw is open again
  gacha._oneBtn->Content()->FireClick();
  // The free draw passes the screen's limit check and locks input before the model refuses it,
  // hence a locked stage with no request sent.
  EXPECT_FALSE(platform::Stage::Inst().Touchable());
  EXPECT_EQ(bed_.Tips().back(), "No more draws");
  EXPECT_EQ(Draws(), 0u);
}

TEST_F(GachaScreensTest, WithoutBagRoomTheBagDialogOpensAndNothingIsSent) {
  bool bagDialog = false;
  // Both services are replaced before the click. The second lambda refers to a local variable, and
  // the reset in TearDown keeps it from outliving the test in the shared services.
  item::ItemServices::Get().heroCount = [] { return 95; };
  item::ItemServices::Get().openHeroBagMaxDialog = [&] { bagDialog = true; };
  bed_.SetBag(24, 50);
  auto screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  screen->_gacha->_tenBtn->Content()->FireClick();  // 95 + 10 > 100
  EXPECT_TRUE(bagDialog);
  EXPECT_EQ(Draws(), 0u);
}

// A draw names its pool and count for the reward display and locks input for the wish
// effect's time.
TEST_F(GachaScreensTest, ADrawSetsTheDrawContextAndLocksInput) {
  bed_.SetBag(24, 50);
  bed_.SetDraw(1, 0, net::ServerTimeHelper::unixTime() + 3600);
  auto screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  auto& gacha = *screen->_gacha;
  // Page 1 means payable: the free draw is an hour away, which rules out page 2, and 50 items
  // cover the cost, which rules out page 0.
  EXPECT_EQ(gacha._oneBtn->_enough->SelectedIndex(), 1);
  EXPECT_EQ(gacha._tenBtn->_redDot->SelectedIndex(), 1);
  gacha._tenBtn->Content()->FireClick();
  // The context is already set when the click returns, before the request is waited for.
  EXPECT_EQ(DrawCardHelper::CurrentPool, 1);
  EXPECT_EQ(DrawCardHelper::PoolCount, 10);
  EXPECT_TRUE(gacha._vfxwish->Visible());
  EXPECT_FLOAT_EQ(gacha.wishPlayedFor, 5.0f);
  EXPECT_FALSE(platform::Stage::Inst().Touchable());
  ASSERT_TRUE(bed_.Items().WaitSent("DrawRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::DrawRequest>("DrawRequest")[0].times, 10);
  // At about 60 frames a second the 5-second lock takes some 300 frames; the other 20 are margin.
  bed_.Loop().StepFrames(320);  // 5.3 s of frames
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
  EXPECT_FALSE(gacha._vfxwish->Visible());  // the wish played once, for the lock's time
}

// The ad title counts the row's ads and the extra ads the server adds; an addition no int64 holds adds
// none.
TEST_F(GachaScreensTest, TheAdTitleAddsOnlyAnExtraAdCountAnInt64Holds) {
  player::PlayerTestBed::LoadTexts("DrawAdTip,{0}/{1}\n");
  GachaServices& services = GachaServices::Get();
  // TearDown does not reset GachaServices, and the replacement writes to a local vector, so the
  // earlier callback is kept here and put back at the end.
  const auto saved = services.setAdTitle;
  std::vector<std::string> titles;
  services.setAdTitle = [&](platform::GComponent*, const std::string& title) { titles.push_back(title); };
  // An int64 ends near 9.2e18, so 1e300 and -1e300 lie far outside it on either side, and
  // converting such a double directly is undefined in C++.
  for (const double extra : {2.0, 1e300, -1e300}) {
    SCOPED_TRACE(extra);
    titles.clear();
    bed_.SetAddition(404, 0, extra);
    auto screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(titles.empty());
    // If the row had 3 ads, the title would be "5/5" for the extra of 2.0 and "3/3" for both huge
    // values.
    const std::int64_t ads = config::DrawPoolTable::Instance().Get(1)->AdTimes + (extra == 2.0 ? 2 : 0);
    EXPECT_EQ(titles.back(), std::to_string(ads) + "/" + std::to_string(ads));
    // Closing and stepping lets the next pass open the screen anew with its own addition.
    ui::UIHelper::CloseDialog<GachaCombineDialog>();
    bed_.Step();
  }
  services.setAdTitle = saved;
}

}  // namespace
}  // namespace commerce
