// The central castle lord's appointment screen: the lord, one row per title with its seats, and a
// search panel that finds players by name, clans by name and a clan's members by grade. A cell held
// still for more than a second is dragged (SlgCommendationUIDragManager) onto a seat; the drop asks
// the server for the seat, and the confirm button confirms every pending seat at once. The screen
// closes by itself once every title is full.
//
//   ui::UIHelper::OpenDialog<mapscreens::SlgCommendationMainDialog>();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/messages/slgcentralcastle.pb.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"
#include "worldmap/world/hud/SlgCommendationUIDragManager.h"

namespace config {
class SlgCentralCastleNobility;
}  // namespace config
namespace platform {
class Controller;
}
namespace widget {
class MoneyResWidget;
}
namespace worldmap {
class SlgCommendationData;
class SlgCommendationSearchData;
}  // namespace worldmap

namespace mapscreens {

class ClanMemberItemTitle;
class TribeIcon;

// The one drag of the appointment screen (the screen points it at its own parts on every open).
worldmap::SlgCommendationUIDragManager& CommendationDragManager();

// How a cell may be dragged: seats Normal, search results and members Opacity, the lord None.
enum class DragType : std::int32_t { None = 0, Normal = 1, Opacity = 2 };

// A player card: the lord, a seat, a search result, a clan member or the floating drag card.
class UnitSlgCommendationPlayer : public platform::GButton, public ui::IBindable, public worldmap::ISlgCommendationCard {
 public:
  static constexpr float HoldSeconds = 1.0f;
  static constexpr float HoldSlack = 50.0f;

  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSlgCommendationPlayer"; }

  // The lord cell: the holder's player when there is one; nothing changes otherwise.
  void Assign(const pbproto::NobilityPlayer* playerData);
  // A seat cell (index from 1); the holder is read from the seats node.
  void Assign(std::int32_t nobilityID, std::int32_t index, DragType t);
  // A search result.
  void Assign(const pbproto::SlgPlayerBriefInfo& data, DragType t);
  void RefreshItem();
  // The hold timer, stepped by the screen every frame with the frame time.
  virtual void Step(float dt);

  // ISlgCommendationCard
  std::pair<std::int32_t, std::int32_t> GetNobility() const override { return {_nobilityID, _index}; }
  void SetNobilityInfo(std::int32_t nobilityID, std::int32_t index) override;
  void TempAssign(const pbproto::NobilityPlayerInfo& info, std::int32_t nobilityID, std::int32_t index) override;
  const pbproto::NobilityPlayerInfo* PlayerInfo() const override { return &_playerInfo; }
  bool IsPlayerCard() const override { return true; }

  const pbproto::NobilityPlayerInfo& GetPlayerInfo() const { return _playerInfo; }
  bool IsHolding() const { return _isTouching; }
  bool IsDraggingCard() const { return _isDragging; }
  DragType GetDragType() const { return _dragType; }

  platform::GTextField* _playerName = nullptr;
  platform::GTextField* _force = nullptr;
  platform::GComponent* _head = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _btnAdd = nullptr;

 protected:
  void ResetHold();
  void ShowPlayer(const std::string& name, std::int64_t force, const std::string& decoration);
  void OpenProfile();

  float _dt = 0;
  bool _isTouching = false;
  bool _isDragging = false;
  std::optional<pbproto::NobilityPlayer> _data;
  pbproto::NobilityPlayerInfo _playerInfo;
  platform::Vector2 _touchStartPos;
  DragType _dragType = DragType::None;
  std::int32_t _nobilityID = 0;
  std::int32_t _index = 0;
  int _touchID = 0;
};

// A clan member in the search panel's grade groups.
class SlgCommendationClanMemberItem : public UnitSlgCommendationPlayer {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCommendationClanMemberItem"; }
  void Assign(const pbproto::SlgClanMemberInfo& info);

  platform::GTextField* _name = nullptr;
  platform::GComponent* _playerHead = nullptr;
  platform::Controller* _online = nullptr;
  pbproto::SlgClanMemberInfo _slgInfo;
};

// One title row with its seats.
class UnitSlgNobilityItem : public platform::GComponent, public ui::IBindable, public worldmap::ISlgNobilityRow {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSlgNobilityItem"; }
  void Assign(const config::SlgCentralCastleNobility& data);
  platform::GList* ListMember() const override { return _listMember; }
  // The frame step of its seat cells.
  void Step(float dt);

