/*
 * Drives the reward dialog through a HomeTestBed, opening it either by pushing an ItemShowNotify
 * or through UIHelper with a callback of the test's own. The tests then step frames until the
 * dialog or its closing can be seen, and compare the cells, the ItemShowData node, the close
 * callback and the VIP announcement with what went in. The node outlives a single dialog, so loops
 * that push several times reset its fields between rounds. Slots and recorders that are static are
 * filled or cleared by the tests that use them.
 */
#include <gtest/gtest.h>

#include "home/GetRewardDialog.h"
#include "home/HomeSysFuncs.h"
#include "home/testing/HomeTestBed.h"
#include "item/ItemShowData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"
#include "unlock/SysFuncHelper.h"

namespace home {
namespace {

// Gives the entries one shared item but different amounts, counting from 1: RewardList(3) is item
// 2001 with Num 1, 2 and 3. A count of 0 gives an empty list; a negative count must not be passed,
// as the cast would turn it into a huge size.
std::vector<pbproto::ItemShowInfo> RewardList(int count, std::int32_t itemId = 2001) {
  std::vector<pbproto::ItemShowInfo> list(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    list[static_cast<std::size_t>(i)].ItemID = itemId;
    list[static_cast<std::size_t>(i)].Num = i + 1;
  }
  return list;
}

// Steps the bed until the open task completes. Null means either that it did not complete or that
// the result is of another class, so callers assert on the pointer before they use it.
std::shared_ptr<GetRewardDialog> RewardOpen(HomeTestBed& bed, std::vector<pbproto::ItemShowInfo> rewards,
                                            std::function<void()> onClose) {
  auto task = ui::UIHelper::OpenGetRewardDialog(std::move(rewards), std::move(onClose));
  if (!bed.StepUntil([&] { return task.IsCompleted(); })) return nullptr;
  return std::dynamic_pointer_cast<GetRewardDialog>(task.Result());
}

class RewardDialogTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can take
  // the login for granted.
  void SetUp() override { ASSERT_NE(bed_.LogInToHome(), nullptr); }
  HomeTestBed bed_;
};

TEST_F(RewardDialogTest, ARewardPushOpensTheDialogWithOneCellPerRewardOfTheClassItsStylePicks) {
  bed_.Push("ItemShowNotify", R"({"showType": 1, "infoList": [
      {"ItemID": 1001, "Num": 500}, {"ItemID": 4001, "Num": 10}, {"ItemID": 6004, "Num": 1},
      {"ItemID": 6005, "Num": 1}, {"ItemID": 7001, "Num": 1, "Param1": 9}, {"ItemID": 1001, "Num": 7}]})");
  std::shared_ptr<GetRewardDialog> dialog;
  // A push hands back no task to wait on, so the dialog is looked up again at every step. Finding
  // it is not enough: the checks below need it Visible.
  ASSERT_TRUE(bed_.StepUntil([&] {
    dialog = bed_.Dialog<GetRewardDialog>("GetRewardDialog");
    return dialog && dialog->state == ui::State::Visible;
  }));
  // Exactly the list given: no merging of the two gold rewards, in order.
  ASSERT_EQ(dialog->ItemInfos().size(), 6u);
  // Index 4 is the relic 7001, the one entry pushed with a Param1, so this shows that the
  // parameter survives the way from the push to the dialog.
  EXPECT_EQ(dialog->ItemInfos()[4].Param1(), 9);
  ASSERT_NE(dialog->_list, nullptr);
  EXPECT_EQ(dialog->_list->NumItems(), 6);
  EXPECT_EQ(dialog->FitCount(), 6);
  struct Expect {
    const char* url;
    std::int32_t id;
  };
  const std::vector<Expect> cells = {{"ui://Common/Unit_Item", 1001},         {"ui://Main/Unit_Piece", 4001},
                                     {"ui://Main/Unit_Role", 6004},           {"ui://Main/Unit_Role", 6005},
                                     {"ui://Common/Unit_TreasureItem", 7001}, {"ui://Common/Unit_Item", 1001}};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    platform::GObject* cell = dialog->_list->GetItemAt(static_cast<int>(i));
    ASSERT_NE(cell, nullptr) << i;
    EXPECT_EQ(cell->ResourceURL(), cells[i].url) << i;
    HomeTestCell* shown = bed_.CellOf(cell);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->shownId, cells[i].id) << i;
    EXPECT_TRUE(shown->clickDefault) << i;
  }
  // Heroes above four stars get the five-star look; the relic its relic state.
  EXPECT_EQ(dialog->_list->GetItemAt(2)->AsCom()->GetController("isfive")->SelectedIndex(), 0);
  // The two heroes differ only in this look: 6004 at index 2 stays on page 0, while 6005 at index
  // 3 gets page 1.
  EXPECT_EQ(dialog->_list->GetItemAt(3)->AsCom()->GetController("isfive")->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_list->GetItemAt(4)->AsCom()->GetController("state2")->SelectedIndex(), 1);

  // The node keeps the rewards; a new five-star hero outside the seat guide lights no dot.
  auto& shownNode = bed_.Agent().Get<item::ItemShowData>();
  EXPECT_EQ(shownNode.LastShowInfos.size(), 6u);
  EXPECT_FALSE(shownNode.isNewRed);
}

