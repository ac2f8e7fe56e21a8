/*
 * Fills the widgets that show one ranking entry, and the popup that lists the titles a ranking
 * awards. An entry arrives through an Assign method, Keep stores a copy with its rank type, and
 * Show then writes texts and selects controller pages from that copy. ConstructFromResource has to
 * run first, because it binds the control pointers that the tap hooks and Show use. The own look
 * and the row's rank number are set by separate calls. The title widgets start from a config row
 * instead and hand their lists to item renderers by index. Work belonging to other screens goes
 * through the hooks in RankScreenServices, which are tested before they are called.
 */
#include "social/rank/RankWidgets.h"

#include <algorithm>
#include <charconv>

#include "config/DecorationTable.h"
#include "config/HeroTable.h"
#include "config/RankTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/Message.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "social/profile/DecorationHelper.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "social/rank/RankData.h"
#include "social/rank/RankScreenServices.h"
#include "social/rank/RankSetting.h"
#include "ui/UIHelper.h"

namespace social {

// The instance is built on the first call and shared from then on, so a hook set here is seen by
// the widgets that already exist.
RankScreenServices& RankScreenServices::Get() {
  static RankScreenServices services;
  return services;
}

namespace detail_RankWidgets {

// An unset hook counts as no award, so the red dot stays off until questHasAward is assigned.
bool RwQuestHasAward(pbproto::RankType type) { return RankSetting::questHasAward && RankSetting::questHasAward(type); }

// Ties a package URL to a widget class: the factory lambda makes a new T for each component it is
// asked for. The dynamic_cast to UnitRankTitleItem in the popup's renderer relies on such a
// registration.
template <class T>
void RwRegisterAt(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}

}  // namespace detail_RankWidgets

using namespace detail_RankWidgets;

// ---- RankEntryWidget ----

void RankEntryWidget::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

// Copies the entry, so the caller may drop or change its own afterwards. The type is stored even
// for a null entry, because Show picks pages and red dots by type without needing an entry.
void RankEntryWidget::Keep(const pbproto::RankInfo* info, pbproto::RankType type) {
  _rankType = type;
  if (info) {
    _info = *info;
  } else {
    _info.reset();
  }
}

// Does nothing without an entry, so a reused widget keeps its former server text.
void RankEntryWidget::ShowServer(platform::GTextField* field) const {
  if (!field || !_info) return;
  field->SetText(core::CompositeFormat::Format(player::UITextHelper::GetStr("ServerName"), _info->RegionID()));
}

// The text's key is the enum name of the rank type, so each type shown needs a text under that
// name. The value is a parameter and not read from the entry, because RaceRankItem may put a
// hero's force in its place.
void RankEntryWidget::ShowValue(platform::GTextField* field, std::int64_t value) const {
  if (!field || !_info) return;
  const std::string format = player::UITextHelper::GetStr(pbproto::EnumName(_rankType));
  field->SetText(core::CompositeFormat::Format(format, RankHelper::GetContentByType(_rankType, value)));
}

// Reads the entry at the time of the call, so a widget that has been given another entry opens the
// profile of the player it shows now.
void RankEntryWidget::OpenProfile(pbproto::SystemModuleType module) const {
  if (!_info) return;
  PlayerInfoDialog::Open(_info->PlayerUid, _info->RegionID(), pbproto::PlanDefine::PlaneDefineBattle, module);
}

void RankEntryWidget::HookProfile(platform::GObject* control) {
  if (!control) return;
  // Clearing first leaves one handler however often the control is hooked. It also drops handlers
  // that others have added to the control.
  control->OnClick().Clear();
  // The handler holds a plain pointer to this widget, so the control must not deliver taps after
  // the widget is gone.
  control->OnClick().Add([this](platform::EventContext&) { OpenProfile(); });
}

// ---- RankCampWidget ----

void RankCampWidget::DescribeCampFields(ui::BindFieldList& f) {
  f.Controller("_isEmpty", _isEmpty);
  f.Controller("_type", _type);
  f.Controller("_isSelf", _isSelf);
  f.Controller("_redDot", _redDot);
  f.Controller("_state", _state);
  f.Control("_name", _name, "GTextField");
  f.Control("_name2", _name2, "GTextField");
  f.Control("_name3", _name3, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_serviceName", _serviceName, "GTextField");
}

// Top may be null, which is passed on as having no entry and ends on the empty look.
void RankCampWidget::Assign(const pbproto::RankTopInfo& top) { Assign(top.Top.get(), top.RankType); }

// Keep has to come before Show, which reads nothing but the stored entry and type.
void RankCampWidget::Assign(const pbproto::RankInfo* info, pbproto::RankType type) {
  Keep(info, type);
  Show();
}

// Assign does not touch this page, so whoever reuses a widget for another player has to call this
// again.
void RankCampWidget::ShowSelf(bool isSelf) { platform::uitk::SelectPage(_isSelf, isSelf ? 1 : 0); }
// Page 1 is the empty look. It follows the stored entry, so it is right only after Keep.
void RankCampWidget::ShowEmpty() { platform::uitk::SelectPage(_isEmpty, _info ? 0 : 1); }

void RankCampWidget::ShowNames() {
  if (!_info) return;
  // Pages count from 0 and ranks from 1: rank 1 selects page 0 and rank 3 selects page 2. The rank
  // is widened to 64 bits before the subtraction, so the smallest 32-bit value would not wrap
  // round.
  platform::uitk::SelectPage(_state, core::ServerNumber::Or<int>(std::int64_t{_info->Rank} - 1, -1, "rank camp page"));
  // All three fields get the same name, so the text is right whichever of them the current page
  // shows.
  for (platform::GTextField* name : {_name, _name2, _name3}) {
    if (name) name->SetText(_info->PlayerName);
  }
  ShowServer(_serviceName);
}

// ---- PlayRankCamp ----

void PlayRankCamp::Register(const std::string& url) { RwRegisterAt<PlayRankCamp>(url); }

void PlayRankCamp::DescribeFields(ui::BindFieldList& f) {
  DescribeCampFields(f);
  f.Controller("_temple", _temple);
  f.Control("_player", _player, "UnitHead");
}

void PlayRankCamp::ConstructFromResource() {
  // Binding goes first because it fills _player. HookProfile returns at once on a null control, so
  // the other order would leave the head without a tap.
  RankEntryWidget::ConstructFromResource();
  HookProfile(_player);
}

void PlayRankCamp::Show() {
  const RankSetting* setting = nullptr;
  // The setting pointer is used only where hasSetting is true; otherwise it stays unread.
  const bool hasSetting = RankSetting::TryGet(_rankType, setting);
  if (hasSetting) {
    platform::uitk::SelectPage(_type, setting->PageIndex);
    // Temple rank types are numbered from 40, so type 40 gives page 0 and type 42 gives page 2. A
    // new temple type has to continue that numbering.
    if (setting->GroupType == RankGroupType::Temple) platform::uitk::SelectPage(_temple, static_cast<int>(_rankType) - 40);
  } else {
    platform::uitk::SelectPage(_type, 0);
  }
  ShowNames();
  // Without an entry the value and head keep what they showed before; ShowEmpty below switches the
  // look.
  if (_info) {
    ShowValue(_num, _info->Value);
    if (_player) _player->Assign(_info->Decoration, true, false);
  }
  ShowEmpty();
  bool red = false;
  if (hasSetting) {
    // A temple card stands for its whole group, so its dot asks about the group. Other cards ask
    // about their own rank type.
    red = setting->GroupType == RankGroupType::Temple
              ? RankSetting::HasAwardInGroup(core::GameAgentBase::Default(), RankGroupType::Temple)
              : RwQuestHasAward(_rankType);
  }
  // Written on every Show, also when false, so a reused card does not keep a lit dot.
  platform::uitk::SelectPage(_redDot, red ? 1 : 0);
}

// ---- RaceRankCamp ----

void RaceRankCamp::Register(const std::string& url) { RwRegisterAt<RaceRankCamp>(url); }

void RaceRankCamp::DescribeFields(ui::BindFieldList& f) {
  DescribeCampFields(f);
  f.Control("_roleIcon", _roleIcon, "GLoader");
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  f.Control("_heroName", _heroName, "GTextField");
  f.Control("_infoBtn", _infoBtn);
}

void RaceRankCamp::ConstructFromResource() {
  // _infoBtn is null until the base call has bound it, so the hook must follow.
  RankEntryWidget::ConstructFromResource();
  HookProfile(_infoBtn);
}

void RaceRankCamp::Show() {
  using RT = pbproto::RankType;
  // Each race has its own page. A type outside these five leaves the page as it was.
  switch (_rankType) {
    case RT::RankRaceWater:
      platform::uitk::SelectPage(_type, 0);
      break;
    case RT::RankRaceFire:
      platform::uitk::SelectPage(_type, 1);
      break;
    case RT::RankRaceWood:
      platform::uitk::SelectPage(_type, 2);
      break;
    case RT::RankRaceLight:
      platform::uitk::SelectPage(_type, 3);
      break;
    case RT::RankRaceDark:
      platform::uitk::SelectPage(_type, 4);
      break;
    default:
      break;
  }
  ShowNames();
  if (_info) {
    // Param1 is the hero's ID here. An ID without a config row leaves icon, name and model
    // unchanged.
    if (const config::Hero* hero = config::HeroTable::Instance().Get(_info->Param1())) {
      if (_roleIcon) _roleIcon->SetUrl(hero->Icon2);
      if (_heroName) _heroName->SetText(hero->Name);
      if (_modelLoader)
        ui::UIHelper::LoadModelObject(_modelLoader, hero::HomeHeroHelper::GetShowModel(hero->ID, _info->Param3()), 1);
    }
  }
  ShowEmpty();
  // The 0 never reaches the screen: ShowValue returns without an entry, so the old value text
  // stays.
  ShowValue(_num, _info ? _info->Value : 0);
  platform::uitk::SelectPage(_redDot, RwQuestHasAward(_rankType) ? 1 : 0);
}

// ---- RankItem ----

void RankItem::Register(const std::string& url) { RwRegisterAt<RankItem>(url); }

void RankItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_isSelf", _isSelf);
  f.Controller("_page", _page);
  f.Controller("_state", _state);
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_serviceName", _serviceName, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_rankNum", _rankNum, "GTextField");
  f.Control("_player", _player, "UnitHead");
}

