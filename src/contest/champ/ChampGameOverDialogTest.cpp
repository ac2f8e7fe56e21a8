#include "contest/champ/ChampGameOverDialog.h"

#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>
#include <vector>

#include "contest/champ/ChampRoundsGameOverDialog.h"
#include "contest/testing/ChampTestBed.h"
#include "core/GameAgent.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "replay/CombatViews.h"
#include "social/profile/UnitHead.h"
#include "ui/UIDialogManager.h"

namespace contest {
namespace detail_ChampGameOverDialogTest {

constexpr std::int32_t kAttack = static_cast<std::int32_t>(pbproto::CombatCampType::CombatCampAttack);

pbproto::CombatRecordPlayerInfo Player(std::string uid, std::int64_t value, std::int64_t delta, std::int64_t force = 0) {
  pbproto::CombatRecordPlayerInfo p;
  p.PlayerUid = std::move(uid);
  p.PlayerName = "name-" + p.PlayerUid;
  p.RegionName = "region";
  p.Decoration = "head-" + p.PlayerUid;
  p.Value = value;
  p.ValueDelta = delta;
  p.Force = force;
  return p;
}

pbproto::CombatHero Hero(std::int32_t camp, std::int32_t uid) {
  pbproto::CombatHero h;
  h.Camp = camp;
  h.Uid = uid;
  h.HeroID = 1000 + uid;
  return h;
}

class ChampGameOverDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.UseScreens({"ChampGameOverDialog", "ChampRoundsGameOverDialog", "CombatRoundStartDialog"},
                    {ui::MakeDialogType<ChampGameOverDialog>("ChampGameOverDialog"),
                     ui::MakeDialogType<ChampRoundsGameOverDialog>("ChampRoundsGameOverDialog"),
                     ui::MakeDialogType<CombatRoundStartDialog>("CombatRoundStartDialog")});
    // Degrees 0, 100 and 300 in season 2.
    ChampTestBed::LoadDegrees(
        "1,\"1,2\",Bronze,ui://a/1,0,\"91,1\"\n2,\"1,2\",Silver,ui://a/2,100,\"91,2\"\n"
        "3,\"1,2\",Gold,ui://a/3,300,\"91,3\"\n");
    bed_.LogIn("t-ann");
    bed_.PushInfo(R"({"Season": 2})");
    self_ = bed_.Agent().Get<player::PlayerData>().info.playerUid;
  }
  template <class D>
  std::shared_ptr<D> Open(const std::string& name) {
    auto task = replay::OpenCombatView(name);
    if (!bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return std::dynamic_pointer_cast<D>(task.Result());
  }
  // The qualifier result of a fight the player won with that score and change, told as the replay does.
  std::shared_ptr<ChampGameOverDialog> Result(std::int64_t value, std::int64_t delta, bool isRecord) {
    auto dialog = Open<ChampGameOverDialog>("ChampGameOverDialog");
    if (!dialog) return nullptr;
    pbproto::CombatRecordInfo record;
    record.AttackPlayerInfo = Player(self_, value, delta);
    record.DefensePlayerInfo = Player("other", 0, 0);
    record.SetWinnerPlayerUid(self_);
    auto* view = dynamic_cast<replay::IChampGameOverView*>(dialog.get());
    if (!view) return nullptr;
    view->Assign(static_cast<std::int32_t>(ChampGameOverType::Win), pbproto::CombatFrameInfo{}, record, isRecord);
    return dialog;
  }
  void Ms(int ms) { bed_.Loop().StepFrames(ms * 60 / 1000); }
  static std::string Text(platform::GTextField* t) { return t ? t->Text() : "?"; }
  static std::string Title(platform::GProgressBar* bar) {
    auto* t = bar ? dynamic_cast<platform::GTextField*>(bar->GetChild("title")) : nullptr;
    return t ? t->Text() : "?";
  }

  ChampTestBed bed_;
  std::string self_;
};

using ChampRoundsTest = ChampGameOverDialogTest;

// A gain within one degree: one bar animation of 500 ms towards the next degree, no transition.
TEST_F(ChampGameOverDialogTest, AGainWithinADegreeIsOneBarAnimation) {
  auto d = Result(150, 20, false);
  ASSERT_TRUE(d && d->levelBar && d->transition);
  EXPECT_EQ(Text(d->score), "+" + player::UITextHelper::GetFight(std::int64_t{20}));
  EXPECT_EQ(Text(d->rank), "Silver");
  EXPECT_EQ(d->levelBar->Max(), 300);
  EXPECT_EQ(Title(d->levelBar), "150/300");
  EXPECT_LT(d->levelBar->Value(), 150);
  Ms(250);
  EXPECT_GT(d->levelBar->Value(), 130);
  EXPECT_LT(d->levelBar->Value(), 150);
  Ms(400);
  EXPECT_EQ(d->levelBar->Value(), 150);
  EXPECT_FALSE(d->transition->Visible());
}

// A gain into the next degree: the bar fills to the threshold, the old icon shows for 1250 ms, then
// the new one with its effect until the transition ends; then the new degree (the top: value as maximum).
TEST_F(ChampGameOverDialogTest, AGainAcrossADegreeFillsTheBarThenPlaysTheTransition) {
  auto d = Result(320, 40, false);
  ASSERT_TRUE(d && d->levelBar && d->transition && d->transition->rankIcon && d->transition->vfx);
  EXPECT_EQ(Text(d->rank), "Silver");
  EXPECT_EQ(d->levelBar->Max(), 300);
  Ms(550);
  EXPECT_EQ(d->levelBar->Value(), 300) << "filled to the new degree's threshold";
  Ms(100);
  ASSERT_TRUE(d->transition->Visible());
  EXPECT_EQ(d->transition->rankIcon->Url(), "ui://a/2") << "the old icon first";
  EXPECT_FALSE(d->transition->vfx->Visible());
  Ms(1000);
  EXPECT_EQ(d->transition->rankIcon->Url(), "ui://a/2");
  Ms(300);
  EXPECT_EQ(d->transition->rankIcon->Url(), "ui://a/3");
  EXPECT_TRUE(d->transition->vfx->Visible());
  EXPECT_EQ(Text(d->rank), "Silver") << "the degree turns when the transition ends";
  Ms(1000);
  EXPECT_FALSE(d->transition->Visible());
  EXPECT_EQ(Text(d->rank), "Gold");
  EXPECT_EQ(d->levelBar->Max(), 320) << "no next degree";
  EXPECT_EQ(d->levelBar->Value(), 320);
  EXPECT_EQ(Title(d->levelBar), "320");
}

// The server's score and gain at the int64's ends: the score before is held, not wrapped, and the
// bar plays to the score shown.
TEST_F(ChampGameOverDialogTest, AScoreAndGainAtTheEndsAreHeldNotWrapped) {
  auto d = Result(std::numeric_limits<std::int64_t>::lowest() + 1, std::numeric_limits<std::int64_t>::max(), false);
  ASSERT_TRUE(d && d->levelBar);
  Ms(4000);
  EXPECT_EQ(Text(d->rank), "Bronze");
}

// Shown without animation: a record replay's gain (no "+"), no change ("-0"), a loss; the top degree.
TEST_F(ChampGameOverDialogTest, WithoutAnimationTheScoreTextAndTheBarAtOnce) {
  const std::string zero = player::UITextHelper::GetFight(std::int64_t{0});
  const struct {
    std::int64_t value, delta;
    bool isRecord;
    std::string text, rank;
    double max;
  } cases[] = {{150, 20, true, player::UITextHelper::GetFight(std::int64_t{20}), "Silver", 300},
               {150, 0, false, "-" + zero, "Silver", 300},
               {90, -15, false, player::UITextHelper::GetFight(std::int64_t{-15}), "Bronze", 100},
               {500, 40, true, player::UITextHelper::GetFight(std::int64_t{40}), "Gold", 500}};
  for (const auto& c : cases) {
    auto d = Result(c.value, c.delta, c.isRecord);
    ASSERT_TRUE(d && d->levelBar) << c.value;
    EXPECT_EQ(Text(d->score), c.text) << c.value;
    EXPECT_EQ(Text(d->rank), c.rank) << c.value;
    EXPECT_EQ(d->levelBar->Max(), c.max) << c.value;
    EXPECT_EQ(d->levelBar->Value(), static_cast<double>(c.value)) << c.value;
    d->Close();
    bed_.Loop().StepUntil([&] { return d->state == ui::State::Close; });
  }
}

// Closing during the degree animation ends it: nothing changes afterwards, nothing crashes.
TEST_F(ChampGameOverDialogTest, ClosingMidAnimationEndsIt) {
  auto d = Result(320, 40, false);
  ASSERT_TRUE(d && d->rank && d->levelBar);
  // Held here past the dialog's content, so that a late change would show.
  std::shared_ptr<platform::GObject> rank = d->rank->shared_from_this();
  std::shared_ptr<platform::GObject> bar = d->levelBar->shared_from_this();
  Ms(700);
  d->Close();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->state == ui::State::Close; }));
  Ms(3000);
  EXPECT_EQ(static_cast<platform::GTextField&>(*rank).Text(), "Silver");
  EXPECT_EQ(static_cast<platform::GProgressBar&>(*bar).Max(), 300);
}

