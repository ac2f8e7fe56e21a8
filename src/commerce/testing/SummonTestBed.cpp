/*
 * Extends the commerce test bed with what draws, shops and purchase dialogs need, and lets a test
 * set the player's state by pushes from the server. The constructor runs after commerce_ is
 * complete and adds its own script, nodes, tables and dialog rows on top. LogIn must come before a
 * test relies on server time. The Set helpers write a message as JSON text and hand it to Push, so
 * the state reaches the nodes the same way as in play. The destructor empties the tables and
 * zeroes the static draw state before commerce_ goes.
 */
#include "commerce/testing/SummonTestBed.h"

#include <gtest/gtest.h>

#include "commerce/BuyCommonDialogs.h"
#include "commerce/BuyDialogs.h"
#include "commerce/DrawCardData.h"
#include "commerce/DrawCardHelper.h"
#include "commerce/ShopData.h"
#include "commerce/SignInData.h"
#include "commerce/TimeGiftData.h"
#include "config/ConsumeTable.h"
#include "config/DrawPoolTable.h"
#include "config/PopGiftTable.h"
#include "config/ShopItemTable.h"
#include "config/ShopTable.h"
#include "core/GameAgent.h"
#include "devserver/GameScript.h"
#include "item/ItemServices.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/UIPackage.h"
#include "player/AdditionData.h"
#include "player/MoneyData.h"
#include "player/PlayerValueData.h"
#include "ui/UIDialogManager.h"
#include "widget/testing/WidgetTestPackages.h"

namespace commerce {

SummonTestBed::SummonTestBed() {
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/server/summon.json", &error);
  EXPECT_TRUE(script.has_value()) << error;
  if (script) Game().AddScript(*script);
  Agent().Get<DrawCardData>();
  Agent().Get<ShopData>();
  Agent().Get<SignInData>();
  Agent().Get<TimeGiftData>();
  Agent().Get<player::PlayerValueData>();
  Agent().Get<player::AdditionData>();
  Agent().Get<player::MoneyData>();
  item::LoadFixtureTable(config::DrawPoolTable::Instance(), "commerce/DrawPool.csv");
  item::LoadFixtureTable(config::ConsumeTable::Instance(), "commerce/Consume.csv");
  item::LoadFixtureTable(config::ShopTable::Instance(), "commerce/Shop.csv");
  item::LoadFixtureTable(config::PopGiftTable::Instance(), "commerce/PopGift.csv");
  item::LoadFixtureTable(config::ShopItemTable::Instance(), "commerce/ShopItem.csv");
  // Both are static members and keep their values between beds, so they are zeroed here and again
  // in the destructor.
  DrawCardHelper::CurrentPool = 0;
  DrawCardHelper::PoolCount = 0;
  platform::UIPackage::AddPackageFromFile(widget::WidgetTestPackages::DataDir() + "Shop.json");
  for (const char* dialog :
       {"BuyDialog", "BuyItemDialog", "BuyConfirmDialog", "BuyCommonDialog", "BuyCommonMoreDialog", "CommonRedeemDialog"}) {
    // These dialogs take their component from the Shop package added above, under the dialog's own
    // name.
    AddRow(dialog);
  }
  Items().AddRow("TowerVIPBuyDialog");
  Items().AddDialogTypes(
      {ui::MakeDialogType<BuyDialog>("BuyDialog"), ui::MakeDialogType<BuyItemDialog>("BuyItemDialog"),
       ui::MakeDialogType<BuyConfirmDialog>("BuyConfirmDialog"), ui::MakeDialogType<BuyCommonDialog>("BuyCommonDialog"),
       ui::MakeDialogType<BuyCommonMoreDialog>("BuyCommonMoreDialog"),
       ui::MakeDialogType<CommonRedeemDialog>("CommonRedeemDialog"),
       // Rows of later features: plain dialogs stand in for them.
       ui::MakeDialogType<ui::UIDialog>("TowerVIPBuyDialog"), ui::MakeDialogType<ui::UIDialog>("PopGiftDialog")});
  Items().AddRow("PopGiftDialog");
}

SummonTestBed::~SummonTestBed() {
  platform::UIPackage::RemovePackage("Shop");
  // This body runs before commerce_ is destroyed, so what this bed added goes first and the
  // commerce bed's own teardown follows.
  item::ItemServices::Reset();
  config::DrawPoolTable::Instance().Unload();
  config::ConsumeTable::Instance().Unload();
  config::ShopTable::Instance().Unload();
  config::PopGiftTable::Instance().Unload();
  config::ShopItemTable::Instance().Unload();
  DrawCardHelper::CurrentPool = 0;
  DrawCardHelper::PoolCount = 0;
}

void SummonTestBed::LogIn() {
  commerce_.LogIn();
  // The server clock runs from the login answer on: tests read "now" from it.
  EXPECT_TRUE(Loop().StepUntil([] { return net::ServerTimeHelper::unixTime() > 0; }));
  // Drops the requests recorded during the login, so that a test sees only those it causes itself.
  Game().ClearReceived();
}

// Sends one entry as an update, not an initial list: SetMoney(1, 500) pushes {"isInit": false,
// "infoList": [{"MoneyID": 1, "Amount": 500}]}.
void SummonTestBed::SetMoney(std::int32_t id, std::int64_t amount) {
  Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": )" + std::to_string(id) + R"(, "Amount": )" +
                          std::to_string(amount) + "}]}");
}

