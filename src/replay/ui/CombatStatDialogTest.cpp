/*
 * Checks the statistics dialogs against a real UI package: which side and round is listed, how
 * shares and the most valuable fighter are worked out, and what a wall shows for its skin. Each
 * test builds frames by hand, makes a dialog through Make, feeds it by Assign or RefreshList, and
 * reads the rows back from the list. The package and row classes must be in place before Make, and
 * the config tables are shared singletons that TearDown empties again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "config/SystemTipTable.h"
#include "config/WallSkinTable.h"
#include "data/params/ReplayUi.h"
#include "net/messages/combat.pb.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "replay/ui/CombatStatDialog.h"
#include "ui/UIControlBinding.h"
#include "ui/testing/TapListItem.h"

namespace replay {
namespace {

// Figures not given stay 0, so a test names only those that affect its result.
pbproto::CombatHero Hero(std::int32_t camp, std::int32_t uid, double damage, double received = 0, double healing = 0) {
  pbproto::CombatHero h;
  h.Camp = camp;
  h.Uid = uid;
  h.Damage = damage;
  h.SetDamageReceived(received);
  h.SetHealing(healing);
  return h;
}

pbproto::CombatWall Wall(std::int32_t camp, std::int32_t skin, double damage) {
  pbproto::CombatWall w;
  w.Camp = camp;
  w.SkinID = skin;
  w.SetDamage(damage);
  return w;
}

class CombatStatDialogTest : public ::testing::Test {
 protected:
  // The package path falls back to the working directory when the variable is not set.
  void SetUp() override {
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/GameOver.json");
    RegisterCombatStatItems();
  }
  // Unloading keeps one test's skins and titles from reaching the next, which may count on an
  // empty table.
  void TearDown() override {
    platform::UIPackage::RemoveAllPackages();
    config::WallSkinTable::Instance().Unload();
    config::SystemTipTable::Instance().Unload();
  }
  // Stands in for the normal opening of a dialog. Binding sets widget, which InitComponent needs
  // to find the list and controllers, so the two calls cannot be swapped.
  template <class D>
  std::shared_ptr<D> Make(const char* component) {
    auto d = std::make_shared<D>();
    d->Content = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("GameOver", component));
    ui::UIControlBinding::BindFields(d.get(), d->Content.get());
    d->InitComponent();
    return d;
  }
  static PvpCombatStatItem* Row(CombatStatDialog& d, int i) { return dynamic_cast<PvpCombatStatItem*>(d.list->GetChildAt(i)); }
  // "?" marks a bar without a title, so a comparison fails with a readable value instead of a
  // crash.
  static std::string Percent(CombatStatNumber* n) {
    auto* title = dynamic_cast<platform::GTextField*>(n->percent->GetChild("title"));
    return title ? title->Text() : "?";
  }
  platform::TestPlayer player_;
};

// The best damage, 10000, belongs to the other camp, so the defender's 5000 must read as half and
// not as its own side's full bar.
TEST_F(CombatStatDialogTest, ADefenderSeesItsOwnCampFirstAndSharesOfTheRoundsBest) {
  pbproto::CombatFrameInfo info;
  info.Heroes = {Hero(1, 1, 10000, 300), Hero(1, 2, 2000), Hero(2, 3, 5000, 600), Hero(2, 4, 1000, 600)};
  info.Walls = {Wall(2, 0, 0)};
  pbproto::CombatRecordInfo record;
  record.AttackPlayerInfo.emplace();
  // The attacker is another player, which makes the viewer the defender, camp 2.
  record.AttackPlayerInfo->PlayerUid = "someone-else";
  auto d = Make<PvpCombatStatDialog>("PvpCombatStatDialog");
  ASSERT_TRUE(d->list && d->page && d->groupCtrl);
  d->Assign(info, record);
  EXPECT_EQ(d->_selfCamp, 2);
  EXPECT_EQ(d->GetCampType(), 2);
  ASSERT_EQ(d->list->NumItems(), 3);  // two heroes, then the wall
  PvpCombatStatItem* best = Row(*d, 0);
  ASSERT_TRUE(best && best->damage);
  EXPECT_EQ(Percent(best->damage), "50.00%");
  EXPECT_DOUBLE_EQ(best->damage->progress->Percent(), 0.5);
  EXPECT_EQ(Percent(best->healing), "0.00%");  // nobody healed
  // The best healing is 0, so this covers the bar's substitute maximum.
  EXPECT_EQ(best->healing->progress->Value(), 0);
  EXPECT_EQ(best->style->SelectedIndex(), 0);
  // With rates 2000 and 500, the first hero scores 5000/6000 * 2000 + 600/1200 * 500, about 1917;
  // the second gets about 583 and the wall 0.
  EXPECT_EQ(best->mvp->SelectedIndex(), 1);
  EXPECT_EQ(Row(*d, 1)->mvp->SelectedIndex(), 0);
  EXPECT_EQ(Row(*d, 2)->style->SelectedIndex(), 1);
  // Changing the page alone must rebuild the list: camp 1 has two heroes and no wall.
  d->page->SetSelectedIndex(1);  // the opponent: the attackers
  EXPECT_EQ(d->list->NumItems(), 2);
  EXPECT_EQ(d->_fighters[0]->Damage(), 10000);
}

TEST_F(CombatStatDialogTest, TheMostValuableIsTheFirstOfTheHighestAndNoneWithoutScores) {
  auto d = Make<PvpCombatStatDialog>("PvpCombatStatDialog");
  // All totals are 0 here, so each score is 0 and nobody may be marked.
  pbproto::CombatFrameInfo quiet;
  quiet.Heroes = {Hero(1, 1, 0), Hero(1, 2, 0)};
  d->RefreshList(&quiet, 1);
  EXPECT_EQ(d->_mvp, nullptr);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Row(*d, i)->mvp->SelectedIndex(), 0);
  pbproto::CombatFrameInfo equal;
  // The second and third heroes tie and the first has nothing, so the winner is neither the first
  // row nor the last.
  equal.Heroes = {Hero(1, 1, 0), Hero(1, 2, 400, 100), Hero(1, 3, 400, 100)};
  d->RefreshList(&equal, 1);
  EXPECT_EQ(d->_mvp, d->_fighters[1]);
  EXPECT_EQ(Row(*d, 1)->mvp->SelectedIndex(), 1);
  EXPECT_EQ(Row(*d, 2)->mvp->SelectedIndex(), 0);
  // Damage weighs four times damage received.
  EXPECT_DOUBLE_EQ(d->GetScore(*d->_fighters[1]), 0.5 * 2000 + 0.5 * 500);
  d->RefreshList(nullptr, 1);  // no round: an empty table
  EXPECT_EQ(d->list->NumItems(), 0);
}

TEST_F(CombatStatDialogTest, AWallWithoutSkinShowsTheDefaultWall) {
  // Four heading lines come before the data; skins 1 and 7 exist, 99 does not.
  player::LoadCsvText(config::WallSkinTable::Instance(),
                      "ID,Icon,Quality\nint32,string,int32\ni,c,q\n,,\n1,ui://W/default,3\n7,ui://W/gold,5\n");
  pbproto::CombatFrameInfo info;
  // Three walls in the attacking camp cover no skin, a known skin and an unknown one in a single
  // table.
  info.Walls = {Wall(1, 0, 10), Wall(1, 7, 20), Wall(1, 99, 5)};
  auto d = Make<BabelTowerCombatStatDialog>("BabelTowerCombatStatDialog");
  d->Assign({info});
  ASSERT_EQ(d->list->NumItems(), 3);
  EXPECT_EQ(config::ClientParameterTable::CombatDefaultWallId, 1);
  EXPECT_EQ(Row(*d, 0)->wallIcon, "ui://W/default");
  EXPECT_EQ(Row(*d, 0)->wallRank, 3);
  EXPECT_EQ(Row(*d, 1)->wallIcon, "ui://W/gold");
  EXPECT_EQ(Row(*d, 2)->wallIcon, "");  // no row: an empty cell of rank 0
  EXPECT_EQ(Row(*d, 2)->wallRank, 0);
  // One round was assigned, so page index 2 finds none.
  d->page->SetSelectedIndex(2);  // past the rounds: empty
  EXPECT_EQ(d->list->NumItems(), 0);
}

TEST_F(CombatStatDialogTest, ThreeRoundsMakeThreeTabsAndATabShowsItsRound) {
  player::LoadCsvText(config::SystemTipTable::Instance(),
                      "Name,Content\nstring,string\nname,content\n,\nPvpCombatStatGroupTitle,Round {0}\n");
  // Round r holds r + 1 heroes, so the row count alone tells which round is shown.
  std::vector<pbproto::CombatFrameInfo> infos(3);
  for (int r = 0; r < 3; ++r)
    infos[static_cast<std::size_t>(r)].Heroes = std::vector<pbproto::CombatHero>(static_cast<std::size_t>(r + 1), Hero(2, 1, 10));
  auto d = Make<PvpCombatStatDialog>("PvpCombatStatDialog");
  // The records name no attacker, and the heroes are in camp 2; the rows appear only if such a
  // record puts the viewer on the defending side.
  d->Assign(infos, std::vector<pbproto::CombatRecordInfo>(3));
  EXPECT_EQ(d->groupCtrl->SelectedIndex(), 1);
  ASSERT_EQ(d->groupList->NumItems(), 3);
  EXPECT_EQ(d->groupList->SelectedIndex(), 0);
  for (int i = 0; i < 3; ++i) {
    auto* tab = dynamic_cast<platform::GButton*>(d->groupList->GetChildAt(i));
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->Title(), "Round " + std::to_string(i + 1));
    // Three equal shares of the tab list's width.
    EXPECT_FLOAT_EQ(tab->Width(), 200);
  }
  EXPECT_EQ(d->list->NumItems(), 1);
  // Goes through the list's click handler, which must move both the selected tab and the table to
  // the third round.
  ASSERT_TRUE(ui::testkit::TapListItem(d->groupList, 2));
  EXPECT_EQ(d->list->NumItems(), 3);
  EXPECT_EQ(d->groupList->SelectedIndex(), 2);
  // Reuses the same dialog, so the group controller has to return from page 1 to page 0.
  d->Assign(infos[0], pbproto::CombatRecordInfo{});  // one round: no tabs
  EXPECT_EQ(d->groupCtrl->SelectedIndex(), 0);
}

}  // namespace
}  // namespace replay
