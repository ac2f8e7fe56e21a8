/*
 * Shows the artifact of the browse list's selected hero and turns taps into level, reset and
 * navigation actions. Refresh is the centre: it finds a hero with an Artifact row, copies that
 * hero and its record into _hero and _equipInfo, then runs BuildPage, CheckLimit and
 * RefreshRedDots in that order, since later steps read flags set by earlier ones. The tap handlers
 * act on those copies and flags and do not change the record themselves. A request's result comes
 * back as a push, which OnUpdate sees as a dirty ArtifactData and answers with another Refresh.
 */
#include "gear/artifacts/ui/HeroArtifactDialog.h"

#include <algorithm>

#include "config/ArtifactLevelTable.h"
#include "config/ArtifactStarTable.h"
#include "config/ArtifactTable.h"
#include "config/SystemUnlockTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/GearArtifacts.h"
#include "gear/artifacts/ArtifactAwakeHelper.h"
#include "gear/artifacts/ArtifactContractHelper.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ArtifactHelper.h"
#include "gear/artifacts/ui/ArtifactDetailDialog.h"
#include "gear/artifacts/ui/ArtifactSkillWidgets.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/MasterData.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/AttrLines.h"
#include "item/ItemHelper.h"
#include "item/RedDotHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/enums.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Timers.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {

namespace detail_HeroArtifactDialog {
// Ignores a missing controller and an index outside 0..PageCount()-1, so a layout with fewer pages
// keeps its current page. With two pages, index 2 changes nothing.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
// Null means either that the table is not loaded or that the hero has no artifact. Refresh uses
// this as its test for which heroes the page can show.
const config::Artifact* ArtifactRow(std::int32_t heroId) {
  const auto& table = config::ArtifactTable::Instance();
  return table.IsLoaded() ? table.Get(heroId) : nullptr;
}
// Null past the last level is how BuildPage recognises the maximum level, so a table that is not
// loaded looks like a maxed artifact too.
const config::ArtifactLevel* LevelRow(std::int32_t level) {
  const auto& table = config::ArtifactLevelTable::Instance();
  return table.IsLoaded() ? table.Get(level) : nullptr;
}
// Without an agent the amount counts as 0, so a cost above 0 reads as not covered.
std::int64_t Owned(std::int32_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::ItemHelper::GetMoneyNum(*agent, id) : 0;
}
// Adds a handler and leaves earlier ones in place. Call it once per object, as InitComponent does;
// code that binds on each redraw has to clear the listeners first.
void OnClick(platform::GObject* o, std::function<void()> action) {
  if (o) o->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}
void OnClick(const std::shared_ptr<widget::ButtonWithRedDot>& b, std::function<void()> action) {
  if (b && b->onClick()) b->onClick()->Add([action = std::move(action)](platform::EventContext&) { action(); });
}
// Changes the look and leaves the click handler attached, so OnLevelUp has to check the same
// conditions again when a grey button is tapped.
void Grey(const std::shared_ptr<widget::ButtonWithRedDot>& b, bool grey) {
  if (b) b->SetGrayed(grey);
}
void Dot(const std::shared_ptr<widget::ButtonWithRedDot>& b, bool red) {
  if (b) b->SetMode(red);
}
}  // namespace detail_HeroArtifactDialog

namespace had = detail_HeroArtifactDialog;

HeroArtifactDialog::~HeroArtifactDialog() = default;

// Loads the tables read by ArtifactRow, LevelRow and RenderStar. While ArtifactTable is not
// loaded, ArtifactRow gives null for each hero and Refresh finds nobody to show.
platform::Task<bool> HeroArtifactDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::ArtifactTable, config::ArtifactLevelTable, config::ArtifactStarTable>();
  co_return true;
}

