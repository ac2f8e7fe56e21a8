/*
 * Shows another player's profile in a dialog and runs its buttons. Opening sends a detail request
 * first and then waits for the dialog. The answer lands in the agent's shared player data, where
 * the dialog looks it up by uid, either when it is assigned or on a later update once that data is
 * dirty. The dialog hands the record to its panel, which keeps its own copy, redraws from it and
 * uses it for button actions. Friend, block and like states come from the agent instead, so a
 * change in the friends data also redraws the panel.
 */
#include "social/profile/PlayerInfoDialog.h"

#include <algorithm>
#include <vector>

#include "config/Hero.h"
#include "config/HeroTable.h"
#include "config/SectionTable.h"
#include "config/SystemUnlockID.h"
#include "config/WallSkinTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/HeroRaceIconFormat.h"
#include "data/params/SocialProfile.h"
#include "data/params/StarUpSpcBgLevel.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroInfoDialog.h"
#include "hero/ui/UnitStarQuality.h"
#include "net/LoginHelper.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/PlayerDetailData.h"
#include "player/UITextHelper.h"
#include "social/chat/ChatHelper.h"
#include "social/friends/FriendsData.h"
#include "social/friends/FriendsHelper.h"
#include "social/profile/AccountDialogs.h"
#include "social/profile/DecorationHelper.h"
#include "social/profile/UnitHead.h"
#include "social/redpacket/RegionRedPacketData.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/IconLoader.h"
#include "widget/SharedCells.h"
#include "worldmap/model/SlgDataHelper.h"

namespace social {

namespace detail_PlayerInfoDialog {

// Callers test the result for null before using it, and click handlers fetch it again at click
// time instead of keeping a pointer.
core::GameAgentBase* InfoAgent() { return core::GameAgentBase::Default(); }

void InfoTip(std::string_view key) { ui::UIHelper::ShowTipWithKey(key); }

// Adds a handler and clears none, so a second call for the same button would run both actions on
// one click. A null button is skipped, so a package without that control still works.
void InfoWhenClicked(platform::GObject* button, std::function<void()> action) {
  if (!button) return;
  button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

}  // namespace detail_PlayerInfoDialog

using namespace detail_PlayerInfoDialog;

std::string ProfileSectionText(std::int32_t sectionId) {
  // Dialog loading waits for the hero and wall skin tables but not for this one. An unloaded table
  // is therefore treated like a missing row and gives the text with the bare number.
  const auto& table = config::SectionTable::Instance();
  const config::Section* row = table.IsLoaded() ? table.Get(sectionId) : nullptr;
  if (row) return player::UITextHelper::GetStr("RankSection", row->Name);
  return player::UITextHelper::GetStr("RankSection", sectionId);
}

std::string ProfileClanText(const std::string& clanName) {
  return clanName.empty() ? player::UITextHelper::GetStr("NoGuild") : clanName;
}

// With no icon function installed the icon is empty, so the medal is hidden. The URL is set only
// for a non-empty icon; a hidden medal keeps its previous URL until a later value shows it again.
void ShowLivenessMedal(platform::GLoader* medal, std::int32_t seasonLiveness) {
  if (!medal) return;
  const auto& iconOf = PlayerInfoPanel::seasonLivenessIcon;
  const std::string icon = iconOf ? iconOf(seasonLiveness) : std::string();
  medal->SetVisible(!icon.empty());
  if (!icon.empty()) medal->SetUrl(icon);
}

void FillPlanCombo(platform::GComboBox* combo) {
  // Entries that already exist are left alone, which also makes a repeated call harmless.
  if (!combo || !combo->Items().empty()) return;
  std::vector<std::string> names;
  // Entries follow the order of PlayerInfoPlans. RefreshHeroes and OnPlanChanged convert between
  // entry index and plan through that same list, so another order here would show or request the
  // wrong line-up.
  for (const std::int32_t plan : config::ClientParameterTable::PlayerInfoPlans) {
    names.push_back(player::UITextHelper::GetStr(core::CompositeFormat::Format("PlanName_{0}", plan)));
  }
  combo->SetItems(std::move(names));
}

// ---- UnitInfoFriend ----

void UnitInfoFriend::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<UnitInfoFriend>(); });
}

void UnitInfoFriend::DescribeFields(ui::BindFieldList& f) {
  f.Control("_text", _text, "GTextField");
  f.Control("_btnTips", _btnTips, "GButton");
}

