/*
 * Turns a hero's level, grade and owned items into what the level block shows and what a tap on it
 * does. Refresh stores the wrapper, has HeroLevelState::Compute work out limits and costs, and
 * draws the pages, button and cost cells from that state. OnUpClicked then acts on the same stored
 * state, so a tap matches what was last drawn. The free functions hold the cost ordering, the
 * request and the shortfall handling.
 */
#include "hero/ui/UpgradePage.h"

#include <algorithm>
#include <limits>

#include "config/HeroGradeTable.h"
#include "config/HeroLevelTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/hero.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"

namespace hero {

namespace detail_UpgradePage {

// The map's entries in the order the cost lists first name their ids.
HeroNeedItems InListedOrder(const HomeHeroHelper::ItemCounts& counts, const std::vector<std::int32_t>& listedIds) {
  // The cost map has its own order, so the cells follow the listed ids instead. An id repeated
  // over several level rows is taken once with its total: listed {5, 7, 5} with counts 5→30 and
  // 7→2 gives (5, 30), (7, 2).
  HeroNeedItems out;
  for (std::int32_t id : listedIds) {
    auto it = counts.find(id);
    if (it == counts.end()) continue;
    if (std::any_of(out.begin(), out.end(), [id](const auto& e) { return e.first == id; })) continue;
    out.emplace_back(id, it->second);
  }
  for (const auto& [id, count] : counts) {  // ids no list named (cannot happen with sound rows)
    if (std::none_of(out.begin(), out.end(), [id](const auto& e) { return e.first == id; })) out.emplace_back(id, count);
  }
  return out;
}

// Ids of the NeedItems pairs of the HeroLevel rows from level + 1 to last.
std::vector<std::int32_t> LevelCostIds(std::int32_t level, std::int32_t last) {
  std::vector<std::int32_t> ids;
  const config::HeroLevelTable& table = config::HeroLevelTable::Instance();
  if (!table.IsLoaded()) return ids;
  for (std::int32_t n = level + 1; n <= last; ++n) {
    if (const config::HeroLevel* row = table.Get(n)) {
      for (std::size_t i = 0; i + 1 < row->NeedItems.size(); i += 2) ids.push_back(row->NeedItems[i]);
    }
  }
  return ids;
}

// Answers how many of the wanted levels the helper grants and fills needItems with their cost. The
// ids are collected no further than the grade's cap: at level 18 with a cap of 20 and want 5, rows
// 19 and 20 are read.
std::int32_t LevelUpCount(core::GameAgentBase& agent, std::int32_t grade, std::int32_t level, std::int32_t want,
                          HeroNeedItems& needItems) {
  HomeHeroHelper::ItemCounts counts;
  const std::int32_t n = HomeHeroHelper::CalCanLevelUpCount(agent, grade, level, want, counts);
  needItems = InListedOrder(counts, LevelCostIds(level, std::min(HomeHeroHelper::GetGradeMaxLevel(grade), level + want)));
  return n;
}

// The wrapper is taken by value, because the coroutine resumes after the caller has returned and a
// reference could dangle by then.
platform::Task<> OpenResultLater(HeroWrapInfo previous) {
  co_await platform::Yield();
  OpenDialogAs<IHeroAssginDialog>("RoleUpGradeResultDialog", [previous](IHeroAssginDialog& d) { d.Assgin(previous, 0); });
}

}  // namespace detail_UpgradePage

// needItems is filled whether or not the cost is owned, so the page can show the price of a grade
// the player cannot pay yet. Without an agent the list comes back empty.
bool HeroGradeUpCost(std::int32_t grade, HeroNeedItems& needItems) {
  needItems.clear();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  HomeHeroHelper::ItemCounts counts;
  const bool can = HomeHeroHelper::CalCanGradeUpCount(*agent, grade, counts) == 1;
  std::vector<std::int32_t> ids;
  // The comparison keeps grade + 1 from overflowing at the largest int32.
  const config::HeroGrade* row =
      grade < std::numeric_limits<std::int32_t>::max() ? config::HeroGradeTable::Instance().Get(grade + 1) : nullptr;
  if (row) {
    for (std::size_t i = 0; i + 1 < row->NeedItems.size(); i += 2) ids.push_back(row->NeedItems[i]);
  }
  needItems = detail_UpgradePage::InListedOrder(counts, ids);
  return can;
}

// Starts from a default state, so each early return leaves the remaining fields false, zero or
// empty. At the player's level cap no cost is computed, and inAltar stays false as well.
void HeroLevelState::Compute(const HeroWrapInfo& hero) {
  *this = HeroLevelState{};
  const pbproto::HeroInfo* record = hero.OwnedInfo();
  level = hero.Level();
  // The grade cap is tested against the owned record's Level, while the other rules use the
  // wrapper's level. Without a record the wrapper's level serves for both.
  const std::int32_t recordLevel = record ? record->Level : level;
  isMaxGradeLevel = recordLevel >= hero.GradeMaxLevel();
  isMaxLevel = level >= HomeHeroHelper::GetMaxLevel();
  if (isMaxLevel) return;
  canLvOfMaxLevel = HomeHeroHelper::CanLvUpOfSeatedSumLevel(level + 1);
  inAltar = record && record->AltarCellID != 0;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  if (isMaxGradeLevel) {
    canGradeUp = HeroGradeUpCost(hero.Grade(), needItems);
    return;
  }
  canLvUpCount = detail_UpgradePage::LevelUpCount(*agent, hero.Grade(), level, ONE_KEY_LEVEL_UP, needItems);
  // A partial run that does not end on the grade cap is offered one level at a time.
  if (canLvUpCount > 0 && canLvUpCount < ONE_KEY_LEVEL_UP &&
      level + canLvUpCount != HomeHeroHelper::GetGradeMaxLevel(hero.Grade())) {
    // The second call also replaces needItems, so the cost shown fits the single level. If 3
    // levels are affordable from level 18, a grade cap of 40 reduces the offer to 1, but a cap of
    // 21 keeps all 3 because the run ends on it.
    canLvUpCount = detail_UpgradePage::LevelUpCount(*agent, hero.Grade(), level, 1, needItems);
  }
}

std::int32_t HeroLevelState::FirstShortItem() const {
  for (const auto& [id, count] : needItems) {
    if (HeroServices::MoneyNum(id) < count) return id;
  }
  return 0;
}

std::int32_t HeroLevelState::NextNeedSumLevel() const { return HomeHeroHelper::GetNeedSumLevelForLVUp(level + 1); }

void SelectHeroPage(platform::Controller* controller, int page) { platform::uitk::SelectPage(controller, page); }

void OpenGradeUpResultNextFrame(const HeroWrapInfo& previous) { detail_UpgradePage::OpenResultLater(previous).Forget(); }

void OpenHeroGradeUpDialog(const std::string& heroUid);  // HeroGradeUpDialog.cpp

void SendHeroLevelUp(const std::string& heroUid, std::int32_t levels) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  pbproto::HeroRequest req;
  req.reqType = pbproto::HeroRequestType::HeroReqLevelUp;
  req.heroUid = heroUid;
  req.Setparam1(levels);
  agent->Get<HeroData>().SendReq(req);
}