// Pairs layout names with the members that receive them. The names are plain strings, so the
// compiler catches a wrong member but not a wrong name; InitComponent and BuildPage test the
// members for null before use.
void HeroArtifactDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_page", _page);
  f.Controller("_limit", _limit);
  f.Controller("_state", _state);
  f.Controller("_quick", _quick);
  f.Controller("_altar", _altar);
  f.Control("_leftBtn", _leftBtn, "GButton");
  f.Control("_rightBtn", _rightBtn, "GButton");
  f.Wrap("_unlockBtn", _unlockBtn);
  f.Wrap("_levelupBtn", _levelupBtn);
  f.Wrap("_starupBtn", _starupBtn);
  f.Wrap("_changeBtn", _changeBtn);
  f.Wrap("_masterBtn", _masterBtn);
  f.Control("_resetbtn", _resetbtn, "GButton");
  f.Control("_go", _go);
  f.Control("_bigicon", _bigicon, "GLoader");
  f.Control("_midicon", _midicon, "GLoader");
  f.Control("_midrole", _midrole, "ArtifactRole");
  f.Control("_uprole", _uprole, "ArtifactRole");
  f.Control("_Att", _Att, "GList");
  f.Control("_starlist", _starlist, "GList");
  f.Control("_quicklist", _quicklist, "GList");
  f.Control("_activation", _activation, "GLoader3D");
  f.Control("_lvup1", _lvup1, "GLoader3D");
  f.Control("_lvup2", _lvup2, "GLoader3D");
  f.Control("_lvup3", _lvup3, "GLoader3D");
  f.Control("_lvup4", _lvup4, "GLoader3D");
  f.Control("_star", _star, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_lv", _lv, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_limitdesc", _limitdesc, "GTextField");
  f.Control("_contract", _contract, "GTextField");
  f.Wrap("_asset2", _asset2);
  f.Wrap("_money", _money);
  UIDialog::DescribeFields(f);
}

// Attaches the handlers and renderers that last as long as the page. Unlock and level-up share
// OnLevelUp, because activation is a level-up of a hero without a record; rise and change share
// OnStar.
void HeroArtifactDialog::InitComponent() {
  had::OnClick(_unlockBtn, [this] { OnLevelUp(); });
  had::OnClick(_levelupBtn, [this] { OnLevelUp(); });
  had::OnClick(_starupBtn, [this] { OnStar(); });
  had::OnClick(_changeBtn, [this] { OnStar(); });
  had::OnClick(_masterBtn, [this] { OnMaster(); });
  had::OnClick(_resetbtn, [this] { OnReset(); });
  had::OnClick(_go, [this] { OnPartner(); });
  had::OnClick(_leftBtn, [this] { OnLeft(); });
  had::OnClick(_rightBtn, [this] { OnRight(); });
  if (_Att) _Att->SetItemRenderer([this](int i, platform::GObject* o) { RenderAttr(i, o); });
  if (_starlist) _starlist->SetItemRenderer([this](int i, platform::GObject* o) { RenderStar(i, o); });
  if (_quicklist) _quicklist->SetItemRenderer([this](int i, platform::GObject* o) { RenderQuick(i, o); });
  // The effects start hidden and appear when a handler plays them through PlayVFXOneShot.
  for (platform::GLoader3D* e : {_activation, _lvup1, _lvup2, _lvup3, _lvup4}) {
    if (e) e->SetVisible(false);
  }
}

void HeroArtifactDialog::OnShow() { Refresh(false); }

// Polls for changes while the page is visible. A dirty ArtifactData redraws everything, a dirty
// MasterData touches just the master button's dot, and the quick offer's clock advances last.
void HeroArtifactDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  ArtifactData& data = agent->Get<ArtifactData>();
  if (data.IsDirty()) {
    // Until a Refresh has found a hero there is nothing to redraw, and the rest of this update is
    // skipped as well.
    if (!_hero) return;
    Refresh(false);
  }
  if (agent->Get<hero::MasterData>().IsDirty()) had::Dot(_masterBtn, hero::MasterHelper::AnyCanUpgrade());
  if (_quick && _quick->SelectedIndex() == 1) {
    // Summed fixed steps, so a slow frame does not cut the offer short.
    DeltaTime += platform::Time::FixedDeltaTime();
    // The comparison is strict, so the offer closes on the first sum above 3 s. DeltaTime keeps
    // that sum until ComputeQuick resets it for the next offer.
    if (DeltaTime > 3.0f) _quick->SetSelectedIndex(0);
  }
}

