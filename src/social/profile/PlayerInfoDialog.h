// Another player's profile: name, head, card, VIP level, power with its season share, tower
// floor, clan, server, stage, the heroes of one saved line-up, the worn wall skin, the
// season medal, the housekeeper and the likes; buttons to add, delete, block, unblock, chat,
// visit, like and report. Every screen that shows a player opens it through Open, which
// sends the detail request first; the dialog shows the detail once the push holds it.
//
//   social::PlayerInfoDialog::Open(uid, regionId, pbproto::PlanDefine::PlaneDefineBattle,
//                                  pbproto::SystemModuleType::SystemModuleSeason);
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/messages/enums.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/player.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace core {
class GameAgentBase;
}
namespace hero {
class UnitStarQuality;
}
namespace widget {
class Unit_OutPutList;
}

namespace widget {
class IconLoader;
}

namespace social {

class FriendsData;
class UnitHead;

// One information row of the profile: a text and a tips button.
class UnitInfoFriend : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://PlayerInfo/UnitInfoFriend";
  static void Register();
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitInfoFriend"; }
  const char* TypeName() const override { return "UnitInfoFriend"; }

  void SetText(const std::string& text);

  platform::GTextField* _text = nullptr;
  platform::GButton* _btnTips = nullptr;
};

// One hero of the shown line-up: model, level, global rank, race, stars.
class RoleModel : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://PlayerInfo/RoleModel";
  static void Register();
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RoleModel"; }
  const char* TypeName() const override { return "RoleModel"; }

  // Null selects the hidden page and changes nothing else.
  void SetInfo(const pbproto::HeroDetailInfo* hero);
  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }

  platform::GLoader3D* _modelLoader = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _num2 = nullptr;
  platform::GLoader* _icon = nullptr;
  hero::UnitStarQuality* _stars = nullptr;
  platform::Controller* _hide = nullptr;
  platform::Controller* _rank = nullptr;
  std::optional<pbproto::HeroDetailInfo> _detailInfo;
  std::function<void(const pbproto::HeroDetailInfo&)> OnClickHero;

 private:
  int _index = 0;
};

