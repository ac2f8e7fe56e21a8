#include "contest/champ/ChampMatchDialog.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "contest/champ/ChampGameOverDialog.h"
#include "contest/champ/ChampRoundsGameOverDialog.h"
#include "contest/testing/ChampTestBed.h"
#include "core/GameAgent.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/combat.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "replay/CombatData.h"
#include "replay/CombatProvider.h"
#include "social/profile/UnitHead.h"
#include "ui/UIDialogManager.h"
#include "view/scene/SceneHelper.h"

namespace contest {
namespace detail_ChampMatchDialogTest {

class ChampMatchDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.UseScreens({"ChampMatchDialog", "ChampGameOverDialog"},
                    {ui::MakeDialogType<ChampMatchDialog>("ChampMatchDialog"),
                     ui::MakeDialogType<ChampGameOverDialog>("ChampGameOverDialog")});
    ChampTestBed::LoadDegrees("1,\"1,2\",Bronze,ui://a/1,0,\"91,1\"\n2,\"1,2\",Silver,ui://a/2,100,\"91,2\"\n");
    bed_.Agent().Get<replay::CombatData>();
    replay::CombatTransition::Clear();
    bed_.LogIn("t-ann");
    bed_.PushInfo(R"({"Season": 2})");
    self_ = bed_.Agent().Get<player::PlayerData>().info.playerUid;
  }
  // The replays entered start loading the fight scene, which holds the stage's touch until it is
  // loaded (never, here): the scene goes and the touch comes back for the tests after.
  void TearDown() override {
    replay::CombatTransition::Clear();
    view::SceneHelper::RemoveScene(core::SceneType::Combat);
    platform::Stage::Inst().SetTouchable(true);
  }

  std::shared_ptr<ChampMatchDialog> Match() {
    return std::dynamic_pointer_cast<ChampMatchDialog>(ui::UIDialogManager::Instance().GetDialog("ChampMatchDialog"));
  }
  bool Visible(const char* name) {
    auto d = ui::UIDialogManager::Instance().GetDialog(name);
    return d && d->state == ui::State::Visible;
  }
  // The server's replay of fight `uid`: the player attacks with `own` power against `their`.
  void PushReplay(const std::string& uid, std::int64_t own, std::int64_t their, bool won) {
    auto side = [](const std::string& pid, const std::string& name, std::int64_t force) {
      return nlohmann::json{{"PlayerUid", pid},   {"Decoration", ""}, {"RegionID", 1}, {"RegionName", "r"},
                            {"PlayerName", name}, {"Force", force},   {"Value", 150},  {"ValueDelta", 10}};
    };
    nlohmann::json msg = {{"FrameInfo", {{"Type", "ChampQualify"}, {"MapId", 1}, {"CombatUid", uid}, {"CostSecond", 10}}},
                          {"RecordInfo",
                           {{"CombatUid", uid},
                            {"CombatType", "ChampQualify"},
                            {"CreatedTime", 1},
                            {"WinnerPlayerUid", won ? self_ : "2001"},
                            {"AttackPlayerInfo", side(self_, "[b]Ann[/b]", own)},
                            {"DefensePlayerInfo", side("2001", "Bob", their)}}}};
    Send("CombatResultNotify", msg.dump());
  }
  // Pushes without the test bed's settle, whose real-time stretch of frames can outlast the
  // card's one-second wait for its replay; the tests step until what they look for.
  void Send(std::string_view message, const std::string& fields) {
    ASSERT_TRUE(bed_.Loop().Server().PushJson(bed_.Loop().LastSession(), message, fields)) << message;
  }
  void Ms(int ms) { bed_.Loop().StepFrames(ms * 60 / 1000); }

  ChampTestBed bed_;
  std::string self_;
};