// Finds the hero to show, starting at the current selection and stepping in the isAdd direction
// past heroes without an Artifact row. When none is found it returns before touching _hero or
// _equipInfo, so the old page stays up and its handlers still match what is shown.
void HeroArtifactDialog::Refresh(bool isAdd) {
  hero::HeroDetailTabHelper::RefreshTab();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  hero::HeroData& heroes = agent->Get<hero::HeroData>();
  // One lap at most: a browse list without any artifact hero leaves the page as it was.
  const std::size_t lap = heroes.ShowDeatilList ? heroes.ShowDeatilList->size() : 0;
  const pbproto::HeroInfo* hero = nullptr;
  // The bound is inclusive, so the selected hero is still looked at once when the list is empty or
  // unset. A list of 3 gives at most 4 looks.
  for (std::size_t tries = 0; tries <= lap; ++tries) {
    const std::optional<hero::HeroWrapInfo> selected = heroes.GetSelectWrapInfo();
    if (!selected) break;
    const pbproto::HeroInfo* candidate = hero::HomeHeroHelper::GetHeroInfo(*agent, selected->UID());
    if (candidate && had::ArtifactRow(candidate->HeroID)) {
      hero = candidate;
      break;
    }
    // Skipping goes on in the direction of the tap. With h1, h2, h3 and no row for h2, a right tap
    // on h1 lands on h3; stepping back here would return to h1.
    if (isAdd) {
      heroes.SelectIndexAdd();
    } else {
      heroes.SelectIndexReduce();
    }
  }
  if (!hero) {
    core::Log::Warn("[HeroArtifactDialog] no hero with an artifact in the browse list");
    return;
  }
  const pbproto::ArtifactInfo* record = agent->Get<ArtifactData>().Get(hero->HeroUid);
  // Must run before _equipInfo is overwritten, as the old copy is the only trace of the previous
  // level. The same HeroUid is required, so browsing from a level 5 hero to a level 7 one opens no
  // offer, while a push from 5 to 6 does. The first record after an activation has no old copy to
  // compare with and opens none either.
  if (record && _equipInfo && _equipInfo->HeroUid == record->HeroUid && record->Level > _equipInfo->Level) {
    ComputeQuick(record->Level);
  }
  // Copied, because the pointer leads into data that later pushes may replace, while the tap
  // handlers read _hero long after this call.
  _hero = *hero;
  if (record) {
    _equipInfo = *record;
  } else {
    _equipInfo.reset();
  }
  // 0 is a hero without a record, 1 a record with a negative star, 2 a star of 0 or more. A
  // freshly activated artifact with level 1 and star -1 is therefore state 1.
  _states = !_equipInfo ? 0 : (_equipInfo->Star < 0 ? 1 : 2);
  had::SelectIfPage(_page, _states);
  BuildPage();
  CheckLimit();
  RefreshRedDots();
  // Comes after BuildPage, which decides isMaxLv.
  had::SelectIfPage(_state, isMaxLv ? 1 : 0);
}

