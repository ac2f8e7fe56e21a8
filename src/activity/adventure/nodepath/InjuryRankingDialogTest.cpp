/*
 * Checks the ranking screen from the outside: a ranking goes in through Assign, and the tests read
 * the pages, texts and list rows that come out. The fixture logs a player in and opens the screen
 * from JSON packages, so its rankings are built by hand with Ranked. The standalone test at the
 * end takes its ranking from the monster's push over the local game server instead. Opening and
 * closing run on the bed's loop, so the tests step frames before they look at the result.
 */
#include "activity/adventure/nodepath/InjuryRankingDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/testing/SaveAQiuScreensBed.h"
#include "activity/testing/ActivityTestBed.h"
#include "net/LoginHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/UnitHead.h"
#include "social/rank/ClanBossRankDialog.h"
#include "social/rank/ClanRankItem.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity {
namespace injury_ranking_dialog_test {

using Row = pbproto::MonsterNodeAttackRankInfo;

// A missing controller gives -1, which matches none of the expected pages, so the check fails
// instead of crashing.
int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

// Power is derived from the rank, so rank 4 gets 1004; the region is 3 for every row.
Row Ranked(int rank, const std::string& uid, const std::string& name, std::int64_t damage) {
  Row r;
  r.Rank = rank;
  r.PlayerUid = uid;
  r.PlayerName = name;
  r.Value = damage;
  r.Force = 1000 + rank;
  r.RegionID = 3;
  return r;
}

// The ranking screen over testdata/ui/Activity1023_SaveAQiu.json, logged in at the local server
// as Ann (uid 1001) with power 4321.
class InjuryRankingDialogTest : public ::testing::Test {
 protected:
  // The widget and row classes are registered before the packages are loaded and any screen is
  // built. The player's data comes last, as it is delivered to the logged-in session.
  void SetUp() override {
    social::UnitHead::Register();
    social::RegisterClanRankWidgets();
    InjuryRankingDialog::RegisterComponents();
    bed_.Home().UseDialogs({ui::MakeDialogType<InjuryRankingDialog>("InjuryRankingDialog"),
                            ui::MakeDialogType<InjuryBossRankingDialog>("InjuryBossRankingDialog")});
    for (const char* name : {"InjuryRankingDialog", "InjuryBossRankingDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {"Activity1023_SaveAQiu", "ClanRank", "IconHead"};
      row.Component = name;
    }
    // After UseDialogs, which starts from no packages.
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/IconHead.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/ClanRank.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1023_SaveAQiu.json"));
    // The server name is a template with one placeholder, so region 3 reads S3.
    player::PlayerTestBed::LoadTexts("ServerName,S{0}\n");
    ASSERT_TRUE(bed_.LogIn());
    // These are the profile values an unranked player's own row is made of; the tests look for the
    // same uid, decoration and power again.
    ASSERT_TRUE(
        bed_.Deliver("PlayerInfoNotify",
                     R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "decoration": "d-ann", "force": 4321}})"));
  }
  // The screens are closed at once and two frames are stepped before the package goes, so that
  // nothing still on its way out needs its resources.
  void TearDown() override {
    for (const char* n : {"InjuryRankingDialog", "InjuryBossRankingDialog"}) ui::UIHelper::CloseDialog(n, true);
    bed_.Loop().StepFrames(2);
    platform::UIPackage::RemovePackage("Activity1023_SaveAQiu");
  }

  // Returns null when the opening does not complete in time. The expectation here cannot abort the
  // calling test, so each caller asserts the pointer before using it.
  std::shared_ptr<InjuryRankingDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<InjuryRankingDialog>("InjuryRankingDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : nullptr;
  }

