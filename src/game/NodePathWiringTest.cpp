#include "game/NodePathWiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <typeindex>

#include "activity/ActivityServices.h"
#include "activity/adventure/nodepath/PrepareForTheWar.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuDialog.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/SaveAQiuSupervalueGiftDialog.h"
#include "activity/adventure/nodepath/StepItem.h"
#include "activity/adventure/nodepath/testing/NodePathTestBed.h"
#include "config/PopGiftTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/NodePathScreensWiring.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "net/ProtoDispatcherNode.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIStack.h"

namespace game {
namespace node_path_wiring_test {

class NodePathBootedTest : public BootedGameTest {
 protected:
  static void Push(const pbproto::PopUpPayNotify& notify) {
    core::GameAgent::Default()->Get<net::ProtoDispatcherNode>().dispatcher->Dispatch(
        pbproto::PopUpPayNotify::kDescriptor.id, pbproto::Encode(notify));
  }
};

// Through the real start-up: the adventure's gift offered before any gift screen has opened, its
// rows not loaded yet, still opens the adventure's gift screen on the offer (the check loads the
// rows first; it used to drop the offer unseen).
TEST_F(NodePathBootedTest, AGiftOfferedBeforeTheGiftRowsAreLoadedOpensTheGiftScreen) {
  config::PopGiftTable::Instance().Unload();
  pbproto::PopUpPayNotify init;
  init.isInit = true;
  Push(init);
  pbproto::PopUpPayNotify offer;
  offer.isInit = false;
  pbproto::PopPayInfo& gift = offer.infoList.emplace_back();
  gift.ID = "aq-rows";
  gift.popID = 6;  // the sample's adventure gift
  gift.Count = 1;
  gift.DurationTime = static_cast<std::uint32_t>(net::ServerTimeHelper::unixTime() + 3600);
  Push(offer);
  ASSERT_FALSE(config::PopGiftTable::Instance().IsLoaded());
  activity::SaveAQiuHelper::CheckPopGift(activity::ActParam(23));
  std::string shown;
  EXPECT_TRUE(bed.StepUntil([&] {
    auto dialog = ui::UIHelper::GetDialog<activity::SaveAQiuSupervalueGiftDialog>();
    if (dialog) shown = dialog->_giftId;
    return !shown.empty();
  }));
  EXPECT_EQ(shown, "aq-rows");
}

// Through the real start-up: the entry handlers' node-path group is filled and answers its
// neutral values before anything arrived.
TEST(NodePathWiringTest, TheStartUpFillsTheEntryGroup) {
  BootTestBed bed;
  const auto& s = activity::ActivityServices::Get();
  ASSERT_TRUE(s.combined.rescueBoxRedDot);
  ASSERT_TRUE(s.combined.rescueMonsterAwardRedDot);
  ASSERT_TRUE(s.rescue.isReport);
  ASSERT_TRUE(s.rescue.inPlayTime);
  ASSERT_TRUE(s.rescue.changed);
  ASSERT_TRUE(s.rescue.openHeroSelect);
  EXPECT_FALSE(s.rescue.isReport());
  EXPECT_FALSE(s.combined.rescueMonsterAwardRedDot());
  for (const char* name : {"SaveAQiuDialog", "PrepareForTheWarDialog"}) EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(activity::StepItem::kUrl));
}

// Through the real start-up: the rescue's three nodes are preloaded, so that the handlers of its
// pushes are attached before the first login (made on a screen's first request, they missed the
// login's pushes).
TEST(NodePathWiringTest, TheStartUpPreloadsTheRescueNodes) {
  BootTestBed bed;  // GameStartup::Install
  for (const std::type_index type :
       {std::type_index(typeid(activity::SaveAQiuData)), std::type_index(typeid(activity::SaveAQiuRareTreasureData)),
        std::type_index(typeid(activity::SaveAQiuShopData))}) {
    EXPECT_TRUE(PreloadedGameNode(type)) << type.name();
  }
}

// The registered main page over the local game server: opened by its row name at noon, it asks
// for the path, shows the server's rows, and a tap on a first-step node sends the enter request.
TEST(NodePathWiringTest, TheMainPageByNameShowsTheServersPath) {
  InstallNodePath();
  NodePathScreensWiring::Install();
  {
    activity::NodePathTestBed bed({}, DialogRegistry::Types());
    bed.SetNow(activity::NodePathTestBed::kNoon);
    auto opening = ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("SaveAQiuDialog"),
                                                          std::any(activity::ActParam(activity::NodePathTestBed::kSeason)));
    ASSERT_TRUE(bed.Loop().StepUntil([&] { return opening.IsCompleted(); }));
    auto page = std::dynamic_pointer_cast<activity::SaveAQiuDialog>(opening.Result());
    ASSERT_TRUE(page);
    ASSERT_TRUE(bed.Loop().StepUntil([&] { return page->ShowNode.size() == 4; }));
    bed.Loop().StepFrames(2);
    bed.Activity(true, {pbproto::AQiuSwitchType::AQiuSwitchSkip});
    activity::StepItem* row = page->Row(page->RowOfStep(1));
    ASSERT_TRUE(row && row->GetItem(0));
    activity::NodePathTestBed::Tap(row->GetItem(0)->_click);
    const auto sent = bed.Sent<pbproto::ActivitySaveAQiuNodeRequest>("ActivitySaveAQiuNodeRequest");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Step, 1);
  }
  activity::ActivityServices::Reset();
}