// Fills the texts, icons, attribute rows and cost from _hero, _equipInfo and _states, and sets
// isAltar and isMaxLv on the way. CheckLimit, OnLevelUp and OnReset rely on those flags.
void HeroArtifactDialog::BuildPage() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_hero) return;
  const config::Artifact* row = had::ArtifactRow(_hero->HeroID);
  const std::string artifactName = row ? row->Name : std::string();
  const std::string artifactIcon = row ? row->Icon : std::string();
  // A star of 0 counts as starred. Below that the page shows the base name and base icon instead
  // of the artifact's own.
  const bool starred = _equipInfo && _equipInfo->Star >= 0;
  if (_desc) _desc->SetText(player::UITextHelper::GetStr("ArtifaceDesc", hero::HeroWrapInfo(_hero->HeroID).Name(), artifactName));
  if (_name) _name->SetText(starred ? artifactName : player::UITextHelper::GetStr("ArtifactBaseName"));
  if (_uprole) _uprole->Show(_hero->HeroID);
  if (_midrole) _midrole->Show(_hero->HeroID);
  if (_bigicon) {
    _bigicon->SetUrl(starred ? artifactIcon : config::ClientParameterTable::ArtifactBaseIcon);
    // This runs on each redraw, so the old listener is removed first; otherwise one tap would call
    // OnDetail once per redraw so far.
    _bigicon->OnClick().Clear();
    _bigicon->OnClick().Add([this](platform::EventContext&) { OnDetail(); });
  }
  if (_midicon) _midicon->SetUrl(artifactIcon);
  if (_equipInfo) {
    if (_lv) _lv->SetText(player::UITextHelper::GetStr("LevelText", _equipInfo->Level));
    // The awake step joins the star text when the system is unlocked and the star has reached
    // ArtifactAwakeStarNeed; otherwise the star stands alone.
    const bool awake = unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::HeroArtifactAwake, false) &&
                       _equipInfo->Star >= config::ParameterTable::ArtifactAwakeStarNeed;
    if (_star) {
      _star->SetText(player::UITextHelper::GetStr("ArtifactStar") +
                     (awake
                          ? player::UITextHelper::GetStr("HeroInfoArtifactStarAndStep", _equipInfo->Star, _equipInfo->AwakeStep())
                          : player::UITextHelper::GetStr("HeroInfoArtifactStar", _equipInfo->Star)));
    }
  }
  // Decided here, ahead of the reset button below and the level buttons in CheckLimit, which are
  // both greyed by it.
  isAltar = ArtifactContractHelper::IsFollowerHero(*agent, _hero->HeroUid);
  // Level 1 has nothing to reset, so the button is lit from level 2 on, and not for a contract
  // follower. OnReset repeats both tests.
  if (_resetbtn) _resetbtn->SetGrayed(!(_equipInfo && _equipInfo->Level > 1 && !isAltar));
  had::SelectIfPage(_altar, isAltar ? 1 : 0);
  if (isAltar && _contract) {
    std::string partnerName;
    if (auto partner = ArtifactContractHelper::GetPartnerUid(*agent, _hero->HeroUid)) {
      if (const pbproto::HeroInfo* p = hero::HomeHeroHelper::GetHeroInfo(*agent, *partner)) {
        partnerName = hero::HeroWrapInfo(p->HeroID).Name();
      }
    }
    // The partner's name stays empty when no partner or no hero record is found, and the text is
    // still set, so it does not keep the name of a hero shown earlier.
    _contract->SetText(player::UITextHelper::GetStr("ContractFailDoc7", partnerName));
  }

  // Without a record the rows compare level 0 with level 1 and the cost is that of level 1. The
  // return matters: the code below dereferences _equipInfo, which is empty in this state.
  if (_states == 0) {
    _attrDatas = ArtifactHelper::GetArtifactLevelAttrCell(0, 1, 1);
    // One row more than there are attributes, since RenderAttr uses row 0 for the level itself.
    // Three attributes make four rows.
    if (_Att) _Att->SetNumItems(static_cast<int>(_attrDatas.size()) + 1);
    const config::ArtifactLevel* first = had::LevelRow(1);
    isMaxLv = false;
    SetCost(first ? first->NeedItems : std::vector<std::int32_t>{});
    return;
  }
  const std::int32_t level = _equipInfo->Level;
  // HeldSum rather than a plain + 1, because a pushed level may be the largest int32, where signed
  // addition would overflow.
  const std::int32_t nextLevel = core::ServerNumber::HeldSum(level, 1);
  _attrDatas = ArtifactHelper::GetArtifactLevelAttrCell(level, nextLevel, 1);
  if (const config::ArtifactLevel* next = had::LevelRow(nextLevel)) {
    isMaxLv = false;
    SetCost(next->NeedItems);
  } else {
    isMaxLv = true;  // the cost stays as it was
  }
  // Set after _attrDatas and isMaxLv, because RenderAttr reads both while the rows are drawn.
  if (_Att) _Att->SetNumItems(static_cast<int>(_attrDatas.size()) + 1);
  // Ten slots show the star within its current group of ten; RenderStar picks each slot's look.
  if (_states == 2 && _starlist) _starlist->SetNumItems(10);
}

// Rebuilds needLvItems and checkLvUpItemsOK from a level row's NeedItems, a flat list of id and
// amount such as 900,1. OnLevelUp later uses both to decide between sending the request and
// pointing to the missing item.
void HeroArtifactDialog::SetCost(const std::vector<std::int32_t>& needItems) {
  core::GameAgent* agent = core::GameAgent::Default();
  needLvItems.clear();
  // Without an agent the check short-circuits to false and needLvItems stays empty, so OnLevelUp
  // cannot take the cost as covered.
  checkLvUpItemsOK = agent && item::ItemHelper::CalCanUp(*agent, needItems, &needLvItems);
  std::vector<std::int32_t> ids;
  for (const auto& [id, amount] : needLvItems) {
    ids.push_back(id);
    if (!_asset2) continue;
    if (amount > 0) {
      _asset2->SetVisible(true);
      _asset2->SetItem(id, amount, had::Owned(id), false);
    } else {
      _asset2->SetVisible(false);
    }
  }
  if (_money) {
    _money->SetShowList(ids);
    _money->Refresh(true);
  }
}

