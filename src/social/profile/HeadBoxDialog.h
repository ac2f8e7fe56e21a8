// The decoration screen: five tabs (head icons, head frames, chat bubbles, titles with an
// inner switch to warfare titles, presentation cards) list the decorations of their type
// that exist in the current season, owned ones first; the selected one shows in a preview
// of the player's head and card, and the wear button sends one information change. The
// server answers with the changed profile, and the page then selects the worn decoration.
//
//   co_await ui::UIHelper::OpenDialog<social::HeadBoxDialog>("HeadBoxDialog");
//   social::HeadBoxInfo::campLevel = [] { return townGateLevel(); };   // start-up wiring
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/messages/decoration.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/player.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"
#include "widget/IconLoader.h"

namespace config {
class Decoration;
}
namespace widget {
class ButtonWithRedDot;
}

namespace social {

class UnitHead;

// The level and name plate of the card preview: camp level, clan and player name, frame.
class HeadBoxSlgTitle : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeadBoxSlgTitle"; }
  // `decoration` is the frame resource.
  void Assign(std::int32_t level, const std::string& label, const std::string& decoration);
  void SetUrl(const std::string& url);

  platform::GTextField* _level = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GLoader* _frame = nullptr;
};

// The preview of the player's head and presentation card.
class HeadBoxInfo : public ui::UIObjectWrap<platform::GComponent> {
 public:
  // The level of the player's town gate camp (client parameter TownGateId); empty: 0.
  static inline std::function<std::int32_t()> campLevel;
  // The plate's text of a clan name and a player name; empty: the player name.
  static inline std::function<std::string(std::string_view clanName, std::string_view playerName)> clanAndPlayerName;

  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeadBoxInfo"; }
  void Update() override;

  void Assign(pbproto::DecorationType type) { _type = type; }
  // The worn set from the player's profile.
  void RefreshInfo();
  // Shows one Decoration row in the layer of `type`; chat bubbles and others leave it.
  void SetUrl(const config::Decoration& url, pbproto::DecorationType type);
  void OnSwitchPreview();

  platform::Controller* _state = nullptr;
  platform::Controller* _switchState = nullptr;
  platform::GButton* _switchBtn = nullptr;
  std::shared_ptr<widget::IconLoader> _icon;
  platform::GTextField* _playerName = nullptr;
  platform::GTextField* _fight = nullptr;
  std::shared_ptr<HeadBoxSlgTitle> _campLabel;
  UnitHead* _player = nullptr;
  pbproto::DecorationType _type = pbproto::DecorationType::DecorationHeadIcon;
};

// One grid cell: the decoration's still image with its owned, worn and selected marks.
class UnitHeadSelect : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://HeadBox/UnitHeadSelect";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitHeadSelect"; }
  const char* TypeName() const override { return "UnitHeadSelect"; }

  // `info` is the owned entry or null; it is copied.
  void Assign(const config::Decoration* cfg, const pbproto::DecorationInfo* info, std::int32_t usedID);
  void Refresh();
  // Selecting an owned cell still marked new marks it read on the server.
  void SetSelect(bool value);
  void SetClickAction(bool value, std::function<void()> onClickAction);
  // Hides _time while no expiry is known (see the .cpp).
  void RefreshTime(bool update);
  void OnClicked();

  platform::Controller* state = nullptr;
  platform::Controller* select = nullptr;
  platform::Controller* isEmpty = nullptr;
  std::shared_ptr<widget::IconLoader> _icon;
  platform::GTextField* _time = nullptr;
  std::function<void()> onCustomAction;
  std::optional<pbproto::DecorationInfo> _info;
  const config::Decoration* _config = nullptr;
  std::int32_t _usedID = 0;
  std::uint32_t _expiredTime = 0;
};

// The operations the screen asks of each tab's page.
class IPage {
 public:
  virtual ~IPage() = default;
  virtual void Assign(HeadBoxInfo* previewHead) = 0;
  virtual void Refresh() = 0;
  virtual void OnUpdate() = 0;
  virtual bool CheckRedPoint() = 0;
  virtual pbproto::DecorationType DType() const = 0;
  virtual pbproto::PlayerInfoChangeRequestType RequestType() const = 0;
  virtual void SetType(pbproto::DecorationType dType, pbproto::PlayerInfoChangeRequestType requestType) = 0;
};