// The other features' checks run in their fixed order (a new hero skin, a new housekeeper skin,
// a new camp flag), whichever filled its slot first, so their dialogs stack the same way.
TEST_F(RewardDialogTest, TheRewardChecksRunInTheirFixedOrderWhateverOrderTheyWereFilledIn) {
  using Check = GetRewardDialog::RewardCheck;
  std::vector<std::string> ran;
  // The slots are filled in exactly the reverse of the expected order, so running them in filling
  // order would fail the comparison. The size in the text, "flag 2", also proves that the check
  // receives the whole reward list.
  GetRewardDialog::RewardCheckSlot(Check::NewCampFlag) = [&](const auto& rewards) {
    ran.push_back("flag " + std::to_string(rewards.size()));
  };
  GetRewardDialog::RewardCheckSlot(Check::NewHouseKeeperSkin) = [&](const auto&) { ran.push_back("keeper skin"); };
  GetRewardDialog::RewardCheckSlot(Check::NewHeroSkin) = [&](const auto&) { ran.push_back("hero skin"); };
  ASSERT_NE(RewardOpen(bed_, RewardList(2), nullptr), nullptr);
  EXPECT_EQ(ran, (std::vector<std::string>{"hero skin", "keeper skin", "flag 2"}));
}

TEST_F(RewardDialogTest, OnlyANewFiveStarHeroDuringTheSeatGuideLightsTheNewHeroDot) {
  auto& node = bed_.Agent().Get<item::ItemShowData>();
  // This push puts the player into the seat guide. Without it the same hero 6005 lights no dot, as
  // the first test checks.
  bed_.Push("PlayerValueNotify", R"({"isInit": true, "infoList": [{"Type": 131, "SubType": 0, "Value": 1}]})");
  for (const auto& [itemId, lit] : std::vector<std::pair<int, bool>>{{6004, false}, {1001, false}, {6005, true}}) {
    // Cleared in each round so that the result comes from this push alone and not from an earlier
    // one.
    node.isNewRed = false;
    bed_.Push("ItemShowNotify", R"({"showType": 1, "infoList": [{"ItemID": )" + std::to_string(itemId) + R"(, "Num": 1}]})");
    bed_.StepFrames(3);
    EXPECT_EQ(node.isNewRed, lit) << itemId;
    // Closed and stepped so that the next round starts without this dialog.
    ui::UIHelper::CloseDialog("GetRewardDialog");
    bed_.StepFrames(2);
  }
}