  ActivityTestBed bed_;
};

// Crowns, rows below them and the own row for rankings of two, three and five rows, the player
// unranked or fifth.
TEST_F(InjuryRankingDialogTest, CrownsRowsAndTheOwnRowFollowTheRankingAsSent) {
  // Expected results for one ranking. statePage is 0 when the list below the crowns has rows and 1
  // when it has none; ownState is 1 when the player is ranked and 0 when he is not.
  struct Case {
    const char* what;
    std::vector<Row> ranking;
    int crownsFilled;
    int listed;
    int statePage;
    std::string ownRank;
    std::string ownDamage;
    int ownState;
  };
  // The list holds what the three crowns leave over: five rows give 5 - 3 = 2 listed, while two or
  // three rows give 0.
  const std::vector<Case> cases = {
      {"two rows, Ann absent", {Ranked(1, "2001", "Cid", 900), Ranked(2, "2002", "Dot", 800)}, 2, 0, 1, "-1", "0", 0},
      {"three rows, Ann absent",
       {Ranked(1, "2001", "Cid", 900), Ranked(2, "2002", "Dot", 800), Ranked(3, "2003", "Eve", 700)},
       3,
       0,
       1,
       "-1",
       "0",
       0},
      {"five rows, Ann fifth",
       {Ranked(1, "2001", "Cid", 900), Ranked(2, "2002", "Dot", 800), Ranked(3, "2003", "Eve", 700),
        Ranked(4, "2004", "Fay", 600), Ranked(5, "1001", "Ann", 500)},
       3,
       2,
       0,
       "5",
       "500",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = Open();
    ASSERT_TRUE(d);
    d->Assign(&c.ranking);
    EXPECT_EQ(Page(d->_isShow), 1);
    for (int i = 0; i < 3; ++i) {
      social::ClanRankCrown* crown = d->_playerInfos[static_cast<std::size_t>(i)];
      ASSERT_NE(crown, nullptr);
      // The index page depends on the crown's place alone, so it is expected on empty crowns too.
      EXPECT_EQ(Page(crown->_index), i);
      EXPECT_EQ(Page(crown->_isEmpty), i < c.crownsFilled ? 0 : 1) << "crown " << i;
      if (i < c.crownsFilled) {
        EXPECT_EQ(crown->_name->Text(), c.ranking[static_cast<std::size_t>(i)].PlayerName);
      }
    }
    // The last crown's head opens its player's profile when filled and nothing when empty.
    const auto asked = [&] { return bed_.Loop().Server().ReceivedOf("PlayerDetailInfoRequest").size(); };
    // Requests are counted before the click because the server keeps those of earlier cases; only
    // the difference belongs to this click.
    const std::size_t before = asked();
    d->_playerInfos[2]->_head->FireClick();
    if (c.crownsFilled == 3) {
      EXPECT_TRUE(bed_.Loop().StepUntil([&] { return asked() == before + 1; }));
    } else {
      // That no request is sent can only be seen after giving it time to arrive, hence the three
      // frames before the count is compared.
      bed_.Loop().StepFrames(3);
      EXPECT_EQ(asked(), before);
    }
    // A filled crown's click may have opened the profile screen; it is closed so that it does not
    // lie over the next case.
    ui::UIHelper::CloseDialog("PlayerInfoDialog", true);
    EXPECT_EQ(d->_rankList->NumItems(), c.listed);
    EXPECT_EQ(Page(d->_state), c.statePage);
    EXPECT_EQ(d->_self->_rank->Text(), c.ownRank);
    EXPECT_EQ(d->_self->_value->Text(), c.ownDamage);
    EXPECT_EQ(Page(d->_self->_state), c.ownState);
    EXPECT_EQ(d->_self->_name->Text(), "Ann");
    if (c.listed == 2) {
      // The list starts at the fourth place, so index 1 is ranking[3 + 1], the fifth row.
      auto* second = dynamic_cast<social::ClanRankItem*>(d->_rankList->GetItemAt(1));
      ASSERT_NE(second, nullptr);
      EXPECT_EQ(second->_rank->Text(), "5");
      EXPECT_EQ(second->_name->Text(), "Ann") << "the list's second row is the fifth place";
    }
    // Each case starts from a newly opened screen, so nothing shown by one ranking can satisfy the
    // checks of the next.
    ui::UIHelper::CloseDialog("InjuryRankingDialog", true);
    bed_.Loop().StepFrames(2);
  }
}

// Unranked, the own row is made from the profile: power as the second value, the login's server.
TEST_F(InjuryRankingDialogTest, AnUnrankedPlayerGetsARowFromHisProfile) {
  auto d = Open();
  ASSERT_TRUE(d);
  const std::vector<Row> ranking = {Ranked(1, "2001", "Cid", 900)};
  d->Assign(&ranking);
  EXPECT_EQ(d->_myInfo.Rank, -1);
  EXPECT_EQ(d->_myInfo.PlayerUid, "1001");
  EXPECT_EQ(d->_myInfo.Decoration, "d-ann");
  EXPECT_EQ(d->_myInfo.Force, 4321);
  EXPECT_EQ(d->_myInfo.RegionID, net::LoginHelper::GetServerID());
  EXPECT_EQ(d->_self->_value2->Text(), "4321");

  // Without a ranking the screen shows its empty page.
  d->Assign(nullptr);
  // The same screen showed one row just before, so these checks also prove that the first crown is
  // emptied again. The own row stays, still unranked.
  EXPECT_EQ(Page(d->_isShow), 0);
  EXPECT_EQ(d->_rankList->NumItems(), 0);
  EXPECT_EQ(Page(d->_player1->_isEmpty), 1);
  EXPECT_EQ(d->_self->_rank->Text(), "-1");
}

// Two rows of the player: the last one is his own row. A name with markup reaches a rich text
// row escaped.
TEST_F(InjuryRankingDialogTest, TheLastOwnRowCountsAndNamesAreEscapedInRichText) {
  auto d = Open();
  ASSERT_TRUE(d);
  // Ann stands first and fifth. Taking the first match would put 1 in her own row, taking the last
  // one puts 5.
  std::vector<Row> ranking = {Ranked(1, "1001", "Ann", 900), Ranked(2, "2002", "Dot", 800), Ranked(3, "2003", "Eve", 700),
                              Ranked(4, "2004", "[color=#ff0000]Fay[/color]", 600), Ranked(5, "1001", "Ann", 500)};
  d->Assign(&ranking);
  EXPECT_EQ(d->_self->_rank->Text(), "5");
  auto* first = dynamic_cast<social::ClanRankItem*>(d->_rankList->GetItemAt(0));
  ASSERT_NE(first, nullptr);
  // Escaping matters only in a rich text field, so the field's type is checked before its text.
  ASSERT_NE(dynamic_cast<platform::GRichTextField*>(first->_name), nullptr);
  EXPECT_EQ(first->_name->Text(), platform::EscapeRichText("[color=#ff0000]Fay[/color]"));
  EXPECT_NE(first->_name->Text(), "[color=#ff0000]Fay[/color]");
}

// The back button closes the screen; the boss-style screen opens by its own name.
TEST_F(InjuryRankingDialogTest, BackClosesAndTheBossStyleScreenOpensByName) {
  auto d = Open();
  ASSERT_TRUE(d);
  // FireClick reports whether the click was taken; the closing itself is given two frames before
  // the manager is asked.
  EXPECT_TRUE(d->_btnBack->FireClick());
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("InjuryRankingDialog"));
  auto task = ui::UIHelper::OpenDialog<InjuryBossRankingDialog>("InjuryBossRankingDialog");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  ASSERT_TRUE(task.Result());
  // A bound crown shows that the inherited fields were found in the component opened under this
  // screen's own name.
  EXPECT_NE(task.Result()->_player1, nullptr);
}

}  // namespace injury_ranking_dialog_test
}  // namespace activity

