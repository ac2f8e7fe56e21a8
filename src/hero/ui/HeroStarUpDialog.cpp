/*
 * Drives a star-up dialog that shows one of three pages for the selected hero, chosen from the
 * hero's star against the configured limits. StarUpPage compares the hero now with the hero one
 * star up, lists the items and cards the step costs, and sends the request. The page does not wait
 * for a reply: the dialog's OnUpdate sees the hero data turn dirty, has the page compare its held
 * hero with the owned one, and the result opens if the star rose. That comparison needs the old
 * hero, so OpenResult runs before Refresh replaces it.
 */
#include "hero/ui/HeroStarUpDialog.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "config/Hero.h"
#include "config/HeroAwakeTable.h"
#include "config/HeroGradeTable.h"
#include "config/HeroLevelTable.h"
#include "config/HeroQualityTable.h"
#include "config/HeroStar.h"
#include "config/HeroStarTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/HeroData.h"
#include "data/params/HeroRaceIconFormat.h"
#include "data/params/HeroUi.h"
#include "data/params/StarUpSpcBgLevel.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroForceInfo.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroCollectionCells.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroScreenServices.h"
#include "hero/ui/HeroStats.h"
#include "hero/ui/SkillDetailDialog.h"
#include "hero/ui/StarRiseCards.h"
#include "hero/ui/StarRiseCost.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/ForceHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/hero.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/SysFuncButton.h"
#include "widget/UnitConsumeAsset.h"

namespace hero {

namespace detail_HeroStarUpDialog {
// A missing controller or an index past its pages is ignored, so a component with two pages keeps
// its current one when asked for page 2.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
using ui::SetText;
std::string ValueText(const player::AttrValue& v) {
  switch (v.kind) {
    // A shown figure: a whole value past the int64 is held at its ends (NaN as 0).
    case player::AttrValue::Kind::Int:
      return std::to_string(core::ServerNumber::HeldForDisplay<std::int64_t>(v.value));
    case player::AttrValue::Kind::Double:
      // At most two decimals and no trailing zeros: 12.50 shows as 12.5 and 3.0 as 3.
      return core::CompositeFormat::Format("{0:0.##}", v.value);
    default:
      return {};
  }
}
// Gives an empty wrap, whose HasHero callers test, when there is no agent, no uid or no owned hero
// of that uid. Find runs first so that heroDict.at is not asked for an unknown uid.
HeroWrapInfo OwnedWrap(const std::string& uid) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || uid.empty()) return {};
  pbproto::HeroInfo* record = agent->Get<HeroData>().Find(uid);
  if (!record) return {};
  return HeroWrapInfo(agent->Get<HeroData>().heroDict.at(uid));
}
// Without a table row the maximum is 0, which makes StarUpPage::Refresh treat the hero as maxed
// and offer no step.
std::int32_t RowMaxStar(const HeroWrapInfo& hero) {
  const config::Hero* row = hero.Config();
  return row ? row->MaxStar : 0;
}
std::vector<std::int32_t> MoneyList() {
  const auto& list = config::ClientParameterTable::HeroDialogMoneyList;
  return list.empty() ? std::vector<std::int32_t>{2, 4, 7} : std::vector<std::int32_t>(list.begin(), list.end());
}
}  // namespace detail_HeroStarUpDialog

// ---- StarUpPage ----

void StarUpPage::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_isMax", _isMax);
  f.Controller("_itemNum", _itemNum);
  f.Controller("_page", _page);
  f.Wrap("_upBtn", _upBtn);
  f.Control("_exchangeBtn", _exchangeBtn, "GButton");
  f.Control("_jiantou", _jiantou);
  f.Control("_stats", _stats, "GComponent");
  f.Control("_asset1", _asset1, "GComponent");
  f.Control("_asset2", _asset2, "GComponent");
  f.Control("_skill1", _skill1, "GComponent");
  f.Control("_skill2", _skill2, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_roleList", _roleList, "GList");
  f.Control("_role1", _role1, "GComponent");
  f.Control("_role2", _role2, "GComponent");
}