void UnitInfoFriend::SetText(const std::string& text) {
  if (_text) _text->SetText(text);
}

// ---- RoleModel ----

void RoleModel::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<RoleModel>(); });
}

void RoleModel::DescribeFields(ui::BindFieldList& f) {
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  f.Control("_num", _num, "GTextField");
  f.Control("_num2", _num2, "GTextField");
  f.Control("_icon", _icon, "GLoader");
  f.Control("_stars", _stars, "UnitStarQuality");
  f.Controller("_hide", _hide);
  f.Controller("_rank", _rank);
}

// Fills the slot from one hero. Texts, rank page and stars need only the message, while the race
// icon and the model also need the hero's table row, so they come last.
void RoleModel::SetInfo(const pbproto::HeroDetailInfo* hero) {
  if (!hero) {
    platform::uitk::SelectPage(_hide, 1);
    return;
  }
  // A copy, because the pointer leads into the panel's record, which the next Assign replaces
  // while the click handler may still need the hero.
  _detailInfo = *hero;
  // One tap, one action: the handler of an earlier hero goes.
  OnClick().Clear();
  OnClick().Add([this](platform::EventContext&) {
    if (_detailInfo && OnClickHero) OnClickHero(*_detailInfo);
  });
  platform::uitk::SelectPage(_hide, 0);
  const pbproto::IHeroInfo& view = *hero;
  if (_num) _num->SetText(player::UITextHelper::GetLevel(view.Level(), view.AltarCellID() != 0));
  if (_num2) _num2->SetText(player::UITextHelper::GetStr("GlobalHeroRank", hero->Rank));
  // Ranks 1 to 3 have pages of their own and any other rank uses page 0: rank 2 selects page 2,
  // while rank 4 and rank 0 both select page 0.
  platform::uitk::SelectPage(_rank, hero->Rank >= 1 && hero->Rank <= 3 ? hero->Rank : 0);
  if (_stars) _stars->SetStar(view.Star(), 0, config::ClientParameterTable::StarUpSpcBgLevel, hero->SubStar(), view.Awake());
  const auto& heroes = config::HeroTable::Instance();
  const config::Hero* row = heroes.IsLoaded() ? heroes.GetRecord(view.HeroID()) : nullptr;
  // Without a row the icon and model loaders are not touched.
  if (!row) return;
  if (_icon) {
    _icon->SetUrl(
        core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat, static_cast<std::int32_t>(row->Race)));
  }
  if (_modelLoader) ui::UIHelper::LoadModelObject(_modelLoader, hero::HomeHeroHelper::GetModel(view), 0.5f);
}

// ---- PlayerInfoPanel ----

void PlayerInfoPanel::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<PlayerInfoPanel>(); });
}

// The role slots are missing from this list because ConstructFromResource looks them up by their
// numbered names.
void PlayerInfoPanel::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_blacklist", _blacklist);
  f.Controller("_addState", _addState);
  f.Control("_txtPlayerName", _txtPlayerName, "GTextField");
  f.Control("_head", _head, "UnitHead");
  f.Control("_txtVip", _txtVip, "GTextField");
  f.Control("_txtForce", _txtForce, "GTextField");
  f.Wrap("_card", _card);
  f.Control("_info1", _info1, "UnitInfoFriend");
  f.Control("_info2", _info2, "UnitInfoFriend");
  f.Control("_info3", _info3, "UnitInfoFriend");
  f.Control("_info4", _info4, "UnitInfoFriend");
  f.Control("_clanName", _clanName, "GTextField");
  f.Control("_btnBlacklist", _btnBlacklist, "GButton");
  f.Control("_btnRemoveBlacklist", _btnRemoveBlacklist, "GButton");
  f.Control("_btnReport", _btnReport, "GButton");
  f.Control("_btnAdd", _btnAdd, "GButton");
  f.Control("_btnDelete", _btnDelete, "GButton");
  f.Control("_btnChat", _btnChat, "GButton");
  f.Control("_btnVisit", _btnVisit, "GButton");
  f.Control("_forceDetailBtn", _forceDetailBtn, "GButton");
  f.Control("_combo", _combo, "GComboBox");
  f.Controller("_liked", _liked);
  f.Control("_btnLike", _btnLike, "GButton");
  f.Control("_numLike", _numLike, "GTextField");
  f.Control("_likeComp", _likeComp, "GComponent");
  f.Control("_medal", _medal, "GLoader");
  f.Wrap("_wallLoader", _wallLoader);
  f.Control("_housekeeperLoader", _housekeeperLoader);
  f.Controller("_housekeeper", _housekeeper);
  f.Control("_forceTips", _forceTips, "Unit_OutPutList");
}