// The level-sum rule is tested first, since buying items would not lift it. When no item is short,
// FirstShortItem answers 0 and no dialog opens.
void ShowLevelUpShortfall(const HeroLevelState& state) {
  if (!state.canLvOfMaxLevel) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("HeroLvNeedMaxTip", state.NextNeedSumLevel())).Forget();
    return;
  }
  const std::int32_t item = state.FirstShortItem();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (item != 0 && agent) item::SystemJumpHelper::OpenItemSourceDialog(*agent, item, 0).Forget();
}

void UpgradePage::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_canGradeUp", _canGradeUp);
  f.Controller("_isMax", _isMax);
  f.Controller("_numItem", _numItem);
  f.Controller("_limit", _limit);
  f.Wrap("_upBtn", _upBtn);
  f.Control("_stats", _stats);
  f.Wrap("_asset1", _asset1);
  f.Wrap("_asset2", _asset2);
  f.Control("_gostarUp", _gostarUp, "GLoader");
  f.Control("_limitDesc", _limitDesc, "GTextField");
}

void UpgradePage::InitComponent() {
  if (_upBtn && _upBtn->onClick()) _upBtn->onClick()->Add([this](platform::EventContext&) { OnUpClicked(); });
  if (_gostarUp) {
    _gostarUp->OnClick().Add([](platform::EventContext&) {
      if (core::GameAgentBase* agent = core::GameAgentBase::Default()) item::SystemJumpHelper::Jump(*agent, 102).Forget();
    });
  }
}