// The renderers read the page's vectors when rows are drawn, so Refresh has to fill _attrDatas and
// the card list before it sets an item count.
void StarUpPage::InitComponent() {
  if (_upBtn && _upBtn->Content()) _upBtn->Content()->OnClick().Add([this](platform::EventContext&) { OnUpClicked(); });
  if (_exchangeBtn) _exchangeBtn->OnClick().Add([this](platform::EventContext&) { ClickExchange(); });
  if (_roleList) _roleList->SetItemRenderer([this](int i, platform::GObject* item) { OnRenderRoleItem(i, item); });
  if (_list) {
    _list->SetItemProvider([this](int i) { return ListItemProvider(i); });
    _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderAttrLine(i, item); });
  }
}

// The index plays no part: the whole list uses one template, picked by _isMaxStar. RenderAttrLine
// branches on the same flag, because the first template is filled through "name" and "value" and
// the second through "before", "after" and "diff".
std::string StarUpPage::ListItemProvider(int) const {
  return _isMaxStar ? "ui://Role/Unit_AttrCamp" : "ui://Role/Unit_AttrUpCamp";
}

// Below the maximum, row 0 is the star itself and the attributes follow shifted by one. With three
// attributes the list has four rows, and row 3 shows _attrDatas[2]. At the maximum there is no
// star row and the index is used as it is.
void StarUpPage::RenderAttrLine(int index, platform::GObject* item) {
  auto* line = item ? item->AsCom() : nullptr;
  if (!line || index < 0) return;
  if (_isMaxStar) {
    if (static_cast<std::size_t>(index) >= _attrDatas.size()) return;
    const player::AttrCell& a = _attrDatas[static_cast<std::size_t>(index)];
    detail_HeroStarUpDialog::SetText(line, "name", a.name);
    detail_HeroStarUpDialog::SetText(line, "value", detail_HeroStarUpDialog::ValueText(a.before));
    return;
  }
  if (index == 0) {
    detail_HeroStarUpDialog::SetText(line, "before", std::to_string(_heroWrapInfo.Star()));
    detail_HeroStarUpDialog::SetText(line, "after", std::to_string(core::ServerNumber::HeldSum(_heroWrapInfo.Star(), 1)));
    return;
  }
  if (static_cast<std::size_t>(index - 1) >= _attrDatas.size()) return;
  const player::AttrCell& a = _attrDatas[static_cast<std::size_t>(index - 1)];
  detail_HeroStarUpDialog::SetText(line, "name", a.name);
  detail_HeroStarUpDialog::SetText(line, "before", detail_HeroStarUpDialog::ValueText(a.before));
  detail_HeroStarUpDialog::SetText(line, "after", detail_HeroStarUpDialog::ValueText(a.after));
  detail_HeroStarUpDialog::SetText(line, "diff", detail_HeroStarUpDialog::ValueText(a.diffShow));
}