// Runs the one-time setup: binds the controls, finds the role slots, wires the clicks and fills
// the plan selector. No player data is needed yet; that arrives through Assign.
void PlayerInfoPanel::ConstructFromResource() {
  // Has to come first, since the wiring below reads the bound pointers and skips those that are
  // null.
  ui::UIControlBinding::BindFields(this, this);
  for (int i = 0; i < RoleCount; ++i) {
    // Child names count from 1 and slots from 0, so i = 0 finds "role1" and i = 4 finds "role5". A
    // missing child, or one of another type, leaves a null slot that RefreshHeroes skips.
    auto* role = dynamic_cast<RoleModel*>(GetChild("role" + std::to_string(i + 1)));
    _roles[static_cast<std::size_t>(i)] = role;
    if (!role) continue;
    role->SetIndex(i);
    role->OnClickHero = [](const pbproto::HeroDetailInfo& hero) {
      // The coroutine takes the hero by value, so its frame owns a copy that is still valid after
      // the wait for the dialog, even if the slot has been given another hero by then. The lambda
      // captures nothing, because captures would not outlive the temporary lambda object.
      [](pbproto::HeroDetailInfo detail) -> platform::Task<void> {
        auto dialog = co_await ui::UIHelper::OpenDialog<hero::HeroInfoDialog>();
        if (dialog) dialog->Assign(detail);
      }(hero)
                                                .Forget();
    };
  }
  InfoWhenClicked(_btnAdd, [this] { OnAddClicked(); });
  InfoWhenClicked(_btnDelete, [this] { OnDeleteClicked(); });
  InfoWhenClicked(_btnBlacklist, [this] { OnBlacklistClicked(); });
  InfoWhenClicked(_btnRemoveBlacklist, [this] { OnRemoveBlacklistClicked(); });
  InfoWhenClicked(_btnChat, [this] { OnChatClicked(); });
  InfoWhenClicked(_btnVisit, [this] { OnVisitClicked(); });
  InfoWhenClicked(_btnReport, [this] { OnReportClicked(); });
  InfoWhenClicked(_btnLike, [this] { OnLikeClicked(); });
  InfoWhenClicked(_forceDetailBtn, [this] {
    if (_forceTips) _forceTips->SetVisible(true);
  });
  FillPlanCombo(_combo);
  if (_combo) _combo->OnChanged().Add([this](platform::EventContext&) { OnPlanChanged(); });
  // Of the four information rows, only this one, which shows the server name, gets an action on
  // its tips button.
  if (_info3 && _info3->_btnTips) {
    _info3->_btnTips->OnClick().Add([](platform::EventContext&) {
      core::GameAgentBase* agent = InfoAgent();
      if (agent) PlayerHelper::OpenPlayerServerDetialDialog(player::PlayerDetailHelper::GetRegionInfo(*agent)).Forget();
    });
  }
  // The like group is decided once, when the panel is built.
  if (_likeComp) {
    _likeComp->SetVisible(unlock::SystemUnlockHelper::CheckUnlock(InfoAgent(), config::SystemUnlockID::PlayerLiked, false));
  }
}

// The plan comes from the record, so the selector follows the line-up that was actually delivered,
// even if another was picked meanwhile. The module is kept because OnPlanChanged sends it with its
// next request.
void PlayerInfoPanel::Assign(const pbproto::PlayerDetailInfo& info, pbproto::SystemModuleType module) {
  _playerInfo = info;
  systemModuleType = module;
  _planType = info.PlanId;
  Refresh();
}

// False while no record is held, as is Connected.
bool PlayerInfoPanel::IsMe(core::GameAgentBase& agent) const {
  return _playerInfo && player::PlayerDetailHelper::IsMe(agent, _playerInfo->PlayerUid);
}

// Tests the region named by the record against the agent's region data. Adding, blocking and
// chatting are refused with a tip when it is not found there.
bool PlayerInfoPanel::Connected(core::GameAgentBase& agent) const {
  return _playerInfo && agent.Get<RegionData>().Contains(_playerInfo->RegionID);
}

