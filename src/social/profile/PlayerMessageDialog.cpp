/*
 * Shows my own profile: an info page with name, line-up and plan choice, a settings page, and a
 * season panel opened by a button. WaitReady asks for my detail record without waiting for it. The
 * info page then draws from the player data and the cached record, and redraws when OnUpdate finds
 * one of its sources dirty, which is how late answers get on screen. Controls are bound by name
 * and may be absent, so they are tested for null before use. The cell classes must be registered
 * before the package creates their components.
 */
#include "social/profile/PlayerMessageDialog.h"

#include <algorithm>

#include "camp/buildings/SlgBuildingHelper.h"
#include "config/SystemUnlockID.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/SocialProfile.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/UnitRole.h"
#include "net/LoginHelper.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/PlayerDetailData.h"
#include "player/UITextHelper.h"
#include "social/profile/AccountDialogs.h"
#include "social/profile/DecorationData.h"
#include "social/profile/DecorationHelper.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/SettingPage.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/SharedCells.h"

namespace social {

namespace detail_PlayerMessageDialog {

// Can be null. The functions below that read data through it return early or skip that part in
// this case.
core::GameAgentBase* OwnAgent() { return core::GameAgentBase::Default(); }

// Does nothing for a button that was not bound. Most callers capture their own object in the
// action, so that object has to live as long as the button can be clicked.
void OwnWhenClicked(platform::GObject* button, std::function<void()> action) {
  if (!button) return;
  button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// By row name, so that the registered class of the row is made.
void OwnOpenByName(const char* name) {
  // The opening runs on its own. Forget drops the task, so neither its result nor the closing of
  // the dialog is waited for.
  ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig(name), ui::UIDialog::Args{}).Forget();
}

}  // namespace detail_PlayerMessageDialog

using namespace detail_PlayerMessageDialog;

std::string SeasonName(std::int32_t season) {
  const auto& names = config::ClientParameterTable::SeasonNames;
  // Has to come before the clamp: with no names the last index would be -1, and std::clamp is
  // undefined when the upper bound is below the lower one.
  if (names.empty()) {
    platform::Debug::LogError("[PlayerMessageDialog] the client parameter SeasonNames holds no name");
    return {};
  }
  const auto last = static_cast<std::int32_t>(names.size()) - 1;
  // Seasons outside the list take the nearest name. With three names, season 5 gives index 2 and
  // season -1 gives index 0.
  return names[static_cast<std::size_t>(std::clamp(season, 0, last))];
}

// ---- InfoCamp ----

void InfoCamp::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<InfoCamp>(); });
}

void InfoCamp::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_type", _type);
  f.Control("_title", _title, "GTextField");
  f.Control("_text", _text, "GTextField");
  f.Control("_copyBtn", _copyBtn, "GButton");
  f.Control("_btnTips", _btnTips, "GButton");
}

void InfoCamp::ConstructFromResource() {
  // Binding fills the button pointers, so it must run before the click handlers are attached. On a
  // button that is still null they would be skipped silently.
  ui::UIControlBinding::BindFields(this, this);
  OwnWhenClicked(_copyBtn, [this] { OnCopyClicked(); });
  OwnWhenClicked(_btnTips, [] {
    // The region is looked up at the time of the click, and without one the click has no effect.
    if (const pbproto::RegionInfo* region = net::LoginHelper::GetRegionInfo()) {
      PlayerHelper::OpenPlayerServerDetialDialog(*region).Forget();
    }
  });
}

void InfoCamp::SetText(const std::string& text) {
  if (_text) _text->SetText(text);
}

void InfoCamp::OnCopyClicked() {
  // Copies the text as displayed. A row without a text field copies an empty string, and the tip
  // appears either way.
  ui::ClipboardHelper::SetBuffer(_text ? _text->Text() : std::string());
  ui::UIHelper::ShowTipWithKey("CopiedToClipboard");
}

// ---- RoleRank ----

void RoleRank::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<RoleRank>(); });
}