void StarUpPage::Refresh(const HeroWrapInfo& wrapInfo) {
  core::GameAgent* agent = core::GameAgent::Default();
  TakeHero(wrapInfo);
  if (auto* stats = dynamic_cast<HeroStats*>(_stats)) {
    stats->SetInfo(wrapInfo, false);
  } else if (_stats) {
    CollectionHeroCell(_stats).SetInfo(wrapInfo);
  }
  const std::int32_t star = wrapInfo.Star();
  // The lower of the two caps decides. With a general maximum of 15 and a row maximum of 10, a
  // hero at star 10 is already maxed.
  _isMaxStar = star >= HomeHeroHelper::GetMaxStar() || star >= detail_HeroStarUpDialog::RowMaxStar(wrapInfo);
  detail_HeroStarUpDialog::SelectIfPage(_isMax, _isMaxStar ? 1 : 0);
  if (_role1) {
    CollectionHeroCell role(_role1);
    role.SetInfo(wrapInfo);
    role.SetHasLevelTag(false);
    role.SetStar(star);
  }
  const HeroForceInfo force(wrapInfo);
  if (_isMaxStar) {
    const auto& rows = config::HeroStarTable::Instance().Get(star);
    // A negative sub-star counts as 0, since the cast to an unsigned index would otherwise turn it
    // into a huge number. A sub-star past the rows leaves the list empty.
    const std::size_t sub = static_cast<std::size_t>(std::max(wrapInfo.SubStar(), 0));
    _attrDatas = sub < rows.size() ? item::ForceHelper::CalHeroDiffStarAttrs(force, rows[sub]) : std::vector<player::AttrCell>{};
    if (_list) _list->SetNumItems(static_cast<int>(_attrDatas.size()));
    // A maxed hero has no next step, so the preview, skill and cost work below is skipped.
    // OnUpClicked refuses on the same flag, so whatever cost the page held before is not used.
    return;
  }
  if (_role2) {
    CollectionHeroCell role(_role2);
    role.SetInfo(wrapInfo);
    role.SetHasLevelTag(false);
    role.SetStar(star + 1);
  }
  {
    const auto& next = config::HeroStarTable::Instance().Get(star + 1);
    const std::size_t sub = static_cast<std::size_t>(std::max(wrapInfo.SubStar(), 0));
    // Prefers the next star's row with the hero's current sub-star and falls back to that star's
    // first row. At sub-star 2, a next star with a single row uses row 0; a star without rows
    // gives no attributes.
    const config::HeroStar* row = sub < next.size() ? next[sub] : (next.empty() ? nullptr : next.front());
    _attrDatas = row ? item::ForceHelper::CalHeroDiffStarAttrs(force, row) : std::vector<player::AttrCell>{};
  }
  if (_list) {
    // The count goes to 0 before the new one is set, so that rows made from the max-star template
    // are not carried over. The extra row is the star line.
    _list->SetNumItems(0);
    _list->SetNumItems(static_cast<int>(_attrDatas.size()) + 1);
  }
  // Page 1 of _page is the PvP view; without the controller the ordinary skills show.
  const bool pvp = _page && _page->SelectedIndex() == 1;
  const std::int32_t baseID = pvp ? HomeHeroHelper::GetUnlockStarBaseSkillIDPvp(wrapInfo.ID(), star + 1, 0)
                                  : HomeHeroHelper::GetUnlockStarBaseSkillID(wrapInfo.ID(), star + 1, 0);
  // Both cells show the same skill, first at the current star and then at the next, so the player
  // sees its level change. A base ID of 0 means the next star brings no skill and hides both cells
  // and _jiantou.
  SetSkill(_skill1, wrapInfo.ID(), baseID, star, pvp);
  SetSkill(_skill2, wrapInfo.ID(), baseID, star + 1, pvp);
  if (_jiantou) _jiantou->SetVisible(baseID != 0);

  std::map<std::int32_t, std::int64_t> sums;
  // This call supplies the sums that CostInListedOrder reads below, so it has to come first.
  // Without an agent the sums stay empty and the items count as not enough.
  _checkItemsOK = agent && HomeHeroHelper::CalCanStarUpCount(*agent, star, wrapInfo.SubStar(), sums) > 0;
  _heroStarCfg = HomeHeroHelper::NextStarRow(star, wrapInfo.SubStar());
  _needItems = CostInListedOrder(_heroStarCfg ? _heroStarCfg->NeedItems : std::vector<std::int32_t>{}, sums);
  // SetConsumeItems returns the page for _itemNum, so it must run after _needItems is set.
  detail_HeroStarUpDialog::SelectIfPage(_itemNum, SetConsumeItems());

  // The cards are replaced before the item count is set, because OnRenderRoleItem looks them up by
  // index. Without a next row both the cost and the cards are empty.
  SetCardList(_heroStarCfg ? CardsOfStep(*_heroStarCfg) : std::vector<StarRiseCard>{});
  if (_roleList) _roleList->SetNumItems(static_cast<int>(_cardList.size()));
  SetUpButtonState(true);
}