// Redraws everything from the stored record. The private Refresh helpers it calls read _playerInfo
// without a test of their own, so they rely on the check made here. It also runs when only the
// friends data changed; _planType is then left alone, and a plan just picked stays selected while
// its detail is awaited.
void PlayerInfoPanel::Refresh() {
  core::GameAgentBase* agent = InfoAgent();
  if (!_playerInfo || !agent) return;
  RefreshBase(*agent);
  RefreshUnitInfo();
  const auto& friends = agent->Get<FriendsData>();
  platform::uitk::SelectPage(_blacklist, friends.InBlackList(_playerInfo->PlayerUid) ? 1 : 0);
  platform::uitk::SelectPage(_addState, friends.IsFriend(_playerInfo->PlayerUid) ? 1 : 0);
  RefreshHeroes();
  RefreshWallSkin();
  RefreshMedal();
  RefreshHousekeeper(*agent);
  RefreshLiked(false);
}

void PlayerInfoPanel::RefreshBase(core::GameAgentBase& agent) {
  const pbproto::PlayerDetailInfo& info = *_playerInfo;
  if (_txtPlayerName) _txtPlayerName->SetText(info.PlayerName);
  if (_head) _head->Assign(info.decoration, true, false);
  if (_txtVip) _txtVip->SetText(std::to_string(info.VipLevel));
  if (_txtForce) _txtForce->SetText(player::UITextHelper::GetFight(info.Force));
  // Checked on each refresh, so an unlock shows at the next redraw, unlike the like group, which
  // is decided when the panel is built.
  if (_forceDetailBtn) {
    _forceDetailBtn->SetVisible(unlock::SystemUnlockHelper::CheckUnlock(&agent, config::SystemUnlockID::ForceDetail, false));
  }
  // Gets the total and the part that remains after taking off the power without season: a total of
  // 1000 with 800 outside the season leaves 200.
  if (_forceTips) _forceTips->Assign(info.Force, core::ServerNumber::HeldDifference(info.Force, info.ForceNoSeason()));
  if (_card) _card->SetIcon(DecorationHelper::GetCardIcon(info.decoration));
}

// The clan text goes to two places, the second row and the separate clan label, and both use the
// "NoGuild" text for an empty name.
void PlayerInfoPanel::RefreshUnitInfo() {
  const pbproto::PlayerDetailInfo& info = *_playerInfo;
  if (_info1) _info1->SetText(player::UITextHelper::GetStr("TowerName", info.TrialID));
  if (_info2) _info2->SetText(ProfileClanText(info.ClanName));
  if (_info3) _info3->SetText(info.RegionName);
  if (_info4) _info4->SetText(ProfileSectionText(info.SectionID));
  if (_clanName) _clanName->SetText(ProfileClanText(info.ClanName));
}

void PlayerInfoPanel::RefreshHeroes() {
  const auto& plans = config::ClientParameterTable::PlayerInfoPlans;
  if (_combo) {
    // Turns the plan number into its position in the list. Were the list 1, 4, 7, plan 4 would
    // select index 1, and plan 5, being absent, would give -1 for no selection.
    const auto it = std::find(plans.begin(), plans.end(), static_cast<std::int32_t>(_planType));
    _combo->SetSelectedIndex(it == plans.end() ? -1 : static_cast<int>(it - plans.begin()));
  }
  // A slot past the line-up's heroes shows its hidden page rather than a hero of another plan.
  const auto& heroes = _playerInfo->Heroes;
  // Goes over the slots, not the heroes: with 3 heroes, slots 0 to 2 are filled and slots 3 and 4
  // get null. Heroes beyond the last slot are not shown.
  for (std::size_t i = 0; i < _roles.size(); ++i) {
    if (_roles[i]) _roles[i]->SetInfo(i < heroes.size() ? &heroes[i] : nullptr);
  }
}

void PlayerInfoPanel::RefreshWallSkin() {
  const std::int32_t wallId = DecorationHelper::GetWallId(_playerInfo->decoration);
  const auto& table = config::WallSkinTable::Instance();
  const config::WallSkin* row = table.IsLoaded() ? table.Get(wallId) : nullptr;
  // Without a table row the wall picture stays as it is.
  if (row && _wallLoader) _wallLoader->SetIcon(row->UIModel);
}

