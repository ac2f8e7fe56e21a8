/*
 * Fills the ranking overview dialog and the dialog of a single ranking from the caches in
 * RankData. Clicks send requests through RankHelper, and no answer is awaited here: each dialog
 * polls the dirty flag of RankData in OnUpdate and redraws itself from the caches when it is set.
 * A card in the overview requests its ranking, opens the list dialog and hands it the rank type
 * with Assign. RankSetting decides which page, list and slots a rank type uses, and
 * RankScreenServices supplies the temple and pet data, with a fallback for an empty slot.
 */
#include "social/rank/RankScreens.h"

#include "config/DecorationTable.h"
#include "config/RankTable.h"
#include "config/TempleTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "hero/data/SkinHelper.h"
#include "hero/ui/HeroSkinLoader.h"
#include "net/messages/Message.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "social/profile/DecorationHelper.h"
#include "social/rank/RankAwardDialog.h"
#include "social/rank/RankScreenServices.h"
#include "social/rank/RankSetting.h"
#include "social/rank/RankWidgets.h"
#include "ui/UIHelper.h"
#include "worldmap/model/SlgSeasonStageHelper.h"

namespace social {

namespace detail_RankScreens {

// The "redDot" page of a button, when it has one.
void RsSetRedDot(platform::GObject* button, bool on) {
  // The cast turns a null button, or an object without controllers, into null, so callers may pass
  // bound fields unchecked.
  auto* com = dynamic_cast<platform::GComponent*>(button);
  if (com) platform::uitk::SelectPage(com->GetController("redDot"), on ? 1 : 0);
}

// An unset hook counts as no award. This asks the hook directly; the unlock test belongs to the
// RankSetting::HasAward family.
bool RsQuestHasAward(pbproto::RankType type) { return RankSetting::questHasAward && RankSetting::questHasAward(type); }

std::string RsUnknownType(pbproto::RankType type) { return "未知的排行榜类型: " + std::string(pbproto::EnumName(type)); }
std::string RsUnsupportedPage(RankPageType page) {
  const char* name = page == RankPageType::ChallengeRank ? "ChallengeRank" : page == RankPageType::RaceRank ? "RaceRank" : "Slg";
  return std::string("不支持的排行榜页签类型: ") + name;
}

// Without a default agent nobody is the player, so no row is marked as one's own.
bool RsIsMe(const pbproto::RankInfo& info) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent && agent->Get<player::PlayerData>().IsMe(info.PlayerUid);
}

}  // namespace detail_RankScreens

using namespace detail_RankScreens;

// The dialogs find their cells and slots by dynamic_cast to these classes, so this has to run
// before the Rank package builds them; an object of another class is skipped by the renderers and
// left unfilled.
void RegisterRankWidgets() {
  // The rows and slots are bound by their class wherever a package builds them; the dialogs'
  // own lists name their items.
  PlayRankCamp::Register("ui://Rank/PlayRankCamp");
  RaceRankCamp::Register("ui://Rank/RaceRankCamp");
  RankItem::Register("ui://Rank/RankItem");
  RaceRankItem::Register("ui://Rank/RaceRankItem");
  RankTitlePopup::Register("ui://Rank/RankTitlePopup");
  UnitRankTitleItem::Register("ui://Rank/UnitRankTitleItem");
  RankAwardItem::Register("ui://Rank/RankAwardItem");
  RankAwardMorePlayerDialog::Item::Register("ui://Rank/RankAwardPlayerItem");
}

// ---- RankEntryDialog ----

void RankEntryDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_page", _page);
  f.Control("_playRankList", _playRankList, "GList");
  f.Control("_raceRankList", _raceRankList, "GList");
  f.Control("_slgRankList", _slgRankList, "GList");
  f.Control("_challengeBtn", _challengeBtn, "GButton");
  f.Control("_evolutionBtn", _evolutionBtn, "GButton");
  f.Control("_slgBtn", _slgBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_infoBtn", _infoBtn, "GButton");
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> RankEntryDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::TempleTable>();
  co_return true;
}

void RankEntryDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_infoBtn) _infoBtn->OnClick().Add([this](platform::EventContext&) { ShowHelp(); });
  // One renderer serves the three lists, because RenderCard tells the two card kinds apart by the
  // cell's class.
  for (platform::GList* list : {_playRankList, _raceRankList, _slgRankList}) {
    if (list) list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderCard(index, cell); });
  }
  if (_challengeBtn) _challengeBtn->OnClick().Add([this](platform::EventContext&) { ClickChallenge(); });
  if (_evolutionBtn) _evolutionBtn->OnClick().Add([this](platform::EventContext&) { ClickRace(); });
  if (_slgBtn) _slgBtn->OnClick().Add([this](platform::EventContext&) { ClickSlg(); });
  // Chosen once when the dialog is built; the later redraws do not touch this controller.
  platform::uitk::SelectPage(_state, worldmap::SlgSeasonStageHelper::UseUnion() ? 1 : 0);
}

void RankEntryDialog::RenderCard(int index, platform::GObject* cell) {
  // _list can be replaced or emptied between two draws, so an index from the list control is
  // checked against its present size.
  if (index < 0 || static_cast<std::size_t>(index) >= _list.size()) return;
  const pbproto::RankTopInfo& top = _list[static_cast<std::size_t>(index)];
  if (auto* camp = dynamic_cast<PlayRankCamp*>(cell)) {
    camp->Assign(top);
  } else if (auto* race = dynamic_cast<RaceRankCamp*>(cell)) {
    race->Assign(top);
  }
  if (!cell) return;
  // Copied out because the click comes later, when _list may have been cleared and `top` would
  // refer to nothing.
  const pbproto::RankType type = top.RankType;
  // The renderer runs again on the same cell at each redraw. Without the clear every run would add
  // a listener, and one tap would open several dialogs.
  cell->OnClick().Clear();
  cell->OnClick().Add([type](platform::EventContext&) {
    // The rank type is a parameter, not a capture: a coroutine keeps its parameters in its own
    // frame, while the captures of this temporary lambda would be gone once the statement ends and
    // the dialog is still loading.
    [](pbproto::RankType rankType) -> platform::Task<> {
      core::GameAgentBase* agent = core::GameAgentBase::Default();
      if (!agent) co_return;
      // Sent before the dialog loads, to save waiting time. An answer that arrives before Assign
      // is read from the cache by it; a later one reaches the dialog through OnUpdate.
      RankHelper::ReqList(*agent, rankType);
      auto dialog = co_await ui::UIHelper::OpenDialog<RankListDialog>("RankListDialog");
      if (dialog) dialog->Assign(rankType);
    }(type)
                                          .Forget();
  });
}

void RankEntryDialog::OnUpdate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  if (agent->Get<RankData>().IsDirty()) Show();
  // A change of player values redraws the dots and the cards from the _list already held; only a
  // RankData change reads the overview again.
  if (agent->Get<player::PlayerValueData>().IsDirty()) {
    ShowRedDots();
    ShowCounts();
  }
}

void RankEntryDialog::Show() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // GetRankTopList returns a copy, so the entries stay valid when the next push empties the shared
  // overview.
  _list = agent ? RankHelper::GetRankTopList(*agent) : std::vector<pbproto::RankTopInfo>{};
  ShowCounts();
  ShowRedDots();
}

// The three lists share _list, so each gets its full size: three entries make three cells in each.
// The refresh follows because the entries can differ while the count stays the same.
void RankEntryDialog::ShowCounts() {
  for (platform::GList* list : {_playRankList, _raceRankList, _slgRankList}) {
    if (!list) continue;
    list->SetNumItems(static_cast<int>(_list.size()));
    list->RefreshVirtualList();
  }
}

void RankEntryDialog::ShowRedDots() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  RsSetRedDot(_challengeBtn, RankSetting::HasAwardInPage(agent, RankPageType::ChallengeRank));
  RsSetRedDot(_evolutionBtn, RankSetting::HasAwardInPage(agent, RankPageType::RaceRank));
}

// Builds the request of the challenge page: the Normal group with today's temple ranking put just
// before RankStudent. With RankTempleFire open the order ends RankHardSection, RankTempleFire,
// RankStudent, RankPet. If the service slot is empty, the zero rank type goes in at that place; if
// RankStudent were not in the group, the temple would be appended at the end.
std::vector<pbproto::RankType> RankEntryDialog::ChallengeTypes() {
  std::vector<pbproto::RankType> types = RankSetting::GetRankTypesByGroup(RankGroupType::Normal);
  const auto& today = RankScreenServices::Get().todayTempleRank;
  const pbproto::RankType temple = today ? today() : pbproto::RankType{};
  auto student = std::find(types.begin(), types.end(), pbproto::RankType::RankStudent);
  types.insert(student, temple);
  return types;
}

