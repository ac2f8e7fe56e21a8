/*
 * Shows the next star or sub-star step of a hero, lets the player preview later steps, and sends
 * the request for the real one. Refresh is the centre: it settles whether the hero is at the top,
 * picks the step to show, and fills attributes, skill, cost, cards and the star track from it.
 * Tapping a star or the exchange button calls Refresh again with an explicit step, and isPre then
 * blocks the cards and the up button while that step is not the real next one. When the hero's
 * record has moved on, OpenResult shows the result dialog; its callback, AfterResult, fills the
 * track line and refreshes with the new hero. Until then the page keeps its old copy, which both
 * the comparison and the animation depend on.
 */
#include "hero/ui/StarUpHighLevelPage.h"

#include <algorithm>

#include "config/Hero.h"
#include "config/HeroStar.h"
#include "config/HeroStarTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/HeroUi2.h"
#include "data/params/StarUpSpcBgLevel.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroForceInfo.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/RoleUpStarResultDialog.h"
#include "hero/ui/Skill_HighLevel_Panel.h"
#include "hero/ui/StarRiseCards.h"
#include "hero/ui/UnitRole.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/AttrLines.h"
#include "item/ForceHelper.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "net/messages/hero.pb.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace hero {

namespace detail_StarUpHighLevelPage {
// A missing controller or a page it does not have is ignored, so the present selection stays.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
// The position in the star's list serves as the sub-star, so a star's rows must be listed in
// sub-star order from 0. Past the end the result is null, which callers have to handle.
const config::HeroStar* Row(std::int32_t star, std::int32_t subStar) {
  const auto& rows = config::HeroStarTable::Instance().Get(star);
  if (subStar < 0 || static_cast<std::size_t>(subStar) >= rows.size()) return nullptr;
  return rows[static_cast<std::size_t>(subStar)];
}
std::string StepName(std::int32_t subStar) {
  // A parameter row shorter than the built-in two names leaves the missing ones empty.
  const auto& names = config::ClientParameterTable::StarUpNames;
  const std::string first = !names.empty() ? names[0] : std::string();
  const std::string second = names.size() > 1 ? names[1] : std::string();
  // Any sub-star but 0 is formatted into the first name; 0, the step onto a whole star, shows the
  // second name as it is.
  return subStar != 0 ? core::CompositeFormat::Format(first, subStar) : second;
}
void ShowRole(platform::GComponent* camp, const HeroWrapInfo& hero, std::int32_t star, std::int32_t subStar, std::int32_t awake,
              std::int32_t starsSub) {
  if (!camp) return;
  if (auto* role = dynamic_cast<UnitRole*>(camp->GetChild("role"))) {
    role->SetInfo(hero);
    // Set after SetInfo, since the star to show may be one above the hero's own.
    role->SetStar(star, subStar, awake);
    role->SetHasStar(0);
  }
  if (auto* level = camp->GetChild("roleLevel")) level->SetVisible(false);
  if (auto* stars = dynamic_cast<UnitStarQuality*>(camp->GetChild("stars"))) {
    stars->SetStar(star, 0, config::ClientParameterTable::StarUpSpcBgLevel, starsSub, 0);
  }
}
}  // namespace detail_StarUpHighLevelPage

// ---- Btn_Star, Line_Star ----

void Btn_Star::Register() {
  // Both buttons need this class: InitComponent finds the stars by dynamic_cast, so a button
  // created before this registration would be left out of the track.
  for (const char* url : {"ui://Role/btn_Star", "ui://Role/btn_StarEnd"}) {
    platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<Btn_Star>(); });
  }
}

void Btn_Star::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_vfx", _vfx, "GLoader3D");
}

void Btn_Star::SetState(int index) { detail_StarUpHighLevelPage::SelectIfPage(_state, index); }

void Btn_Star::PlayVfx() {
  // Counted even when the effect loader is missing.
  ++vfxPlays;
  if (!_vfx) return;
  _vfx->SetVisible(true);
  if (platform::SkeletonAnimation* animation = _vfx->Animation()) animation->state().SetAnimation(0, "animation", false);
}

