#include "gear/relics/ui/RelicDetailDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/RelicStarTable.h"
#include "config/RelicTable.h"
#include "core/GameAgent.h"
#include "gear/relics/ui/RelicItem.h"
#include "gear/relics/ui/RelicScreens.h"
#include "gear/testing/RelicScreenBed.h"
#include "net/messages/relic.pb.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {
namespace detail_RelicDetailDialogTest {

using Bed = RelicScreenBed;

// The relic upgrades, standing in: keeps what it was given.
class UpgradeStandIn : public ui::UIDialog, public IRelicUpgradeView {
 public:
  std::string BindClassName() const override { return "RelicUpgradeStandIn"; }
  void Assgin(std::int32_t relicId, std::int32_t t) override {
    id = relicId;
    type = t;
  }
  std::int32_t id = 0, type = -1;
};

// Relics 1 and 3 of suit 2; 2 and 4 without a suit.
constexpr const char* kRows = "1,Crown,icon/1,3,1,0,2\n2,Ring,icon/2,3,2,0,0\n3,Orb,icon/3,3,1,0,2\n4,Cup,icon/4,3,2,0,0\n";

class RelicDetailDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Equip().AddRow(RelicDetailDialog::kUpgradeDialog, "Empty");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<UpgradeStandIn>(RelicDetailDialog::kUpgradeDialog)});
    bed_.LogIn();
  }
  std::shared_ptr<RelicDetailDialog> Open(std::int32_t id, std::vector<std::int32_t> ids, bool preview) {
    auto d = bed_.Open<RelicDetailDialog>();
    if (!d || !d->_state || !d->_starupBtn || !d->_lvupBtn || !d->_suit || !d->_suitlist) return nullptr;
    std::vector<RelicWrapInfo> list;
    for (std::int32_t i : ids) list.emplace_back(bed_.Agent(), i);
    d->Assgin(id, std::move(list), preview);
    return d;
  }
  std::shared_ptr<UpgradeStandIn> Upgrade() {
    return std::dynamic_pointer_cast<UpgradeStandIn>(
        ui::UIDialogManager::Instance().GetDialog(RelicDetailDialog::kUpgradeDialog));
  }

  Bed bed_{RelicScreenTypes(), kRows};
};

TEST_F(RelicDetailDialogTest, StatePagesByLevelAndStar) {
  struct Case {
    std::int32_t star, level;
    int page;
  };
  // Quality 3 has levels 0-2, every relic stars 0-1; a star at the int's end (the server's) is past
  // the top star.
  for (const Case& c : {Case{-1, 0, 0}, Case{0, 0, 1}, Case{1, 0, 2}, Case{0, 2, 3}, Case{1, 2, 4}, Case{2147483647, 0, 2}}) {
    bed_.Relics(Bed::Relic(2, c.star, c.level, 3));
    auto d = Open(2, {2}, false);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->_state->SelectedIndex(), c.page) << c.star << "/" << c.level;
    // A relic without a suit: suit page 0, no suit cells.
    EXPECT_EQ(d->_suit->SelectedIndex(), 0);
    EXPECT_EQ(d->_suitlist->NumItems(), 0);
    if (c.page == 0) {
      EXPECT_EQ(d->_barNum->Text(), "3/5");
    }
    d->Close();
    bed_.StepFrames(2);
  }
}