void RoleRank::DescribeFields(ui::BindFieldList& f) {
  f.Control("role", role, "UnitRole");
  f.Controller("_rank", _rank);
  f.Control("_rankText", _rankText, "GTextField");
}

void RoleRank::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (role) {
    // Subscribed once per cell. Assign merely swaps the hero and the callback that this handler
    // reads, so a cell reused by a list does not collect handlers. Without a hero or a callback
    // the tap is ignored.
    role->OnClick().Add([this](platform::EventContext&) {
      if (_heroInfo && _onClick) _onClick(*_heroInfo);
    });
  }
}

void RoleRank::Assign(const pbproto::HeroDetailInfo& heroInfo, std::int32_t rank,
                      std::function<void(const pbproto::HeroDetailInfo&)> click) {
  // The cell keeps its own copy, so it stays valid after the caller's hero list has been sorted
  // again, replaced or reset.
  auto hero = std::make_shared<const pbproto::HeroDetailInfo>(heroInfo);
  _heroInfo = hero;
  _onClick = std::move(click);
  // This shared pointer exposes the hero through its interface but shares ownership with the copy
  // above, so the role view keeps the whole record alive without copying it again.
  if (role) role->SetInfo(hero::HeroWrapInfo(std::shared_ptr<const pbproto::IHeroInfo>(hero, hero.get())));
  SetRank(rank);
}

void RoleRank::SetRank(std::int32_t rank) {
  // Ranks 0 to 2 have a page with the same number, and anything higher shares SpRank with the
  // number written as text. Rank 2 selects page 2, rank 5 selects SpRank and formats 5, and rank
  // -1 is raised to page 0.
  if (rank > 2) {
    platform::uitk::SelectPage(_rank, SpRank);
    if (_rankText) _rankText->SetText(player::UITextHelper::GetStr("GlobalHeroRank", rank));
    return;
  }
  platform::uitk::SelectPage(_rank, std::max(rank, 0));
}

// ---- PlayerSeasonInformation ----

void PlayerSeasonInformation::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<PlayerSeasonInformation>(); });
}

void PlayerSeasonInformation::DescribeFields(ui::BindFieldList& f) {
  f.Control("_seasonName", _seasonName, "GTextField");
  f.Control("_population", _population, "GTextField");
  f.Control("_populationCap", _populationCap, "GTextField");
  f.Control("_cityLevel", _cityLevel, "GTextField");
  f.Control("_cityLevelCap", _cityLevelCap, "GTextField");
}

// Takes a snapshot at the time of the call; nothing here follows later changes. The season id read
// first decides both the name and the two limits. The limits carry a leading slash because value
// and limit are separate fields, read together as in "120/500".
void PlayerSeasonInformation::Assign() {
  core::GameAgentBase* agent = OwnAgent();
  if (!agent) return;
  const std::int32_t s = agent->Get<player::PlayerData>().GetSeasonID();
  if (_seasonName) _seasonName->SetText(SeasonName(s));
  if (_population) _population->SetText(std::to_string(camp::SlgBuildingHelper::GetAllHousePeople()));
  if (_populationCap) _populationCap->SetText("/" + std::to_string(camp::SlgBuildingHelper::GetSeasonPeopleLimit(s)));
  if (_cityLevel) {
    _cityLevel->SetText(player::UITextHelper::GetStr("LevelText", camp::SlgBuildingHelper::GetMainCityLevel(*agent)));
  }
  if (_cityLevelCap) {
    _cityLevelCap->SetText("/" + player::UITextHelper::GetStr("LevelText", camp::SlgBuildingHelper::GetMainCityMaxLevel(s)));
  }
}

// ---- InfoPage ----