void Line_Star::Register() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Role/Unit_Line", [] { return std::make_shared<Line_Star>(); });
}

Line_Star::~Line_Star() {
  // A fill still running must not reach a line that is gone.
  if (tween_) tween_->Kill();
}

void Line_Star::DescribeFields(ui::BindFieldList& f) { f.Controller("_state", _state); }

// State 1 fills the bar to 100 and any other state empties it. The controller page changes only
// once the bar has arrived, and the callback follows that. With fast set, all of this happens
// before the call returns.
void Line_Star::SetState(int index, bool fast, std::function<void()> callback) {
  SetValue(index == 1 ? 100 : 0, fast, config::ClientParameterTable::StarUpAniTimes,
           [this, index, callback = std::move(callback)] {
             detail_StarUpHighLevelPage::SelectIfPage(_state, index);
             if (callback) callback();
           });
}

void Line_Star::SetValue(int value, bool fast, float aniTime, std::function<void()> callback) {
  // Two fills must not write to the same bar. The pointer is cleared as well because the fast path
  // starts no new tween to replace it.
  if (tween_) tween_->Kill();
  tween_ = nullptr;
  if (fast) {
    // Named through the base class because the SetValue declared here hides the progress bar's
    // own.
    GProgressBar::SetValue(value);
    if (callback) callback();
    return;
  }
  // Starts from the present value, so a fill that was cut short carries on from where it stood.
  tween_ = platform::GTween::To(static_cast<float>(Value()), static_cast<float>(value), aniTime);
  tween_->OnUpdate([this](platform::Vector2 v) { GProgressBar::SetValue(v.x); });
  tween_->OnComplete([this, value, callback = std::move(callback)] {
    // Sets the exact end value, whatever the last update step wrote.
    GProgressBar::SetValue(value);
    if (callback) callback();
  });
}

// ---- StarUpHighLevelPage ----

void StarUpHighLevelPage::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_isMax", _isMax);
  f.Controller("_itemNum", _itemNum);
  f.Controller("_page", _page);
  f.Wrap("_upBtn", _upBtn);
  f.Control("_exchangeBtn", _exchangeBtn, "GButton");
  f.Control("_name", _name, "GTextField");
  f.Control("_stars1", _stars1, "UnitStarQuality");
  f.Control("_stars2", _stars2, "UnitStarQuality");
  f.Control("_asset1", _asset1, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_roleList", _roleList, "GList");
  f.Control("_skillpanel", _skillpanel, "Skill_HighLevel_Panel");
  f.Control("_role2", _role2, "GComponent");
}

void StarUpHighLevelPage::InitComponent() {
  if (_upBtn && _upBtn->Content()) _upBtn->Content()->OnClick().Add([this](platform::EventContext&) { OnUpClicked(); });
  if (_exchangeBtn) _exchangeBtn->OnClick().Add([this](platform::EventContext&) { ClickExchange(); });
  if (_list) {
    _list->SetItemProvider([this](int i) { return ListItemProvider(i); });
    // The renderer is chosen when a row is drawn, so _isMaxStar, _hasStarRow and _attrDatas must
    // be up to date before the row count is set.
    _list->SetItemRenderer([this](int i, platform::GObject* row) {
      if (_isMaxStar) {
        OnRenderAttrLine(i, row);
      } else if (_hasStarRow) {
        OnRenderAttrUpLine(i, row);
      } else {
        OnRenderAttrUpNoStarLine(i, row);
      }
    });
  }
  if (_roleList) {
    _roleList->SetItemProvider([this](int i) { return RoleItemProvider(i); });
    _roleList->SetItemRenderer([this](int i, platform::GObject* cell) { OnRenderRoleItem(i, cell); });
  }
  platform::GComponent* root = Content();
  if (!root) return;
  // A child that is missing or of another class is skipped. ShowTop and OnStarTapped take the
  // place in the vector as the sub-star, star1 being 0, which holds as long as no earlier star is
  // skipped. Lines work the same way: line1 joins star1 and star2.
  for (int i = 1; i <= 5; ++i) {
    if (auto* btn = dynamic_cast<Btn_Star*>(root->GetChild("star" + std::to_string(i)))) _btnStar.push_back(btn);
  }
  for (int i = 1; i <= 4; ++i) {
    if (auto* line = dynamic_cast<Line_Star*>(root->GetChild("line" + std::to_string(i)))) _lineStar.push_back(line);
  }
}

