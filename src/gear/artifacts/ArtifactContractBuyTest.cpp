/*
 * Checks when a slot purchase reaches the payment hook directly and when it waits for the price
 * box. SetUp loads small tables and points the static hook at the fixture's paid list, Coins sets
 * the balance through a pushed message, and the test reads paid after each step. TearDown clears
 * the hook and the tables because they outlive the fixture.
 */
#include <gtest/gtest.h>

#include "config/ArtifactContractTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "gear/artifacts/ArtifactContractHelper.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {
namespace {

// The slot purchase through the purchase slot, as the player meets it: at once when money 35
// covers the price, else after the price box.
class ArtifactContractBuyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("ContractBuyConfirm,pay {0}?\n");
    config::ParameterTable::MoneyReplaceItem = 10;
    player::LoadCsvText(config::ArtifactContractTable::Instance(), "ID,PayUnlock\nint32,int32\na,b\n,\n1,9001\n2,9002\n");
    player::LoadCsvText(config::PayStoreTable::Instance(), "GoodsID,Price\nstring,int32\na,b\n,\n9001,3000\n");
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n35,100,coin\n");
    ArtifactContractHelper::MakePay = [this](core::GameAgentBase&, const std::string& goods, std::int32_t type,
                                             const std::string& ext) {
      // Goods, type and ext are joined into one string, so goods 9001 with type 1 and an empty ext
      // is recorded as "9001/1".
      paid.push_back(goods + "/" + std::to_string(type) + ext);
    };
    bed_.LogIn();
  }
  void TearDown() override {
    // The hook's lambda captures this fixture, so it must not stay set once the fixture is
    // destroyed.
    ArtifactContractHelper::MakePay = nullptr;
    config::ArtifactContractTable::Instance().Unload();
    config::PayStoreTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }
  void Coins(int n) {
    bed_.Push("MoneyNotify", "{\"isInit\": true, \"infoList\": [{\"MoneyID\": 35, \"Amount\": " + std::to_string(n) + "}]}");
  }
  const config::ArtifactContract& Row(int id) { return *config::ArtifactContractTable::Instance().Get(id); }

  hero::HeroCollectionScreenBed bed_;
  std::vector<std::string> paid;
};

TEST_F(ArtifactContractBuyTest, CoinsCoveringThePriceBuyAtOnceOtherwiseThePriceBoxAsksFirst) {
  Coins(3);  // 3 × 10 covers 3000 ÷ 100
  ArtifactContractHelper::ShowBuySlotConfirm(bed_.Agent(), Row(1));
  EXPECT_EQ(paid, (std::vector<std::string>{"9001/1"}));

  // 2 × 10 is 20, below the price of 30, so this purchase has to ask first.
  Coins(2);
  ArtifactContractHelper::ShowBuySlotConfirm(bed_.Agent(), Row(1));
  std::shared_ptr<hero::CollectionTestMsgBox> box;
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.MsgBox()) != nullptr && box->onOk; }));
  EXPECT_EQ(box->content, "pay 30?");
  EXPECT_EQ(paid.size(), 1u);
  box->ClickOk();
  EXPECT_EQ(paid.size(), 2u);

  // A row whose PayUnlock names no goods buys nothing.
  ArtifactContractHelper::ShowBuySlotConfirm(bed_.Agent(), Row(2));
  // A few frames pass so that a late payment would still be counted.
  bed_.StepFrames(3);
  EXPECT_EQ(paid.size(), 2u);
}

}  // namespace
}  // namespace gear