void InfoPage::DescribeFields(ui::BindFieldList& f) {
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_fight", _fight, "GTextField");
  f.Control("_player", _player, "UnitHead");
  f.Controller("_redDot", _redDot);
  f.Wrap("_card", _card);
  f.Control("_changeNameBtn", _changeNameBtn, "GButton");
  f.Control("_changeHeadBtn", _changeHeadBtn, "GButton");
  f.Control("_combo", _combo, "GComboBox");
  f.Control("_list", _list, "GList");
  f.Control("_planName", _planName, "GTextField");
  f.Control("_forceDetailBtn", _forceDetailBtn, "GButton");
  f.Control("_forceTips", _forceTips, "Unit_OutPutList");
  f.Control("_medal", _medal, "GLoader");
  f.Control("_seasonText", _seasonText, "GTextField");
  f.Controller("_liked", _liked);
  f.Control("_btnLike", _btnLike, "GButton");
  f.Control("_numLike", _numLike, "GTextField");
  f.Control("_likeComp", _likeComp, "GComponent");
  f.Control("_clanName", _clanName, "GTextField");
}

void InfoPage::InitComponent() {
  if (platform::GComponent* content = Content()) {
    for (std::size_t i = 0; i < _infos.size(); ++i) {
      // Children are named from 1, so info1 lands in _infos[0]. A child of another class leaves
      // null in its place, which is why each use of GetCamp tests the result.
      _infos[i] = dynamic_cast<InfoCamp*>(content->GetChild("info" + std::to_string(i + 1)));
    }
  }
  // Must be set before Refresh gives the list its item count, because that count is what calls for
  // the cells.
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderItem(index, item); });
  OwnWhenClicked(_player, [] { OwnOpenByName("HeadBoxDialog"); });
  OwnWhenClicked(_changeHeadBtn, [] { OwnOpenByName("HeadBoxDialog"); });
  OwnWhenClicked(_changeNameBtn, [] { OwnOpenByName("RenameDialog"); });
  // Filled before the change listener is added, so a change raised by the filling cannot reach
  // OnPlanClicked and send a request.
  FillPlanCombo(_combo);
  if (_combo) _combo->OnChanged().Add([this](platform::EventContext&) { OnPlanClicked(); });
  OwnWhenClicked(_forceDetailBtn, [this] {
    if (_forceTips) _forceTips->SetVisible(true);
  });
  // Likes are only shown on my own page.
  if (_btnLike) _btnLike->SetTouchable(false);
  if (_likeComp) {
    // Decided once when the page is set up, unlike the force detail button, whose unlock is tested
    // in each Refresh.
    _likeComp->SetVisible(unlock::SystemUnlockHelper::CheckUnlock(OwnAgent(), config::SystemUnlockID::PlayerLiked, false));
  }
}

InfoCamp* InfoPage::GetCamp(InfoType type) const {
  const auto i = static_cast<std::size_t>(type);
  // The enum value is the index into the rows. A negative value turns into a huge unsigned one and
  // fails the same bound check, so it gives null too.
  return i < _infos.size() ? _infos[i] : nullptr;
}

void InfoPage::Sort(std::vector<pbproto::HeroDetailInfo>& heroes) {
  // Seat 0 means not seated and goes behind all seated heroes: seats 0, 2, 1 become 1, 2, 0. Among
  // equals the higher force comes first, then the higher rank, and then the lower hero id, which
  // keeps the order stable between refreshes. Equal heroes compare false both ways, as std::sort
  // requires.
  std::sort(heroes.begin(), heroes.end(), [](const pbproto::HeroDetailInfo& a, const pbproto::HeroDetailInfo& b) {
    const bool aSeated = a.Seat != 0;
    const bool bSeated = b.Seat != 0;
    if (aSeated != bSeated) return aSeated;
    if (a.Seat != b.Seat) return a.Seat < b.Seat;
    if (a.Force != b.Force) return a.Force > b.Force;
    if (a.Rank != b.Rank) return a.Rank > b.Rank;
    return a.HeroID < b.HeroID;
  });
}