TEST_F(RewardDialogTest, OnlyTheGeneralShowTypesOpenTheDialogAndTheirOwnFeaturesKeepTwo) {
  struct Case {
    int showType;
    bool opens;
    bool kept;
  };
  // Opening and keeping are separate outcomes: type 2 opens nothing yet stores its rewards, while
  // 7 and 13 do neither.
  const std::vector<Case> cases = {{0, true, true},   {4, true, true},    {2, false, true},
                                   {7, false, false}, {13, false, false}, {23, true, true}};
  auto& node = bed_.Agent().Get<item::ItemShowData>();
  for (const Case& c : cases) {
    // Without this the single reward stored by type 2 would still be there for type 7, which
    // expects 0.
    node.LastShowInfos.clear();
    bed_.Push("ItemShowNotify",
              R"({"showType": )" + std::to_string(c.showType) + R"(, "infoList": [{"ItemID": 2001, "Num": 2}]})");
    bed_.StepFrames(3);
    EXPECT_EQ(bed_.Dialog<GetRewardDialog>("GetRewardDialog") != nullptr, c.opens) << c.showType;
    EXPECT_EQ(node.LastShowInfos.size(), c.kept ? 1u : 0u) << c.showType;
    ui::UIHelper::CloseDialog("GetRewardDialog");
    bed_.StepFrames(2);
  }
  // Treasure digging in its auto-dig mode shows its own result.
  item::ItemShowData::treasureAutoDig = [] { return true; };
  // The same type 23 opened the dialog in the loop above, so only the hook's answer makes the
  // difference here.
  bed_.Push("ItemShowNotify", R"({"showType": 23, "infoList": [{"ItemID": 2001, "Num": 2}]})");
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.Dialog<GetRewardDialog>("GetRewardDialog"), nullptr);
  // The hook is a static member, so it is emptied again instead of being left set for later tests.
  item::ItemShowData::treasureAutoDig = nullptr;
}

TEST_F(RewardDialogTest, TheListIsSizedToTwelveCellsAtMost) {
  // Covers empty, just below, at and above the limit. With 30 rewards the list still holds 30
  // items, but only 12 count for its size.
  for (const auto& [count, fit] : std::vector<std::pair<int, int>>{{0, 0}, {11, 11}, {12, 12}, {30, 12}}) {
    auto dialog = RewardOpen(bed_, RewardList(count), {});
    ASSERT_NE(dialog, nullptr) << count;
    EXPECT_EQ(dialog->_list->NumItems(), count);
    EXPECT_EQ(dialog->FitCount(), fit) << count;
    // The list's height is that of its first `fit` cells, a line gap between each two.
    float height = 0;
    // The gap is added from the second cell on, so a fit of 3 gives three cell heights and two
    // gaps. For a fit of 0 the sum stays 0 and the list must have no height.
    for (int i = 0; i < fit && i < dialog->_list->NumChildren(); ++i)
      height += dialog->_list->GetChildAt(i)->Height() + (i > 0 ? dialog->_list->LineGap() : 0);
    if (fit > 0) {
      // Keeps the comparison below from passing merely because both heights are 0.
      EXPECT_GT(height, 0) << count;
    }
    EXPECT_FLOAT_EQ(dialog->_list->Height(), height) << count;
  }
}

TEST_F(RewardDialogTest, TheDismissTapAnnouncesTheVipLevelRunsTheCallbackOnceFliesAndCloses) {
  int closed = 0;
  auto dialog = RewardOpen(bed_, RewardList(3), [&] { ++closed; });
  ASSERT_NE(dialog, nullptr);
  auto& me = bed_.Agent().Get<player::PlayerData>();
  EXPECT_EQ(me._curVipLv, 3);
  // Raises the level from 3 to 5 while the dialog is open. The announcement further down carries
  // both numbers, so the old level must still be known when the dialog is dismissed.
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "seasonID": 1, "vipLevel": 5}})");
  auto& node = bed_.Agent().Get<item::ItemShowData>();
  // Filled by hand so that the check for an empty list after the tap has something to prove.
  node.LastShowInfos = RewardList(3);

  ASSERT_TRUE(ui::testkit::TapMask());
  // No frame is stepped between the tap and these checks, so the callback, the clearing of the
  // node and the new level all belong to the tap itself. The VIP dialog and the removal of this
  // one are waited for below.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(dialog->IsCloseing());
  EXPECT_TRUE(node.LastShowInfos.empty());
  EXPECT_FALSE(dialog->_list->Visible());
  EXPECT_EQ(dialog->showBag->SelectedIndex(), 1);
  EXPECT_EQ(me._curVipLv, 5);
  dialog->ClickBack();  // during the flight: nothing more
  EXPECT_EQ(closed, 1);
  ASSERT_TRUE(bed_.StepUntil([] { return HomeTestVipDialog::shown.size() == 1; }));
  EXPECT_EQ(HomeTestVipDialog::shown.front(), std::make_pair(3, 5));
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Dialog<GetRewardDialog>("GetRewardDialog") == nullptr; }));
  EXPECT_EQ(closed, 1);

  // The level is remembered: the next reward dialog announces nothing.
  auto next = RewardOpen(bed_, {}, {});
  ASSERT_NE(next, nullptr);
  next->ClickBack();
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Dialog<GetRewardDialog>("GetRewardDialog") == nullptr; }));
  // Gives a wrong second announcement time to appear before the count is checked.
  bed_.StepFrames(3);
  EXPECT_EQ(HomeTestVipDialog::shown.size(), 1u);
}