void RankItem::ConstructFromResource() {
  RankEntryWidget::ConstructFromResource();
  HookProfile(_player);
}

void RankItem::Assign(const pbproto::RankInfo* info, pbproto::RankType rankType) {
  Keep(info, rankType);
  Show();
}

// Despite its name this sets the own look and returns nothing. Assign does not reset it.
void RankItem::IsSelf(bool isSelf) { platform::uitk::SelectPage(_isSelf, isSelf ? 1 : 0); }

// The rank comes from the caller, not from the entry. Rank 4 selects page 1 and writes "4"; rank 0
// selects page 0 but still writes "0".
void RankItem::HadRankValue(std::int32_t rank) {
  platform::uitk::SelectPage(_state, rank > 0 ? 1 : 0);
  if (_rankNum) _rankNum->SetText(std::to_string(rank));
}

void RankItem::Show() {
  using RT = pbproto::RankType;
  // A null controller counts as zero pages, which also skips the guarded cases below.
  const int pages = _page ? _page->PageCount() : 0;
  // Runs before the entry is checked, so a row without an entry still gets the layout of its
  // ranking.
  switch (_rankType) {
    case RT::RankForce:
      platform::uitk::SelectPage(_page, 0);
      break;
    case RT::RankSection:
      platform::uitk::SelectPage(_page, 1);
      break;
    case RT::RankTrial:
      platform::uitk::SelectPage(_page, 2);
      break;
    case RT::RankBabelTower:
      platform::uitk::SelectPage(_page, 4);
      break;
    case RT::RankHardSection:
    case RT::RankStudent:
      // Not every row resource needs this page: one with 5 pages ends at index 4 and keeps its
      // current page.
      if (pages > 5) platform::uitk::SelectPage(_page, 5);
      break;
    case RT::RankPet:
      if (pages > 6) platform::uitk::SelectPage(_page, 6);
      break;
    default:
      break;
  }
  if (!_info) return;
  if (_playerName) _playerName->SetText(_info->PlayerName);
  ShowServer(_serviceName);
  ShowValue(_num, _info->Value);
  if (_player) _player->Assign(_info->Decoration, true, false);
}

