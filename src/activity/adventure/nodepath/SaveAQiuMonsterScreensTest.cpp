#include "activity/adventure/nodepath/SaveAQiuMonsterScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/adventure/nodepath/SaveAQiuChestModule.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/testing/NodePathTestBed.h"
#include "config/ActivityAQiuMonsterRankAwardTable.h"
#include "config/ActivityAQiuMonsterTable.h"
#include "config/DropTable.h"
#include "devserver/GameScript.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "net/LoginHelper.h"
#include "net/messages/player.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/UnitHead.h"
#include "widget/IdNumItemLists.h"

namespace activity {
namespace saveaqiu_monster_screens_test {

using Bed = NodePathTestBed;

// Stands for the harvest screen around the page: runs the page's per-frame check each frame.
class MonsterPageHost : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "MonsterPageHost"; }
  void OnUpdate() override {
    if (auto* page = dynamic_cast<SaveAQiuHarvestAtStrongholdMonsterPage*>(Content.get())) page->CheckUpdate();
  }
};

std::vector<ui::DialogType> ScreensWithHost() {
  std::vector<ui::DialogType> types = SaveAQiuChestPageTypes();
  types.push_back(ui::MakeDialogType<MonsterPageHost>("MonsterPageHost"));
  return types;
}

int PageOf(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

std::string TextOf(platform::GObject* o) {
  auto* t = dynamic_cast<platform::GTextField*>(o);
  return t ? t->Text() : "<none>";
}

// The elite-monster page and the switch view on the node-path test bed, logged in as Ann (uid
// 1001) at the local server with the elite-monster answers of testdata/server/saveaqiu-nq4b.json:
// monsters 7 (Wolf, sure rewards only) and 8 (Dragon, drop 900: one sure item and a group of
// two possible ones); the boss stands at distance 100.
class SaveAQiuMonsterScreensTest : public ::testing::Test {
 protected:
  SaveAQiuMonsterScreensTest() : bed_({"PlayerInfoDialog"}, ScreensWithHost()) {
    std::string error;
    auto script = devserver::GameScript::LoadFile("testdata/server/saveaqiu-nq4b.json", &error);
    EXPECT_TRUE(script) << error;
    if (script) bed_.Loop().Server().AddScript(*script);
    social::UnitHead::Register();
    RegisterSaveAQiuChestScreens();
    for (const ui::DialogType& t : ScreensWithHost()) {
      ui::UITemplateRow& row = bed_.Bed().Home().Row(t.name);
      row.Package = {"Activity1023_SaveAQiu", "IconHead"};
      row.Component = t.name == "MonsterPageHost" ? "Unit_EliteMonster" : t.name;
    }
    platform::UIPackage::AddPackageFromFile("testdata/ui/IconHead.json");
    bed_.Bed().Nested(Bed::kSeason, &config::ActivitySeason::ActivityAQiuMonsterTable,
                      "ID,Hp,Icon,Head,Name,Desc,Qua,Score,AwardDrop,RankCount\n"
                      "int32,string,string,string,string,string,int32,int32,int32,int32\na,b,c,d,e,f,g,h,i,j\n,,,,,,,,,\n"
                      "7,100,wolfm.png,wolf-head,Wolf,,2,0,901,0\n8,100,,dragon-head,Dragon,,4,0,900,0\n");
    bed_.Bed().Nested(Bed::kSeason, &config::ActivitySeason::ActivityAQiuMonsterRankAwardTable,
                      "ID,Rank,Award\nint32,List<int32>,List<int32>\na,b,c\n,,\n"
                      "8,\"1,1\",\"601,5,2519,3\"\n8,\"2,3\",\"2519,2\"\n8,\"1,9\",\"601,1\"\n7,\"1,9\",\"601,9\"\n");
    player::LoadCsvText(config::DropTable::Instance(),
                        "ID,Group,ItemID,MinNum,MaxNum\nint32,int32,int32,int32,int32\na,b,c,d,e\n,,,,\n"
                        "900,1,601,2,2\n900,2,2519,1,3\n900,2,601,1,1\n901,1,2519,1,1\n");
    bed_.SetNow(Bed::kNoon);
    bed_.Boss(100);
    auto host = bed_.Open<MonsterPageHost>("MonsterPageHost");
    if (host) page_ = std::dynamic_pointer_cast<SaveAQiuHarvestAtStrongholdMonsterPage>(host->Content);
  }
  ~SaveAQiuMonsterScreensTest() override {
    config::DropTable::Instance().Unload();
    platform::UIPackage::RemovePackage("IconHead");
  }

  // The list the harvest screen asks for when it opens, as the server answers it.
  void PullList() {
    SaveAQiuHelper::SendRequstMonsterList(Bed::kSeason);
    Sent();
    bed_.Loop().StepFrames(2);
  }
  std::vector<pbproto::ActivityAQiuEliteMonsterRequest> Sent() {
    return bed_.Sent<pbproto::ActivityAQiuEliteMonsterRequest>("ActivityAQiuEliteMonsterRequest");
  }
  // Lets the server's answers land; the host runs the page's check in every frame.
  void Frames(int n) {
    bed_.Loop().Settle();
    bed_.Loop().StepFrames(n);
  }

  Bed bed_;
  std::shared_ptr<SaveAQiuHarvestAtStrongholdMonsterPage> page_;
};

// Steps 3, 7, 7: the first assignment asks for the first entry of step 7, once; the detail push
// draws the monster, its killer (name escaped), its rewards, its distance (0: past the boss) and
// the ranking in rank order with ranks 1..4 on "rank" pages 1, 2, 3 and 0.
TEST_F(SaveAQiuMonsterScreensTest, TheFarthestMonsterIsAskedForAndItsRankingDrawnInRankOrder) {
  ASSERT_TRUE(page_);
  PullList();
  ASSERT_EQ(bed_.Data().MonsterStepList.size(), 3u);
  page_->Assign(Bed::kSeason, 0);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].Action, pbproto::AQiuEliteMonsterActionType::AQiuEliteMonsterActionPullDetail);
  EXPECT_EQ(sent[1].TplID, Bed::kSeason);
  EXPECT_EQ(sent[1].Step(), 7);
  EXPECT_EQ(sent[1].Col(), 1);
  page_->Assign(Bed::kSeason, 0);
  EXPECT_EQ(Sent().size(), 2u) << "only the first assignment asks";

  Frames(3);
  ASSERT_EQ(bed_.Data().MonsterId, 8);
  EXPECT_EQ(TextOf(page_->txtName), "Dragon");
  EXPECT_EQ(page_->loaderIcon->Url(), "dragon-head");
  EXPECT_EQ(TextOf(page_->txtPos), "0") << "120 along a road whose boss stands at 100";
  EXPECT_EQ(PageOf(page_->hasPlayer), 1);
  EXPECT_EQ(TextOf(page_->playerName), platform::EscapeRichText("[b]Gus[/b]"));
  EXPECT_EQ(TextOf(page_->serviceName), "5");
  ASSERT_TRUE(page_->list1 && page_->list2);
  EXPECT_EQ(page_->list1->Content()->NumItems(), 1);
  EXPECT_EQ(page_->list2->Content()->NumItems(), 2);
  EXPECT_EQ(PageOf(page_->state), 0);
  EXPECT_TRUE(page_->getBtn->Visible()) << "step 7 waits to be claimed";

  ASSERT_EQ(page_->list->NumItems(), 4);
  const std::vector<std::pair<std::string, int>> rows = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 0}};
  for (int i = 0; i < 4; ++i) {
    auto* row = page_->list->GetItemAt(i)->AsCom();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(row->GetChild("rankNum")), rows[static_cast<std::size_t>(i)].first);
    EXPECT_EQ(PageOf(row->GetController("rank")), rows[static_cast<std::size_t>(i)].second) << "row " << i;
  }
  auto* second = page_->list->GetItemAt(1)->AsCom();
  EXPECT_EQ(TextOf(second->GetChild("tribeName")), platform::EscapeRichText("[color=#ff0000]Dot[/color]"));
  EXPECT_EQ(bed_.Data().MonsterRankList[0].Rank, 4) << "the pushed ranking keeps the server's order";

  // Rank rewards: rank 1 takes the first matching row (two pairs), rank 2 a single pair (second
  // grid hidden), rank 4 the wide row.
  auto grid = [&](int row, int g) {
    return dynamic_cast<item::UnitItem*>(page_->list->GetItemAt(row)->AsCom()->GetChild("grid" + std::to_string(g)));
  };
  ASSERT_TRUE(grid(0, 0) && grid(0, 1));
  EXPECT_TRUE(grid(0, 0)->Visible());
  EXPECT_TRUE(grid(0, 1)->Visible());
  EXPECT_TRUE(grid(1, 0)->Visible());
  EXPECT_FALSE(grid(1, 1)->Visible());
  EXPECT_TRUE(grid(3, 0)->Visible());
  EXPECT_FALSE(grid(3, 1)->Visible());

  // Ann is first: her own row is drawn from her entry; its state waits on the claim.
  EXPECT_EQ(TextOf(page_->self->GetChild("rankNum")), "1");
  EXPECT_EQ(PageOf(page_->self->GetController("rank")), 1);
  EXPECT_EQ(PageOf(page_->self->GetController("state")), 0) << "her reward still waits";
  // The own row's rank rewards are her row's cells: each shown reward takes a tap for its details.
  auto* own = dynamic_cast<item::UnitItem*>(page_->self->GetChild("grid0"));
  ASSERT_TRUE(own);
  EXPECT_TRUE(own->Visible());
  EXPECT_FALSE(own->OnClick().IsEmpty()) << "the reward's details";
  EXPECT_FALSE(grid(0, 0)->OnClick().IsEmpty());
}

