// The friends screen: four pages (the friend list with friendship points, the player search,
// the received requests and the blacklist), one FriendItem row per player with its two heart
// buttons (FriendHeartBtn). The screen reads FriendsData and sends through FriendsHelper; it
// changes no relation itself and refreshes in the frame the node changed.
//
//   ui::UIHelper::OpenDialog<social::FriendsDialog>("FriendsDialog").Forget();
//   dialog->Assign(social::FriendsPageType::Search);   // sends SearchNormal on a first visit
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/messages/player.pb.h"
#include "net/messages/relation.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace social {

class FriendsData;
class RegionData;
class UnitHead;

// The pages of the screen's controller `_page`.
enum class FriendsPageType : std::int32_t { Friends = 0, Search = 1, Applicants = 2, BlackList = 3 };

// The list states, the pages of the controller `_unlock`.
enum class FriendsState : std::int32_t { None = 0, Friends = 1, Delete = 2 };

// One heart button of a friend row: type 0 draws a point, type 1 gives one.
class FriendHeartBtn : public platform::GButton, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Friends/FriendHeartBtn";
  static void Register();
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "FriendHeartBtn"; }
  const char* TypeName() const override { return "FriendHeartBtn"; }

  void SetType(std::int32_t type);
  // A completed heart takes no touches and reads its "_Complete" text.
  void SetState(bool isComplete);

  platform::GTextField* _txtTitle = nullptr;
  platform::Controller* _button = nullptr;
  platform::Controller* _state = nullptr;
  std::int32_t _type = 0;
};

// One player row of the friends screen (relation pages and search results).
class FriendItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Friends/FriendItem";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "FriendItem"; }
  const char* TypeName() const override { return "FriendItem"; }

  // A row of the friends, requests or blacklist page.
  void Assign(const pbproto::RelationInfo& info, FriendsPageType pageType, FriendsState state);
  // A search result row.
  void Assign(const pbproto::PlayerBriefInfo& brief);

  void OnHeadClicked();
  void OnGiveClicked();
  void OnReceiveClicked();
  void OnAcceptClicked();
  void OnRefuseClicked();
  void OnAddClicked();
  void OnRemoveClicked();
  void OnDeleteClicked();

  UnitHead* _head = nullptr;
  platform::GTextField* _playerName = nullptr;
  platform::GTextField* _serviceName = nullptr;
  platform::GTextField* _force = nullptr;
  platform::GTextField* _lastOnlineTime = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _online = nullptr;
  FriendHeartBtn* _btnReceive = nullptr;
  FriendHeartBtn* _btnGive = nullptr;
  platform::GButton* _btnAdd = nullptr;
  platform::GButton* _btnRefuse = nullptr;
  platform::GButton* _btnAccept = nullptr;
  platform::GButton* _btnRemove = nullptr;
  platform::GButton* _btnDelete = nullptr;
  FriendsData* _friendsData = nullptr;
  std::string _uid;
  std::int32_t _regionUID = 0;

 private:
  void SetBaseInfo(const pbproto::PlayerBriefInfo& brief);
  void SetOnlineTime(std::uint32_t lastOnlineTime);
};

class FriendsDialog : public ui::UIDialog {
 public:
  using TextVarList = std::vector<std::pair<std::string, std::string>>;
  // Sets named template variables of a text field ("{min}" in its text). Empty: the text stays as built.
  static inline std::function<void(platform::GTextField* text, const TextVarList& vars)> setTextVars;

  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "FriendsDialog"; }

  // Shows a page; the first visit of the search page without a result sends SearchNormal.
  void Assign(FriendsPageType pageType);
  void Refresh();
  // Stamps the search time (server clock) and lets the refresh button count down.
  void UpdateSearchTime();
  FriendsState GetLastState() const { return _state == FriendsState::None ? FriendsState::Friends : _state; }
  // Seconds left of the search cool-down (may be 0 or less).
  std::int64_t RemainingSearchCD() const;

  void OnReceiveAllClicked();
  void OnDeleteClicked();
  void OnCancelDeleteClicked();
  void OnAddAllClicked();
  void OnAcceptAllClicked();
  void OnRefuseAllClicked();
  void OnRefreshClicked();
  void OnSearchClicked();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _unlock = nullptr;
  platform::GTextField* _txtFriendsNum = nullptr;
  platform::GTextField* _txtFriendlyPointTotal = nullptr;
  platform::GRichTextField* _txtFriendlyPointDaily = nullptr;
  platform::GTextField* _txtBlackListNum = nullptr;
  platform::GTextField* _txtApplicantsNum = nullptr;
  platform::GTextField* _txtRegionList = nullptr;
  platform::GList* _friendList = nullptr;
  platform::GButton* _tab1 = nullptr;
  platform::GButton* _tab2 = nullptr;
  platform::GButton* _tab3 = nullptr;
  platform::GButton* _tab4 = nullptr;
  platform::GButton* _btnDelete = nullptr;
  platform::GButton* _btnReceive = nullptr;
  platform::GButton* _btnCancelDelete = nullptr;
  platform::GButton* _btnSearch = nullptr;
  platform::GButton* _btnRefresh = nullptr;
  platform::GButton* _btnAddAll = nullptr;
  platform::GButton* _btnRefuseAll = nullptr;
  platform::GButton* _btnAcceptAll = nullptr;
  platform::GTextInput* _input = nullptr;
  platform::Controller* _heart = nullptr;
  platform::Controller* _ctrlRegionList = nullptr;
  platform::GTextField* _heartNum = nullptr;
  platform::Controller* _redDotApplicants = nullptr;
  platform::Controller* _redDotFriendlyPoint = nullptr;

  FriendsData* _friendsData = nullptr;
  RegionData* _regionData = nullptr;
  FriendsPageType _pageType = FriendsPageType::Friends;
  FriendsState _state = FriendsState::None;
  std::vector<pbproto::RelationInfo> _list;
  std::optional<std::vector<pbproto::PlayerBriefInfo>> _searchList;
  std::int64_t _lastSearchTime = 0;
  std::string _refreshText;
  bool _refreshBtnDirty = false;

 private:
  void RenderItem(int index, platform::GObject* cell);
  void SetRefreshBtn();
  void UpdateServerRange();
  bool HasFriends() const;
};

}  // namespace social