// ---- RaceRankItem ----

void RaceRankItem::Register(const std::string& url) { RwRegisterAt<RaceRankItem>(url); }

void RaceRankItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_isSelf", _isSelf);
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_serviceName", _serviceName, "GTextField");
  f.Control("_heroName", _heroName, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_rankNum", _rankNum, "GTextField");
  f.Control("_hero", _hero, "UnitRole");
  f.Control("_infoBtn", _infoBtn);
}

void RaceRankItem::ConstructFromResource() {
  RankEntryWidget::ConstructFromResource();
  HookProfile(_infoBtn);
}

void RaceRankItem::Assign(const pbproto::RankInfo* info, pbproto::RankType rankType) {
  Keep(info, rankType);
  Show();
}

void RaceRankItem::IsSelf(bool isSelf) { platform::uitk::SelectPage(_isSelf, isSelf ? 1 : 0); }

void RaceRankItem::HadRankValue(std::int32_t rank) {
  platform::uitk::SelectPage(_state, rank > 0 ? 1 : 0);
  if (_rankNum) _rankNum->SetText(std::to_string(rank));
}

// Returns early without an entry, which also protects ShowHero, since that reads the entry
// unchecked.
void RaceRankItem::Show() {
  if (!_info) return;
  if (_playerName) _playerName->SetText(_info->PlayerName);
  ShowServer(_serviceName);
  std::int64_t value = _info->Value;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Race types are numbered three above their race, so type 4 means race 1. ShowHero uses the same
  // offset, and the two must stay equal or value and hero would differ.
  const std::int32_t race = static_cast<std::int32_t>(_rankType) - 3;
  if (_info->Param1() < 1 && agent) {
    // The own row carries no hero: the player's strongest hero of the race stands for it.
    if (const pbproto::HeroInfo* best = hero::HomeHeroHelper::GetMaxRaceHeroInfo(*agent, race)) value = best->Force;
  }
  ShowValue(_num, value);
  ShowHero();
}