void InfoPage::Refresh() {
  core::GameAgentBase* agent = OwnAgent();
  if (!agent) return;
  const pbproto::PlayerInfo& me = agent->Get<player::PlayerData>().info;
  if (_playerName) _playerName->SetText(me.playerName);
  if (_fight) _fight->SetText(player::UITextHelper::GetFight(me.force));
  if (_forceTips) _forceTips->Assign(me.force, core::ServerNumber::HeldDifference(me.force, me.ForceNoSeason()));
  if (_player) _player->Assign(me.decoration, true, false);
  platform::uitk::SelectPage(_redDot, DecorationHelper::CheckRedPoint(*agent) ? 1 : 0);
  if (_card) _card->SetIcon(DecorationHelper::GetCardIcon(me.decoration));
  if (_forceDetailBtn) {
    _forceDetailBtn->SetVisible(unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::ForceDetail, false));
  }

  // The record is null until an answer for my uid has been stored, so the name, force and head
  // above are taken from the player data and do not depend on it.
  const pbproto::PlayerDetailInfo* record = player::PlayerDetailHelper::GetDetailInfo(*agent, me.playerUid);
  if (record) {
    // Works on a copy, since the stored record is const and the heroes are sorted below. Rendering
    // and plan changes read this copy later on.
    _detailInfo = *record;
    pbproto::PlayerDetailInfo& info = *_detailInfo;
    if (_numLike) _numLike->SetText(player::UITextHelper::GetNum(info.LikeCount()));
    const std::string clan = ProfileClanText(info.ClanName);
    if (InfoCamp* row = GetCamp(InfoType::ID)) row->SetText(info.PlayerUid);
    if (InfoCamp* row = GetCamp(InfoType::Guild)) row->SetText(clan);
    if (InfoCamp* row = GetCamp(InfoType::Region)) row->SetText(info.RegionName);
    if (InfoCamp* row = GetCamp(InfoType::Section)) row->SetText(ProfileSectionText(info.SectionID));
    if (_clanName) _clanName->SetText(clan);
    // The sort has to precede the item count, because OnRenderItem picks heroes by their position
    // in this vector.
    Sort(info.Heroes);
    if (_list) _list->SetNumItems(static_cast<int>(info.Heroes.size()));
    if (_seasonText) _seasonText->SetText(SeasonName(info.seasonID));
    ShowLivenessMedal(_medal, info.SeasonLiveness);
  } else {
    // With the copy gone, OnRenderItem and OnPlanClicked return at once, so no cell or request can
    // use a stale record.
    _detailInfo.reset();
    if (_medal) _medal->SetVisible(false);
    if (_list) _list->SetNumItems(0);
  }

  const auto& plans = config::ClientParameterTable::PlayerInfoPlans;
  if (_combo) {
    // Turns the plan type back into its position in the configured list, the reverse of
    // OnPlanClicked. With plans 4 and 9, type 9 selects entry 1; a type that is not listed selects
    // nothing (-1).
    const auto it = std::find(plans.begin(), plans.end(), static_cast<std::int32_t>(_planType));
    _combo->SetSelectedIndex(it == plans.end() ? -1 : static_cast<int>(it - plans.begin()));
  }
  if (_planName) {
    // The text key is built from the number of the plan, so type 2 looks up "PlanName_2".
    _planName->SetText(
        player::UITextHelper::GetStr(core::CompositeFormat::Format("PlanName_{0}", static_cast<std::int32_t>(_planType))));
  }
}

void InfoPage::OnUpdate() {
  core::GameAgentBase* agent = OwnAgent();
  if (!agent) return;
  // One dirty source is enough, because Refresh redraws from all three. The flags are only read
  // here and not cleared.
  if (agent->Get<player::PlayerData>().IsDirty() || agent->Get<player::PlayerDetailData>().IsDirty() ||
      agent->Get<DecorationData>().IsDirty()) {
    Refresh();
  }
}

void InfoPage::OnRenderItem(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<RoleRank*>(item);
  // The index comes from the list and is checked against the current copy, which may be missing or
  // shorter than when the count was set.
  if (!cell || !_detailInfo || index < 0 || static_cast<std::size_t>(index) >= _detailInfo->Heroes.size()) return;
  const pbproto::HeroDetailInfo& hero = _detailInfo->Heroes[static_cast<std::size_t>(index)];
  // Passing no callback makes taps on these heroes do nothing.
  cell->Assign(hero, hero.Rank, nullptr);
}

