// The central castle's own screen: the lord and the title seats with their holders
// (SlgCentralCastleDialog, UnitCentralCastleContent, UnitSlgPositionItem), the decoration title a
// nobility grants (UnitSlgTitlte), the history of the castle's holders
// (SlgCommendationOccupyRecordDialog) and the lord's announcement with the award policy of alliance
// seasons (SlgCommendationAdvertisementDialog). Everything shown is read from SlgCommendationData
// and UnionPolicyData; taps only send requests.
//
//   ui::UIHelper::OpenDialog<mapscreens::SlgCentralCastleDialog>().Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "net/messages/slgcentralcastle.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"
#include "widget/AdBaseDialog.h"

namespace hero {
class HeroSkinLoader;
}
namespace item {
class UnitItem;
}
namespace platform {
class Controller;
}
namespace widget {
class IconLoader;
class TimeFieldCountDown;
}  // namespace widget
namespace worldmap {
class SlgCommendationData;
class UnionPolicyData;
}  // namespace worldmap

namespace mapscreens {

// One seat: its holder (or none), its nobility, the worship button and the holder's picture.
class UnitSlgPositionItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSlgPositionItem"; }
  void Assign(const pbproto::NobilityPlayer* playerData, std::int32_t nobilityId);
  // Worship: an ennobled holder only, below the day's limit (else "CommendationOperateTips5").
  void Like();
  const std::optional<pbproto::NobilityPlayer>& PlayerData() const { return _playerData; }

  platform::GTextField* _txtServer = nullptr;
  platform::GTextField* _txtServer2 = nullptr;
  platform::GTextField* _txtName = nullptr;
  std::shared_ptr<hero::HeroSkinLoader> _loader;
  platform::Controller* _state = nullptr;
  platform::Controller* _position = nullptr;
  platform::GComponent* _btnAdd = nullptr;
  platform::GComponent* _head = nullptr;
  platform::GButton* _btnLike = nullptr;
  platform::GObject* _title = nullptr;

 private:
  void OpenProfile();
  std::optional<pbproto::NobilityPlayer> _playerData;
  std::int32_t _nobilityID = 0;
};

// The seat layout: the lord, nobilities 2 to 4 in the main content and 5 in the extra one.
class UnitCentralCastleContent : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitCentralCastleContent"; }
  void InitComponent() override;
  // Binds `_list4` from the component that holds the fifth nobility's seats.
  void BindExtraContent(platform::GComponent* unit);
  void Refresh();

  platform::GList* _list1 = nullptr;
  platform::GList* _list2 = nullptr;
  platform::GList* _list3 = nullptr;
  platform::GList* _list4 = nullptr;
  UnitSlgPositionItem* _king = nullptr;
  // The holders of nobilities 2 to 5.
  std::vector<pbproto::NobilityPlayer> _players1, _players2, _players3, _players4;

 private:
  void Render(platform::GList* list, int n);
  void Bind(platform::GList* list, int n);
};

// The decoration title popup.
class UnitSlgTitlte : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSlgTitlte"; }
  void SetID(std::int32_t id);

  std::shared_ptr<widget::IconLoader> _icon;
  platform::GTextField* _text = nullptr;
  platform::GObject* _clickClose = nullptr;
};

class SlgCentralCastleDialog : public ui::UIDialog {
 public:
  SlgCentralCastleDialog();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCentralCastleDialog"; }
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;

  void ShowTitle(std::int32_t id);
  void HideTitle();
  void RefreshUI();
  void RefreshButtons();
  void RefreshRed();
  void RequestInfo();

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<UnitCentralCastleContent> _content;
  platform::GComponent* _unitContent = nullptr;
  platform::GButton* _btnRecord = nullptr;
  platform::GButton* _btnCommendation = nullptr;
  platform::GButton* _btnCommendationReward = nullptr;
  platform::GButton* _btnBack = nullptr;
  platform::GButton* _btnRight = nullptr;
  platform::GButton* _btnLeft = nullptr;
  platform::GButton* _btnAdv = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _state2 = nullptr;
  UnitSlgTitlte* _title = nullptr;
  worldmap::SlgCommendationData* _data = nullptr;
};

// A past holder of the castle.
class SlgCommendationOccupyRecordItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCommendationOccupyRecordItem"; }
  void Assign(const pbproto::SlgCentralCastleHistoryInfo* data);

  platform::Controller* _state = nullptr;
  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtClanName = nullptr;
  platform::GTextField* _txtDesc = nullptr;
  platform::GComponent* _playerHead = nullptr;
};

class SlgCommendationOccupyRecordDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCommendationOccupyRecordDialog"; }
  void InitComponent() override;
  void OnOpen() override { RequestInfo(); }
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void RequestInfo();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  std::vector<pbproto::SlgCentralCastleHistoryInfo> _records;
  worldmap::SlgCommendationData* _data = nullptr;
};

// A reward cell of the announcement; the second carries the alliance-extra mark.
class UnitPolicyReward : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitPolicyReward"; }
  void Assign(const item::ItemWrapInfo& info, int v);

  item::UnitItem* _item = nullptr;
  platform::Controller* _add = nullptr;
};

class SlgCommendationAdvertisementDialog : public widget::AdBaseDialog {
 public:
  static constexpr std::int32_t AdJumpId = 116;
  // The per-user key of the "do not show again" choice.
  static constexpr const char* SelectKey = "SlgCommendationAdvertisementDialog";

  SlgCommendationAdvertisementDialog();
  config::SystemUnlockID UnlockId() const override { return config::SystemUnlockID::SlgCommendationAdvertisementDialog; }
  std::int32_t JumpId() const override { return AdJumpId; }

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCommendationAdvertisementDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void RefreshReward();
  void Claim();

  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtServer = nullptr;
  platform::GTextField* _txtServer2 = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _countDown;
  std::shared_ptr<hero::HeroSkinLoader> _loader;
  platform::GList* _list = nullptr;
  platform::GButton* _getBtn = nullptr;
  std::optional<pbproto::SlgPolicyInfo> _info;
  std::vector<item::ItemWrapInfo> _items;
  std::shared_ptr<const pbproto::SlgCentraCastleLordPopupNotify> _data;
  bool _hasAddItems = false;
};

// Binds the cells of these screens to the package items of "SlgCommendation".
void RegisterCentralCastleCells();

}  // namespace mapscreens