// The panel of the profile dialog: shows one detail record and runs its buttons.
class PlayerInfoPanel : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://PlayerInfo/PlayerInfoPanel";
  static constexpr int RoleCount = 5;
  // The medal icon of a season-liveness value in the current season activity; empty hides it.
  static inline std::function<std::string(std::int32_t seasonLiveness)> seasonLivenessIcon;
  // Shows the housekeeper skin in the panel's housekeeper loader. Empty: the loader stays as built.
  static inline std::function<void(platform::GObject* loader, std::int32_t skinId)> assignHousekeeper;
  // Visits the player's base (message board, then the visitor screen). Empty: nothing happens (logged).
  static inline std::function<void(const pbproto::PlayerDetailInfo& info)> visitPlayer;

  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PlayerInfoPanel"; }
  const char* TypeName() const override { return "PlayerInfoPanel"; }

  // Stores a copy of the record and the module, takes the record's plan, refreshes.
  void Assign(const pbproto::PlayerDetailInfo& info, pbproto::SystemModuleType module);
  void Refresh();
  void OnFriendsDataUpdate() { Refresh(); }
  void RefreshLiked(bool inputLike);

  void OnAddClicked();
  void OnDeleteClicked();
  void OnBlacklistClicked();
  void OnRemoveBlacklistClicked();
  void OnChatClicked();
  void OnVisitClicked();
  void OnReportClicked();
  void OnLikeClicked();
  void OnPlanChanged();

  const std::optional<pbproto::PlayerDetailInfo>& Info() const { return _playerInfo; }
  pbproto::PlanDefine PlanType() const { return _planType; }

  platform::Controller* _blacklist = nullptr;
  platform::Controller* _addState = nullptr;
  platform::GTextField* _txtPlayerName = nullptr;
  UnitHead* _head = nullptr;
  platform::GTextField* _txtVip = nullptr;
  platform::GTextField* _txtForce = nullptr;
  std::shared_ptr<widget::IconLoader> _card;
  UnitInfoFriend* _info1 = nullptr;
  UnitInfoFriend* _info2 = nullptr;
  UnitInfoFriend* _info3 = nullptr;
  UnitInfoFriend* _info4 = nullptr;
  platform::GTextField* _clanName = nullptr;
  platform::GButton* _btnBlacklist = nullptr;
  platform::GButton* _btnRemoveBlacklist = nullptr;
  platform::GButton* _btnReport = nullptr;
  platform::GButton* _btnAdd = nullptr;
  platform::GButton* _btnDelete = nullptr;
  platform::GButton* _btnChat = nullptr;
  platform::GButton* _btnVisit = nullptr;
  platform::GButton* _forceDetailBtn = nullptr;
  platform::GComboBox* _combo = nullptr;
  platform::Controller* _liked = nullptr;
  platform::GButton* _btnLike = nullptr;
  platform::GTextField* _numLike = nullptr;
  platform::GComponent* _likeComp = nullptr;
  platform::GLoader* _medal = nullptr;
  std::array<RoleModel*, RoleCount> _roles{};
  std::shared_ptr<widget::IconLoader> _wallLoader;
  platform::GObject* _housekeeperLoader = nullptr;
  platform::Controller* _housekeeper = nullptr;
  widget::Unit_OutPutList* _forceTips = nullptr;
  pbproto::SystemModuleType systemModuleType = pbproto::SystemModuleType::SystemModuleSeason;

 private:
  void RefreshBase(core::GameAgentBase& agent);
  void RefreshUnitInfo();
  void RefreshHeroes();
  void RefreshWallSkin();
  void RefreshMedal();
  void RefreshHousekeeper(core::GameAgentBase& agent);
  bool IsMe(core::GameAgentBase& agent) const;
  bool Connected(core::GameAgentBase& agent) const;

  pbproto::PlanDefine _planType = pbproto::PlanDefine::PlaneDefineBattle;
  std::optional<pbproto::PlayerDetailInfo> _playerInfo;
  bool _isLiked = false;
};

class PlayerInfoDialog : public ui::UIDialog {
 public:
  // Fire-and-forget: refuses robot uids (tip "UnableOpenRobotInfo"), asks the server for the
  // detail (a region below 1 is my own), opens the dialog and points it at the player.
  static void Open(const std::string& uid, std::int32_t regionID, pbproto::PlanDefine plan, pbproto::SystemModuleType moduleType);
  static platform::Task<void> OpenAsync(std::string uid, std::int32_t regionID, pbproto::PlanDefine plan,
                                        pbproto::SystemModuleType moduleType);

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PlayerInfoDialog"; }

  void Refresh();
  // `regionID` is not used: the detail names the player's region.
  void Assign(const std::string& uid, std::int32_t regionID, pbproto::SystemModuleType moduleType);

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  PlayerInfoPanel* _infoPanel = nullptr;
  std::string _uid;
  FriendsData* _friendsData = nullptr;
  pbproto::SystemModuleType systemModuleType = pbproto::SystemModuleType::SystemModuleSeason;
};

// The stage row of a profile: "RankSection" with the stage's name, or with the bare number
// when the Section table has no row.
std::string ProfileSectionText(std::int32_t sectionId);
// A profile's clan: the name, or the text "NoGuild" when empty.
std::string ProfileClanText(const std::string& clanName);
// Shows the season-liveness medal of a profile, or hides it when the icon is empty.
void ShowLivenessMedal(platform::GLoader* medal, std::int32_t seasonLiveness);

// A plan selector the package leaves empty gets one entry per `PlayerInfoPlans` plan, each
// named by the text "PlanName_{0}" of its number.
void FillPlanCombo(platform::GComboBox* combo);

}  // namespace social