// The argument is dropped: on this page the base is given true even when a caller passes false.
void StarUpPage::SetUpButtonState(bool) { StarRisePage::SetUpButtonState(true); }

void StarUpPage::SetSkill(platform::GComponent* cell, std::int32_t heroID, std::int32_t baseID, std::int32_t star, bool pvp) {
  if (!cell) return;
  cell->SetVisible(baseID != 0);
  if (baseID == 0) return;
  // Levels start at 1 and each counted upgrade adds one, so two upgrades by this star show level
  // 3.
  const std::int32_t level = 1 + (pvp ? HomeHeroHelper::GetStarSkillUpCountByPvp(heroID, baseID, star, 0)
                                      : HomeHeroHelper::GetStarSkillUpCount(heroID, baseID, star, 0));
  detail_HeroStarUpDialog::SetText(cell, "level", std::to_string(level));
  const HeroWrapInfo hero = _heroWrapInfo;
  // Refresh runs again and again on the same cells. Without the clear, handlers would pile up and
  // one tap would open several dialogs, some for an earlier hero.
  cell->OnClick().Clear();
  if (pvp) {
    // The PvP star skill opens the PvP detail for this hero.
    cell->OnClick().Add([baseID, hero](platform::EventContext&) {
      // The lambda captures nothing and takes its values as parameters, because a coroutine keeps
      // its parameters in its own frame, while captures would die with the temporary lambda at the
      // first suspension.
      [](std::int32_t skill, std::string uid) -> platform::Task<> {
        auto dialog = co_await OpenDialogByName("PvpSkillDetailDialog");
        if (auto* detail = dynamic_cast<PvpSkillDetailDialog*>(dialog.get())) detail->Assign(skill, 1, uid, false);
      }(baseID, hero.UID())
                                                     .Forget();
    });
    return;
  }
  cell->OnClick().Add([baseID, hero](platform::EventContext&) {
    [](std::int32_t skill, HeroWrapInfo h) -> platform::Task<> {
      auto dialog = co_await OpenDialogByName("SkillDetailDialog");
      // The cast gives null when no dialog came back or it is of another type, and then nothing is
      // assigned.
      if (auto* detail = dynamic_cast<ISkillDetailDialog*>(dialog.get())) {
        detail->Assign(skill, 1, false, h.Star(), h.SubStar(), h.Grade());
      }
    }(baseID, hero)
                                                  .Forget();
  });
}

// The shared star-rise cost cells: each the item's icon, the needed count and whether it is owned.
int StarUpPage::SetConsumeItems() {
  // Keeps one wrapper per control across refreshes and makes a new one just when the control
  // differs. An absent control gives null, which is passed on to ShowStarRiseCost.
  const auto cellOf = [](std::shared_ptr<widget::UnitConsumeAsset>& cell,
                         platform::GComponent* control) -> widget::UnitConsumeAsset* {
    if (!control) return nullptr;
    if (!cell || cell->Content() != control)
      cell = ui::UIObjectWrap<platform::GComponent>::Create<widget::UnitConsumeAsset>(control);
    return cell.get();
  };
  return ShowStarRiseCost(cellOf(costCell1_, _asset1), cellOf(costCell2_, _asset2), _needItems);
}