// Returns true when the next level is allowed. A level without a row or without a NeedMinLevel
// entry carries no limit and leaves the three outputs at 0. A NeedMinLevel of {3, 40} yields count
// 3 and level 40, while {3} alone yields level 0.
bool HeroArtifactDialog::NextLevelRule(std::int32_t& count, std::int32_t& level, std::int32_t& have) const {
  count = level = have = 0;
  core::GameAgent* agent = core::GameAgent::Default();
  const config::ArtifactLevel* row = had::LevelRow(_equipInfo ? core::ServerNumber::HeldSum(_equipInfo->Level, 1) : 1);
  if (!agent || !row || row->NeedMinLevel.empty()) return true;
  count = row->NeedMinLevel[0];
  level = row->NeedMinLevel.size() > 1 ? row->NeedMinLevel[1] : 0;
  return ArtifactHelper::CanLvUp(*agent, level, count, have);
}

// Has to follow BuildPage, since the grey state joins the limit with isAltar. Without a limit the
// old limit text stays, and the _limit controller is set back to page 0.
void HeroArtifactDialog::CheckLimit() {
  std::int32_t count = 0, level = 0, have = 0;
  isLvLimit = !NextLevelRule(count, level, have);
  if (isLvLimit && _limitdesc) {
    _limitdesc->SetText(player::UITextHelper::GetStr("ArtifactLvLimitDesc", count, level, have, count));
  }
  had::SelectIfPage(_limit, isLvLimit ? 1 : 0);
  had::Grey(_levelupBtn, isLvLimit || isAltar);
  had::Grey(_unlockBtn, isLvLimit || isAltar);
}

// Unlock and level-up share one check, as they send the same request. The rise button also lights
// for an awakening, which the change button leaves out.
void HeroArtifactDialog::RefreshRedDots() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_hero) return;
  const std::string& uid = _hero->HeroUid;
  const bool star = item::RedDotHelper::CheckHeroArtifactStar(*agent, uid, true);
  had::Dot(_starupBtn, ArtifactAwakeHelper::CheckShowArtifactRedDot(*agent, uid) || star);
  had::Dot(_changeBtn, star);
  const bool level = item::RedDotHelper::CheckHeroArtifactLevel(*agent, uid);
  had::Dot(_levelupBtn, level);
  had::Dot(_unlockBtn, level);
  had::Dot(_masterBtn, hero::MasterHelper::AnyCanUpgrade());
}

// Called by Refresh when the shown hero's level has just risen. The map goes from number of levels
// to cost, and stays empty for a contract follower, which closes an offer that is still open.
void HeroArtifactDialog::ComputeQuick(std::int32_t level) {
  core::GameAgent* agent = core::GameAgent::Default();
  canLvUpLevel.clear();
  if (agent && _hero && !ArtifactContractHelper::IsFollowerHero(*agent, _hero->HeroUid)) {
    canLvUpLevel = ArtifactHelper::CheckCanUpQuick(*agent, level);
  }
  if (_quicklist) {
    // The map must be complete by now, because RenderQuick reads it for each item.
    _quicklist->SetNumItems(static_cast<int>(canLvUpLevel.size()));
    _quicklist->RefreshVirtualList();
    _quicklist->ResizeToFit();
  }
  if (!canLvUpLevel.empty()) {
    // Restarts the 3 s window, so a second level-up during an open offer extends it.
    DeltaTime = 0;
    had::SelectIfPage(_quick, 1);
  } else {
    had::SelectIfPage(_quick, 0);
  }
}

