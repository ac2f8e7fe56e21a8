// The player's bag: four tabs (props, the equipment group with its sub-tabs equipment, relic
// pieces, gemstones and jewelry, pieces, camp parts), each a grid of item cells at least
// BagBaseNum long, a panel for the selected entry with its use and source buttons, tab red
// dots, read marks sent for the new entries seen, one-key use of random gift boxes and
// one-key composing of pieces.
//
//   auto bag = co_await ui::UIHelper::OpenDialog<commerce::BagDialog>();
//   bag->JumpIndex("2");   // the pieces tab
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace item {
class ItemBubble;
class UnitItem;
struct PressEvent;
}  // namespace item

namespace commerce {

class BagDialog : public ui::UIDialog, public item::IJumpIndexDialog {
 public:
  static constexpr int kTabs = 4;

  std::string BindClassName() const override { return "BagDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override { Refresh(); }
  void OnUpdate() override;
  void OnClickMask() override { DoClose(); }

  void JumpIndex(const std::string& index) override;
  void Refresh();
  // The entry at _selectIndex, or an empty value.
  item::ItemWrapInfo SelectInfo() const;
  void RefreshRead();
  void DoClose();

  void ShowBubble(item::UnitItem& cell);
  void OpenDetailDialog(const std::string& equipUID);
  void OpenGemBagDetailDialog(const std::string& gemStoneUid);
  void OpenPartBagDetailDialog(const item::ItemWrapInfo& info);

  // ---- actions ----
  void OnUseBtnClicked();
  bool UseItem();
  void BuffItemUseHandler(const std::string& itemUid, std::int32_t buffType, std::int32_t type);
  void CheckSlgInvincible(std::function<void()> callback);
  void OpenUseItemDialog();
  void OpenForgeDialog(const std::string& equipUID);
  void OpenRegionRedPacketDialog(std::int32_t redPacketId);
  void OpenNewYearRedPacketDialog(std::int32_t redPacketId);
  void OnGetBtnClicked();
  void OpenItemSourceDialog();
  void ClickOnekeyUse();
  void ClickOnekeyCompose();
  void OpenOneKey(const std::string& desc, std::function<void(bool)> select, std::function<void()> okAction);
  void SetOneKeyItem();
  void SetOneKeyComPoseItem();

  std::array<platform::GList*, kTabs> _lists{};
  std::array<platform::Controller*, kTabs> _tabReds{};
  std::vector<item::ItemWrapInfo> _itemWrapInfos;
  std::int32_t _selectIndex = 0;
  std::vector<item::ItemWrapInfo> _oneKeyItem;
  std::int32_t CurPage = 0;
  std::int32_t Count = 0;

  platform::Controller* _page = nullptr;
  platform::Controller* _page2 = nullptr;
  platform::GButton* _selectBtn = nullptr;
  platform::Controller* _hasDesc = nullptr;
  platform::Controller* _hasItems = nullptr;
  platform::Controller* _btn1Style = nullptr;
  platform::Controller* _button = nullptr;
  platform::Controller* _state1 = nullptr;
  platform::Controller* _state2 = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GLoader* _loadItem = nullptr;
  platform::GButton* _useBtn = nullptr;
  platform::GButton* _getBtn = nullptr;
  platform::GButton* _onekeyUse = nullptr;
  platform::GButton* _onekeyCompose = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _backBgBtn = nullptr;
  item::ItemBubble* _bubble = nullptr;

 private:
  void BuildList(std::int32_t tab);
  void OnRenderCommonItem(int index, platform::GObject* cell);
  void RefrshSelectItem();
  void RefreshTabRedPoint();
  // One-key use (false) or compose (true): sends at once with the quick switch, else after
  // the confirmation.
  void RunOneKey(bool compose);
  void SendUse(std::int32_t useType, const std::vector<std::pair<std::string, std::int64_t>>& infos);
};

}  // namespace commerce
