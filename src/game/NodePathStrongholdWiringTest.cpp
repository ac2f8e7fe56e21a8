/*
 * Checks the stronghold and gift screens through the real start-up and then over a local game
 * server. The server tests install the wiring, hand the registry's types to a test bed, deliver
 * pushes that set the state and open a screen by its row name. They then call the screen directly,
 * read the requests sent and wait for it to close.
 */
#include "game/NodePathStrongholdWiring.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "activity/adventure/nodepath/MonsterStrongholdDialog.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/SaveAQiuSupervalueGiftDialog.h"
#include "activity/adventure/nodepath/testing/NodePathTestBed.h"
#include "commerce/TimeGiftData.h"
#include "config/PayStoreTable.h"
#include "config/PopGiftTable.h"
#include "config/TimeGiftTable.h"
#include "devserver/GameScript.h"
#include "devserver/GameServer.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace game {
namespace node_path_stronghold_wiring_test {

// Through the real start-up: both screens by row name and the attacker markers' class.
TEST(NodePathStrongholdWiringTest, TheStartUpRegistersTheScreensAndTheMarkerClass) {
  // The test makes no install call of its own, so its checks pass only if the start-up runs the
  // wiring.
  BootTestBed bed;
  for (const char* name : {"MonsterStrongholdDialog", "SaveAQiuSupervalueGiftDialog"})
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(activity::SaveAQiuOhterPlayerItem::kUrl));
}

// The registered gift screen over the local game server: opened by its row name as the
// adventure's gift check opens it, its purchase names the offer, and the server's push that uses
// the offer up closes it.
TEST(NodePathStrongholdWiringTest, TheGiftByItsRowNameIsBoughtAndClosedByTheServer) {
  InstallNodePathStronghold();
  // The bed takes the registry's types as it is made, so the install has to come first or the gift
  // screen would not be among them.
  activity::NodePathTestBed bed({}, DialogRegistry::Types());
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/server/saveaqiu-nq4c.json", &error);
  ASSERT_TRUE(script) << error;
  // The script gives the server its side of the purchase, so it has to be in place before Pay.
  bed.Loop().Server().AddScript(*script);
  // Row 31 ties the offer's popID to the goods aq_gift, which the next table prices at 600; the
  // quotes there keep 2519,3 in one cell.
  player::LoadCsvText(config::PopGiftTable::Instance(), "ID,Type,GoodsID\nint32,PopGiftType,string\na,b,c\n,,\n31,17,aq_gift\n");
  player::LoadCsvText(
      config::PayStoreTable::Instance(),
      "GoodsID,Name,Price,PayAward\nstring,string,int32,List<int32>\na,b,c,d\n,,,\naq_gift,Night pack,600,\"2519,3\"\n");
  player::LoadCsvText(config::TimeGiftTable::Instance(), "ID\nint32\na\n,\n1\n");
  bed.SetNow(activity::NodePathTestBed::kNoon);
  // The result is not used: the node is asked for so that it exists before the push that follows.
  bed.Bed().Agent().Get<commerce::TimeGiftData>();
  ASSERT_TRUE(bed.Deliver("PopUpPayNotify", R"({"isInit": true, "infoList": [{"ID": "aq-1", "popID": 31, "Count": 1,
      "DurationTime": 1750080000, "Param1": 0}]})"));
  auto opening = ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("SaveAQiuSupervalueGiftDialog"), std::any());
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return opening.IsCompleted(); }));
  auto gift = std::dynamic_pointer_cast<activity::SaveAQiuSupervalueGiftDialog>(opening.Result());
  ASSERT_TRUE(gift);
  // The screen was opened with an empty argument, so the season and the offer are given here.
  // Goods then depends on the chain from aq-1 to popID 31 and on to aq_gift.
  gift->Assign(activity::NodePathTestBed::kSeason, 0, "aq-1");
  ASSERT_TRUE(gift->Goods());
  gift->Pay();
  const auto sent = bed.Sent<pbproto::PayStartRequest>("PayStartRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].notifyExt, "aq-1");
  EXPECT_TRUE(bed.Loop().StepUntil([] { return !activity::NodePathTestBed::IsOpen("SaveAQiuSupervalueGiftDialog"); }));
  // The tables are shared instances, so their rows are dropped before another test can read them.
  config::PopGiftTable::Instance().Unload();
  config::PayStoreTable::Instance().Unload();
  config::TimeGiftTable::Instance().Unload();
}

// The registered stronghold over the local game server: opened by its row name for an elite
// monster, moving on sends the continue request at the player's node and closes the screen.
TEST(NodePathStrongholdWiringTest, TheStrongholdByItsRowNameMovesOnFromAnEliteMonster) {
  InstallNodePathStronghold();
  activity::NodePathTestBed bed({}, DialogRegistry::Types());
  bed.SetNow(activity::NodePathTestBed::kNoon);
  bed.Path(4, 1, 40, false, true, "");
  // Step 4 and column 1 repeat the path set above, and the continue request must name them again;
  // LeftLife 0 of 100 means the monster is beaten.
  ASSERT_TRUE(bed.Deliver("MonsterNotify", R"({"Step": 4, "Col": 1, "MonsterID": 7, "LeftLife": 0, "MaxLife": 100,
      "AttackInfo": [], "RankInfo": []})"));
  // The flag is static and outlives a test, so it is set here rather than left at its last value.
  activity::SaveAQiuHelper::isBoss = false;
  auto opening = ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("MonsterStrongholdDialog"),
                                                        std::any(activity::ActParam(activity::NodePathTestBed::kSeason)));
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return opening.IsCompleted(); }));
  auto stronghold = std::dynamic_pointer_cast<activity::MonsterStrongholdDialog>(opening.Result());
  ASSERT_TRUE(stronghold);
  stronghold->OnNext();
  const auto sent = bed.Sent<pbproto::ActivitySaveAQiuNodeRequest>("ActivitySaveAQiuNodeRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ReqType, pbproto::ActivityNodeReqType::ActivityNodeReqContinue);
  EXPECT_EQ(sent[0].Step, 4);
  EXPECT_EQ(sent[0].Col, 1);
  EXPECT_TRUE(bed.Loop().StepUntil([] { return !activity::NodePathTestBed::IsOpen("MonsterStrongholdDialog"); }));
}

}  // namespace node_path_stronghold_wiring_test
}  // namespace game
