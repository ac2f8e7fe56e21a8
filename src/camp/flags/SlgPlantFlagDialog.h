// The town gate's flag management screen (SlgPlantFlagDialog) with its two pages: planting
// (pick a slot in the slot row, pick an active flag from the quality-filtered list, plant it,
// replacing the slot's flag after a confirmation) and upgrade (every flag the player holds,
// activated or raised a star from its card). SlgFlagItem is the flag card of both lists.
//
//   auto plant = co_await ui::UIHelper::OpenDialog<camp::SlgPlantFlagDialog>("SlgPlantFlagDialog");
//   plant->Assign(slot);   // the planting page for a slot; Assign() the upgrade page
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "camp/flags/SlgFlagWidgets.h"
#include "camp/flags/SlgTownGateFlag.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/campflag.pb.h"
#include "ui/UIDialog.h"

namespace widget {
class MoneyResWidget;
class RankWarp;
}  // namespace widget

namespace camp {

using FlagCallback = std::function<void(const pbproto::CampFlagInfo&)>;

class SlgFlagItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgFlagItem"; }

  // The planting form.
  void Assign(const pbproto::CampFlagInfo& flag, bool isSelected, FlagCallback callback);
  // The upgrade form.
  void Assign(const pbproto::CampFlagInfo& flag);
  void SetStarPopup(SlgFlagStarPopup* popup) { _popup = popup; }
  void OnClicked();
  void OnOverviewClicked();
  void OnUpgradeClicked();

  SlgPlantFlagItem* _flagItem = nullptr;
  std::shared_ptr<SlgFlagStarComp> _starList;
  platform::GList* _attrList = nullptr;
  platform::Controller* _state = nullptr;
  std::shared_ptr<widget::RankWarp> _rank;
  platform::Controller* _select = nullptr;
  platform::Controller* _starMax = nullptr;
  platform::GLoader* _costIcon = nullptr;
  platform::GTextField* _costLabel = nullptr;
  SlgFlagSkillIcon* _skillIcon = nullptr;
  platform::GTextField* _skillName = nullptr;
  platform::GTextField* _skillLabel = nullptr;
  platform::GTextField* _nameLabel = nullptr;
  platform::GButton* _upgradeBtn = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GButton* _overviewBtn = nullptr;
  // The flag's record, copied; its star row is looked up from it on each use, so a reload of the
  // star table between the drawing and the next line drawn is read afresh.
  pbproto::CampFlagInfo _flag;
  const config::CampFlagStar* Cfg() const;
  FlagCallback _callback;
  bool _isEnough = false;
  std::int32_t _flagUniversalItemCount = 0;
  SlgFlagStarPopup* _popup = nullptr;

 private:
  // The parts both forms share: plant state, quality frame, stars, attributes and skill.
  void AssignCommon(const pbproto::CampFlagInfo& flag);
  FlagStep step_;
  bool wired_ = false;
};

class SlgPlantFlagDialog : public ui::UIDialog, public item::IJumpIndexDialog {
 public:
  enum class PageType : std::int32_t { Plant = 0, Upgrade = 1 };

  SlgPlantFlagDialog();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgPlantFlagDialog"; }
  platform::Task<bool> WaitReady() override;
  void ReOpen(const Args& args) override;
  void OnClickMask() override { Close(); }
  void OnOpen() override;
  void OnUpdate() override;
  void InitComponent() override;
  void OnClose() override;
  void JumpIndex(const std::string& index) override;

  void Assign(const pbproto::CampFlagSlotInfo& curPeek);
  void Assign();
  void InitQualityTabClick();
  void InitPageClick();
  void UpdateMoney();
  void UpdatePageData();
  void RefreshView();
  void FlagItemRender(int index, platform::GObject* card);
  void UpgradeItemRender(int index, platform::GObject* card);
  void SwitchPeekSlot(const pbproto::CampFlagSlotInfo& slot);
  void SwitchSelectFlag(const pbproto::CampFlagInfo& flag);
  void OnPlantClicked();
  void OpenDialog();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::Controller* _empty = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _plantRedDot = nullptr;
  platform::Controller* _upgradeRedDot = nullptr;
  std::shared_ptr<SlgTownGateFlag> _topFlag;
  platform::GList* _tabList = nullptr;
  platform::GList* _page = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _upgradeList = nullptr;
  platform::GButton* _plantBtn = nullptr;
  platform::GButton* _ruleBtn = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  SlgFlagStarPopup* _starPopup = nullptr;
  std::vector<pbproto::CampFlagInfo> _flagInfos;
  std::vector<pbproto::CampFlagInfo> _upgradeFlagInfos;
  std::int32_t _curPageQuality = 0;
  std::int32_t _curSelectSlotId = 1;
  std::int32_t _curSelectFlagId = 0;
  PageType _pageType = PageType::Upgrade;
  std::map<std::int32_t, std::int32_t> qualityMap;

 private:
  void Reset();
  void SendPlant();
  void SelectQualityTabs();
  std::int32_t SlotFlagId(std::int32_t slotId) const;
};

}  // namespace camp