// Empties the cards at once, so the previous page's cards do not stand under the new tab while the
// answer is on its way. Only the local copy is cleared; the overview push marks RankData dirty and
// Show fills it again.
void RankEntryDialog::ClickChallenge() {
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) RankHelper::ReqTopList(*agent, ChallengeTypes());
  _list.clear();
  ShowCounts();
}

// Works like ClickChallenge, but takes its types from the page instead of a group, as no ranking
// of the day has to be added.
void RankEntryDialog::ClickRace() {
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    RankHelper::ReqTopList(*agent, RankSetting::GetRankTypesByPage(RankPageType::RaceRank));
  }
  _list.clear();
  ShowCounts();
}

void RankEntryDialog::ClickSlg() {
  // The world-map cards stay until the answer arrives.
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    RankHelper::ReqTopList(*agent, RankSetting::GetRankTypesByGroup(RankGroupType::Slg));
  }
}

void RankEntryDialog::ShowHelp() {
  // The third page has a help text of its own, found under "Slg" followed by this dialog's name;
  // the others share the text of the dialog itself.
  if (_page && _page->SelectedIndex() == 2) {
    ui::UIHelper::ShowHelp("Slg" + Params.DialogName);
  } else {
    ui::UIHelper::ShowHelp(*this);
  }
}

// ---- RankListDialog ----

RankListDialog::RankListDialog() = default;
RankListDialog::~RankListDialog() = default;

void RankListDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_rankList", _rankList, "GList");
  f.Control("_raceList", _raceList, "GList");
  f.Control("_myRank", _myRank, "RankItem");
  f.Control("_myRaceRank", _myRaceRank, "RaceRankItem");
  f.Controller("_page", _page);
  f.Controller("_state", _state);
  f.Controller("_race", _race);
  f.Controller("_myRankState", _myRankState);
  f.Controller("_skinType", _skinType);
  f.Controller("_empty", _empty);
  f.Wrap("_loader", _loader);
  f.Control("_bg", _bg, "GLoader");
  f.Control("_warframeIconTitle", _warframeIconTitle, "GLoader");
  f.Control("_rewardBtn", _rewardBtn, "GButton");
  f.Control("_rewardBtn2", _rewardBtn2, "GButton");
  f.Control("_titleBtn", _titleBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_rankTitlePopup", _rankTitlePopup, "RankTitlePopup");
  f.Control("_tabList", _tabList, "GComponent");
  UIDialog::DescribeFields(f);
}

// ShowTitleButton looks up its row without waiting, so the table has to be loaded before the first
// Assign.
platform::Task<bool> RankListDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::RankTable>();
  co_return true;
}

void RankListDialog::InitComponent() {
  UIDialog::InitComponent();
  _list = std::make_shared<const std::vector<pbproto::RankInfo>>();
  // Draws the places below the top slots, so row 0 is entry TopCount of the list. If TopCount is
  // 3, row 0 shows the fourth entry as place 4. The place is counted from the position in the
  // list, not read from the entry's Rank. The size check is needed because _list is the cache's
  // own vector, which a push refills in place.
  auto row = [this](int index, platform::GObject* cell) {
    const std::size_t at = static_cast<std::size_t>(index) + TopCount;
    if (index < 0 || !_list || at >= _list->size()) return;
    const pbproto::RankInfo& entry = (*_list)[at];
    if (auto* item = dynamic_cast<RankItem*>(cell)) {
      item->Assign(&entry, _rankType);
      item->IsSelf(RsIsMe(entry));
      item->HadRankValue(index + TopCount + 1);
    } else if (auto* race = dynamic_cast<RaceRankItem*>(cell)) {
      race->Assign(&entry, _rankType);
      race->IsSelf(RsIsMe(entry));
      race->HadRankValue(index + TopCount + 1);
    }
  };
  if (_rankList) _rankList->SetItemRenderer(row);
  if (_raceList) _raceList->SetItemRenderer(row);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  for (platform::GButton* b : {_rewardBtn, _rewardBtn2}) {
    if (b) b->OnClick().Add([this](platform::EventContext&) { OpenAward(); });
  }
  if (_titleBtn) {
    _titleBtn->OnClick().Add([this](platform::EventContext&) {
      if (!_rankTitlePopup) return;
      _rankTitlePopup->SetVisible(true);
      _rankTitlePopup->Assign(_rankType);
    });
  }
  platform::GComponent* content = Content.get();
  // The slots are named from 1 ("player1", "racePlayer1") but stored from 0. A child that is
  // absent or of another class leaves null, which ShowTop skips.
  for (int i = 1; i <= TopCount && content; ++i) {
    _playRankCamps[i - 1] = dynamic_cast<PlayRankCamp*>(content->GetChild("player" + std::to_string(i)));
    _raceRankCamps[i - 1] = dynamic_cast<RaceRankCamp*>(content->GetChild("racePlayer" + std::to_string(i)));
  }
  if (_tabList) {
    // The smaller of the two counts bounds the loop, so neither a layout with extra tabs nor one
    // with too few reads past its end.
    const int tabs = std::min(_tabList->NumChildren(), static_cast<int>(_raceMap.size()));
    for (int i = 0; i < tabs; ++i) {
      if (platform::GObject* tab = _tabList->GetChildAt(i))
        tab->OnClick().Add([this, i](platform::EventContext&) { ClickTab(i); });
    }
  }
}