void PlayerInfoPanel::RefreshMedal() { ShowLivenessMedal(_medal, _playerInfo->SeasonLiveness); }

void PlayerInfoPanel::RefreshHousekeeper(core::GameAgentBase& agent) {
  // Three conditions must hold together: the shown player has unlocked the housekeeper, the
  // entrance is unlocked for the local agent, and the world map module reports itself unlocked. If
  // one fails, page 0 is selected and the skin hook is not called.
  const bool shown = _playerInfo->HousekeeperUnlock &&
                     unlock::SystemUnlockHelper::CheckUnlock(&agent, config::SystemUnlockID::HouseKeeperEntrance, false) &&
                     worldmap::SlgDataHelper::IsUnlock();
  platform::uitk::SelectPage(_housekeeper, shown ? 1 : 0);
  if (shown && assignHousekeeper) assignHousekeeper(_housekeeperLoader, _playerInfo->HousekeeperSkinId);
}

// Passing true marks the player as liked at once, without waiting for the stored state to say so.
// That holds for this call only; a full Refresh passes false and goes by IsLiked again.
void PlayerInfoPanel::RefreshLiked(bool inputLike) {
  core::GameAgentBase* agent = InfoAgent();
  if (!_playerInfo || !agent) return;
  _isLiked = inputLike || player::PlayerDetailHelper::IsLiked(*agent, _playerInfo->PlayerUid);
  // The page is set only if the controller has a second one to select.
  if (_liked && _liked->PageCount() > 1) _liked->SetSelectedIndex(_isLiked ? 1 : 0);
  if (_numLike) _numLike->SetText(player::UITextHelper::GetNum(_playerInfo->LikeCount()));
  if (_btnLike) _btnLike->SetSelected(_isLiked);
}

// The order of the checks decides which tip appears when several apply: a player of an unconnected
// region gets the region tip even if already a friend. The request goes out only after all of them
// pass.
void PlayerInfoPanel::OnAddClicked() {
  core::GameAgentBase* agent = InfoAgent();
  if (!_playerInfo || !agent) return;
  if (!Connected(*agent)) return InfoTip("UnableAddCrossRegionPlayer");
  if (!unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::Friends, true)) return;
  if (IsMe(*agent)) return InfoTip("PlayerInfoAddSelf");
  const auto& friends = agent->Get<FriendsData>();
  const std::string& uid = _playerInfo->PlayerUid;
  if (friends.IsFriend(uid)) return InfoTip("PlayerInfoAlreadyFriend");
  if (friends.InBlackList(uid)) return InfoTip("PlayerInfoInBlacklist");
  if (friends.HasApplied(uid)) return InfoTip("PlayerInfoAlreadyAdd");
  FriendsHelper::AddFriend(*agent, uid);
}

void PlayerInfoPanel::OnDeleteClicked() {
  if (!_playerInfo) return;
  // The callback holds its own copy of the uid and no pointer to the panel, so a confirmation acts
  // on the player shown when the question was asked, even if the panel has since been given
  // another record. The block and unblock questions work the same way.
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("FriendsDeleteContent"),
                              [uid = _playerInfo->PlayerUid] {
                                if (core::GameAgentBase* agent = InfoAgent()) FriendsHelper::DeleteFriend(*agent, uid);
                                InfoTip("PlayerInfoDeleteSucceed");
                              })
      .Forget();
}

void PlayerInfoPanel::OnBlacklistClicked() {
  core::GameAgentBase* agent = InfoAgent();
  if (!_playerInfo || !agent) return;
  if (!Connected(*agent)) return InfoTip("UnableBlockCrossRegionPlayer");
  // Blocking yourself is refused with the same tip as adding yourself.
  if (IsMe(*agent)) return InfoTip("PlayerInfoAddSelf");
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"),
                              player::UITextHelper::GetStr("PlayerInfoAddBlacklistContent"),
                              [uid = _playerInfo->PlayerUid] {
                                if (core::GameAgentBase* a = InfoAgent()) FriendsHelper::AddBlacklist(*a, uid);
                              })
      .Forget();
}