TEST_F(RewardDialogTest, ANewerRewardPushReplacesTheOpenDialogWhoseCallbackAndVipCheckStillRun) {
  int closedFirst = 0;
  auto first = RewardOpen(bed_, RewardList(2), [&] { ++closedFirst; });
  ASSERT_NE(first, nullptr);
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "seasonID": 1, "vipLevel": 4}})");

  bed_.Push("ItemShowNotify", R"({"showType": 1, "infoList": [{"ItemID": 6005, "Num": 1}]})");
  std::shared_ptr<GetRewardDialog> second;
  // Both dialogs answer to the same name, so the lookup may still return the first one; comparing
  // with it makes the wait end only at the replacement.
  ASSERT_TRUE(bed_.StepUntil([&] {
    second = bed_.Dialog<GetRewardDialog>("GetRewardDialog");
    return second && second != first && second->state == ui::State::Visible;
  }));
  // The test's own pointer keeps the replaced dialog alive, so its state can still be read.
  EXPECT_EQ(first->state, ui::State::Close);
  // Nobody dismissed the first dialog, so being replaced has to run its callback too.
  EXPECT_EQ(closedFirst, 1);
  ASSERT_TRUE(bed_.StepUntil([] { return HomeTestVipDialog::shown.size() == 1; }));
  EXPECT_EQ(HomeTestVipDialog::shown.front(), std::make_pair(3, 4));
  ASSERT_EQ(second->ItemInfos().size(), 1u);
  EXPECT_EQ(second->ItemInfos().front().ID(), 6005);
  // The newer push's rewards stay for the new dialog.
  EXPECT_EQ(bed_.Agent().Get<item::ItemShowData>().LastShowInfos.size(), 1u);

  // Dismissing the new one announces nothing again.
  second->ClickBack();
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Dialog<GetRewardDialog>("GetRewardDialog") == nullptr; }));
  bed_.StepFrames(3);
  EXPECT_EQ(HomeTestVipDialog::shown.size(), 1u);
  // Closing the second dialog must not run the first one's callback again.
  EXPECT_EQ(closedFirst, 1);
}

TEST_F(RewardDialogTest, AnUnseenNewHeroKeepsTheHeroTabsDotOn) {
  auto hero = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::Hero, 0);
  ASSERT_NE(hero, nullptr);
  // Makes sure that the registry built the home tab's own handler, the one whose dot is tested
  // here.
  ASSERT_NE(dynamic_cast<HeroSysFunc*>(hero.get()), nullptr);
  hero->UpdateRedPoint(true);
  EXPECT_FALSE(hero->RDValueSelf);
  // A new five-star hero during the seat guide.
  bed_.Push("PlayerValueNotify", R"({"isInit": true, "infoList": [{"Type": 131, "SubType": 0, "Value": 1}]})");
  bed_.Push("ItemShowNotify", R"({"showType": 1, "infoList": [{"ItemID": 6005, "Num": 1}]})");
  bed_.StepFrames(3);
  // RDValueSelf is read after an explicit update each time: off at the start, on after the hero
  // arrives, off again once ClearNewRed has run.
  hero->UpdateRedPoint(true);
  EXPECT_TRUE(hero->RDValueSelf);
  bed_.Agent().Get<item::ItemShowData>().ClearNewRed();
  hero->UpdateRedPoint(true);
  EXPECT_FALSE(hero->RDValueSelf);
}

}  // namespace
}  // namespace home