void InfoPage::OnPlanClicked() {
  core::GameAgentBase* agent = OwnAgent();
  if (!agent || !_combo || !_detailInfo) return;
  const auto& plans = config::ClientParameterTable::PlayerInfoPlans;
  const int index = _combo->SelectedIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= plans.size()) return;
  // The type is stored before the request goes out, so the next Refresh already shows the chosen
  // plan. The answer is not awaited here; it is drawn once OnUpdate sees the detail data dirty.
  _planType = static_cast<pbproto::PlanDefine>(plans[static_cast<std::size_t>(index)]);
  player::PlayerDetailHelper::ReqPlayerDetail(*agent, _detailInfo->PlayerUid, _detailInfo->RegionID, _planType,
                                              pbproto::SystemModuleType::SystemModuleSeason);
}

// ---- PlayerMessageDialog ----

platform::Task<bool> PlayerMessageDialog::WaitReady() {
  // Nothing is awaited, so the dialog is ready at once even with a slow server, and the info page
  // copes with a record that is not there yet. The plan asked for is always the battle one.
  if (core::GameAgentBase* agent = OwnAgent()) {
    player::PlayerDetailHelper::ReqPlayerDetail(*agent, agent->Get<player::PlayerData>().info.playerUid,
                                                net::LoginHelper::GetRegionID(), pbproto::PlanDefine::PlaneDefineBattle,
                                                pbproto::SystemModuleType::SystemModuleSeason);
  }
  co_return true;
}

void PlayerMessageDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_seasonBtn", _seasonBtn, "GButton");
  f.Controller("_page", _page);
  f.Controller("_branch", _branch);
  f.Wrap("_infoPage", _infoPage);
  f.Wrap("_settingPage", _settingPage);
  f.Control("_seasonInformation", _seasonInformation, "PlayerSeasonInformation");
  UIDialog::DescribeFields(f);
}

void PlayerMessageDialog::InitComponent() {
  // A second binding pass over the inner component, for fields that lie inside it. It depends on
  // _widget having been bound already.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  // If the binding left a controller empty, it is looked up under its plain name. This must happen
  // before the change listener is attached to _page.
  if (_widget && !_page) _page = _widget->GetController("page");
  if (_widget && !_branch) _branch = _widget->GetController("branch");
  OwnWhenClicked(_backBtn, [this] { Close(); });
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { Refresh(); });
  OwnWhenClicked(_seasonBtn, [this] { OpenSeasonDetails(); });
  if (_seasonInformation) _seasonInformation->SetVisible(false);
}

void PlayerMessageDialog::Refresh() {
  // Without a page controller the dialog counts as showing the info page.
  const int page = _page ? _page->SelectedIndex() : static_cast<int>(Page::Info);
  if (page == static_cast<int>(Page::Setting)) {
    if (_settingPage) _settingPage->Read();
  } else if (page == static_cast<int>(Page::Info)) {
    if (_infoPage) _infoPage->Refresh();
  }
  core::GameAgentBase* agent = OwnAgent();
  if (_seasonBtn && agent) {
    // The configured value is the first season with the button: at 2, season 1 hides it while
    // seasons 2 and 3 show it.
    _seasonBtn->SetVisible(agent->Get<player::PlayerData>().GetSeasonID() >= config::ClientParameterTable::PlayerSeasonBtnShow);
  }
  // The page count is tested first so that index 1 exists when it is selected.
  if (_branch && _branch->PageCount() > 1) _branch->SetSelectedIndex(1);
}

void PlayerMessageDialog::OnUpdate() {
  const int page = _page ? _page->SelectedIndex() : static_cast<int>(Page::Info);
  // Only the info page is polled. The settings page is read in Refresh, for instance when the
  // player switches to it.
  if (page == static_cast<int>(Page::Info) && _infoPage) _infoPage->OnUpdate();
}

void PlayerMessageDialog::OpenSeasonDetails() {
  if (!_seasonInformation) return;
  _seasonInformation->SetVisible(true);
  // The figures are read again on each opening, so the panel shows the state at the time of the
  // click.
  _seasonInformation->Assign();
}

}  // namespace social