// The reward kept from the last championship reward push is shown once; none hides the widget.
TEST_F(ChampGameOverDialogTest, TheKeptRewardShowsOnceThenTheWidgetHides) {
  bed_.Push("ItemShowNotify", R"({"showType": "ItemShowChamp", "infoList": [{"ItemID": 91, "Num": 1500}]})");
  auto first = Result(150, 0, false);
  ASSERT_TRUE(first && first->awards && first->awards->num);
  EXPECT_TRUE(first->awards->Visible());
  EXPECT_EQ(first->awards->num->Text(), player::UITextHelper::GetMoney(1500));
  auto second = Result(150, 0, false);
  ASSERT_TRUE(second && second->awards);
  EXPECT_FALSE(second->awards->Visible());
}

// The match result: wins per side with the flags (2:1 gives pages 0 and 1, 2:2 page 1 for both), a
// tag per round by the attacker's win, the players' names as plain text and the preview page.
TEST_F(ChampRoundsTest, TheFlagsGoByTheRoundsWon) {
  const struct {
    std::vector<bool> attackerWins;
    int leftFlag, rightFlag;
    std::string leftScore, rightScore;
  } cases[] = {{{true, false, true}, 0, 1, "2", "1"}, {{true, false, true, false}, 1, 1, "2", "2"}};
  for (const auto& c : cases) {
    auto d = Open<ChampRoundsGameOverDialog>("ChampRoundsGameOverDialog");
    ASSERT_TRUE(d && d->left && d->right && d->list);
    ASSERT_TRUE(d->left->flag && d->left->flagState && d->right->flagState);
    std::vector<pbproto::CombatFrameInfo> frames;
    std::vector<pbproto::CombatRecordInfo> records;
    for (bool won : c.attackerWins) {
      pbproto::CombatFrameInfo f;
      f.Heroes = {Hero(1, 1), Hero(1, 2), Hero(2, 3)};
      frames.push_back(f);
      pbproto::CombatRecordInfo r;
      r.AttackPlayerInfo = Player("a", 0, 0, 1200);
      r.AttackPlayerInfo->PlayerName = "[color=#ff0000]A[/color]";
      r.DefensePlayerInfo = Player("b", 0, 0, 900);
      r.SetWinnerPlayerUid(won ? "a" : "b");
      records.push_back(r);
    }
    dynamic_cast<replay::IChampRoundsGameOverView&>(*d).Assign(frames, records, true);
    EXPECT_EQ(d->left->flagState->SelectedIndex(), c.leftFlag);
    EXPECT_EQ(d->right->flagState->SelectedIndex(), c.rightFlag);
    EXPECT_EQ(Text(d->left->score), c.leftScore);
    EXPECT_EQ(Text(d->right->score), c.rightScore);
    EXPECT_EQ(d->ctrlPreview->SelectedIndex(), 1);
    EXPECT_EQ(Text(d->left->playerName), "[color=#ff0000]A[/color]") << "a plain field shows the name as typed";
    ASSERT_EQ(d->list->NumItems(), static_cast<int>(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
      auto* tag = d->list->GetChildAt(static_cast<int>(i))->AsCom();
      EXPECT_EQ(tag->GetController("state")->SelectedIndex(), c.attackerWins[i] ? 0 : 1) << i;
    }
    // The round rows: camp page, the 1-based number, the camp's power and heroes.
    ASSERT_EQ(d->right->list->NumItems(), static_cast<int>(records.size()));
    auto* row = dynamic_cast<UnitRoundItem*>(d->right->list->GetChildAt(1));
    ASSERT_TRUE(row && row->number && row->force && row->heroList);
    EXPECT_EQ(row->team->SelectedIndex(), 1);
    EXPECT_EQ(row->number->Text(), "2");
    EXPECT_EQ(row->force->Text(), player::UITextHelper::GetFight(std::int64_t{900}));
    EXPECT_EQ(row->heroList->NumItems(), 1);
    d->Close();
    bed_.Loop().StepUntil([&] { return d->state == ui::State::Close; });
  }
}

// The round card shows the round and both sides, and closes itself after 2000 ms.
TEST_F(ChampRoundsTest, TheRoundCardClosesAfterItsDelay) {
  auto d = Open<CombatRoundStartDialog>("CombatRoundStartDialog");
  ASSERT_TRUE(d && d->round && d->left && d->right);
  pbproto::CombatFrameInfo f;
  f.Heroes = {Hero(1, 1), Hero(1, 2), Hero(2, 3)};
  pbproto::CombatRecordInfo r;
  r.AttackPlayerInfo = Player("a", 0, 0, 1200);
  r.DefensePlayerInfo = Player("b", 0, 0, 900);
  bool disposed = false;
  d->OnDispose = [&](ui::UIDialog&) { disposed = true; };
  dynamic_cast<replay::ICombatRoundStartView&>(*d).Assign(2, f, r);
  EXPECT_EQ(d->round->Text(), "3");
  EXPECT_EQ(d->left->heroList->NumItems(), 2);
  EXPECT_EQ(d->right->force->Text(), player::UITextHelper::GetFight(std::int64_t{900}));
  Ms(1800);
  EXPECT_FALSE(disposed);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return disposed; }, std::chrono::milliseconds(2000)));
}

}  // namespace detail_ChampGameOverDialogTest
}  // namespace contest