std::string StarUpHighLevelPage::ListItemProvider(int) const {
  return _isMaxStar ? "ui://Role/Unit_AttrCamp" : "ui://Role/Unit_AttrUpCamp";
}

// The real next step of the hero, whatever is being previewed. With five rows for star 14, 14/3
// goes to 14/4 and 14/4 goes to 15/0; a star with one row or none goes straight to the next star.
// It does not check for the top, so callers look at _isMaxStar.
std::pair<std::int32_t, std::int32_t> StarUpHighLevelPage::NextStep() const {
  const std::int32_t s = _heroWrapInfo.Star();
  const std::int32_t u = _heroWrapInfo.SubStar();
  const auto rows = static_cast<std::int32_t>(config::HeroStarTable::Instance().Get(s).size());
  return u < rows - 1 ? std::pair{s, u + 1} : std::pair{s + 1, 0};
}

// With both steps at -1 the real next step is shown; otherwise the given one. wrapInfo may be the
// page's own _heroWrapInfo, as OnStarTapped and ClickExchange pass it.
void StarUpHighLevelPage::Refresh(const HeroWrapInfo& wrapInfo, std::int32_t preStar, std::int32_t preSubStar) {
  using namespace detail_StarUpHighLevelPage;
  core::GameAgent* agent = core::GameAgent::Default();
  // Comes first because NextStep, ShowSkill and ShowTop read the page's copy of the hero and not
  // the argument.
  TakeHero(wrapInfo);
  if (preStar == -1 && preSubStar == -1) isPre = false;
  const std::int32_t s = wrapInfo.Star();
  const std::int32_t u = wrapInfo.SubStar();
  const config::Hero* heroRow = wrapInfo.Config();
  // A hero without a config row gets 0 and so counts as being at the top.
  const std::int32_t rowMax = heroRow ? heroRow->MaxStar : 0;
  // Below the general cap only the hero's own maximum counts. At the cap the hero can go on only
  // if its own maximum is higher still and the same star has a later sub-star whose season has
  // come. At cap 16, a hero at 16/1 with maximum 17 goes on if row 16/2 is open.
  if (s < HomeHeroHelper::GetMaxStar()) {
    _isMaxStar = s >= rowMax;
  } else {
    const std::int32_t season = agent ? agent->Get<player::PlayerData>().GetSeasonID() : 1;
    bool further = false;
    for (const config::HeroStar* row : config::HeroStarTable::Instance().Get(s)) {
      if (row && row->Season <= season && row->SubStar > u) further = true;
    }
    _isMaxStar = !(s < rowMax && further);
  }
  SelectIfPage(_isMax, _isMaxStar ? 1 : 0);
  const std::int32_t spc = config::ClientParameterTable::StarUpSpcBgLevel;
  if (_stars1) _stars1->SetStar(s, 0, spc, 0, 0);
  if (_stars2) _stars2->SetStar(s + 1, 0, spc, 0, 0);
  if (_isMaxStar) {
    // Makes the name at the bottom of Refresh come out as the plain second one.
    nextSubStar = 0;
    ShowRole(_role2, wrapInfo, s, u, wrapInfo.Awake(), u);
    ShowSkill(s, 0);
    // At the top there is nothing to compare with, so the list shows the attributes of the present
    // row and not gains.
    const config::HeroStar* row = Row(s, u);
    _attrDatas = row ? player::AttrConfigHelper::GetAttrs(*row, true) : std::vector<player::AttrCell>{};
    ShowAttrRows(static_cast<int>(_attrDatas.size()));
  } else {
    // Always the whole star above, even when the step shown is only a sub-star.
    ShowRole(_role2, wrapInfo, s + 1, 0, 0, 0);
    const auto [stepStar, stepSub] = NextStep();
    nextStar = stepStar;
    nextSubStar = stepSub;
    // Example: a hero at 14/1 has 14/2 as its real step. Tapping the fourth of five stars asks for
    // 14/4, and the last one for 15/0; both differ from 14/2, so isPre is set. Asking for 14/2
    // itself clears it.
    if (preStar != -1) {
      nextStar = preStar;
      isPre = preStar != stepStar;
    }
    if (preSubStar != -1) {
      nextSubStar = preSubStar;
      isPre = preSubStar != stepSub;
    }
    // Only a step onto another star gets the extra star row on top of the attributes.
    _hasStarRow = nextStar != s;
    // Null when the table has no such step; attributes, cost and cards then come out empty.
    _heroStarCfg = Row(nextStar, nextSubStar);
    _attrDatas = _heroStarCfg ? item::ForceHelper::CalHeroDiffStarAttrs(HeroForceInfo(wrapInfo), _heroStarCfg)
                              : std::vector<player::AttrCell>{};
    ShowAttrRows(static_cast<int>(_attrDatas.size()) + (_hasStarRow ? 1 : 0));
    ShowSkill(nextStar, nextSubStar);
    std::map<std::int32_t, std::int64_t> sums;
    // The call also fills sums with the cost, so it has to run before the next line. Without an
    // agent sums stays empty and the check is false.
    _checkItemsOK = agent && HomeHeroHelper::CalCurCanStarUpCount(*agent, nextStar, nextSubStar, sums) > 0;
    // The map sorts by item id; this brings back the order in which the row names the items, which
    // decides the item shown first.
    _needItems = CostInListedOrder(_heroStarCfg ? _heroStarCfg->NeedItems : std::vector<std::int32_t>{}, sums);
    SelectIfPage(_itemNum, SetConsumeItems() ? 1 : 0);
    CountCardList();
    ShowRoleCells();
    SetUpButtonState(true);
  }
  // A preview must keep the star the player tapped, so the button states are rebuilt only when no
  // sub-star was given.
  ShowTop(preSubStar == -1);
  if (_name) _name->SetText(StepName(nextSubStar));
}

