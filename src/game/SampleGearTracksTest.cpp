// The demo account's gear along the player's path through the real start-up: the login's hero,
// equipment and jewelry pushes (the local server's session script) leave the first hero wearing a
// piece that the detail page offers for enchanting, whose enchantment screen lists words it can
// take, and whose forge button leads to the awakening screen with its attribute rows and, from
// there, to the awakening attributes with a gained step; and the bag holds enough jewelry of one
// kind for the compose screen's automatic fill; the pet and halidom feature entries open their
// screens, which their sample rows name.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/EquipAwakeRefineAttrTable.h"
#include "config/EquipAwakeRefineCostTable.h"
#include "config/EquipAwakeRefineTable.h"
#include "config/EquipAwakeTable.h"
#include "config/EquipTable.h"
#include "config/EquipWordCostTable.h"
#include "config/EquipWordPriorityTable.h"
#include "config/EquipWordTable.h"
#include "config/HalidomUnlockTable.h"
#include "config/ItemTable.h"
#include "config/SystemUnlockID.h"
#include "config/SystemUnlockTable.h"
#include "config/rules/Gear2.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "devserver/GameScript.h"
#include "devserver/MessageJson.h"
#include "game/testing/BootedGameTest.h"
#include "game/testing/SourceTree.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/ui/EquipAwakenAttributesDialog.h"
#include "gear/equipment/ui/EquipAwakeningDialog.h"
#include "gear/equipment/ui/EquipDetailDialog.h"
#include "gear/equipment/ui/EquipEnchantmentDialog.h"
#include "gear/halidoms/ui/HalidomDialog.h"
#include "gear/jewelry/ui/JewelryComposeTip.h"
#include "gear/pets/ui/PetDialog.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/ProtoDispatcherNode.h"
#include "net/messages/Descriptor.h"
#include "net/messages/equip.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace game {
namespace {

class SampleGearTracksTest : public BootedGameTest {
 protected:
  // The hero and equipment pushes of the demo account's accepted login, dispatched as they arrive.
  void PushLoginState() { PushLogin({"HeroNotify", "EquipNotify", "JewelryNotify"}); }

  // The equipment tables, in by the time the hero list has opened.
  void LoadEquipTables() {
    auto first = data::TableHelper::LoadTable<config::EquipTable, config::EquipAwakeTable, config::EquipWordTable,
                                              config::EquipWordPriorityTable>();
    auto second = data::TableHelper::LoadTable<config::EquipWordCostTable, config::EquipAwakeRefineTable,
                                               config::EquipAwakeRefineCostTable, config::EquipAwakeRefineAttrTable>();
    auto items = data::TableHelper::LoadTable<config::ItemTable>();
    ASSERT_TRUE(bed.StepUntil([&] { return first.IsCompleted() && second.IsCompleted() && items.IsCompleted(); }));
  }

  // The detail page of a worn piece, opened as the hero detail's slot tap opens it.
  std::shared_ptr<gear::EquipDetailDialog> OpenDetail(const std::string& uid) {
    hero::OpenDialogAs<hero::IEquipDetailDialog>("EquipDetailDialog",
                                                 [uid](hero::IEquipDetailDialog& d) { d.Assign(uid, false); });
    std::shared_ptr<gear::EquipDetailDialog> detail;
    bed.StepUntil([&] {
      detail = ui::UIHelper::GetDialog<gear::EquipDetailDialog>();
      return detail && detail->state == ui::State::Visible && detail->held && detail->held->EquipUid == uid;
    });
    return detail && detail->held && detail->held->EquipUid == uid ? detail : nullptr;
  }

  template <class T>
  std::shared_ptr<T> WaitVisible(const std::function<bool(const T&)>& ready) {
    std::shared_ptr<T> dialog;
    bed.StepUntil([&] {
      dialog = ui::UIHelper::GetDialog<T>();
      return dialog && dialog->state == ui::State::Visible && ready(*dialog);
    });
    return dialog && dialog->state == ui::State::Visible && ready(*dialog) ? dialog : nullptr;
  }
};

TEST_F(SampleGearTracksTest, TheFirstHeroWearsAPieceOnTheEnchantmentAndAwakeningTracks) {
  PushLoginState();
  LoadEquipTables();
  core::GameAgent& agent = *core::GameAgent::Default();
  const std::string hero = "h1";

  // The worn piece the detail page offers for enchanting (its entry page) and for awakening.
  std::string enchantable, awakenable;
  for (const pbproto::EquipInfo* piece : gear::EquipHelper::GetOwnedInfos(agent, hero)) {
    if (enchantable.empty() && gear::EquipHelper::ShowEnchantmentEnter(agent, piece)) enchantable = piece->EquipUid;
    if (awakenable.empty() && gear::EquipHelper::CheckCurEquipCanAwake(agent, piece)) awakenable = piece->EquipUid;
  }
  ASSERT_FALSE(enchantable.empty()) << "the demo hero wears no piece that can take words";
  ASSERT_FALSE(awakenable.empty()) << "the demo hero wears no piece that can awaken";

  {
    auto detail = OpenDetail(enchantable);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->isBubble && detail->enchantmentBtn && detail->enchantmentBtn->Content());
    EXPECT_EQ(detail->isBubble->SelectedIndex(), 3);
    detail->enchantmentBtn->Content()->FireClick();
    auto words =
        WaitVisible<gear::EquipEnchantmentDialog>([](const gear::EquipEnchantmentDialog& d) { return !d.showWordList.empty(); });
    ASSERT_NE(words, nullptr) << "the enchantment screen lists no word";
    EXPECT_FALSE(words->selectWordList.empty());
    // The first listed word can be chosen and has its cost row.
    ASSERT_TRUE(words->list && words->list->NumItems() > 0);
    words->OnClickList(0);
    EXPECT_GT(words->equipWordCostId, 0);
    words->Close();
  }