// The claim goes to the server; its list push hides the button, and Ann's row turns to claimed.
TEST_F(SaveAQiuMonsterScreensTest, TheClaimIsSentAndTheServersListHidesTheButton) {
  ASSERT_TRUE(page_);
  PullList();
  page_->Assign(Bed::kSeason, 0);
  Frames(3);
  ASSERT_TRUE(page_->getBtn->Visible());
  Bed::Tap(page_->getBtn);
  EXPECT_TRUE(page_->getBtn->Visible()) << "nothing changes before the server answers";
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[2].Action, pbproto::AQiuEliteMonsterActionType::AQiuEliteMonsterActionDraw);
  Frames(3);
  EXPECT_FALSE(page_->getBtn->Visible());
  EXPECT_EQ(PageOf(page_->self->GetController("state")), 1);
}

// A head tap opens that player's profile; the killer's head opens the killer's.
TEST_F(SaveAQiuMonsterScreensTest, HeadTapsOpenTheProfileOfTheirPlayer) {
  ASSERT_TRUE(page_);
  PullList();
  page_->Assign(Bed::kSeason, 0);
  Frames(3);
  auto* head = page_->list->GetItemAt(2)->AsCom()->GetChild("player");
  ASSERT_NE(head, nullptr);
  Bed::Tap(head);
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(Bed::IsOpen("PlayerInfoDialog"));
  Bed::Tap(page_->player);
  auto asked = bed_.Sent<pbproto::PlayerDetailInfoRequest>("PlayerDetailInfoRequest");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].PlayerUid, "2003") << "the third row in rank order";
  EXPECT_EQ(asked[0].PlayerRegionId, 3);
  EXPECT_EQ(asked[0].PlanId, pbproto::PlanDefine::PlaneDefineBattle);
  EXPECT_EQ(asked[1].PlayerUid, "2005") << "the killer";
  EXPECT_EQ(asked[1].PlayerRegionId, 5);
}