void StarUpHighLevelPage::ShowSkill(std::int32_t star, std::int32_t subStar) {
  if (!_skillpanel) return;
  const std::int32_t id = _heroWrapInfo.ID();
  // Without the page controller the ordinary skill is shown.
  if (_page && _page->SelectedIndex() > 0) {
    _skillpanel->SetSkillPvp(id, HomeHeroHelper::GetUnlockStarBaseSkillIDPvp(id, star, subStar), star, subStar, _heroUID);
  } else {
    _skillpanel->SetSkill(id, HomeHeroHelper::GetUnlockStarBaseSkillID(id, star, subStar), star, subStar, _heroUID);
  }
}

void StarUpHighLevelPage::CountCardList() {
  SetCardList(_heroStarCfg ? CardsOfStep(*_heroStarCfg) : std::vector<StarRiseCard>{});
}

void StarUpHighLevelPage::ShowTop(bool isInit) {
  if (isInit) _curBtn = nullptr;
  curIndex = -1;
  const std::int32_t u = _heroWrapInfo.SubStar();
  for (std::size_t i = 0; i < _btnStar.size(); ++i) {
    Btn_Star* btn = _btnStar[i];
    const auto index = static_cast<std::int32_t>(i);
    // 2 is done, 1 is current and 0 is still to come: at sub-star 2, five stars read 2, 2, 1, 0,
    // 0. At the top all are 2.
    if (isInit) btn->SetState(_isMaxStar || index < u ? 2 : index == u ? 1 : 0);
    if (!_curBtn && index == u) _curBtn = btn;
    // ShowTop runs on every Refresh, so without the clear a tap would run its handler once for
    // each refresh so far.
    btn->OnClick().Clear();
    btn->OnClick().Add([this, i](platform::EventContext&) { OnStarTapped(i); });
  }
  for (std::size_t j = 0; j < _lineStar.size(); ++j) {
    const auto index = static_cast<std::int32_t>(j);
    // The line leading to the current star is remembered and drawn empty; AfterResult fills it
    // once the step is done. At sub-star 2 that is index 1, with index 0 already full. At sub-star
    // 0 no line leads there and curIndex stays -1.
    if (index + 1 == u) curIndex = index;
    _lineStar[j]->SetState(_isMaxStar || index + 1 < u ? 1 : 0, true, nullptr);
  }
}