void PlayerInfoPanel::OnRemoveBlacklistClicked() {
  core::GameAgentBase* agent = InfoAgent();
  if (!_playerInfo || !agent) return;
  // No region check: a blocked player of any region can be let back.
  if (IsMe(*agent)) return InfoTip("PlayerInfoAddSelf");
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"),
                              player::UITextHelper::GetStr("PlayerInfoRemoveBlacklistContent"),
                              [uid = _playerInfo->PlayerUid] {
                                if (core::GameAgentBase* a = InfoAgent()) FriendsHelper::RemoveBlackllist(*a, uid);
                              })
      .Forget();
}

void PlayerInfoPanel::OnChatClicked() {
  core::GameAgentBase* agent = InfoAgent();
  if (!_playerInfo || !agent) return;
  if (!Connected(*agent)) return InfoTip("UnableChatCrossRegionPlayer");
  if (!unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::CanChat, true)) return;
  if (IsMe(*agent)) return InfoTip("PlayerInfoAddSelf");
  ChatHelper::PrivateChat(*agent, _playerInfo->PlayerUid, _playerInfo->PlayerName, _playerInfo->decoration).Forget();
  // Comes last because this panel belongs to the dialog being closed, and the chat call above
  // still reads the panel's record.
  ui::UIHelper::CloseDialog<PlayerInfoDialog>();
}

void PlayerInfoPanel::OnVisitClicked() {
  if (!_playerInfo) return;
  if (!visitPlayer) {
    core::Log::Warn("PlayerInfoPanel: no visit installed, " + _playerInfo->PlayerUid + " not visited");
    return;
  }
  // The hook receives a reference to the panel's own record, which the next Assign overwrites; a
  // hook that goes on working after it returns must take a copy.
  visitPlayer(*_playerInfo);
}

void PlayerInfoPanel::OnReportClicked() {
  core::GameAgentBase* agent = InfoAgent();
  if (!_playerInfo || !agent) return;
  // No region check: a player of any region can be reported.
  if (IsMe(*agent)) return InfoTip("PlayerInfoAddSelf");
  // Uid and name are passed by value into the coroutine's frame, so they survive the wait for the
  // dialog without depending on the panel.
  [](std::string uid, std::string name) -> platform::Task<void> {
    auto dialog = co_await ui::UIHelper::OpenDialog<ReportPlayerDialog>("ReportPlayerDialog");
    if (dialog) dialog->Assign(std::move(uid), std::move(name));
  }(_playerInfo->PlayerUid, _playerInfo->PlayerName)
                                               .Forget();
}

// Sends the like and shows it right away instead of waiting for an answer. A second click is
// stopped by _isLiked, which RefreshLiked(true) sets at the end.
void PlayerInfoPanel::OnLikeClicked() {
  core::GameAgentBase* agent = InfoAgent();
  if (!_playerInfo || !agent) return;
  if (_isLiked) return InfoTip("PlayerLikeAlready");
  if (IsMe(*agent)) {
    // Leaves the button unselected, whatever the click did to its state.
    if (_btnLike) _btnLike->SetSelected(false);
    return InfoTip("PlayerDontLikeSelf");
  }
  player::PlayerDetailHelper::SendLike(*agent, _playerInfo->PlayerUid, _planType);
  // The count goes up here and in the node's record, until the next push replaces both.
  _playerInfo->SetLikeCount(core::ServerNumber::HeldSum(_playerInfo->LikeCount(), 1));
  // The panel works on a copy, so raising its count alone would leave the shared records behind.
  // They are set to the panel's new count rather than raised one by one, which keeps both numbers
  // equal.
  for (auto& record : agent->Get<player::PlayerDetailData>().infolist) {
    if (record.PlayerUid == _playerInfo->PlayerUid) record.SetLikeCount(_playerInfo->LikeCount());
  }
  RefreshLiked(true);
}

// Only asks for the other line-up; the heroes on screen stay until a new record reaches Assign.
void PlayerInfoPanel::OnPlanChanged() {
  core::GameAgentBase* agent = InfoAgent();
  if (!_playerInfo || !agent || !_combo) return;
  const auto& plans = config::ClientParameterTable::PlayerInfoPlans;
  const int index = _combo->SelectedIndex();
  // Index -1 means no selection, and an entry beyond the plan list has no plan number, so neither
  // sends a request.
  if (index < 0 || static_cast<std::size_t>(index) >= plans.size()) return;
  _planType = static_cast<pbproto::PlanDefine>(plans[static_cast<std::size_t>(index)]);
  player::PlayerDetailHelper::ReqPlayerDetail(*agent, _playerInfo->PlayerUid, _playerInfo->RegionID, _planType, systemModuleType);
}

