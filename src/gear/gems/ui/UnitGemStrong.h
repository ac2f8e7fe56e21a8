// The strengthening panel of the gem screen: the gem in the chosen slot is fed experience items
// (experience items first in the list, then unworn gems), each feed costing a currency per point
// of experience. It shows the bar with the fed experience added (not clipped at the level's
// span), the level reachable, the attribute gains and the cost; the one-key pick chooses items
// and then gems of at most the chosen tier up to the gem's maximum level, as far as the currency
// reaches. It only sends the feed; the gem node's push makes the screen assign it again.
//
//   panel->Assign(heroWrapInfo, wearGemWrapInfo, 3);
//   std::int32_t tier = gear::UnitGemStrong::GemTier(quality, stage);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gear/gems/GemWrapInfo.h"
#include "hero/data/HeroWrapInfo.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttriAdd.h"
#include "ui/UIControlBinding.h"

namespace platform {
class GComboBox;
}
namespace widget {
class UnitConsumeAsset;
}

namespace gear {

class UnitGemItem;

// The one-key button's component: binds its children and adds no behaviour of its own.
class UnitBtnOneKeyAdd : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitBtnOneKeyAdd"; }
  std::string BindClassName() const override { return "UnitBtnOneKeyAdd"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Control("_btnOneKeyAdd", _btnOneKeyAdd, "GButton"); }

  platform::GButton* _btnOneKeyAdd = nullptr;
};

// One attribute row: its value now and the gain after feeding.
class UnitGemAttrCamp : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitGemAttrCamp"; }
  std::string BindClassName() const override { return "UnitGemAttrCamp"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void SetAttr(const player::AttriAdd& cur, const player::AttriAdd& next);

  platform::Controller* _state = nullptr;
  platform::GTextField* _attr = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _num2 = nullptr;
};

class UnitGemStrong : public platform::GComponent, public ui::IBindable {
 public:
  // The level text's colour for a level the chosen materials reach.
  static constexpr const char* kReachColor = "#2cb43c";

  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitGemStrong"; }
  std::string BindClassName() const override { return "UnitGemStrong"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(const hero::HeroWrapInfo& heroInfo, const GemWrapInfo& wearWrapInfo, std::int32_t slotIndex);
  void OnStrongClicked();
  void OnOneKeyAdd();

  // The tier the one-key pick compares with its limit: Stage + 3 × Quality − 6 below quality 4,
  // else Stage + 5 × Quality − 14.
  static std::int32_t GemTier(std::int32_t quality, std::int32_t stage);
  // What a gem brings when fed: its row's EatExp plus the lower 32 bits of its own Exp.
  static std::int32_t EatGain(const GemWrapInfo& gem);

  platform::GProgressBar* _bar = nullptr;
  platform::GTextField* _barNum = nullptr;
  platform::GTextField* _levelText = nullptr;
  platform::GButton* _btnStrong = nullptr;
  platform::GButton* _altarUpBtn = nullptr;
  UnitBtnOneKeyAdd* _btnOneKeyAdd = nullptr;
  platform::GComboBox* _dropList = nullptr;
  platform::GList* _materialList = nullptr;
  platform::GList* _attrCampList = nullptr;
  platform::GLoader3D* _progressVfx = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _coinShow;
  platform::Controller* _stateAltarTips = nullptr;
  platform::Controller* _stateTips = nullptr;

  std::int32_t canUpLevel = 0;
  std::int32_t oneKeyQualit = 1;
  std::vector<player::AttriAdd> attrDatas;
  std::vector<player::AttriAdd> nextAttrDatas;
  std::vector<item::ItemWrapInfo> itemWrapInfos;
  std::vector<GemWrapInfo> selectGemStoneInfos;
  std::vector<GemWrapInfo> eatGemStoneInfos;
  std::vector<item::ItemWrapInfo> eatItemExpInfos;
  std::vector<int> chooseItemIndex;
  std::vector<std::int64_t> chooseItemNum;
  std::vector<int> chooseGemIndex;
  hero::HeroWrapInfo _heroWrapInfo;
  std::string heroUID;
  bool isAltar = false;
  GemWrapInfo wearGemWrapInfo;
  std::int32_t chooseSlotIndex = 0;

 private:
  void RefreshStrongInfo();
  void RefrshLevelUpExp();
  void RefreshLevelShow();
  void RefrshMaxLevelShow();
  void ShowFeeding(bool show);
  void RenderMaterial(int index, platform::GObject* obj);
  void ToggleGem(int index, UnitGemItem& cell);
  bool ChooseGem(const GemWrapInfo& gem);
  void AddItem(UnitGemItem& cell, int index);
  void TakeItem(UnitGemItem& cell, int index);
  void RefreshItemExp(std::int32_t itemId, std::int64_t count);
  void ClearChoices();
  bool ReachesMaxLevel() const;
  std::int32_t MaxLevel() const;
  std::int32_t FedExp() const;
};

void RegisterGemStrongWidgets();

}  // namespace gear