void StarUpPage::OnRenderRoleItem(int index, platform::GObject* item) {
  if (index < 0 || static_cast<std::size_t>(index) >= _cardList.size()) return;
  const std::size_t i = static_cast<std::size_t>(index);
  StarRiseCard card = _cardList[i];
  // Works on a copy: the list entry holds the requirement, while the heroes picked for it are kept
  // in _cardInputs under the same index. The two vectors must therefore stay the same length.
  card.inputs = *_cardInputs[i];
  // With two heroes picked of three needed, the cell reads "2/3" and is not yet selected.
  const bool full = static_cast<std::int32_t>(card.inputs.size()) >= card.num;
  const config::Hero* row = _heroWrapInfo.Config();
  CollectionHeroCell cell(item);
  // SetInfo fills the cell from the hero being raised, so it comes before the setters that turn it
  // into a requirement. Called later, it could put the hero's own figures back over them.
  cell.SetInfo(_heroWrapInfo);
  cell.SetIcon(row ? row->Icon : std::string());
  cell.SetHasLevelTag(false);
  cell.SetNum(std::to_string(card.inputs.size()) + "/" + std::to_string(card.num));
  cell.SetSelected(full);
  cell.SetStar(card.star);
  cell.SetHasName(false);
  const std::int32_t race = row ? static_cast<std::int32_t>(row->Race) : 0;
  // The first two sources accept more than one particular hero, so they show a generic card icon,
  // gray until full. The default case stands for the hero's own card and keeps its icon and
  // colour.
  switch (card.source) {
    case StarRiseSource::ALL:
      cell.SetCustomName(player::UITextHelper::GetStr("AllRareRoles", card.star));
      cell.SetIcon(config::ClientParameterTable::StarUpIconHeroCard);
      cell.SetLegend(false);
      cell.SetBgIconGray(!full);
      break;
    case StarRiseSource::SameRare:
      cell.SetCustomName(player::UITextHelper::GetRaceStarName(race, card.star));
      cell.SetIcon(config::ClientParameterTable::StarUpIconHeroCard);
      cell.SetLegend(false);
      cell.SetBgIconGray(!full);
      break;
    default:
      cell.SetCustomName(player::UITextHelper::GetStr("SelfCard"));
      cell.SetLegend(row && row->IsRare == 1);
      cell.SetBgIconGray(false);
      break;
  }
  cell.SetRedDot(CardWantsInput(Cards(), i));
  // The handler keeps the index rather than the card, so it refers to whatever card is at that
  // place when tapped.
  cell.SetOnClick([this, i] { OpenHeroSelectDialog(i); });
}

// Flips between pages 0 and 1. The refresh must follow, because it reads the selected page to
// choose between the PvP and the ordinary skills.
void StarUpPage::ClickExchange() {
  if (_page) _page->SetSelectedIndex(_page->SelectedIndex() == 0 ? 1 : 0);
  Refresh(_heroWrapInfo);
}

// Items are checked before cards, so a player short of both is first taken to a source for the
// items. Both answers date from the last Refresh or card choice, which is why the dialog refreshes
// when item or money data changes.
void StarUpPage::OnUpClicked() {
  if (_isMaxStar) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (!_checkItemsOK) {
    OpenFirstLackingSource(_needItems);
    return;
  }
  if (!CheckCardFull()) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("NoEnoughHeros")).Forget();
    return;
  }
  pbproto::HeroStarUpRequest req;
  req.IsBatch = false;
  pbproto::HeroStarUpParam param = MaterialParam(_heroUID, Cards());
  // Asks for exactly one star more and sub-star 0: a hero at star 6 requests 7.
  param.SettargetStar(core::ServerNumber::HeldSum(_heroWrapInfo.Star(), 1));
  param.SettargetSubStar(0);
  req.HeroParamList.push_back(std::move(param));
  agent->Get<HeroData>().SendReq(req);
}

// Compares the owned hero with the one this page still holds from before the request. A change
// that did not raise the star, such as a level gain, opens nothing.
void StarUpPage::OpenResult() {
  const HeroWrapInfo now = detail_HeroStarUpDialog::OwnedWrap(_heroUID);
  if (!now.HasHero() || now.Star() <= _heroWrapInfo.Star()) return;
  [](HeroWrapInfo before, HeroWrapInfo after) -> platform::Task<> {
    // Yielding lets the calling OnUpdate finish its Refresh before the dialog opens. The old and
    // new heroes are parameters of the coroutine, so replacing _heroWrapInfo meanwhile does not
    // alter what the result shows.
    co_await platform::Yield();
    auto dialog = co_await OpenDialogByName("RoleUpStarResultDialog");
    if (auto* result = dynamic_cast<IRoleUpStarResultDialog*>(dialog.get())) result->Assgin(before, after, nullptr);
  }(_heroWrapInfo, now)
                                                     .Forget();
}

// ---- HeroStarUpDialog ----