// ---- PlayerInfoDialog ----

void PlayerInfoDialog::Open(const std::string& uid, std::int32_t regionID, pbproto::PlanDefine plan,
                            pbproto::SystemModuleType moduleType) {
  // The coroutine takes the uid by value, so the caller's string may go away as soon as this
  // returns.
  OpenAsync(uid, regionID, plan, moduleType).Forget();
}

platform::Task<void> PlayerInfoDialog::OpenAsync(std::string uid, std::int32_t regionID, pbproto::PlanDefine plan,
                                                 pbproto::SystemModuleType moduleType) {
  const std::string& robot = config::ClientParameterTable::RobotNamePrefix;
  // Every string starts with the empty string, so without the first test an empty prefix would
  // refuse every player.
  if (!robot.empty() && uid.starts_with(robot)) {
    InfoTip("UnableOpenRobotInfo");
    co_return;
  }
  core::GameAgentBase* agent = InfoAgent();
  if (!agent) co_return;
  // Regions count from 1 here: 0 or a negative number is replaced by the local region, while 1 and
  // above are sent as given.
  if (regionID < 1) regionID = net::LoginHelper::GetRegionID();
  // Sent before the dialog is awaited, so loading and request overlap. Either may finish first: a
  // record already held is shown by Assign, and a later one is picked up by OnUpdate.
  player::PlayerDetailHelper::ReqPlayerDetail(*agent, uid, regionID, plan, moduleType);
  auto dialog = co_await ui::UIHelper::OpenDialog<PlayerInfoDialog>("PlayerInfoDialog");
  if (!dialog) co_return;
  dialog->Assign(uid, regionID, moduleType);
}

// Loads the tables behind the hero icons and models and behind the wall picture. Their readers
// treat an unloaded table as having no row and skip those parts, so a first drawing without this
// would lack them.
platform::Task<bool> PlayerInfoDialog::WaitReady() {
  if (!config::HeroTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::HeroTable>();
  if (!config::WallSkinTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::WallSkinTable>();
  co_return true;
}

void PlayerInfoDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_infoPanel", _infoPanel, "PlayerInfoPanel");
  UIDialog::DescribeFields(f);
}

void PlayerInfoDialog::InitComponent() {
  // Binds with _widget as the root, so the controls are looked up beneath it. This must precede
  // the wiring below, which ignores a null back button.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  InfoWhenClicked(_backBtn, [this] { Close(); });
}

void PlayerInfoDialog::OnOpen() {
  core::GameAgentBase* agent = InfoAgent();
  // A borrowed pointer into the agent's data, not owned by the dialog. It is null when there was
  // no agent at opening, and OnUpdate then skips the friends check.
  _friendsData = agent ? &agent->Get<FriendsData>() : nullptr;
}

void PlayerInfoDialog::OnUpdate() {
  core::GameAgentBase* agent = InfoAgent();
  if (!agent) return;
  // The uid is empty until Assign has run, and there is nothing to look up before that. The dirty
  // state covers the whole detail data, so a push about another player also leads here; Refresh
  // then reads this uid's record again.
  if (!_uid.empty() && agent->Get<player::PlayerDetailData>().IsDirty()) Refresh();
  // Comes after the detail check, so when both are dirty the friend and block states are drawn
  // over the newer record.
  if (_friendsData && _friendsData->IsDirty() && _infoPanel) _infoPanel->OnFriendsDataUpdate();
}

void PlayerInfoDialog::Refresh() {
  core::GameAgentBase* agent = InfoAgent();
  if (!agent || !_infoPanel) return;
  // No record yet means the answer has not arrived; the panel is left as it is and a later update
  // tries again.
  if (const pbproto::PlayerDetailInfo* record = player::PlayerDetailHelper::GetDetailInfo(*agent, _uid)) {
    _infoPanel->Assign(*record, systemModuleType);
  }
}

void PlayerInfoDialog::Assign(const std::string& uid, std::int32_t, pbproto::SystemModuleType moduleType) {
  // Uid and module must be stored before Refresh, which reads both.
  _uid = uid;
  systemModuleType = moduleType;
  Refresh();
}

}  // namespace social