void RankListDialog::OnUpdate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // The flag covers the whole RankData node, so a push for another rank type redraws this dialog
  // too; Show reads only the caches of _rankType, so the content stays right.
  if (agent->Get<RankData>().IsDirty()) Show();
  if (agent->Get<player::PlayerValueData>().IsDirty()) {
    ShowRedDots();
    ShowTabs();
  }
}

void RankListDialog::OnClose() {
  UIDialog::OnClose();
  if (_loader) _loader->Clear();
}

// Sends no request: the caller does that, before or just after opening. What is cached for the
// type is shown at once, and the answer redraws it. The title popup is hidden because it was
// filled for the previous rank type.
void RankListDialog::Assign(pbproto::RankType type) {
  _rankType = type;
  if (_rankTitlePopup) _rankTitlePopup->SetVisible(false);
  Show();
}

void RankListDialog::Show() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // These two reads come first, as the steps below draw from _list and _myInfo and do not ask the
  // cache again. Both are shared pointers, so a login reset cannot free them while the dialog is
  // open.
  _list = RankHelper::GetRankList(*agent, _rankType);
  _myInfo = RankHelper::GetMyRank(*agent, _rankType);
  ShowListCounts();
  ShowPage();
  ShowTop();
  ShowMyRank();
  ShowRedDots();
  ShowFirstPlace();
  ShowTitleButton();
  ShowTabs();
}

// Gives the scrolling list the entries left after the top slots: if TopCount is 3, ten entries
// make seven rows, and two make none instead of a negative count. Only the list of the setting's
// page type is updated. A type without a setting is logged and leaves both lists as they are.
void RankListDialog::ShowListCounts() {
  const int size = _list ? static_cast<int>(_list->size()) : 0;
  const int count = size > TopCount ? size - TopCount : 0;
  const RankSetting* setting = nullptr;
  if (!RankSetting::TryGet(_rankType, setting)) {
    core::Log::Error(RsUnknownType(_rankType));
    return;
  }
  platform::GList* list = nullptr;
  switch (setting->PageType) {
    case RankPageType::ChallengeRank:
    case RankPageType::Slg:
      list = _rankList;
      break;
    case RankPageType::RaceRank:
      list = _raceList;
      break;
    default:
      core::Log::Error(RsUnsupportedPage(setting->PageType));
      return;
  }
  if (list) {
    list->SetNumItems(count);
    list->RefreshVirtualList();
  }
}

// Sets three controllers that together choose the layout. RankSlgUnionScore is handled by name
// before its setting is looked at: it takes state 0 and page 7 in place of its page type's number.
// The others use their setting, so RankHardSection selects page 5. A race type moves _race and
// _state but leaves _page alone.
void RankListDialog::ShowPage() {
  const RankSetting* setting = nullptr;
  const bool has = RankSetting::TryGet(_rankType, setting);
  // The race page.
  if (has && setting->PageType == RankPageType::RaceRank) platform::uitk::SelectPage(_race, setting->PageIndex);
  // The page type.
  if (_rankType == pbproto::RankType::RankSlgUnionScore) {
    platform::uitk::SelectPage(_state, 0);
  } else if (has) {
    platform::uitk::SelectPage(_state, static_cast<int>(setting->PageType));
  }
  // The page.
  if (_rankType == pbproto::RankType::RankSlgUnionScore) {
    platform::uitk::SelectPage(_page, 7);
  } else if (has && setting->PageType == RankPageType::ChallengeRank) {
    platform::uitk::SelectPage(_page, setting->PageIndex);
  }
}