namespace activity {
namespace injury_ranking_dialog_test {

// Over the local game server: entering the stronghold node brings the monster's push, whose
// ranking (the player fifth) the screen shows.
TEST(InjuryRankingFromServerTest, TheMonstersPushedRankingIsShown) {
  // The push arrives some time after the node is entered, so the loop runs until the monster's
  // data is there; only then can its ranking be passed on.
  SaveAQiuScreensBed bed;
  pbproto::NodeInfo node;
  node.Step = 5;
  node.Col = 1;
  SaveAQiuHelper::CallSerInNode(NodePathTestBed::kSeason, node, 0);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return bed.Data().MonsterInfo.has_value(); }));
  auto d = bed.Path().Open<InjuryRankingDialog>("InjuryRankingDialog");
  ASSERT_TRUE(d);
  d->Assign(&bed.Data().MonsterInfo->RankInfo);
  // The third crown and two listed rows show that all five pushed rows arrived in order.
  EXPECT_EQ(d->_player3->_name->Text(), "Eve");
  ASSERT_EQ(d->_rankList->NumItems(), 2);
  auto* second = dynamic_cast<social::ClanRankItem*>(d->_rankList->GetItemAt(1));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->_name->Text(), "Ann");
  EXPECT_EQ(d->_self->_rank->Text(), "5");
  EXPECT_EQ(Page(d->_self->_state), 1);
}

}  // namespace injury_ranking_dialog_test
}  // namespace activity