// Needs a stored entry. A hero ID shows that hero, a hero ranking without one falls back to the
// player's strongest of the race, and RankPet hands its ID to a hook.
void RaceRankItem::ShowHero() {
  const std::int32_t id = _info->Param1();
  // Follows the entry's own ID, so the page is 0 even when a fallback hero is shown below.
  if (_hero) platform::uitk::SelectPage(_hero->GetController("geted"), id > 0 ? 1 : 0);
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (_rankType != pbproto::RankType::RankPet) {
    if (id >= 1) {
      if (_hero) {
        _hero->SetVisible(true);
        _hero->SetInfo(hero::HeroWrapInfo(id));
        _hero->SetIcon(hero::HomeHeroHelper::GetHeadSkinIcon(id, _info->Param3()));
        _hero->ShowLevel(false);
        _hero->SetHasStar(0);
      }
      const config::Hero* row = config::HeroTable::Instance().Get(id);
      if (_heroName) _heroName->SetText(row ? row->Name : std::string());
      return;
    }
    const std::int32_t race = static_cast<std::int32_t>(_rankType) - 3;
    if (const pbproto::HeroInfo* best = agent ? hero::HomeHeroHelper::GetMaxRaceHeroInfo(*agent, race) : nullptr) {
      // The hero is copied into a new shared object, so the cell does not point into the agent's
      // data.
      if (_hero) _hero->SetInfo(hero::HeroWrapInfo(std::make_shared<pbproto::HeroInfo>(*best)));
      const config::Hero* row = config::HeroTable::Instance().Get(best->HeroID);
      if (_heroName) _heroName->SetText(row ? row->Name : std::string());
      return;
    }
  }
  // Reached by a pet row without a pet, and by a hero row for which no fallback hero was found.
  if (id < 1) {
    if (_heroName) _heroName->SetText(player::UITextHelper::GetStr("NotHave"));
    return;
  }
  // Only RankPet with an ID of 1 or more gets this far. The name stays empty if the cell or the
  // hook is missing.
  std::string name;
  if (_hero) {
    _hero->SetVisible(true);
    const auto& show = RankScreenServices::Get().showPetInCell;
    if (show) name = show(_hero, id);
  }
  if (_heroName) _heroName->SetText(name);
}

// ---- UnitRankTitleItem ----