// Compute has to run before any page is selected, as all of the drawing below reads state. The
// wrapper and its UID are kept for later taps and for OpenResult.
void UpgradePage::Refresh(const HeroWrapInfo& wrapInfo, platform::GLoader3D* vfx) {
  _vfx = vfx;
  _heroWrapInfo = wrapInfo;
  if (auto* stats = CellOf<IHeroStats2>(_stats)) stats->Assign(wrapInfo, false);
  _heroUID = wrapInfo.UID();
  state.Compute(wrapInfo);
  // Page 0 means below the level cap. At the cap, page 2 is chosen when awakening levels exist and
  // page 1 when they do not.
  SelectHeroPage(_isMax, !state.isMaxLevel ? 0 : (HomeHeroHelper::GetMaxAwake() > 0 ? 2 : 1));
  SelectHeroPage(_canGradeUp, state.isMaxLevel ? 0 : (state.isMaxGradeLevel ? 1 : 0));
  if (state.isMaxLevel) return;
  if (state.isMaxGradeLevel) {
    SelectHeroPage(_limit, state.inAltar ? 1 : 0);
    if (state.inAltar && _limitDesc) _limitDesc->SetText(player::UITextHelper::GetStr("LevelGradeLimitOfAltar"));
    if (_upBtn) {
      // At the grade cap the button stands for the grade-up: it is grayed in the altar or when the
      // cost is not owned, and its mode is on in exactly the opposite case.
      _upBtn->SetGrayed(state.inAltar || !state.canGradeUp);
      _upBtn->SetMode(!state.inAltar && state.canGradeUp);
      _upBtn->SetText(player::UITextHelper::GetStr("TextGradeUp"));
    }
    SetConsumeItems();
    SelectHeroPage(_numItem, 0);
    return;
  }
  SelectHeroPage(_limit, state.inAltar || !state.canLvOfMaxLevel ? 1 : 0);
  if (_limitDesc) {
    if (state.inAltar) {
      _limitDesc->SetText(player::UITextHelper::GetStr("LevelUpLimitOfAltar"));
    } else if (!state.canLvOfMaxLevel) {
      _limitDesc->SetText(player::UITextHelper::GetStr("LevelUpLimitOfSumLevel", state.NextNeedSumLevel()));
    }
  }
  if (_upBtn) {
    // With no affordable level the label still offers 1, so the player sees the next step; the
    // graying below shows that it cannot be taken.
    _upBtn->SetText(player::UITextHelper::GetStr("TextLevelUpCount", state.canLvUpCount < 2 ? 1 : state.canLvUpCount));
    _upBtn->SetGrayed(state.canLvUpCount < 1 || !state.canLvOfMaxLevel);
    _upBtn->SetMode(!state.inAltar && state.canLvUpCount >= 1 && state.canLvOfMaxLevel);
  }
  SelectHeroPage(_numItem, SetConsumeItems());
}

// Entries with a count below 1 take no cell: (5, 30), (7, 0), (9, 2) puts 5 in the first cell and
// 9 in the second and answers 2. Refresh uses that number as the page of _numItem.
int UpgradePage::SetConsumeItems() {
  int shown = 0;
  for (const auto& [id, count] : state.needItems) {
    if (count < 1) continue;
    widget::UnitConsumeAsset* cell = shown == 0 ? _asset1.get() : _asset2.get();
    if (cell) cell->SetItem(id, count, HeroServices::MoneyNum(id), false);
    ++shown;
  }
  return shown;
}

// At the grade cap a tap opens the grade-up dialog even when the cost is not owned. Below it, a
// tap with no level to gain explains the shortfall, and otherwise the stored count is sent.
void UpgradePage::OnUpClicked() {
  if (state.isMaxLevel) return;
  if (state.isMaxGradeLevel) {
    OpenHeroGradeUpDialog(_heroUID);
    return;
  }
  if (state.canLvUpCount < 1) {
    ShowLevelUpShortfall(state);
    return;
  }
  SendHeroLevelUp(_heroUID, state.canLvUpCount);
  ui::PlayVFXOneShot(_vfx, 0);  // the level-up effect from its start
}

// Compares the grade in the stored wrapper with the hero's current record. It must run before
// Refresh, which replaces that wrapper and with it the old grade.
void UpgradePage::OpenResult() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent || !_heroWrapInfo.HasUID()) return;
  const pbproto::HeroInfo* now = HomeHeroHelper::GetHeroInfo(*agent, _heroWrapInfo.UID());
  if (now && now->Grade > _heroWrapInfo.Grade()) OpenGradeUpResultNextFrame(_heroWrapInfo);
}

}  // namespace hero