// The entry group over the local game server: the path request of a season in its play window
// brings the report mark and the node change; a held free box shows the box dot; the line-up
// screen is opened by its row name.
TEST(NodePathWiringTest, TheEntryGroupReadsTheServersPushes) {
  InstallNodePath();
  NodePathScreensWiring::Install();
  {
    activity::NodePathTestBed bed({}, DialogRegistry::Types());
    bed.SetNow(activity::NodePathTestBed::kNoon);
    const auto& s = activity::ActivityServices::Get();
    EXPECT_TRUE(s.rescue.inPlayTime());
    EXPECT_FALSE(s.rescue.isReport());
    bed.NextFrame();
    activity::SaveAQiuHelper::CallSerShowNode(activity::NodePathTestBed::kSeason);
    ASSERT_TRUE(bed.Loop().StepUntil([&] { return !bed.Data().mapDic.empty(); }));
    EXPECT_TRUE(s.rescue.isReport());
    EXPECT_FALSE(s.rescue.changed()) << "the frame of the pushes has ended";
    bed.Path(1, 1, 10, false, false, "");
    EXPECT_TRUE(s.rescue.changed());
    EXPECT_FALSE(s.combined.rescueBoxRedDot(activity::NodePathTestBed::kSeason));
    ASSERT_TRUE(bed.Deliver("ActivityAQiuBoxNotify",
                            R"({"TplID": 23, "InfoList": [{"ID": 2, "Num": 1}], "LastBoxId": 0, "IsInit": true})"));
    EXPECT_TRUE(s.combined.rescueBoxRedDot(activity::NodePathTestBed::kSeason));
    s.rescue.openHeroSelect(activity::NodePathTestBed::kSeason, 0, 0);
    EXPECT_TRUE(bed.Loop().StepUntil([] { return activity::NodePathTestBed::IsOpen("SaveAQiuHeroSelectDialog"); }));
  }
  activity::ActivityServices::Reset();
}

// Through the real start-up, its rows and package: the main page's side button 3 opens the war
// preparation screen as an ordinary stacked dialog (the top of the stack, over the page), and its
// back button closes it and takes it off the stack.
class NodePathScreensBootTest : public BootedGameTest {};

TEST_F(NodePathScreensBootTest, TheSideButtonOpensThePreparationScreenOnTheStackAndBackClosesIt) {
  auto opening = ui::UIHelper::OpenDialog<activity::SaveAQiuDialog>(
      "SaveAQiuDialog", std::any(activity::ActParam(activity::NodePathTestBed::kSeason)));
  ASSERT_TRUE(bed.StepUntil([&] { return opening.IsCompleted(); }));
  std::shared_ptr<activity::SaveAQiuDialog> page = opening.Result();
  ASSERT_TRUE(page);
  ASSERT_TRUE(bed.StepUntil([&] { return page->state == ui::State::Visible; }));
  ASSERT_TRUE(page->_btnList && page->_btnList->NumChildren() > 3);
  // Inside the play window a first visit plays the season's story, which holds the page's taps
  // for its time (a season parameter an earlier test of the rescue may have turned on).
  ASSERT_TRUE(bed.StepUntil([&] { return page->_widget && page->_widget->Touchable(); }));
  ASSERT_TRUE(page->_btnList->GetChildAt(3)->FireClick());
  std::shared_ptr<activity::PrepareForTheWarDialog> prepare;
  ASSERT_TRUE(bed.StepUntil([&] {
    prepare = ui::UIHelper::GetDialog<activity::PrepareForTheWarDialog>();
    return prepare && prepare->state == ui::State::Visible;
  }));
  const ui::UIStack& stack = ui::UIDialogManager::Instance().GetUIStack();
  EXPECT_FALSE(prepare->IsMaskDialog());
  EXPECT_EQ(stack.GetActiveStackTopDialog(), prepare);
  EXPECT_GT(prepare->Depth, page->Depth);
  ASSERT_TRUE(prepare->_backBtn);
  ASSERT_TRUE(prepare->_backBtn->FireClick());
  EXPECT_TRUE(bed.StepUntil([&] {
    const auto& all = stack.GetDialogList();
    return std::find(all.begin(), all.end(), prepare) == all.end();
  }));
  EXPECT_FALSE(ui::UIHelper::GetDialog<activity::PrepareForTheWarDialog>());
  EXPECT_EQ(stack.GetActiveStackTopDialog(), page);
  page->Close();
  bed.StepUntil([&] { return !ui::UIHelper::GetDialog<activity::SaveAQiuDialog>(); });
}

}  // namespace node_path_wiring_test
}  // namespace game