void HeroArtifactDialog::RenderAttr(int index, platform::GObject* obj) {
  if (!obj || !obj->AsCom() || index < 0) return;
  item::UnitAttrUpLine line(obj->AsCom());
  if (index == 0) {
    const std::int32_t level = _equipInfo ? _equipInfo->Level : 1;
    const std::int32_t next = _equipInfo ? core::ServerNumber::HeldSum(_equipInfo->Level, 1) : 2;
    line.SetAttr(4, "LvName", player::AttrValue::Int(level), player::AttrValue::Int(next), player::AttrValue::None());
  } else if (static_cast<std::size_t>(index - 1) < _attrDatas.size()) {
    const player::AttrCell& cell = _attrDatas[static_cast<std::size_t>(index - 1)];
    // Without a record, before holds the level 0 values, so both columns show level 1. At the
    // maximum both columns show the current values, and in between the row runs from current to
    // next level.
    const player::AttrValue& first = _states == 0 ? cell.after : cell.before;
    const player::AttrValue& second = isMaxLv ? cell.before : cell.after;
    line.SetAttr(index, cell.name, first, second, cell.diffShow);
  } else {
    return;
  }
  line.SetLvState(_states == 0 ? 2 : (isMaxLv ? 1 : 0));
}

// Draws one of the ten slots. Star 23 gives at = 3: slots 0 to 2 get state 2, slot 3 gets state 1,
// slots 4 to 9 get state 0, and each is given star 24.
void HeroArtifactDialog::RenderStar(int index, platform::GObject* obj) {
  auto* star = dynamic_cast<ArtifactStar*>(obj);
  if (!star || !_equipInfo) return;
  const std::int32_t s = _equipInfo->Star;
  // From MaxStar on, all slots take state 2. The branch also keeps s + 1 below from overflowing,
  // since s is then smaller than MaxStar.
  if (s >= config::ArtifactStarTable::Instance().MaxStar) {
    star->Show(2, false);
    star->SetStar(s, 10);
    return;
  }
  const std::int32_t at = s % 10;
  star->Show(index < at ? 2 : (index == at ? 1 : 0), false);
  star->SetStar(s + 1, 10);
}

void HeroArtifactDialog::RenderQuick(int index, platform::GObject* obj) {
  if (!obj || index < 0 || static_cast<std::size_t>(index) >= canLvUpLevel.size()) return;
  // Largest offer first.
  auto it = canLvUpLevel.rbegin();
  std::advance(it, index);
  const std::int32_t levels = it->first;
  const Cost& cost = it->second;
  // Counts from 200 up are titled "max", while the request below still carries the real number.
  const std::string count = levels < 200 ? std::to_string(levels) : std::string("max");
  if (auto* button = dynamic_cast<platform::GButton*>(obj)) {
    button->SetTitle(player::UITextHelper::GetStr("TextLevelUpCount", count));
  }
  if (platform::GComponent* com = obj->AsCom()) {
    if (!cost.empty()) {
      if (auto* icon = dynamic_cast<platform::GLoader*>(com->GetChild("icon"))) {
        icon->SetUrl(item::ItemHelper::GetIcon(cost.front().first).value_or(std::string()));
      }
      if (auto* num = dynamic_cast<platform::GTextField*>(com->GetChild("num"))) {
        num->SetText(player::UITextHelper::GetMoney(cost.front().second));
      }
    }
  }
  // The item may be rendered again for a later offer. Without the clear, one tap would also fire
  // the earlier handlers and send their requests.
  obj->OnClick().Clear();
  // levels is captured by value, since the map entry it came from is gone once ComputeQuick clears
  // the map.
  obj->OnClick().Add([this, levels](platform::EventContext&) {
    core::GameAgent* agent = core::GameAgent::Default();
    if (!agent || !_hero) return;
    ArtifactHelper::CallLvUpSer(*agent, _hero->HeroUid, levels);
    for (platform::GLoader3D* e : {_lvup1, _lvup2, _lvup3, _lvup4}) ui::PlayVFXOneShot(e, 2.0f);
  });
}