// Ann absent from the ranking: her own row on "rank" page 4 with her name and her server; a
// monster without a killer shows the empty killer page.
TEST_F(SaveAQiuMonsterScreensTest, AnAbsentPlayerGetsHerOwnRowOnTheLastRankPage) {
  ASSERT_TRUE(page_);
  PullList();
  page_->Assign(Bed::kSeason, 0);
  Frames(3);
  SaveAQiuHelper::SendMonsterStepInfo(Bed::kSeason, 3, 1);
  Frames(3);
  ASSERT_EQ(bed_.Data().MonsterId, 7);
  EXPECT_EQ(PageOf(page_->hasPlayer), 0);
  EXPECT_EQ(TextOf(page_->txtPos), "70");
  EXPECT_EQ(page_->list2->Content()->NumItems(), 0) << "a drop of single groups has only sure rewards";
  EXPECT_EQ(PageOf(page_->self->GetController("rank")), 4);
  EXPECT_EQ(TextOf(page_->self->GetChild("tribeName")), "Ann");
  EXPECT_EQ(TextOf(page_->self->GetChild("serviceName")), std::to_string(net::LoginHelper::GetRegionID()));
}

// The switch view lists every monster but the one shown, with its distance from the boss; seeking
// one asks for its detail and closes the view, and the push redraws the page.
TEST_F(SaveAQiuMonsterScreensTest, TheSwitchViewNeverListsTheShownMonster) {
  ASSERT_TRUE(page_);
  PullList();
  page_->Assign(Bed::kSeason, 0);
  Frames(3);
  Bed::Tap(page_->changeBtn);
  bed_.Loop().StepFrames(3);
  ASSERT_TRUE(Bed::IsOpen("SavaAQiuSwitchViewDialog"));
  auto view =
      std::dynamic_pointer_cast<SavaAQiuSwitchViewDialog>(ui::UIDialogManager::Instance().GetDialog("SavaAQiuSwitchViewDialog"));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->_showlist, (std::vector<std::int32_t>{0, 2}));
  EXPECT_EQ(view->_txtName->Text(), "Dragon");
  ASSERT_EQ(view->_list->NumItems(), 2);
  auto* first = dynamic_cast<SavaAQiuSwitchViewItem*>(view->_list->GetItemAt(0));
  auto* last = dynamic_cast<SavaAQiuSwitchViewItem*>(view->_list->GetItemAt(1));
  ASSERT_TRUE(first && last);
  EXPECT_EQ(first->txtName->Text(), "Wolf");
  EXPECT_EQ(first->txtPos->Text(), "70");
  EXPECT_EQ(last->txtPos->Text(), "30");
  // The server's distances at the int's ends: the distance left is worked out in 64 bits.
  SaveAQiuData& node = bed_.Data();
  const std::int32_t boss = node.BossTotalDistance;
  const std::int32_t wolf = node.MonsterStepList[0].Distance;
  const struct {
    std::int32_t boss, distance;
    const char* shown;
  } ends[] = {{-2147483647 - 1, 2147483647, "0"}, {2147483647, -2147483647 - 1, "4294967295"}};
  for (const auto& e : ends) {
    node.BossTotalDistance = e.boss;
    node.MonsterStepList[0].Distance = e.distance;
    first->Assign(0, first->_actParam);
    EXPECT_EQ(first->txtPos->Text(), e.shown);
  }
  node.BossTotalDistance = boss;
  node.MonsterStepList[0].Distance = wolf;
  first->Assign(0, first->_actParam);
  Bed::Tap(first->seekBtn);
  auto sent = Sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().Step(), 3);
  EXPECT_EQ(sent.back().Col(), 1);
  Frames(3);
  EXPECT_FALSE(Bed::IsOpen("SavaAQiuSwitchViewDialog"));
  EXPECT_EQ(TextOf(page_->txtName), "Wolf");
}

}  // namespace saveaqiu_monster_screens_test
}  // namespace activity