  auto detail = OpenDetail(awakenable);
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(detail->forgeBtn && detail->forgeBtn->Content());
  detail->forgeBtn->Content()->FireClick();
  auto awakening = WaitVisible<gear::EquipAwakeningDialog>(
      [&](const gear::EquipAwakeningDialog& d) { return d.held && d.held->EquipUid == awakenable; });
  ASSERT_NE(awakening, nullptr) << "the forge button did not lead to the awakening screen";
  EXPECT_NE(awakening->CurEquipAwakeInfo(), nullptr) << "no awakening row at the piece's position";
  ASSERT_TRUE(awakening->_attrList);
  EXPECT_GT(awakening->_attrList->NumItems(), 0);
  ASSERT_TRUE(awakening->_btnAwakening && awakening->_btnAwakening->Content());
  awakening->_btnAwakening->Content()->FireClick();
  auto attributes = WaitVisible<gear::EquipAwakenAttributesDialog>(
      [&](const gear::EquipAwakenAttributesDialog& d) { return d.held && d.held->EquipUid == awakenable; });
  ASSERT_NE(attributes, nullptr);
  EXPECT_FALSE(attributes->equipSkillList.empty()) << "no step of the piece's type grants awaken attributes";
  EXPECT_FALSE(attributes->equipAwakeAttrs.empty()) << "the piece has gained no awaken attributes";
}

TEST_F(SampleGearTracksTest, TheBagHoldsEnoughJewelryOfOneKindForTheComposeFill) {
  PushLoginState();
  auto items = data::TableHelper::LoadTable<config::ItemTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return items.IsCompleted(); }));
  hero::OpenDialogByName("JewelryComposeTip", {}).Forget();
  auto compose = WaitVisible<gear::JewelryComposeTip>([](const gear::JewelryComposeTip&) { return true; });
  ASSERT_NE(compose, nullptr);
  ASSERT_TRUE(compose->_putBtn);
  compose->_putBtn->FireClick();
  const auto& slots = compose->_infosByComposeList;
  ASSERT_GT(config::ParameterTable::JewelryComposeNum, 0);
  EXPECT_EQ(slots.size(), static_cast<std::size_t>(config::ParameterTable::JewelryComposeNum))
      << "the automatic fill found no kind with enough pieces in the bag";
  EXPECT_TRUE(std::none_of(slots.begin(), slots.end(), [](const std::string& uid) { return uid.empty(); }));
  EXPECT_GT(compose->_composeQualityId, 0);
}

TEST_F(SampleGearTracksTest, ThePetAndHalidomEntriesOpenTheirScreens) {
  auto rows = data::TableHelper::LoadTable<config::SystemUnlockTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return rows.IsCompleted(); }));
  for (const config::SystemUnlockID id : {config::SystemUnlockID::Pet, config::SystemUnlockID::Halidom}) {
    SCOPED_TRACE(static_cast<int>(id));
    const std::shared_ptr<unlock::DefaultSysFunc> entry = unlock::SysFuncHelper::GetFuncImplt(id, 0);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->Config(), nullptr);
    EXPECT_TRUE(entry->OnClicked({}));
  }
  EXPECT_NE(WaitVisible<gear::PetDialog>([](const gear::PetDialog&) { return true; }), nullptr)
      << "the pet entry opened no pet screen";
  EXPECT_NE(WaitVisible<gear::HalidomDialog>([](const gear::HalidomDialog&) { return true; }), nullptr)
      << "the halidom entry opened no halidom screen";
  // Every halidom has its picture, which the halidom screens show.
  auto halidoms = data::TableHelper::LoadTable<config::HalidomUnlockTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return halidoms.IsCompleted(); }));
  const config::HalidomUnlockTable& unlocks = config::HalidomUnlockTable::Instance();
  ASSERT_TRUE(unlocks.IsLoaded());
  ASSERT_FALSE(unlocks.RawData().empty());
  for (const config::HalidomUnlock& row : unlocks.RawData()) EXPECT_FALSE(row.ImgPath.empty()) << row.ID;
}

}  // namespace
}  // namespace game