void StarUpHighLevelPage::OnStarTapped(std::size_t index) {
  const auto i = static_cast<std::int32_t>(index);
  // Stars already gained cannot be previewed.
  if (_isMaxStar || i < _heroWrapInfo.SubStar()) return;
  // The highlight is moved by hand because the Refresh below passes a sub-star, and ShowTop then
  // leaves the states alone.
  if (_curBtn) _curBtn->SetState(0);
  _btnStar[index]->SetState(1);
  _curBtn = _btnStar[index];
  const std::int32_t s = _heroWrapInfo.Star();
  const bool last = index + 1 == _btnStar.size();
  // Star i stands for the step to sub-star i + 1, and the last one for the step onto the next
  // star. With five stars at star 14, index 2 asks for 14/3 and index 4 for 15/0.
  Refresh(_heroWrapInfo, last ? s + 1 : s, last ? 0 : i + 1);
}

void StarUpHighLevelPage::ClickExchange() {
  if (_page) detail_StarUpHighLevelPage::SelectIfPage(_page, 1 - _page->SelectedIndex());
  // Passes the step now shown, so switching the skill view neither ends a preview nor moves the
  // highlight.
  Refresh(_heroWrapInfo, nextStar, nextSubStar);
}

void StarUpHighLevelPage::OnRenderAttrLine(int index, platform::GObject* row) { RenderAttrLine(index, row, false); }

void StarUpHighLevelPage::OnRenderAttrUpLine(int index, platform::GObject* row) {
  item::UnitAttrUpLine line = UpLine(row);
  const std::int32_t s = _heroWrapInfo.Star();
  // Row 0 is the star change, so the attributes start one row lower, hence the 1 passed below.
  if (index == 0) {
    line.SetStar(s, s + 1, 0, config::ClientParameterTable::StarUpSpcBgLevel, 0, 0);
    return;
  }
  RenderAttrChange(index, 1, line);
}

void StarUpHighLevelPage::OnRenderAttrUpNoStarLine(int index, platform::GObject* row) {
  if (index < 0 || static_cast<std::size_t>(index) >= _attrDatas.size()) return;
  item::UnitAttrUpLine line = UpLine(row);
  RenderAttrChange(index, 0, line);
}

bool StarUpHighLevelPage::CardTapAllowed() {
  if (!isPre) return true;
  ui::UIHelper::ShowTipWithKey("StarUpHLPreviewDesc");
  return false;
}

// The checks run in order: preview, top, cost, then cards. The first one that fails ends the tap,
// so a player short of both items and heroes is told about the items.
void StarUpHighLevelPage::OnUpClicked() {
  if (isPre) {
    ui::UIHelper::ShowTipWithKey("StarUpHLPreviewDesc");
    return;
  }
  if (_isMaxStar) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Worked out afresh from the hero and not taken from nextStar and nextSubStar, which follow the
  // preview.
  const auto [star, subStar] = NextStep();
  // The cost is tested now: items bought since the last refresh count.
  std::map<std::int32_t, std::int64_t> needItems;
  _checkItemsOK = HomeHeroHelper::CalCurCanStarUpCount(*agent, star, subStar, needItems) > 0;
  const config::HeroStar* stepRow = detail_StarUpHighLevelPage::Row(star, subStar);
  _needItems = CostInListedOrder(stepRow ? stepRow->NeedItems : std::vector<std::int32_t>{}, needItems);
  if (!_checkItemsOK) {
    if (!OpenFirstLackingSource(_needItems)) core::Log::Error("[StarUpHighLevelPage] the step's cost is not covered");
    return;
  }
  if (!CheckCardFull()) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("NoEnoughHeros")).Forget();
    return;
  }
  pbproto::HeroStarUpRequest req;
  req.IsBatch = false;
  pbproto::HeroStarUpParam param = MaterialParam(_heroUID, Cards());
  param.SettargetStar(star);
  param.SettargetSubStar(subStar);
  req.HeroParamList.push_back(std::move(param));
  // Nothing on the page changes here; it moves on through OpenResult once the hero's record shows
  // the new step.
  agent->Get<HeroData>().SendReq(req);
}