// The head tab's page; the base of the other tabs' pages.
class HeadPage : public ui::UIObjectWrap<platform::GComponent>, public IPage {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeadPage"; }

  void Assign(HeadBoxInfo* previewHead) override { _previewHead = previewHead; }
  void Refresh() override { Refresh(false); }
  virtual void Refresh(bool isSelect);
  void OnUpdate() override;
  bool CheckRedPoint() override;
  pbproto::DecorationType DType() const override { return _dType; }
  pbproto::PlayerInfoChangeRequestType RequestType() const override { return _requestType; }
  void SetType(pbproto::DecorationType dType, pbproto::PlayerInfoChangeRequestType requestType) override {
    _dType = dType;
    _requestType = requestType;
  }
  void OnRenderItem(int index, platform::GObject* head);
  // Wears the selection when the player owns it.
  void OnClicked();

  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GComponent* _use = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _useBtn = nullptr;
  platform::GList* _list = nullptr;
  // The ids of the decorations listed, in their order; each cell looks its row up when it draws, so a
  // cell drawn after a reload shows the new load's row, and one whose row the reload took away stays.
  std::vector<std::int32_t> _ids;
  std::int32_t _ID = 0;
  std::int32_t _UsedID = 0;
  HeadBoxInfo* _previewHead = nullptr;

 protected:
  // Steps 2 and 3 of a refresh: the worn id, the selection's texts, state and preview.
  // The selected row, or null.
  const config::Decoration* RefreshSelection(bool isSelect);
  void RefreshList();
  pbproto::DecorationType _dType = pbproto::DecorationType::DecorationHeadIcon;
  pbproto::PlayerInfoChangeRequestType _requestType = pbproto::PlayerInfoChangeRequestType::PlayerInfoChangeHeadIcon;
};

// The frame, bubble, title and card pages: attributes, remaining time, and on the title
// tab the inner switch between titles and warfare titles.
class TitlePage : public HeadPage {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TitlePage"; }

  using HeadPage::Refresh;
  void Refresh(bool isSelect) override;
  void OnUpdate() override;
  bool CheckRedPoint() override;
  void RefreshInsideTab();
  void RefreshTime();
  void OnTabClicked();
  void OnRenderAttr1(int index, platform::GObject* item);

  platform::Controller* _type = nullptr;
  platform::Controller* _showState = nullptr;
  platform::Controller* _page = nullptr;
  platform::GTextField* _showProp = nullptr;
  platform::GTextField* _limitTime = nullptr;
  platform::GList* _attrList = nullptr;
  std::vector<player::AttrCell> _attrDatas;
  std::int32_t _stateCode = 0;
  std::shared_ptr<widget::ButtonWithRedDot> _tab1;
  std::shared_ptr<widget::ButtonWithRedDot> _tab2;

 private:
  bool IsTitleTab() const;
  int frame_ = 0;
};

class HeadBoxDialog : public ui::UIDialog {
 public:
  enum class Page : std::int32_t { Head = 0, HeadBox = 1, Chat = 2, Title = 3, Card = 4, Max = 5 };

  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { DoClose(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeadBoxDialog"; }

  void SetPage(IPage* page, pbproto::DecorationType dType, pbproto::PlayerInfoChangeRequestType requestType);
  void Refresh(std::int32_t index);
  void DoClose() { Close(); }
  void OnTabRefresh(int index, platform::GObject* btn);

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::Controller* _page = nullptr;
  platform::GList* _btnList = nullptr;
  std::shared_ptr<HeadBoxInfo> _playerInfo;
  std::shared_ptr<HeadPage> _headPage;
  std::shared_ptr<TitlePage> _framePage;
  std::shared_ptr<TitlePage> _bubblePage;
  std::shared_ptr<TitlePage> _titlePage;
  std::shared_ptr<TitlePage> _cardPage;
  std::vector<IPage*> pages;
  std::array<platform::Controller*, 5> _tabReds{};
  std::int32_t pageIndex = 0;
};

}  // namespace social