// Fills the top slots of the kind that the page type uses, race or plain; the slots of the other
// kind are not touched. Every place is assigned even when the list is shorter: with two entries
// the slots from the third on get null, so that they do not keep a player of the previous ranking.
void RankListDialog::ShowTop() {
  const RankSetting* setting = nullptr;
  if (!RankSetting::TryGet(_rankType, setting)) {
    core::Log::Error(RsUnknownType(_rankType));
    return;
  }
  const bool race = setting->PageType == RankPageType::RaceRank;
  if (!race && setting->PageType != RankPageType::ChallengeRank && setting->PageType != RankPageType::Slg) {
    core::Log::Error(RsUnsupportedPage(setting->PageType));
    return;
  }
  for (int i = 0; i < TopCount; ++i) {
    const pbproto::RankInfo* entry =
        _list && static_cast<std::size_t>(i) < _list->size() ? &(*_list)[static_cast<std::size_t>(i)] : nullptr;
    if (race) {
      if (RaceRankCamp* slot = _raceRankCamps[static_cast<std::size_t>(i)]) {
        slot->Assign(entry, _rankType);
        slot->ShowSelf(entry && RsIsMe(*entry));
      }
    } else if (PlayRankCamp* slot = _playRankCamps[static_cast<std::size_t>(i)]) {
      slot->Assign(entry, _rankType);
      slot->ShowSelf(entry && RsIsMe(*entry));
    }
  }
}

// Prefers the player's entry in the shown list, as it has the place. Otherwise a record is put
// together from the player data, with only the value and region taken from _myInfo, so its Rank
// keeps the default. The entry is copied, because the list behind it can be refilled by the next
// push.
void RankListDialog::ShowMyRank() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const auto& me = agent->Get<player::PlayerData>().info;
  pbproto::RankInfo mine;
  bool found = false;
  if (_list) {
    for (const pbproto::RankInfo& entry : *_list) {
      if (entry.PlayerUid == me.playerUid) {
        mine = entry;
        found = true;
        break;
      }
    }
  }
  if (!found) {
    mine.PlayerUid = me.playerUid;
    mine.PlayerName = me.playerName;
    mine.Decoration = me.decoration;
    if (_myInfo) {
      mine.Value = _myInfo->Value;
      mine.SetRegionID(_myInfo->RegionID());
    }
  }
  // Both the plain and the race bar are filled; which one is seen is left to the layout.
  if (_myRank) {
    _myRank->Assign(&mine, _rankType);
    _myRank->HadRankValue(mine.Rank);
    _myRank->IsSelf(true);
  }
  if (_myRaceRank) {
    _myRaceRank->Assign(&mine, _rankType);
    _myRaceRank->HadRankValue(mine.Rank);
    _myRaceRank->IsSelf(true);
  }
  platform::uitk::SelectPage(_myRankState, 1);
}

void RankListDialog::ShowRedDots() {
  const bool award = RsQuestHasAward(_rankType);
  RsSetRedDot(_rewardBtn, award);
  RsSetRedDot(_rewardBtn2, award);
}

// The display without a leading figure, used by ShowFirstPlace for empty lists, race types and
// leaders without a usable pet or head icon. The page counts are tested because a layout may have
// only one page on these controllers, and index 1 would not exist.
void RankListDialog::DefaultDisplay() {
  if (_skinType && _skinType->PageCount() > 1) _skinType->SetSelectedIndex(1);
  if (_empty && _empty->PageCount() > 1) _empty->SetSelectedIndex(1);
  if (_warframeIconTitle) _warframeIconTitle->SetUrl("");
}