TEST_F(RelicDetailDialogTest, AnInactiveRelicWithItsFragmentsIsActivatedAndAnActiveOneOpensTheStarTab) {
  bed_.Relics(Bed::Relic(1, -1, 0, 5) + "," + Bed::Relic(3, 0, 0, 8));
  auto d = Open(1, {1, 3}, false);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  EXPECT_EQ(d->_suit->SelectedIndex(), 1);
  EXPECT_EQ(d->_suitlist->NumItems(), 2);
  // The effect loader holds a skeleton idling on its first effect.
  ASSERT_TRUE(d->_vfx);
  auto effects = platform::SkeletonData::FromJson(
      R"({"bones": [{"name": "root"}], "skins": ["default"], "animations": {"1": {"duration": 1.0}, "2": {"duration": 0.8}}})",
      "relic_vfx_SkeletonData");
  ASSERT_NE(effects, nullptr);
  d->_vfx->SetSkeleton(std::make_shared<platform::SkeletonAnimation>(effects), nullptr, 1, false);
  d->_vfx->Animation()->state().SetAnimation(0, "1", true);
  d->_vfx->SetVisible(false);
  bed_.Tap(d->_starupBtn->Content());
  ASSERT_TRUE(bed_.WaitRequests("RelicRequest", 1));
  auto sent = bed_.Requests<pbproto::RelicRequest>("RelicRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::RelicRequestType::RelicReqStarUp);
  EXPECT_EQ(sent[0].relicID, 1);
  // The activation plays effect 2 once, shown.
  EXPECT_TRUE(d->_vfx->Visible());
  const platform::TrackEntry* played = d->_vfx->Animation()->state().GetCurrent(0);
  ASSERT_NE(played, nullptr);
  EXPECT_EQ(played->Name(), "2");
  EXPECT_FALSE(played->loop);
  // Right to relic 3 (active): its star button opens the upgrades on the star tab, its level button on the level tab.
  bed_.Tap(d->_rightbtn);
  EXPECT_EQ(d->_relicData.ID(), 3);
  bed_.Tap(d->_starupBtn->Content());
  std::shared_ptr<UpgradeStandIn> up;
  ASSERT_TRUE(bed_.StepUntil([&] { return (up = Upgrade()) && up->id == 3; }));
  EXPECT_EQ(up->type, 1);
}

// The relic table loaded again while the detail shows relic 1's suit: the suit list's next draw
// reads the new load's rows (the orb's icon changed), and a relic the reload took away keeps its cell.
TEST_F(RelicDetailDialogTest, TheSuitListDrawnAfterAReloadReadsTheNewRows) {
  bed_.Relics(Bed::Relic(1, 0, 0, 0) + "," + Bed::Relic(3, 0, 0, 0));
  // The suit list's cells are the relic cells the start-up registers at every treasure cell's URL.
  RelicItem::Register("ui://Common/Unit_TreasureItem");
  auto d = bed_.Open<RelicDetailDialog>();
  ASSERT_TRUE(d && d->_suitlist);
  std::vector<RelicWrapInfo> list;
  for (std::int32_t i : {1, 3}) list.emplace_back(bed_.Agent(), i);
  d->Assgin(1, std::move(list), false);
  ASSERT_EQ(d->_suitlist->NumItems(), 2);
  auto icon = [&](int i) {
    auto* cell = dynamic_cast<RelicItem*>(d->_suitlist->GetItemAt(i));
    return cell && cell->icon ? cell->icon->Url() : "<none>";
  };
  ASSERT_EQ(icon(1), "icon/3");
  player::LoadCsvText(config::RelicTable::Instance(),
                      "ID,@Name,Icon,Quality,Type,Season,Suit\nint32,string,string,int32,RelicType,int32,int32\n"
                      "a,b,c,d,e,f,g\n,,,,,,\n2,Ring,icon/2,3,2,0,0\n3,Orb,icon/3b,3,1,0,2\n4,Cup,icon/4,3,2,0,0\n");
  d->_suitlist->RefreshVirtualList();
  EXPECT_EQ(icon(1), "icon/3b");
  EXPECT_EQ(icon(0), "icon/1") << "no row any more: the cell stays as drawn";
}

TEST_F(RelicDetailDialogTest, ShownAgainAfterARelicPushWhileHiddenItActsOnTheNewRecord) {
  bed_.Relics(Bed::Relic(1, -1, 0, 5) + "," + Bed::Relic(3, 0, 0, 8));
  auto d = Open(1, {1, 3}, false);
  ASSERT_TRUE(d);
  // Covered by a full-screen screen, the detail misses the frame of a push that activates relic 1
  // and adds enough relics to move the node's list.
  d->Hide();
  std::string relics = Bed::Relic(1, 0, 0, 0);
  for (std::int32_t id = 10; id < 30; ++id) relics += "," + Bed::Relic(id, -1, 0, 0);
  bed_.Relics(relics, false);
  ASSERT_EQ(d->state, ui::State::Hide);
  d->Show();
  // Active now: the star button opens the upgrades on the star tab instead of activating again.
  bed_.Tap(d->_starupBtn->Content());
  std::shared_ptr<UpgradeStandIn> up;
  ASSERT_TRUE(bed_.StepUntil([&] { return (up = Upgrade()) && up->id == 1; }));
  EXPECT_EQ(up->type, 1);
  EXPECT_EQ(bed_.RequestCount("RelicRequest"), 0u);
}

TEST_F(RelicDetailDialogTest, PagingFromARelicOutsideTheListKeepsThePreview) {
  auto d = Open(4, {1, 2, 3}, true);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->selectIndex, -1);
  EXPECT_EQ(d->_state->SelectedIndex(), 5);
  bed_.Tap(d->_leftbtn);
  EXPECT_EQ(d->_relicData.ID(), 3);
  EXPECT_EQ(d->_state->SelectedIndex(), 5);
  bed_.Tap(d->_rightbtn);  // past the end: the first
  EXPECT_EQ(d->_relicData.ID(), 1);
  EXPECT_TRUE(d->_isPrview);
  d->Assgin(4, d->_relicList, false);
  bed_.Tap(d->_rightbtn);
  EXPECT_EQ(d->_relicData.ID(), 1);
}

TEST_F(RelicDetailDialogTest, AStarOfALaterSeasonGreysTheStarButton) {
  config::RelicStarTable::Instance().Unload();
  player::LoadCsvText(config::RelicStarTable::Instance(),
                      "RelicID,Star,NeedPiece,NeedSeason\nint32,int32,int32,int32\na,b,c,d\n,,,\n2,0,5,0\n2,1,8,9\n");
  bed_.Relics(Bed::Relic(2, 0, 2, 8));
  auto d = Open(2, {2}, false);
  ASSERT_TRUE(d && d->_starupBtn->Content() && d->_starupBtn->redDot);
  EXPECT_EQ(d->_state->SelectedIndex(), 3);
  EXPECT_TRUE(d->_starupBtn->Content()->Grayed());
  EXPECT_EQ(d->_starupBtn->redDot->SelectedIndex(), 0);
  // Without the season lock the fragments suffice.
  config::RelicStarTable::Instance().Unload();
  player::LoadCsvText(config::RelicStarTable::Instance(),
                      "RelicID,Star,NeedPiece,NeedSeason\nint32,int32,int32,int32\na,b,c,d\n,,,\n2,0,5,0\n2,1,8,0\n");
  d->Assgin(2, d->_relicList, false);
  EXPECT_FALSE(d->_starupBtn->Content()->Grayed());
  EXPECT_EQ(d->_starupBtn->redDot->SelectedIndex(), 1);
}

}  // namespace detail_RelicDetailDialogTest
}  // namespace gear