void UnitRankTitleItem::Register(const std::string& url) { RwRegisterAt<UnitRankTitleItem>(url); }

void UnitRankTitleItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      // The sign is tested before the cast, because a negative index would turn into a huge
      // size_t.
      if (index < 0 || static_cast<std::size_t>(index) >= _attrs.size()) return;
      const auto& assign = RankScreenServices::Get().assignFlagAttr;
      const Attr& a = _attrs[static_cast<std::size_t>(index)];
      if (assign) assign(cell, a.AttrId, a.Value);
    });
  }
}

void UnitRankTitleItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_title", _title, "GTextField");
  f.Control("_duration", _duration, "GTextField");
  f.Control("_description", _description, "GTextField");
  f.Control("_list", _list, "GList");
}

void UnitRankTitleItem::Assign(std::int32_t titleId) {
  const config::Decoration* row = config::DecorationTable::Instance().Get(titleId);
  // An unknown title leaves the cell, including its attributes, as it was.
  if (!row) return;
  if (_title) _title->SetText(row->Name);
  std::int32_t expire = 0;
  const std::string& text = row->ExpireValue;
  // from_chars does not throw and stops at the first character that doesn't fit, so the end must
  // be compared too: "12d" parses as 12 but stops before the d. Empty text is accepted as 0
  // without a log line.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), expire);
  if (!text.empty() && (ec != std::errc() || end != text.data() + text.size())) {
    core::Log::Error("[UnitRankTitleItem] title " + std::to_string(titleId) + ": ExpireValue \"" + text +
                     "\" is no number; 0 is used");
    // Needed because a partly numeric text has already written its leading digits.
    expire = 0;
  }
  if (_duration) _duration->SetText(DecorationHelper::GetExpireDesc(row->ExpireType, expire));
  if (_description) _description->SetText(DecorationHelper::GetDescription(titleId, false));
  if (_icon) _icon->SetUrl(row->IconSelected.empty() ? row->Icon : row->IconSelected);
  // Rebuilt before SetNumItems, since the renderer reads _attrs by index.
  _attrs.clear();
  // Pairs each value with its attribute ID, in the order of the cells. Zero values get no cell:
  // Attack 50 and HPMaxPct 0.1 with the others 0 give two cells, with IDs 0 and 7.
  const std::pair<double, std::int32_t> attrs[] = {{row->Attack, 0}, {row->AttackPct, 6}, {row->HPMax, 1}, {row->HPMaxPct, 7}};
  for (const auto& [value, id] : attrs) {
    if (value > 0) _attrs.emplace_back(id, value);
  }
  if (_list) _list->SetNumItems(static_cast<int>(_attrs.size()));
}

// ---- RankTitlePopup ----

void RankTitlePopup::Register(const std::string& url) { RwRegisterAt<RankTitlePopup>(url); }

void RankTitlePopup::ConstructFromResource() {
  if (auto* list = GetChild("list")) _list = dynamic_cast<platform::GList*>(list);
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* item = dynamic_cast<UnitRankTitleItem*>(cell);
      if (item && index >= 0 && static_cast<std::size_t>(index) < _titleIds.size()) {
        item->Assign(_titleIds[static_cast<std::size_t>(index)]);
      }
    });
  }
}

void RankTitlePopup::Assign(pbproto::RankType rankType) {
  _rankType = rankType;
  _titleIds.clear();
  if (const config::Rank* row = config::RankTable::Instance().Get(rankType)) {
    _titleIds.push_back(row->FirstTitle);
    // ExtraTitle is a flat list of pairs whose second number is the title ID. From {2, 501, 3,
    // 501, 4} the loop reads 501 twice and keeps it once; the unpaired 4 at the end is skipped.
    for (std::size_t i = 0; i + 1 < row->ExtraTitle.size(); i += 2) {
      const std::int32_t id = row->ExtraTitle[i + 1];
      if (std::find(_titleIds.begin(), _titleIds.end(), id) == _titleIds.end()) _titleIds.push_back(id);
    }
  }
  // A rank type without a config row arrives here with no IDs and empties the list. Resizing comes
  // last, as it depends on the new count.
  if (_list) {
    _list->SetNumItems(static_cast<int>(_titleIds.size()));
    _list->ResizeToFit();
  }
}

}  // namespace social