  platform::GTextField* _txtTitle = nullptr;
  platform::GList* _listMember = nullptr;
  platform::Controller* _position = nullptr;
  platform::GButton* _btnReset = nullptr;
  // The title row's key; the row is looked up on each use, so a reload of the version's title
  // table between the drawing and a tap is read afresh.
  std::int32_t _nobility = 0;
  // The row's title as the version's table holds it now; none when gone.
  const config::SlgCentralCastleNobility* Row() const;
};

// A clan found by name.
class SlgCommendationClan : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCommendationClan"; }
  void Assign(const pbproto::SlgClanBriefInfo& data);
  void RefreshItem();
  const pbproto::SlgClanBriefInfo& ClanInfo() const { return _clanBriefInfo; }

  platform::GComponent* _flagCom = nullptr;
  platform::GTextField* _clanName = nullptr;
  platform::GTextField* _server = nullptr;

 private:
  std::shared_ptr<TribeIcon> _flag;
  pbproto::SlgClanBriefInfo _clanBriefInfo;
};

// The members of one clan grade, collapsible by a tap on its title.
class UnitSlgCommendationClanMemberList : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSlgCommendationClanMemberList"; }
  void Assign(std::int32_t grade, std::vector<pbproto::SlgClanMemberInfo> infoList);
  void RefreshUI();
  bool CheckSelfIsInList() const;
  void ToggleExpand();
  bool IsExpanded() const { return _isExpended; }
  void Step(float dt);

  platform::GList* _memberList = nullptr;
  platform::GComponent* _memberTitleCom = nullptr;

 private:
  void ShowCount();
  std::shared_ptr<ClanMemberItemTitle> _memberTitle;
  std::vector<pbproto::SlgClanMemberInfo> _infoList;
  std::int32_t _grade = 0;
  bool _isExpended = false;
};

// The search panel over the title rows.
class UnitSlgCommendationSearchPanel : public ui::UIObjectWrap<platform::GComponent> {
 public:
  UnitSlgCommendationSearchPanel();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSlgCommendationSearchPanel"; }
  void InitComponent() override;
  void Update() override;

  void Assign(pbproto::SlgCentralCastleEnnobleSearchType type);
  void SetCtrl(platform::Controller* ctrl) { _search = ctrl; }
  void RefreshUI();
  void Request();
  void CloseUI();
  // A tap on a clan: its members by grade.
  void OpenClan(const pbproto::SlgClanBriefInfo& clan);
  void Step(float dt);

  platform::GButton* _btnClose = nullptr;
  platform::GButton* _btnSearch = nullptr;
  platform::GTextInput* _input = nullptr;
  platform::GList* _listPlayer = nullptr;
  platform::GList* _listClan = nullptr;
  platform::GList* _memberList = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _search = nullptr;
  pbproto::SlgCentralCastleEnnobleSearchType _type = pbproto::SlgCentralCastleEnnobleSearchType::EnnobleSearchPlayer;
  bool _isInClan = false;

 private:
  std::vector<pbproto::SlgPlayerBriefInfo> _players;
  std::vector<pbproto::SlgClanBriefInfo> _clans;
  std::vector<pbproto::SlgClanMemberInfo> _members;
  worldmap::SlgCommendationSearchData* _data = nullptr;
  // The clan grades' ids, highest first: all the member list needs of the grade rows.
  std::vector<std::int32_t> _gradeList;
};

class SlgCommendationMainDialog : public ui::UIDialog {
 public:
  static constexpr const char* Package = "SlgCommendation";
  // Binds the cells of the package to their classes.
  static void Register();

  SlgCommendationMainDialog();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgCommendationMainDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  void RefreshUI();
  void OnClickConfirm();
  const std::vector<pbproto::EnnobleTargetSeat>& Seats() const { return _seats; }

  platform::GButton* _btnConfirm = nullptr;
  platform::GButton* _btnSearchPlayer = nullptr;
  platform::GButton* _btnSearchClan = nullptr;
  platform::GButton* _btnBack = nullptr;
  platform::GList* _listNobilities = nullptr;
  platform::GComponent* _nobility = nullptr;
  UnitSlgCommendationPlayer* _king = nullptr;
  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::Controller* _search = nullptr;
  UnitSlgCommendationPlayer* _touchPlayer = nullptr;
  std::shared_ptr<UnitSlgCommendationSearchPanel> SearchPanel;

 private:
  void OpenSearch(pbproto::SlgCentralCastleEnnobleSearchType type);

  worldmap::SlgCommendationData* _data = nullptr;
  // The title rows' keys in table order (the lord's own title left out); the list looks each row up
  // when it draws it.
  std::vector<std::int32_t> _nobilities;
  std::vector<pbproto::EnnobleTargetSeat> _seats;
};

}  // namespace mapscreens