namespace home {
namespace {

// The golden-carrot activity's cell, recording what it is given.
class RewardCarrotCell : public platform::GComponent, public IGoldenCarrotItem {
 public:
  // Param1 is recorded because the dialog hands over the reward's state in it, as the comparison
  // in the test below shows.
  void SetItem(const item::ItemWrapInfo& info, bool showNum) override {
    shown.push_back({info.ID(), info.Param1()});
    EXPECT_TRUE(showNum);
  }
  // Static because the package's factory makes the cells and the test holds none of them; it
  // therefore has to be cleared before use.
  static inline std::vector<std::pair<std::int32_t, std::int32_t>> shown;
};

TEST_F(RewardDialogTest, TheGoldenCarrotVariantShowsEachRewardWithItsStateInTheActivitysCells) {
  // The package and its factory must be in place before the dialog builds its cells from them.
  auto pkg = platform::UIPackage::AddPackage("Activity1023_GoldenCarrotTracking");
  pkg->AddItem("GoldenCarrot_Item", [] { return std::make_shared<RewardCarrotCell>(); });
  RewardCarrotCell::shown.clear();
  int closed = 0;
  auto dialog = RewardOpen(bed_, {}, {});
  ASSERT_NE(dialog, nullptr);
  std::vector<std::pair<pbproto::ItemShowInfo, std::int32_t>> rewards(3);
  for (int i = 0; i < 3; ++i) {
    rewards[static_cast<std::size_t>(i)].first.ItemID = 2001;
    rewards[static_cast<std::size_t>(i)].first.Num = 1;
    // The states 1, 2 and 3 are the only difference between the rewards, so a mixed-up order or a
    // lost state shows in the recorded pairs.
    rewards[static_cast<std::size_t>(i)].second = i + 1;
  }
  dialog->AssignByGoldenCarrot(rewards, [&] { ++closed; });
  EXPECT_EQ(dialog->_list->NumItems(), 3);
  EXPECT_EQ(dialog->FitCount(), 3);
  ASSERT_NE(dialog->_list->GetItemAt(1), nullptr);
  EXPECT_EQ(dialog->_list->GetItemAt(1)->ResourceURL(), GetRewardDialog::kGoldenCarrotItem);
  // Comparing the whole record also proves that SetItem ran just once per reward.
  EXPECT_EQ(RewardCarrotCell::shown, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2001, 1}, {2001, 2}, {2001, 3}}));
  dialog->ClickBack();
  EXPECT_EQ(closed, 1);
  platform::UIPackage::RemovePackage("Activity1023_GoldenCarrotTracking");
}

}  // namespace
}  // namespace home

namespace home {
namespace {

TEST_F(RewardDialogTest, AnItemWithoutARowGetsTheListsDefaultCellAndTheOthersStillShow) {
  // The unknown item comes first, so a renderer that gave up on it would leave the hero behind it
  // without its cell.
  bed_.Push("ItemShowNotify", R"({"showType": 1, "infoList": [{"ItemID": 99999, "Num": 1}, {"ItemID": 6005, "Num": 1}]})");
  std::shared_ptr<GetRewardDialog> dialog;
  ASSERT_TRUE(bed_.StepUntil([&] {
    dialog = bed_.Dialog<GetRewardDialog>("GetRewardDialog");
    return dialog && dialog->state == ui::State::Visible;
  }));
  ASSERT_EQ(dialog->_list->NumItems(), 2);
  EXPECT_EQ(dialog->_list->GetItemAt(0)->ResourceURL(), dialog->_list->DefaultItem());
  EXPECT_EQ(dialog->_list->GetItemAt(1)->ResourceURL(), "ui://Main/Unit_Role");
  EXPECT_EQ(bed_.CellOf(dialog->_list->GetItemAt(1))->shownId, 6005);
  dialog->ClickBack();
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Dialog<GetRewardDialog>("GetRewardDialog") == nullptr; }));
}

}  // namespace
}  // namespace home