// The whole road on the local server: the result push opens the card, the card fetches the replay
// and shows both sides; a crushing win shows the result at once and asks for the own score rank.
TEST_F(ChampMatchDialogTest, ACrushingWinShowsTheResultWithoutAReplay) {
  Send("ChampQualifyCombatResultNotify", R"({"CombatId": "q1"})");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Visible("ChampMatchDialog"); }));
  auto match = Match();
  ASSERT_TRUE(match && match->leftPlayer && match->rightPlayer);
  EXPECT_EQ(match->combatUid, "q1");
  EXPECT_EQ(bed_.Sent<pbproto::CombatRePlayRequest>("CombatRePlayRequest").at(0).CombatUid, "q1");
  EXPECT_EQ(match->rightPlayer->name->Text(), "Bob");
  EXPECT_EQ(match->leftPlayer->force->Text(), player::UITextHelper::GetFight(std::int64_t{5000}));
  EXPECT_EQ(match->leftPlayer->rank->Text(), "Silver");
  const std::size_t ranksBefore = bed_.Sent<pbproto::RankPlayerRankRequest>("RankPlayerRankRequest").size();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Visible("ChampGameOverDialog"); }));
  auto result = std::dynamic_pointer_cast<ChampGameOverDialog>(ui::UIDialogManager::Instance().GetDialog("ChampGameOverDialog"));
  ASSERT_TRUE(result && result->stateCtrl);
  EXPECT_EQ(result->stateCtrl->SelectedIndex(), static_cast<int>(ChampGameOverType::Crush));
  EXPECT_EQ(replay::CombatTransition::Count(), 0u);
  EXPECT_TRUE(bed_.WaitSent("RankPlayerRankRequest", ranksBefore + 1));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Visible("ChampMatchDialog"); }));
}

// The power ratio must exceed ChampCombatCrushRate (2): equal, 0 against 0 and a loss replay; a
// win over power 0 shows the result.
TEST_F(ChampMatchDialogTest, OnlyAWinAboveTheCrushRateSkipsTheReplay) {
  const struct {
    std::int64_t own, their;
    bool won, crush;
  } cases[] = {
      {4000, 2000, true, false}, {1000, 0, true, true}, {0, 0, true, false}, {9000, 10, false, false}, {4001, 2000, true, true}};
  int n = 0;
  for (const auto& c : cases) {
    const std::string uid = "m" + std::to_string(++n);
    replay::CombatTransition::Clear();
    ChampMatchDialog::RegisterComponents();
    ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("ChampMatchDialog"), ui::UIDialog::Args(uid)).Forget();
    ASSERT_TRUE(bed_.Loop().StepUntil(
        [&] { return bed_.Items().Game().ReceivedOf("CombatRePlayRequest").size() >= static_cast<std::size_t>(n); }));
    PushReplay(uid, c.own, c.their, c.won);
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Visible("ChampMatchDialog"); })) << uid;
    ASSERT_TRUE(Match() && Match()->leftPlayer->name);
    // A name is plain text: a plain field shows it as typed (a rich one would get it escaped).
    EXPECT_EQ(Match()->leftPlayer->name->Text(), "[b]Ann[/b]");
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !ui::UIDialogManager::Instance().GetDialog("ChampMatchDialog"); })) << uid;
    EXPECT_EQ(Visible("ChampGameOverDialog"), c.crush) << uid;
    EXPECT_EQ(replay::CombatTransition::Count(), c.crush ? 0u : 1u) << uid;
    ui::UIHelper::CloseDialog("ChampGameOverDialog");
    bed_.Loop().StepUntil([&] { return !ui::UIDialogManager::Instance().GetDialog("ChampGameOverDialog"); });
  }
}

// No replay within a second: the card opens with empty sides; data arriving before the delay ends
// are still used; none by then closes the card without a result; another fight's result is ignored.
TEST_F(ChampMatchDialogTest, WithoutTheReplayTheCardOpensEmptyAndClosesWithoutAResult) {
  ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("ChampMatchDialog"), ui::UIDialog::Args(std::string("late")))
      .Forget();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Visible("ChampMatchDialog"); }));
  auto match = Match();
  ASSERT_TRUE(match && match->leftPlayer && match->leftPlayer->name);
  EXPECT_EQ(match->leftPlayer->name->Text(), "");
  PushReplay("late", 1000, 0, true);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Visible("ChampGameOverDialog"); })) << "the late data decide";
  ui::UIHelper::CloseDialog("ChampGameOverDialog");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !ui::UIDialogManager::Instance().GetDialog("ChampMatchDialog"); }));
  bed_.Loop().StepUntil([&] { return !ui::UIDialogManager::Instance().GetDialog("ChampGameOverDialog"); });

  ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("ChampMatchDialog"), ui::UIDialog::Args(std::string("never")))
      .Forget();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Visible("ChampMatchDialog"); }));
  match = Match();
  ASSERT_TRUE(match);
  PushReplay("someone-else", 1000, 0, true);
  bed_.Loop().Settle();  // it lands (the card may have closed by then)
  EXPECT_FALSE(match->record.has_value()) << "another fight's result";
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !ui::UIDialogManager::Instance().GetDialog("ChampMatchDialog"); }));
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog("ChampGameOverDialog"));
  EXPECT_EQ(replay::CombatTransition::Count(), 0u);
}

}  // namespace detail_ChampMatchDialogTest
}  // namespace contest