platform::Task<bool> HeroStarUpDialog::WaitReady() {
  // Refresh reads these tables without waiting, so they are loaded before the dialog reports
  // ready.
  co_await data::TableHelper::LoadTable<config::HeroTable, config::HeroLevelTable, config::HeroGradeTable, config::HeroStarTable,
                                        config::HeroQualityTable>();
  co_await data::TableHelper::LoadTable<config::HeroAwakeTable>();
  co_return true;
}

void HeroStarUpDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_leftBtn", _leftBtn, "GButton");
  f.Control("_rightBtn", _rightBtn, "GButton");
  f.Control("_oneKeyBtn", _oneKeyBtn, "GButton");
  f.Control("_starHRiseBtn", _starHRiseBtn, "SysFuncButton");
  f.Control("_name", _name, "GTextField");
  f.Control("_fight", _fight, "GTextField");
  f.Control("level", _level, "GTextField");
  f.Control("_stars", _stars, "UnitStarQuality");
  f.Control("_rank", _rank, "UnitQualityLabel");
  f.Control("raceIcon", _raceIcon, "GLoader");
  f.Wrap("_starUp", _starUp);
  f.Wrap("_starUpHL", _starUpHL);
  f.Wrap("_starUpAwake", _starUpAwake);
  f.Controller("_starupType", _starupType);
  UIDialog::DescribeFields(f);
}

void HeroStarUpDialog::InitComponent() {
  if (_money) _money->SetShowList(detail_HeroStarUpDialog::MoneyList());
  if (_leftBtn) _leftBtn->OnClick().Add([this](platform::EventContext&) { OnLeftClick(); });
  if (_rightBtn) _rightBtn->OnClick().Add([this](platform::EventContext&) { OnRightClick(); });
  if (_oneKeyBtn) _oneKeyBtn->OnClick().Add([this](platform::EventContext&) { OneKeyClicked(); });
  if (_starHRiseBtn) _starHRiseBtn->Assign(config::SystemUnlockID::StarHRiseFast);
}

void HeroStarUpDialog::OnShow() {
  if (_money) _money->Refresh(true);
  Refresh();
}

// The selection lives in HeroData, not in the dialog. Refresh then picks up the newly selected
// hero through RefreshHeroInfo.
void HeroStarUpDialog::OnLeftClick() {
  if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<HeroData>().SelectIndexReduce();
  Refresh();
}

void HeroStarUpDialog::OnRightClick() {
  if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<HeroData>().SelectIndexAdd();
  Refresh();
}

// Takes just the uid from the selection and reads the hero again from the owned ones. If nothing
// is selected or the hero is no longer owned, the last hero stays on show.
void HeroStarUpDialog::RefreshHeroInfo() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const std::optional<HeroWrapInfo> selected = agent->Get<HeroData>().GetSelectWrapInfo();
  if (!selected) return;
  const HeroWrapInfo owned = detail_HeroStarUpDialog::OwnedWrap(selected->UID());
  if (owned.HasHero()) _heroWrapInfo = owned;
}