// Serves activation and level-up alike. The order of checks decides which answer a tap gets:
// follower tip, nothing at the maximum, source of the missing item, limit tip, and then the
// request. With both cost and limit unmet, the player is sent to the item first.
void HeroArtifactDialog::OnLevelUp() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_hero) return;
  if (isAltar) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("ArtifactLevelUpDesc")).Forget();
    return;
  }
  if (isMaxLv) return;
  if (!checkLvUpItemsOK) {
    // Opens the source of the first item that is short and stops there, so one tap opens one
    // dialog.
    for (const auto& [id, amount] : needLvItems) {
      if (had::Owned(id) < amount) {
        item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, 0).Forget();
        return;
      }
    }
    return;
  }
  if (isLvLimit) {
    std::int32_t count = 0, level = 0, have = 0;
    // CheckLimit keeps only the yes or no, so the numbers for the tip are worked out again.
    NextLevelRule(count, level, have);
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("ArtifactLvLimitDesc", count, level, have, count)).Forget();
    return;
  }
  ArtifactHelper::CallLvUpSer(*agent, _hero->HeroUid, 1);
  // _equipInfo is still the state before the request: with a record the four level-up effects
  // play, without one the activation effect. They start at once and do not wait for the answer.
  if (_equipInfo) {
    for (platform::GLoader3D* e : {_lvup1, _lvup2, _lvup3, _lvup4}) ui::PlayVFXOneShot(e, 2.0f);
  } else {
    ui::PlayVFXOneShot(_activation, 2.0f);
  }
}

// Asks for confirmation before sending. A follower gets a tip, while level 1, a missing record or
// a missing price ends the call silently.
void HeroArtifactDialog::OnReset() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_hero) return;
  if (isAltar) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("ArtifactResetDesc")).Forget();
    return;
  }
  if (!_equipInfo || _equipInfo->Level <= 1) return;
  const std::optional<std::int32_t> price =
      ArtifactHelper::ResetPrice(*agent, config::ParameterTable::ArtifactLevelResetNeedGem, 3, "artifact level reset");
  if (!price) return;
  // The confirmation holds its own uid and no pointer to the page, so browsing on or closing the
  // page before the answer does not change which hero is reset.
  const std::string uid = _hero->HeroUid;
  ui::UIHelper::ShowCostItemsMsgDialog(
      player::UITextHelper::GetStr("ArtifactLvResetTtile"), "ArtifactLvResetDesc", {1, *price}, [uid] {
        if (core::GameAgent* a = core::GameAgent::Default()) {
          ArtifactHelper::CallResetSer(*a, uid, pbproto::ArtifactRequestType::ArtifactReqLevelReset);
        }
      });
}

void HeroArtifactDialog::OnStar() {
  if (!_hero) return;
  const std::string uid = _hero->HeroUid;
  hero::OpenDialogAs<hero::IUidAssignDialog>("HeroArtifactRiseDialog", [uid](hero::IUidAssignDialog& d) { d.Assign(uid); });
}

// The big icon is clickable in each state, so the star test here is what keeps the detail screen
// closed before star 0.
void HeroArtifactDialog::OnDetail() {
  if (!_hero || !_equipInfo || _equipInfo->Star < 0) return;
  const std::string uid = _hero->HeroUid;
  hero::OpenDialogByName("ArtifactDetailDialog", [uid](ui::UIDialog& d) {
    if (auto* detail = dynamic_cast<ArtifactDetailDialog*>(&d)) detail->Assign(uid);
  }).Forget();
}

void HeroArtifactDialog::OnMaster() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::MasterArtifactLevel, true)) return;
  hero::OpenDialogAs<hero::IIdAssignDialog>("MasterDialog", [](hero::IIdAssignDialog& d) {
    d.Assign(static_cast<std::int32_t>(pbproto::MasterType::MasterArtifactLevel));
  });
}

// Moves the browse selection to the other hero of the contract and redraws. Without a partner it
// returns before JumpTo, leaving the selection and the list alone.
void HeroArtifactDialog::OnPartner() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_hero) return;
  const std::optional<std::string> partner = ArtifactContractHelper::GetPartnerUid(*agent, _hero->HeroUid);
  if (!partner) return;
  agent->Get<hero::HeroData>().JumpTo(*partner);
  Refresh(false);
}

// The step comes first, because Refresh starts with the hero now selected; false makes it keep
// going backwards past heroes without an artifact.
void HeroArtifactDialog::OnLeft() {
  if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<hero::HeroData>().SelectIndexReduce();
  Refresh(false);
}

void HeroArtifactDialog::OnRight() {
  if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<hero::HeroData>().SelectIndexAdd();
  Refresh(true);
}

}  // namespace gear