void SummonTestBed::SetBag(std::int32_t itemId, std::int64_t num) {
  // The uid is derived from the item id, so item 7 is always the stack "bag-7" and a second call
  // names the same stack rather than another one.
  const std::string uid = "bag-" + std::to_string(itemId);
  Push("ItemNotify", R"({"isInit": false, "infoList": [{"ItemUid": ")" + uid + R"(", "ItemID": )" + std::to_string(itemId) +
                         R"(, "Num": )" + std::to_string(num) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
}

void SummonTestBed::SetAddition(std::int32_t type, std::int32_t id, double value) {
  // std::to_string writes a double with six decimals: 0.05 goes out as 0.050000, and a value below
  // 0.0000005 goes out as zero.
  Push("AdditionNotify", R"({"isInit": false, "infoList": [{"additionType": )" + std::to_string(type) + R"(, "additionID": )" +
                             std::to_string(id) + R"(, "value": )" + std::to_string(value) + "}]}");
}

// The fields without a parameter (up1Num, adFree and turn) are sent as 0 each time.
void SummonTestBed::SetDraw(std::int32_t pool, std::int32_t drawNum, std::int64_t nextFreeTime, std::int32_t totalNum) {
  Push("DrawUpdateNotify", R"({"info": {"drawId": )" + std::to_string(pool) + R"(, "up1Num": 0, "drawNum": )" +
                               std::to_string(drawNum) + R"(, "adFree": 0, "nextFreeTime": )" + std::to_string(nextFreeTime) +
                               R"(, "TotalNum": )" + std::to_string(totalNum) + R"(, "turn": 0}})");
}

void SummonTestBed::AddRow(const std::string& name, const std::string& package) {
  // Looking the row up by name creates it when it is absent; for a name already there the fields
  // below are overwritten.
  ui::UITemplateRow& row = Items().Player().Rows()[name];
  row.Name = name;
  row.Package = {package};
  row.Component = name;
  row.Layer = ui::DialogLayer::Popop;
}

// Not a plain read: each call advances the loop by three frames. The result is the live list of
// the recording dialog, not a copy.
std::vector<std::string>& SummonTestBed::Tips() {
  Loop().StepFrames(3);  // a tip opens in a later frame
  return item::RecordingTipDialog::Texts();
}

std::string SummonTestBed::TopDialog() const { return ui::UIHelper::GetActiveTopDialogName(); }

bool SummonTestBed::IsOpen(std::string_view dialogName) const {
  return ui::UIDialogManager::Instance().GetDialog(dialogName) != nullptr;
}

}  // namespace commerce