void HeroStarUpDialog::Refresh() {
  HeroDetailTabHelper::RefreshTab();
  RefreshHeroInfo();
  const HeroWrapInfo& hero = _heroWrapInfo;
  const config::Hero* row = hero.ID() != 0 ? hero.Config() : nullptr;
  if (_name) _name->SetText(hero.NameWithGrade());
  if (_fight) _fight->SetText(player::UITextHelper::GetFight(hero.Force()));
  if (_stars) _stars->SetStar(hero.Star(), 0, config::ClientParameterTable::StarUpSpcBgLevel, hero.SubStar(), hero.Awake());
  if (_rank) _rank->SetStar(hero.Star(), row && row->IsRare != 0);
  if (_raceIcon && row) {
    _raceIcon->SetUrl(
        core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat, static_cast<std::int32_t>(row->Race)));
  }
  if (_level && hero.Info())
    _level->SetText(player::UITextHelper::GetLevel(HomeHeroHelper::GetLevel(*hero.Info()), hero.HasAltar()));
  if (_oneKeyBtn) {
    // Offered to heroes whose initial star is 5 or more, while they are below the configured
    // limit. A hero without a table row hides the button.
    _oneKeyBtn->SetVisible(row && row->InitStar > 4 && hero.Star() < config::ClientParameterTable::OneKeyStarUpMax);
  }
  const std::int32_t hl = config::ClientParameterTable::StarUpHL;
  const std::int32_t maxStar = HomeHeroHelper::GetMaxStar();
  int page = 0;
  // With StarUpHL at 10 and a maximum of 15, star 8 gives page 0, star 12 page 1 and star 15 page
  // 2, or page 1 if awakening has no levels. A threshold at or above the maximum keeps each hero
  // on page 0.
  if (hero.Star() < hl || hl >= maxStar) {
    page = 0;
    if (_starUp && hero.HasHero()) _starUp->Refresh(hero);
  } else if (HomeHeroHelper::GetMaxAwake() < 1 || hero.Star() < maxStar) {
    page = 1;
    // Unlike page 0, which is refreshed each time, this page is refreshed just when it holds no
    // hero or another one, so a refresh caused by item or money changes leaves it as it is.
    if (_starUpHL && hero.HasHero() && (!_starUpHL->HoldsHero() || _starUpHL->HeroUID() != hero.UID())) {
      _starUpHL->Refresh(hero, -1, -1);
    }
  } else {
    page = 2;
    // The page keeps its own state while it shows the same hero; it refreshes after its result.
    if (_starUpAwake && hero.HasHero() && (!_starUpAwake->HoldsHero() || _starUpAwake->HeroUID() != hero.UID())) {
      _starUpAwake->Refresh(hero);
    }
  }
  detail_HeroStarUpDialog::SelectIfPage(_starupType, page);
  // Only the page of the hero's step shows; the two others hold no hero and take no tap.
  const auto show = [](auto& wrap, bool shown) {
    if (wrap && wrap->Content()) wrap->Content()->SetVisible(shown);
  };
  show(_starUp, page == 0);
  show(_starUpHL, page == 1);
  show(_starUpAwake, page == 2);
  if (_money) _money->Refresh(false);
}

void HeroStarUpDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (agent->Get<HeroData>().IsDirty()) {
    // The dialog still holds the hero from before the change, so the branches pick the page that
    // made the step. With a threshold of 10 and a row maximum of 15, star 9 asks _starUp, star 14
    // _starUpHL and star 15 _starUpAwake. Refreshing first would lose the old star and could pick
    // the wrong page.
    const std::int32_t rowMax = detail_HeroStarUpDialog::RowMaxStar(_heroWrapInfo);
    const std::int32_t hl = config::ClientParameterTable::StarUpHL;
    if (_heroWrapInfo.Star() < rowMax) {
      if (_heroWrapInfo.Star() >= hl && hl < rowMax) {
        if (_starUpHL) _starUpHL->OpenResult();
      } else if (_starUp) {
        _starUp->OpenResult();
      }
    } else if (_starUpAwake) {
      _starUpAwake->OpenResult();
    }
    Refresh();
    return;
  }
  // These changes can alter costs or shown figures but not the star, so a refresh is enough and no
  // result is looked for.
  if (agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty() ||
      HeroScreenServices::NodeChanged(HeroScreenNode::Equip) || HeroScreenServices::NodeChanged(HeroScreenNode::Jewelry)) {
    Refresh();
  }
}

void HeroStarUpDialog::OneKeyClicked() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::OnekeyStarUp, true)) return;
  // The uid goes in by value, since the dialog's hero may change while the other dialog is still
  // opening.
  [](std::string uid) -> platform::Task<> {
    auto dialog = co_await OpenDialogByName("StarVRiseDialog");
    if (auto* rise = dynamic_cast<IStarVRiseDialog*>(dialog.get())) rise->Assign(uid);
  }(_heroWrapInfo.UID())
                             .Forget();
}

}  // namespace hero