// Shows the figure of whoever is first. The checks are ordered so that front() is read only from a
// list with entries. Race types always take the default display, while a type without any setting
// goes on.
void RankListDialog::ShowFirstPlace() {
  const RankSetting* setting = nullptr;
  if (!_list || _list->empty() || (RankSetting::TryGet(_rankType, setting) && setting->IsRaceRank())) {
    DefaultDisplay();
    return;
  }
  const pbproto::RankInfo& first = _list->front();
  if (_rankType == pbproto::RankType::RankPet) {
    // For pet rankings Param1 carries the pet's id, and a value below 1 means there is no pet to
    // show.
    if (first.Param1() < 1) {
      DefaultDisplay();
      return;
    }
    platform::uitk::SelectPage(_empty, 0);
    platform::uitk::SelectPage(_skinType, 1);
    if (_warframeIconTitle) _warframeIconTitle->SetUrl("");
    const auto& model = RankScreenServices::Get().petShowModel;
    if (_loader) _loader->AssignPet(model ? model(first.Param1()) : std::string());
    return;
  }
  // The figure follows from the leader's head icon: the decoration row of that icon names both the
  // skin and the hero. An icon without a row falls back to the default display.
  const config::Decoration* head = config::DecorationTable::Instance().Get(DecorationHelper::GetHeadIconID(first.Decoration));
  if (!head) {
    DefaultDisplay();
    return;
  }
  // One decision drives three places that must agree: the _skinType page, the style given to the
  // loader, and the background, which is replaced only for the adult style.
  const bool adult = hero::SkinHelper::SkinCanShowAdult(head->SkinId);
  platform::uitk::SelectPage(_empty, 0);
  platform::uitk::SelectPage(_skinType, adult ? 0 : 1);
  if (_loader) {
    _loader->Assign(head->SkinId, adult ? hero::SkinStyle::Mature : hero::SkinStyle::Cute, head->HeroId,
                    hero::SkinUseScene::Rank);
  }
  if (_warframeIconTitle) _warframeIconTitle->SetUrl(DecorationHelper::GetWarfareTitleIcon(first.Decoration));
  if (adult && _bg) _bg->SetUrl(hero::SkinHelper::GetShowAdultBgRes(head->SkinId));
}

void RankListDialog::ShowTitleButton() {
  if (!_titleBtn) return;
  const config::Rank* row = config::RankTable::Instance().Get(_rankType);
  // The button is hidden when the rank has no row or its first place earns no title. The selected
  // icon is preferred below, with the normal one used where that is empty.
  const bool show = row && row->FirstTitle > 0;
  _titleBtn->SetVisible(show);
  if (!show) return;
  const config::Decoration* title = config::DecorationTable::Instance().Get(row->FirstTitle);
  auto* icon = dynamic_cast<platform::GLoader*>(_titleBtn->GetChild("icon"));
  if (icon && title) icon->SetUrl(title->IconSelected.empty() ? title->Icon : title->IconSelected);
}

void RankListDialog::ShowTabs() {
  if (!_tabList) return;
  const RankSetting* setting = nullptr;
  // The tabs switch between the temple rankings, so for another group they are left as they are.
  if (RankSetting::TryGet(_rankType, setting) && setting->GroupType != RankGroupType::Temple) return;
  const int tabs = std::min(_tabList->NumChildren(), static_cast<int>(_raceMap.size()));
  for (int i = 0; i < tabs; ++i) {
    platform::GObject* tab = _tabList->GetChildAt(i);
    // A tab's rank type is its race number plus 40, so race number 2 stands for rank type 42.
    // ClickTab does the same sum, and the two have to change together, or the highlighted tab and
    // the opened ranking would differ.
    const auto type = static_cast<pbproto::RankType>(static_cast<int>(_raceMap[static_cast<std::size_t>(i)]) + 40);
    if (auto* button = dynamic_cast<platform::GButton*>(tab)) button->SetSelected(type == _rankType);
    RsSetRedDot(tab, RsQuestHasAward(type));
  }
}

// A tap on the current tab does nothing, which avoids a needless request. For another tab the old
// figure is cleared first, then the request goes out, and Assign shows what is cached for the new
// type until the answer arrives.
void RankListDialog::ClickTab(int index) {
  if (index < 0 || index >= static_cast<int>(_raceMap.size())) return;
  const auto type = static_cast<pbproto::RankType>(static_cast<int>(_raceMap[static_cast<std::size_t>(index)]) + 40);
  if (type == _rankType) return;
  if (_loader) _loader->Clear();
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) RankHelper::ReqList(*agent, type);
  Assign(type);
}

void RankListDialog::OpenAward() {
  // The type is read now and passed as a parameter, so the award dialog opens for the ranking that
  // was tapped even if the tab changes or this dialog closes while it loads; the coroutine does
  // not use `this`.
  const pbproto::RankType type = _rankType;
  [](pbproto::RankType rankType) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<RankAwardDialog>("RankAwardDialog");
    if (dialog) dialog->Assign(rankType);
  }(type)
                                        .Forget();
}

}  // namespace social
