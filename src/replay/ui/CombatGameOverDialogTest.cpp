/*
 * Opens the result dialogs by name on a test bed, presses their controls and steps frames, then
 * checks what is displayed and which jump or request follows. The fixture loads sample UI
 * packages, registers the cell classes and dialogs, and replaces global tables with small known
 * ones that it restores afterwards. Rewards must be pushed before Tower is called, because
 * assigning the result takes them. Animations advance as the bed is stepped, so the timing checks
 * count frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battleui/RoleCard.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "data/params/BattleUi.h"
#include "data/params/ReplayUi.h"
#include "item/UnitItem.h"
#include "modes/babel/BabelTowerData.h"
#include "modes/testing/ModeScreensBed.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "replay/ui/CombatGameOverDialog.h"
#include "replay/ui/CombatStatDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/TapMask.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitLoader.h"

namespace replay {
namespace {

namespace Params = config::ClientParameterTable;

// Camp 1 is the attacking side that the tower ranks, camp 2 the defending one. HeroID follows from
// the uid, so uid 3 becomes hero 1003.
pbproto::CombatHero Hero(std::int32_t camp, std::int32_t uid, double damage, double received = 0, double healing = 0) {
  pbproto::CombatHero h;
  h.Camp = camp;
  h.Uid = uid;
  h.HeroID = 1000 + uid;
  h.Damage = damage;
  h.SetDamageReceived(received);
  h.SetHealing(healing);
  return h;
}

pbproto::CombatRecordPlayerInfo Player(std::string uid, std::string name) {
  pbproto::CombatRecordPlayerInfo p;
  p.PlayerUid = std::move(uid);
  p.PlayerName = std::move(name);
  // Built from p.PlayerUid because uid has already been moved from. The uid inside the string lets
  // a test tell whose head was drawn.
  p.Decoration = "head-" + p.PlayerUid;
  return p;
}

// Holds the bed, the logged-in player's uid and the saved global tables for the tests below,
// together with helpers that open and fill a result.
class CombatGameOverDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Falls back to the current directory if the variable is not set, so the tests then have to be
    // started from the source root.
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    const std::string root = std::string(dir ? dir : ".") + "/testdata/ui/";
    platform::UIPackage::AddPackageFromFile(root + "GameOver.json");
    platform::UIPackage::AddPackageFromFile(root + "WidgetsCommon.json");
    widget::UnitLoader::Register();
    RegisterCombatGameOverItems();
    // The reward cells record what they are given (in place of the shared item cell).
    platform::UIObjectFactory::SetPackageItemExtension("ui://GameOver/Unit_Item",
                                                       [] { return std::make_shared<modes::RecordedItemCell>(); });
    RegisterCombatStatItems();
    bed_.AddDialog(ui::MakeDialogType<ArenaGameOverDialog>("ArenaGameOverDialog"), "GameOver", "ArenaGameOverDialog");
    bed_.AddDialog(ui::MakeDialogType<LodeGameOverDialog>("LodeGameOverDialog"), "GameOver", "LodeGameOverDialog");
    bed_.AddDialog(ui::MakeDialogType<BabelTowerGameOverDialog>("BabelTowerGameOverDialog"), "GameOver",
                   "BabelTowerGameOverDialog");
    // As the tower result's row has it: a modal mask, whose tap reaches the result.
    bed_.Modes().Hero().Player().Rows()["BabelTowerGameOverDialog"].MaskType = 1;
    bed_.AddDialog(ui::MakeDialogType<PvpCombatStatDialog>("PvpCombatStatDialog"), "GameOver", "PvpCombatStatDialog");
    bed_.AddDialog(ui::MakeDialogType<BabelTowerCombatStatDialog>("BabelTowerCombatStatDialog"), "GameOver",
                   "BabelTowerCombatStatDialog");
    // These lists are globals shared with other tests in the process, so the originals are kept
    // for TearDown.
    savedMoney_ = Params::DefaultMoneyList;
    savedGuide_ = Params::GameOverDamageGuide;
    // Having 2 in the money list is what later makes item 2 fly as coins rather than into the bag.
    Params::DefaultMoneyList = {2, 1};
    // Three different values, so a recorded jump tells exactly which guide entry was pressed.
    Params::GameOverDamageGuide = {301, 302, 303};
    // Item 2 is a money the bar shows; 9 and 10 are bag items.
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n2,100\n9,1\n10,1\n");
    bed_.Agent().Get<modes::BabelTowerData>();
    bed_.LogIn();
    // Read after the login, which is what provides the uid.
    self_ = bed_.Agent().Get<player::PlayerData>().info.playerUid;
  }
  void TearDown() override {
    // The hooks capture a test's local variables by reference, so they must be dropped before
    // another test could call them.
    GameOverServices::Reset();
    Params::DefaultMoneyList = savedMoney_;
    Params::GameOverDamageGuide = savedGuide_;
    config::ItemTable::Instance().Unload();
  }
  // The opening completes while the bed is stepped, so the task cannot simply be read at once. A
  // timeout or a dialog of another type gives null, which callers have to check.
  template <class D>
  std::shared_ptr<D> OpenByName(const std::string& name) {
    auto task = OpenCombatView(name);
    if (!bed_.StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return std::dynamic_pointer_cast<D>(task.Result());
  }
  // A tower result over the frames, with the rewards the server pushed.
  std::shared_ptr<BabelTowerGameOverDialog> Tower(std::vector<pbproto::CombatFrameInfo> frames, std::int32_t stateId,
                                                  std::vector<std::int32_t>* jumps) {
    // Opened first, because Assign draws into controls that are bound during opening.
    auto d = OpenByName<BabelTowerGameOverDialog>("BabelTowerGameOverDialog");
    if (!d) return nullptr;
    std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>> infos;
    std::vector<std::shared_ptr<const pbproto::CombatRecordInfo>> records;
    for (auto& f : frames) {
      infos.push_back(std::make_shared<const pbproto::CombatFrameInfo>(f));
      // A blank record for each frame keeps both lists the same length.
      records.push_back(std::make_shared<const pbproto::CombatRecordInfo>());
    }
    d->Assign(infos, records, stateId);
    // With no jump list the dialog keeps an empty close callback.
    if (jumps) d->SetCloseCallback([jumps](std::int32_t id) { jumps->push_back(id); });
    return d;
  }
  // Sends the rewards as a server push and lets the loop settle, so that they have arrived by the
  // time a following Tower call takes them.
  void Rewards(const std::string& list) {
    bed_.Modes().Push("ItemShowNotify", R"({"showType": "ItemShowBabelTower", "infoList": )" + list + "}");
    bed_.Modes().Hero().Player().Loop().Settle(std::chrono::milliseconds(100));
  }
  // The smallest frame with something to rank: one attacker with some damage, no defender.
  static pbproto::CombatFrameInfo OneHero() {
    pbproto::CombatFrameInfo f;
    f.Heroes = {Hero(1, 1, 100)};
    return f;
  }
  modes::ModeScreensBed bed_;
  std::string self_;
  std::vector<std::int32_t> savedMoney_, savedGuide_;
};

// Covers the arena path from the record to the plates, the hooks and the reward, then repeats it
// once the reward is used up.
TEST_F(CombatGameOverDialogTest, ArenaResultShowsBothPlayersTheWinnerAndTheFirstRewardOrHidesIt) {
  std::vector<std::string> heads;
  std::vector<std::int64_t> scores;
  GameOverServices::Get().assignHead = [&](platform::GObject&, const std::string& d) { heads.push_back(d); };
  GameOverServices::Get().arenaScoreRender = [&](const pbproto::CombatRecordPlayerInfo& p, platform::GComponent&) {
    scores.push_back(p.Value);
  };
  int taken = 0;
  GameOverServices::Get().takeArenaRewards = [&]() -> std::vector<pbproto::ItemShowInfo> {
    // The counter is 0 on the first call, which falls through to the reward; later calls see 1 or
    // more and return an empty list, like a store that has been emptied.
    if (taken++) return {};
    pbproto::ItemShowInfo reward;
    reward.ItemID = 9;
    reward.Num = 12500;
    return {reward};
  };
  pbproto::CombatRecordInfo record;
  record.CombatType = pbproto::CombatType::Arena;
  // The names carry markup on purpose: they must come out character for character, without bold or
  // colour being applied.
  record.AttackPlayerInfo = Player(self_, "<b>me</b>");
  record.DefensePlayerInfo = Player("rival", "[color=#ff0000]rival[/color]");
  record.DefensePlayerInfo->Value = 1500;
  record.SetWinnerPlayerUid(self_);

  auto d = OpenByName<ArenaGameOverDialog>("ArenaGameOverDialog");
  ASSERT_TRUE(d && d->_leftPlayer && d->_rightPlayer && d->_unitReward && d->_state);
  d->Assign(pbproto::CombatFrameInfo{}, record);
  // The viewer is the attacker and the winner, so the dialog and the left plate are on page 0 and
  // the right plate is on page 1.
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  EXPECT_EQ(d->_leftPlayer->state->SelectedIndex(), 0);
  EXPECT_EQ(d->_rightPlayer->state->SelectedIndex(), 1);
  EXPECT_EQ(d->_leftPlayer->style->SelectedPage(), "Arena");
  EXPECT_EQ(d->_leftPlayer->name->Text(), "<b>me</b>");
  EXPECT_EQ(d->_rightPlayer->name->Text(), "[color=#ff0000]rival[/color]");
  // The order also shows that the left, attacking plate is filled before the right one.
  EXPECT_EQ(heads, (std::vector<std::string>{"head-" + self_, "head-rival"}));
  // No Value was set for the viewer, so the first score is the default 0.
  EXPECT_EQ(scores, (std::vector<std::int64_t>{0, 1500}));
  EXPECT_TRUE(d->_unitReward->Visible());
  EXPECT_EQ(d->_unitReward->title->Text(), "ArenaGameOverRewardTitle");  // no tip row: the key
  EXPECT_EQ(d->_unitReward->num->Text(), player::UITextHelper::GetMoney(std::int64_t{12500}));

  // The rewards were taken: a second result shows none, and the cell goes.
  auto again = OpenByName<ArenaGameOverDialog>("ArenaGameOverDialog");
  ASSERT_TRUE(again);
  // The same record gives the same players and winner; only the reward differs this time.
  again->Assign(pbproto::CombatFrameInfo{}, record);
  EXPECT_FALSE(again->_unitReward->Visible());
}

// Neither side belongs to the logged-in player and the defender is absent, so this covers both the
// missing viewer and the skipped right plate.
TEST_F(CombatGameOverDialogTest, MiningResultWithoutTheViewersSideIsADefeatAndItsStatisticsOpenFromTheButton) {
  pbproto::CombatRecordInfo record;
  record.CombatType = pbproto::CombatType::Mining;
  record.AttackPlayerInfo = Player("someone", "A");
  record.SetWinnerPlayerUid("someone");
  pbproto::CombatFrameInfo info;
  info.Heroes = {Hero(1, 1, 500), Hero(2, 2, 100)};

  auto d = OpenByName<LodeGameOverDialog>("LodeGameOverDialog");
  ASSERT_TRUE(d && d->_btnStat);
  d->Assign(info, record);
  // The dialog shows a defeat although the left plate below shows the winner, because the two
  // pages are decided separately.
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_leftPlayer->state->SelectedIndex(), 0);
  EXPECT_EQ(d->_leftPlayer->style->SelectedPage(), "Mining");
  EXPECT_FALSE(d->_unitReward->Visible());  // no mining rewards at hand

  modes::ModeScreensBed::Tap(d->_btnStat);
  // The button starts an asynchronous opening, so the test waits for the dialog and then for its
  // list to be filled.
  auto stat = std::dynamic_pointer_cast<PvpCombatStatDialog>(bed_.WaitOpen("PvpCombatStatDialog"));
  ASSERT_TRUE(stat);
  // One hero in each camp share a single row of the statistics.
  ASSERT_TRUE(bed_.StepUntil([&] { return stat->list && stat->list->NumItems() == 1; }));
}

// Five results in turn, with the first four sharing one jump list. Its size tells when a dialog
// has closed and its last entry where that dialog led.
TEST_F(CombatGameOverDialogTest, TowerButtonsChooseTheNextFloorOrTheJumpByTheResultPage) {
  std::vector<std::int32_t> jumps;
  // Won with a further floor: OK asks the server for the next battle and jumps nowhere.
  auto won = Tower({OneHero()}, 0, &jumps);
  ASSERT_TRUE(won && won->_okBtn);
  modes::ModeScreensBed::Tap(won->_okBtn);
  bed_.Modes().Hero().WaitRequests("BabelTowerRequest", 1);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("BabelTowerGameOverDialog"); }));
  // OK on page 0 replaces the close callback with the next fight, so the recorder set by Tower is
  // not called.
  EXPECT_TRUE(jumps.empty());

  // Back from the same page leaves for the tower.
  auto back = Tower({OneHero()}, 0, &jumps);
  ASSERT_TRUE(back);
  modes::ModeScreensBed::Tap(back->_backBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return jumps.size() == 1; }));
  EXPECT_EQ(jumps[0], 67);

  // Lost: Back goes to the line-up, a guide entry to its own jump.
  auto lost = Tower({OneHero()}, 1, &jumps);
  ASSERT_TRUE(lost);
  EXPECT_EQ(lost->_state->SelectedIndex(), 1);
  modes::ModeScreensBed::Tap(lost->_backBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return jumps.size() == 2; }));
  // Differs from the 67 above because page 1 sends Back to the group jump.
  EXPECT_EQ(jumps[1], 68);
  auto guide = Tower({OneHero()}, 1, &jumps);
  ASSERT_TRUE(guide);
  ASSERT_NE(guide->faillist, nullptr);
  // The guide entries are authored in the dialog's package; the sample's list stands three in.
  guide->faillist->SetNumItems(3);
  // The third entry, index 2, maps to 303 in the guide table set by the fixture.
  modes::ModeScreensBed::Tap(guide->faillist->GetChildAt(2));
  ASSERT_TRUE(bed_.StepUntil([&] { return jumps.size() == 3; }));
  EXPECT_EQ(jumps[2], 303);

  // A state the dialog has no page for keeps the first page; OK there also fights on.
  auto odd = Tower({OneHero()}, 7, nullptr);
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->_state->SelectedIndex(), 0);
}

// Checks that heroes of several rounds enter one common ranking, and that the other two statistics
// decide when there is no damage.
TEST_F(CombatGameOverDialogTest, TowerRanksEveryRoundsAttackersAndShowsTheBestFiveFirstMarked) {
  pbproto::CombatFrameInfo r1, r2;
  // Round one deals 100 to 600 and round two 6000 down to 1000, so the same six heroes appear
  // twice with different results. Everyone receives the same 10, which leaves the order to damage
  // alone.
  for (int i = 1; i <= 6; ++i) {
    r1.Heroes.push_back(Hero(1, i, 100.0 * i, 10, 0));
    r2.Heroes.push_back(Hero(1, i, 1000.0 * (7 - i), 10, 0));
  }
  r1.Heroes.push_back(Hero(2, 50, 99999));  // the defender is not ranked
  auto d = Tower({r1, r2}, 2, nullptr);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->_roleCards.size(), 5u);
  ASSERT_EQ(d->_fighters.size(), 12u);
  // Round one adds up to 2100 and round two to 21000. The defender's 99999 would show up here if
  // it were counted.
  EXPECT_DOUBLE_EQ(d->_totalDamage, 2100 + 21000);
  // Comparing neighbours is enough to prove the whole list is in descending order.
  for (std::size_t i = 1; i < d->_fighters.size(); ++i) {
    EXPECT_GE(d->GetScore(*d->_fighters[i - 1]), d->GetScore(*d->_fighters[i]));
  }
  // The top entry is hero 1 of round two, with 1000 * (7 - 1).
  EXPECT_DOUBLE_EQ(d->_fighters[0]->Damage(), 6000);
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_TRUE(d->_roleCards[k]->Visible()) << k;
    EXPECT_EQ(d->_roleCards[k]->ismvp->SelectedIndex(), k == 0 ? 1 : 0) << k;
    EXPECT_EQ(d->_roleCards[k]->line->SelectedIndex(), k == 0 ? 1 : 0) << k;
  }

  // Nobody dealt damage: received damage and healing decide.
  pbproto::CombatFrameInfo quiet;
  // Received and healed damage total 1000 each. At rates of 500 the heroes score 50, then 50 + 450
  // = 500, then 400 + 50 = 450, so the second one leads.
  quiet.Heroes = {Hero(1, 1, 0, 100, 0), Hero(1, 2, 0, 100, 900), Hero(1, 3, 0, 800, 100)};
  auto q = Tower({quiet}, 2, nullptr);
  ASSERT_TRUE(q);
  EXPECT_NEAR(q->GetScore(*q->_fighters[0]), 100.0 / 1000 * 500 + 900.0 / 1000 * 500, 1e-9);
  // Three heroes fill three cards, so the one at index 3 stays hidden.
  EXPECT_FALSE(q->_roleCards[3]->Visible());
}

// Follows one collection by frame count: which cells fly, which turns into coins, when the bag
// shakes and when the dialog closes.
TEST_F(CombatGameOverDialogTest, TowerRewardsFlyOneCellAtATimeGoldAsCoinsAndTheDialogClosesASecondAfter) {
  // Three bag items and one money, with the money third, so coins and ordinary flights overlap.
  Rewards(R"([{"ItemID": 9, "Num": 3}, {"ItemID": 10, "Num": 1}, {"ItemID": 2, "Num": 500}, {"ItemID": 9, "Num": 7}])");
  std::vector<std::int32_t> jumps;
  auto d = Tower({OneHero()}, 2, &jumps);
  ASSERT_TRUE(d && d->_list);
  ASSERT_EQ(d->_itemDatas.size(), 4u);
  ASSERT_EQ(d->_list->NumItems(), 4);
  auto* first = modes::ModeScreensBed::CellOf(d->_list->GetChildAt(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->id, 9);
  EXPECT_EQ(first->num, 3);
  EXPECT_TRUE(bed_.Agent().Get<modes::BabelTowerData>().TakeRewards().empty());  // shown once

  // Children and shakes are compared with these starting values, so whatever the dialog already
  // had does not count.
  const int childrenBefore = d->Content->NumChildren();
  const int shakes = d->_shakeBag ? d->_shakeBag->PlayCount() : 0;
  modes::ModeScreensBed::Tap(d->_okBtn);  // page 2: OK leaves for the tower
  EXPECT_EQ(d->showBag->SelectedIndex(), 1);
  // The flights, the coins and the last second: about 2.2 s in frames of 1/60 s.
  bed_.Step(60);
  // Sixty frames are one second, by which time the third cell has been launched and hidden.
  EXPECT_FALSE(d->_list->GetChildAt(2)->Visible());  // the gold became coins
  EXPECT_TRUE(d->_list->GetChildAt(0)->Visible());
  bed_.Step(66);  // 2.1 s
  // After 126 frames the coins are still children of the dialog, although their flight is over and
  // the waiting flag is down.
  EXPECT_EQ(d->Content->NumChildren() - childrenBefore, Params::GameOverMoneyCount);
  EXPECT_FALSE(d->_doMoneyAni);
  // The closing pause is still running at 2.1 s, so the callback must not have been called yet.
  EXPECT_TRUE(jumps.empty());
  EXPECT_GE(d->_shakeBag->PlayCount() - shakes, 3);  // one per bag item that arrived
  bed_.Step(12);                                     // 2.3 s
  ASSERT_TRUE(bed_.StepUntil([&] { return jumps.size() == 1; }));
  EXPECT_EQ(jumps[0], 67);
}

// As the start-up registers them, the reward cells are the shared item cells, drawn and tapped.
TEST_F(CombatGameOverDialogTest, TowerRewardCellsAreItemCellsWhoseTapShowsTheTip) {
  // Registering again puts the real item cell back in place of the recorder installed in SetUp;
  // the later registration wins.
  RegisterCombatGameOverItems();
  Rewards(R"([{"ItemID": 9, "Num": 3}])");
  auto d = Tower({OneHero()}, 2, nullptr);
  ASSERT_TRUE(d && d->_list);
  ASSERT_EQ(d->_list->NumChildren(), 1);
  auto* cell = dynamic_cast<item::UnitItem*>(d->_list->GetChildAt(0));
  ASSERT_NE(cell, nullptr) << "a reward cell the toolkit built without its class";
  ASSERT_NE(cell->num, nullptr);
  // Looks for the digit alone, so the test does not depend on how the cell formats a count.
  EXPECT_NE(cell->num->Text().find('3'), std::string::npos) << cell->num->Text();
  EXPECT_TRUE(cell->FireClick());
}

// Back is pressed first in each case, then a different control during the flight. The outcome must
// be that of a single Back press.
TEST_F(CombatGameOverDialogTest, TowerCollectsOnceAndIgnoresAnyPressWhileTheRewardsFly) {
  // The label names the second press and appears in the trace if that case fails.
  struct Case {
    const char* second;
    std::function<void(BabelTowerGameOverDialog&)> press;
  };
  const std::vector<Case> cases = {
      {"ok", [](BabelTowerGameOverDialog& d) { EXPECT_TRUE(d._okBtn->FireClick()); }},
      {"back", [](BabelTowerGameOverDialog& d) { EXPECT_TRUE(d._backBtn->FireClick()); }},
      {"guide entry",
       [](BabelTowerGameOverDialog& d) {
         // The list needs its entries before one can be clicked, as the sample dialog does not
         // fill it.
         d.faillist->SetNumItems(3);
         EXPECT_TRUE(d.faillist->GetChildAt(2)->FireClick());
       }},
      {"mask", [](BabelTowerGameOverDialog&) { EXPECT_TRUE(ui::testkit::TapMask()); }},
      {"statistics", [](BabelTowerGameOverDialog& d) { EXPECT_TRUE(d._btnStat->FireClick()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    Rewards(R"([{"ItemID": 9, "Num": 3}, {"ItemID": 10, "Num": 1}])");
    std::vector<std::int32_t> jumps;
    // Won with a further floor, so that a late OK would turn the close into the next fight.
    auto d = Tower({OneHero()}, 0, &jumps);
    ASSERT_TRUE(d && d->_okBtn && d->_backBtn && d->_btnStat && d->faillist && d->_shakeBag);
    // The server keeps requests from earlier cases, so the count is compared with its value before
    // this press.
    const std::size_t fights = bed_.Modes().Hero().Player().Loop().Server().ReceivedOf("BabelTowerRequest").size();
    const int shakes = d->_shakeBag->PlayCount();
    ASSERT_TRUE(d->_backBtn->FireClick());
    // Twenty frames are a third of a second, well before the flights and the closing pause are
    // over.
    bed_.Step(20);  // the first cell is on its way
    c.press(*d);
    ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("BabelTowerGameOverDialog"); }));
    // Three more seconds give a second collection time to show itself through an extra jump or
    // shake.
    bed_.Step(180);  // past the time a second collection would have taken
    // One entry of 67 rules out several failures at once: a late OK would leave the list empty, a
    // guide entry would give 303, and a second closing would add another value.
    EXPECT_EQ(jumps, std::vector<std::int32_t>{67});
    EXPECT_EQ(bed_.Modes().Hero().Player().Loop().Server().ReceivedOf("BabelTowerRequest").size(), fights);
    EXPECT_EQ(d->_shakeBag->PlayCount() - shakes, 2);  // each bag item arrived once
    EXPECT_FALSE(bed_.IsOpen("BabelTowerCombatStatDialog"));
  }
}

// Without pushed rewards there is nothing to fly, so the mask tap at the end closes the dialog
// directly.
TEST_F(CombatGameOverDialogTest, TowerWithoutRewardsClosesAtOnceAndItsStatisticsShowEveryRound) {
  std::vector<std::int32_t> jumps;
  pbproto::CombatFrameInfo r2 = OneHero();
  r2.Heroes.push_back(Hero(1, 2, 50));
  auto d = Tower({OneHero(), r2}, 2, &jumps);
  ASSERT_TRUE(d);
  ASSERT_NE(d->_btnStat, nullptr);
  EXPECT_TRUE(d->_btnStat->FireClick());
  auto stat = std::dynamic_pointer_cast<BabelTowerCombatStatDialog>(bed_.WaitOpen("BabelTowerCombatStatDialog"));
  ASSERT_TRUE(stat);
  // Two frames went in, and the statistics must receive both rounds, not just the last one.
  ASSERT_TRUE(bed_.StepUntil([&] { return stat->_infos.size() == 2; }));
  // Closed first so that the mask tap below reaches the result and not the statistics.
  stat->Close();
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("BabelTowerCombatStatDialog"); }));  // the result on top again
  EXPECT_TRUE(ui::testkit::TapMask());
  ASSERT_TRUE(bed_.StepUntil([&] { return jumps.size() == 1; }));
  // The mask sets no jump of its own, so the dialog's initial value is passed on.
  EXPECT_EQ(jumps[0], 67);
}

}  // namespace
}  // namespace replay
