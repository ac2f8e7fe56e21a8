// The clan node's award push: the clan discount's rewards reach the reward box.
#include "clan/ClanData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clan/ClanAwardPresenter.h"
#include "core/GameAgent.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/item.pb.h"
#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace clan {
namespace {

// The reward box: every reward list it was handed.
class ClanRewardBox : public ui::UIDialog, public ui::IGetRewardDialog {
 public:
  void Assign(const std::vector<pbproto::ItemShowInfo>& rewards, std::function<void()>) override { Shown().push_back(rewards); }
  static std::vector<std::vector<pbproto::ItemShowInfo>>& Shown() {
    static std::vector<std::vector<pbproto::ItemShowInfo>> shown;
    return shown;
  }
};

// A push of show type 7 (the clan discount's award) from the local server opens the reward box
// with its rewards; an empty one and the other show types open nothing here.
TEST(ClanDataTest, TheClanDiscountAwardPushShowsItsRewards) {
  item::ItemTestBed bed;
  ClanRewardBox::Shown().clear();
  bed.AddRow("GetRewardDialog");
  bed.AddDialogTypes({ui::MakeDialogType<ClanRewardBox>("GetRewardDialog")});
  bed.Agent().Get<ClanData>();
  bed.Agent().Get<ClanAwardPresenter>();
  bed.LogIn("t-ann");
  bed.Push("ItemShowNotify", R"({"showType": "ItemShowClanDiscount", "infoList": []})");
  bed.Push("ItemShowNotify", R"({"showType": "ItemShowArena", "infoList": [{"ItemID": 5, "Num": 1}]})");
  bed.Loop().StepFrames(10);
  EXPECT_TRUE(ClanRewardBox::Shown().empty());
  bed.Push("ItemShowNotify",
           R"({"showType": "ItemShowClanDiscount", "infoList": [{"ItemID": 1, "Num": 300}, {"ItemID": 5, "Num": 2}]})");
  ASSERT_TRUE(bed.Loop().StepUntil([] { return !ClanRewardBox::Shown().empty(); }));
  ASSERT_EQ(ClanRewardBox::Shown().size(), 1u);
  const auto& shown = ClanRewardBox::Shown()[0];
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].ItemID, 1);
  EXPECT_EQ(shown[0].Num, 300);
  EXPECT_EQ(shown[1].ItemID, 5);
}

}  // namespace
}  // namespace clan
