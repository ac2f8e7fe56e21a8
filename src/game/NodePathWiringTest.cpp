#include "game/NodePathWiring.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "activity/ActivityServices.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuDialog.h"
#include "activity/adventure/nodepath/StepItem.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/testing/NodePathTestBed.h"
#include "core/AgentModule.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/NodePathScreensWiring.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"

namespace game {
namespace node_path_wiring_test {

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
  for (const std::type_index type : {std::type_index(typeid(activity::SaveAQiuData)),
                                     std::type_index(typeid(activity::SaveAQiuRareTreasureData)),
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
    ASSERT_TRUE(bed.Deliver("ActivityAQiuBoxNotify", R"({"TplID": 23, "InfoList": [{"ID": 2, "Num": 1}], "LastBoxId": 0, "IsInit": true})"));
    EXPECT_TRUE(s.combined.rescueBoxRedDot(activity::NodePathTestBed::kSeason));
    s.rescue.openHeroSelect(activity::NodePathTestBed::kSeason, 0, 0);
    EXPECT_TRUE(bed.Loop().StepUntil([] { return activity::NodePathTestBed::IsOpen("SaveAQiuHeroSelectDialog"); }));
  }
  activity::ActivityServices::Reset();
}

}  // namespace node_path_wiring_test
}  // namespace game