// Compares the hero's record with the page's older copy. A higher star opens one dialog, the same
// star with a higher sub-star the other, and anything else none, so a push that did not raise the
// hero has no effect.
void StarUpHighLevelPage::OpenResult() {
  if (_heroUID.empty()) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !agent->Get<HeroData>().Find(_heroUID)) return;
  const HeroWrapInfo now(agent->Get<HeroData>().heroDict.at(_heroUID));
  const char* dialogName = nullptr;
  if (now.Star() > _heroWrapInfo.Star()) {
    dialogName = "RoleUpStarResultDialog";
  } else if (now.Star() == _heroWrapInfo.Star() && now.SubStar() > _heroWrapInfo.SubStar()) {
    dialogName = "RoleUpSubStarResultDialog";
  }
  if (!dialogName) return;
  // The lambda captures nothing and takes all it needs as parameters: these are copied into the
  // coroutine, while captures would be gone with the lambda after the first suspension.
  [](StarUpHighLevelPage* self, std::weak_ptr<int> alive, std::string name, HeroWrapInfo before,
     HeroWrapInfo after) -> platform::Task<> {
    auto dialog = co_await OpenDialogByName(name);
    auto* result = dynamic_cast<IRoleUpStarResultDialog*>(dialog.get());
    std::function<void()> callback = [self, alive, after] {
      // The dialog can outlive the page, so self is used only while the page's alive token still
      // exists.
      if (!alive.expired()) self->AfterResult(after);
    };
    if (result) {
      result->Assgin(before, after, std::move(callback));
    } else if (auto* sub = dynamic_cast<RoleUpSubStarResultDialog*>(dialog.get())) {
      // Both casts give null if no dialog was opened, and the callback is then dropped.
      sub->Assgin(before, after, std::move(callback));
    }
  }(this, alive_, dialogName, _heroWrapInfo, now)
                                .Forget();
}

void StarUpHighLevelPage::AfterResult(const HeroWrapInfo& after) {
  // No line leads to the first star, so there is nothing to animate and the page refreshes at
  // once.
  if (curIndex < 0 || static_cast<std::size_t>(curIndex) >= _lineStar.size()) {
    Refresh(after, -1, -1);
    return;
  }
  // Keeps taps away while the line fills, since a tap could refresh the page and reset the line
  // halfway; the callback lifts the block with the same number.
  ui::UIHelper::SetDisableInput(true, 10);
  // Copied because Refresh, through ShowTop, rewrites curIndex.
  const int lineIndex = curIndex;
  _lineStar[static_cast<std::size_t>(lineIndex)]->SetState(1, false,
                                                           [this, alive = std::weak_ptr<int>(alive_), after, lineIndex] {
                                                             if (alive.expired()) return;
                                                             ui::UIHelper::SetDisableInput(false, 10);
                                                             // Line j ends at star j + 1: after the step from
                                                             // sub-star 2, line index 1 fills and star index 2
                                                             // lights up.
                                                             const std::size_t done = static_cast<std::size_t>(lineIndex) + 1;
                                                             if (done < _btnStar.size()) {
                                                               _btnStar[done]->SetState(2);
                                                               _btnStar[done]->PlayVfx();
                                                             }
                                                             // Comes last, as it redraws the whole track for the
                                                             // new hero and takes over its data.
                                                             Refresh(after, -1, -1);
                                                           });
}

}  // namespace hero
