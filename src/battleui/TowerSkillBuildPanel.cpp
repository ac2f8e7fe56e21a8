/*
 * Polls the world for a waiting offer, pauses the battle while the player chooses, and applies the
 * chosen cards. Update opens the panel through DoOpen; hand marks, the auto-battle timeout and the
 * take-all button fill _chooseCard, and all three end in ConfirmCard. That method clears the offer
 * and resumes, which balances the pause taken by DoOpen. FlushList rebuilds marks, recommendations
 * and cells whenever the offer or the auto state changes. _progressCount is above 0 just for
 * opening offers and switches the row of steps on.
 */
#include "battleui/TowerSkillBuildPanel.h"

#include <algorithm>
#include <any>

#include "battle/core/BattleParts.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/PlayerEntity.h"
#include "battle/modes/BattleSetting.h"
#include "battle/result/BattleVerifier.h"
#include "battle/skill/SkillBuildData.h"
#include "battle/skill/SkillBuildHelper.h"
#include "battle/units/HeroHelper.h"
#include "battleui/AutoBattleDialog.h"
#include "battleui/SkillBuildPanel.h"
#include "config/BattleLevel.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/params/BattleUi.h"
#include "modes/ModeServices.h"
#include "modes/temple/TempleDialogs.h"
#include "modes/tower/TowerDialogs.h"
#include "modes/tower/TowerHelper.h"
#include "net/messages/enums.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "view/audio/AudioHelper.h"

namespace battle {

namespace detail_TowerSkillBuildPanel {

// The effect of the last step once the extra offer is granted.
constexpr float kActivationSeconds = 2.0f;

// A missing controller or a page the design does not have is ignored, and the controller keeps its
// page.
void TowerPage(platform::Controller* c, std::int32_t page) {
  if (c && page >= 0 && page < c->PageCount()) c->SetSelectedIndex(page);
}

void PlaySound(const std::string& sound) {
  if (!sound.empty()) view::AudioHelper::PlaySound(sound, view::AudioType::Sound, 0);
}

// Compares level, hero and source besides the ID, so cards that share an ID but differ elsewhere
// are marked separately by OnSelect.
bool SameCard(const SkillCard& a, const SkillCard& b) {
  return a.ID == b.ID && a.level == b.level && a.maxLevel == b.maxLevel && a.source == b.source && a.OldID == b.OldID &&
         a.heroId == b.heroId && a.slotUpCount == b.slotUpCount;
}

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A callback that was not set counts as no change.
bool Changed(const std::function<bool()>& changed) { return changed && changed(); }

// The reference points into the world's result, or to a static empty list when there is none. It
// must not be kept past a clear or a re-roll.
const std::vector<SkillCard>& Offer(const BattleWorld& world) {
  static const std::vector<SkillCard> none;
  return world.skillCardResult ? world.skillCardResult->Cards : none;
}

}  // namespace detail_TowerSkillBuildPanel

using detail_TowerSkillBuildPanel::TowerPage;

// ---- one step ------------------------------------------------------------------------------

void UnitTowerPart::RegisterAll() {
  // Has to run before the step items are created; otherwise they are plain components and
  // OnRenderPart passes over them.
  platform::UIObjectFactory::SetPackageItemExtension("ui://Battle/Unit_TowerPart",
                                                     [] { return std::make_shared<UnitTowerPart>(); });
}

// The component is both the root to search and the object whose fields are filled.
void UnitTowerPart::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitTowerPart::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_num", _num);
  f.Control("_num2", _num2);
  f.Control("_activation", _activation);
}

// index counts from 0 and n from 1. With count 4 and curIndex 2, step 1 is done (page 2), step 2
// is current (page 1), step 3 is ahead (page 0), and step 4, being the last, takes its page from
// the grant instead.
void UnitTowerPart::ShowState(BattleWorld& world, int index, std::int32_t curIndex, std::int32_t count) {
  const std::int32_t n = index + 1;
  for (platform::GTextField* t : {_num, _num2}) {
    if (t) t->SetText(std::to_string(n));
  }
  std::int32_t page = 0;
  if (n == count) {
    const bool granted = BattleSetting::GetSetting(world.battleType).GetInitBuildCountAdd(world) > 0;
    // Stays -1 in modes that offer nothing to buy for the last step, which then shows page 4
    // whether granted or not.
    std::int32_t notGranted = -1;
    if (world.battleType == pbproto::BattleType::BattleTrial) notGranted = 3;
    if (world.battleType == pbproto::BattleType::BattleTemple) notGranted = 5;
    page = notGranted >= 0 && !granted ? notGranted : 4;
    // Reads the page still showing from the former drawing, so this must come before TowerPage
    // below. The effect plays on the change from 3 or 5 to 4 and not on later redraws, where the
    // page is already 4.
    if (granted && notGranted >= 0 && _state && _state->SelectedIndex() == notGranted)
      ui::PlayVFXOneShot(_activation, detail_TowerSkillBuildPanel::kActivationSeconds);
  } else {
    page = n < curIndex ? 2 : (n == curIndex ? 1 : 0);
  }
  TowerPage(_state, page);
  if (page == 3 || page == 5) {
    // Steps are drawn many times; without the clear every redraw would add a handler, and one tap
    // would open several dialogs.
    OnClick().Clear();
    if (page == 3)
      OnClick().Add([this](platform::EventContext&) { BuyCard().Forget(); });
    else
      OnClick().Add([this](platform::EventContext&) { JumpToTemplePrivilegeCard(); });
  }
}

platform::Task<> UnitTowerPart::BuyCard() { co_await ui::UIHelper::OpenDialog<modes::TowerVIPBuyDialog>(); }

void UnitTowerPart::JumpToTemplePrivilegeCard() { ui::UIHelper::OpenDialog<modes::TemplePrivilegeDialog>().Forget(); }

// ---- the panel -------------------------------------------------------------------------------

void TowerSkillBuildPanel::DescribeFields(ui::BindFieldList& f) {
  f.Transition("_in", _in);
  f.Control("_btnAuto", _btnAuto);
  f.Controller("_progress", _progress);
  f.Controller("_page", _page);
  f.Control("_clanBossRougeUseBtn", _clanBossRougeUseBtn);
  f.Control("_clanBossRougeUse", _clanBossRougeUse);
  f.Control("_okBtn", _okBtn);
  f.Control("list", list);
  f.Control("list2", list2);
  f.Controller("_state", _state);
  f.Control("_title", _title);
  f.Wrap("adComp", adComp);
}

void TowerSkillBuildPanel::InitComponent() {
  // This controller sits inside the button, so it is fetched here and not bound by name with the
  // others.
  if (_btnAuto) _autoController = _btnAuto->GetController("state");
  if (list2) list2->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderPart(index, item); });
  BindCardList(
      list, [this](int index, platform::GObject* item) { OnRender(index, item); },
      [this](const SkillCard& card) { OnSelect(card); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ConfirmCard(); });
  if (_btnAuto) _btnAuto->OnClick().Add([this](platform::EventContext&) { OnAutoClick(); });
  if (_clanBossRougeUseBtn) _clanBossRougeUseBtn->OnClick().Add([this](platform::EventContext&) { OnClanBossRougeUseClick(); });
  // Starts hidden, the state in which Update looks for an offer.
  SetVisible(false);
}

void TowerSkillBuildPanel::Update() {
  ui::UIObjectWrap<platform::GComponent>::Update();
  // Stands before the world checks, so the cells keep stepping even without a world or once the
  // battle has a result.
  StepCardCells(list);
  if (!_world || _world->result != 0) return;
  if (!visible()) {
    // Asks for offers of the two-card kind. The return that follows leaves the rest of the work to
    // the next update, so a panel never opens and auto-confirms in the same call.
    if (OfferWaitsFor(*_world.Get(), true)) DoOpen();
    return;
  }
  const modes::ModeServices& services = modes::ModeServices::Get();
  // A privilege bought meanwhile adds its opening offer.
  if (detail_TowerSkillBuildPanel::Changed(services.payInfoChanged) ||
      detail_TowerSkillBuildPanel::Changed(services.monthCardChanged)) {
    // Redraws the steps and takes over the new build count; the player's marks stay, as FlushList
    // is not called.
    RefreshList2();
  }
  if (_world->autoBattleData && _world->autoBattleData->dirty) {
    SetAutoBtn();
    // Drops the marks and works out the recommendations again for the new auto state.
    FlushList();
  }
  // Runs last, so it picks from recommendations that the flush above has just renewed.
  TryAutoSelect();
}

bool TowerSkillBuildPanel::IsInitBuild() const { return _world && _world->IsInitBuild(); }

// Needs a world: it is used here without a check, which Update has made before. Each call takes
// one pause level, which ConfirmCard gives back.
void TowerSkillBuildPanel::DoOpen() {
  _world->Pause();
  BattleSetting& setting = BattleSetting::GetSetting(_world->battleType);
  // Has to be settled before FlushList, whose RefreshList2 does nothing at 0. With three base
  // offers and an extra one to show, the row gets 4 steps.
  _progressCount = 0;
  if (IsInitBuild())
    _progressCount = setting.GetBaseInitBuildCount(*_world.Get()) + (setting.IsUIShowExtraBuildCount(*_world.Get()) ? 1 : 0);
  TowerPage(_progress, _progressCount > 0 ? 1 : 0);
  // Comes before RefreshADBtn, which shows the player's re-roll counts.
  SetupRerollCounts(*_world.Get());
  SetBattleState();
  FlushList();
  RefreshADBtn();
  SetVisible(true);
  SetAutoBtn();
  if (_in) _in->Play();
  detail_TowerSkillBuildPanel::PlaySound(config::ClientParameterTable::SoundSkillBuildOpen);
  // Started at the end of the opening; TryAutoSelect waits for this delay to run out.
  if (_world->autoBattleData) _world->autoBattleData->Timing();
}

void TowerSkillBuildPanel::SetBattleState() {
  // Page 0 is set first, so every early return below leaves the take-all button off.
  TowerPage(_page, 0);
  if (!_world || _world->battleType != pbproto::BattleType::BattleSnake) return;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const auto granted = player::AdditionHelper::GetAdditionCount(*agent, pbproto::AdditionType::AdditionClanBossRougeAddTimes, 0);
  const std::int32_t used =
      agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueClanBossRougeUseTimes, 0);
  // A battle without this data counts as no use so far.
  const std::int32_t inBattle = _world->clanBossBuildData ? _world->clanBossBuildData->GetClanBossRougeUseTimes() : 0;
  // Needs a grant, uses left from it, and room under the limit for one battle. With 3 granted and
  // 1 used, the text below shows 2, and the button appears if this battle's count is still under
  // its limit.
  const bool usable = granted > 0 && used < granted && inBattle < config::ClientParameterTable::ClanBossOneBattleCanRougeUseTimes;
  TowerPage(_page, usable ? 1 : 0);
  // The uses left go into the variable "count" of the designed text.
  if (_clanBossRougeUse) {
    _clanBossRougeUse->SetVar("count", std::to_string(granted - used));
    // Variables set on the text take effect with the flush.
    _clanBossRougeUse->FlushVars();
  }
}

void TowerSkillBuildPanel::FlushList() {
  // The marks refer to the former offer or auto state, so they go before anything is drawn.
  _chooseCard.clear();
  _recommendCard = GetListRecommendCard(false);
  AutoBattleData* autoData = _world->autoBattleData.get();
  // Power mode ranks the cards its own way; the other modes share the list computed above. With
  // auto battle off the old list stays, but OnRender and TryAutoSelect look at it just while IsOn
  // holds.
  if (AutoBattleData::IsOn && autoData) {
    _autoRecommendCard = autoData->selectMode == AutoBattleSelectMode::Power ? GetListRecommendCard(true) : _recommendCard;
  }
  // The recommendations must be ready by now, because OnRender reads them for each cell.
  if (list) list->SetNumItems(static_cast<int>(detail_TowerSkillBuildPanel::Offer(*_world.Get()).size()));
  RefreshList2();
  RefreshOkBtn();
}

void TowerSkillBuildPanel::RefreshOkBtn() {
  if (!_okBtn) return;
  const std::int32_t required = GetMaxChooseCount();
  const auto marked = static_cast<std::int32_t>(_chooseCard.size());
  _okBtn->SetTitle(
      player::UITextHelper::GetStr("ChooseCardBtn", static_cast<std::int64_t>(marked), static_cast<std::int64_t>(required)));
  // Graying is a hint: ConfirmCard counts the marks itself and answers an early tap with a tip.
  _okBtn->SetGrayed(marked < required);
}

// An offer of four asks for two cards, an offer of one asks for that one, and no offer or no world
// gives 0.
std::int32_t TowerSkillBuildPanel::GetMaxChooseCount() const {
  if (!_world) return 0;
  return std::min<std::int32_t>(2, static_cast<std::int32_t>(detail_TowerSkillBuildPanel::Offer(*_world.Get()).size()));
}

// Picks greedily: the best card of the offer, then the best of what is left after taking that one
// out. The result is in order of preference and may hold fewer than two ids.
std::vector<std::int32_t> TowerSkillBuildPanel::GetListRecommendCard(bool powerPrior) {
  std::vector<std::int32_t> ids;
  if (!_world) return ids;
  std::vector<SkillCard> copy;
  for (const SkillCard& c : detail_TowerSkillBuildPanel::Offer(*_world.Get())) {
    // Carries over just the ID and the hero, so level, source and the other fields keep their
    // defaults in the comparison.
    SkillCard kept;
    kept.ID = c.ID;
    kept.heroId = c.heroId;
    copy.push_back(kept);
  }
  for (int round = 0; round < 2; ++round) {
    const std::int32_t id = CalRecommendCard(copy, powerPrior);
    // -1 means no card could be recommended, so a second round would find nothing either.
    if (id == -1) break;
    const auto it = std::find_if(copy.begin(), copy.end(), [id](const SkillCard& c) { return c.ID == id; });
    // Takes out one card; another with the same ID stays a candidate for the second round.
    if (it != copy.end()) copy.erase(it);
    ids.push_back(id);
  }
  return ids;
}

std::int32_t TowerSkillBuildPanel::CalRecommendCard(const std::vector<SkillCard>& cardList, bool powerPrior) {
  if (!_world) return -1;
  return RecommendCardAmong(*_world.Get(), cardList, powerPrior);
}

void TowerSkillBuildPanel::OnRender(int index, platform::GObject* item) {
  if (!_world || _world->result != 0) return;
  const std::vector<SkillCard>& cards = detail_TowerSkillBuildPanel::Offer(*_world.Get());
  // The list may ask for a cell after the offer has shrunk or been cleared; the cell is then left
  // as it was.
  if (index < 0 || index >= static_cast<int>(cards.size())) return;
  auto* cell = dynamic_cast<SkillBuildItem*>(item);
  if (!cell) return;
  const SkillCard card = cards[static_cast<std::size_t>(index)];
  cell->card = card;
  const bool autoPick = AutoBattleData::IsOn && detail_TowerSkillBuildPanel::Contains(_autoRecommendCard, card.ID);
  cell->Assign(_world->autoBattleData.get(), card, HeroHelper::GetHeroLevel(*_world.Get(), card.heroId),
               detail_TowerSkillBuildPanel::Contains(_recommendCard, card.ID), autoPick);
  const bool marked = std::any_of(_chooseCard.begin(), _chooseCard.end(), [&](const SkillCard& c) { return c.ID == card.ID; });
  // Auto picks look chosen from the start, although they enter _chooseCard only when TryAutoSelect
  // runs after the delay.
  cell->SetChoose(autoPick || marked);
}

// Toggles a mark. With two cards marked, a tap on a third returns without any effect, so the
// player has to unmark one first; IDs below 1 stand for no card.
void TowerSkillBuildPanel::OnSelect(const SkillCard& skillCard) {
  if (!_world || _world->result != 0 || skillCard.ID < 1) return;
  const auto same = [&](const SkillCard& c) { return detail_TowerSkillBuildPanel::SameCard(c, skillCard); };
  const auto it = std::find_if(_chooseCard.begin(), _chooseCard.end(), same);
  if (it != _chooseCard.end()) {
    _chooseCard.erase(it);
  } else if (static_cast<std::int32_t>(_chooseCard.size()) < GetMaxChooseCount()) {
    _chooseCard.push_back(skillCard);
  } else {
    return;
  }
  RefreshOkBtn();
  if (list) list->RefreshVirtualList();
  // A choice by hand ends auto battle, because TryAutoSelect would otherwise replace these marks
  // when the delay runs out.
  if (_world->autoBattleData) _world->autoBattleData->TurnOff(true);
}

void TowerSkillBuildPanel::ConfirmCard() {
  if (!_world || _world->result != 0) return;
  // The empty check matters when there is no offer: the required count is then 0 and the
  // comparison alone would pass. More marks than required are accepted, which the take-all button
  // relies on.
  if (static_cast<std::int32_t>(_chooseCard.size()) < GetMaxChooseCount() || _chooseCard.empty()) {
    modes::ModeServices::ShowTip("TowerSkillChooseDesc");
    return;
  }
  // Read once before any card is applied, so all cards of this choice follow the same rule. Two
  // cards raise the level by 2 in these cases and by 1 otherwise.
  const bool everyCardLevels = _world->battleType == pbproto::BattleType::BattleTrial ||
                               _world->battleType == pbproto::BattleType::BattleSnake || IsInitBuild();
  // The loop walks a copy, so a change to _chooseCard while a card is applied cannot disturb it.
  const std::vector<SkillCard> chosen = _chooseCard;
  std::vector<std::int32_t> ids;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    SkillBuildHelper::ApplyCard(*_world.Get(), chosen[i]);
    // Outside the opening offers the first card stands for the level already gained.
    if (everyCardLevels || i > 0) UpgradePlayerLevel();
    ids.push_back(chosen[i].ID);
  }
  // Counts the confirmed offer once, however many cards were taken from it.
  if (_world->skillBuildData) _world->skillBuildData->initChooseBuildCount += 1;
  // Cleared before the panel hides; a hidden panel looks for waiting offers, and this one would
  // open it again.
  if (_world->skillCardResult) _world->skillCardResult->Clear();
  _world->Resume();
  SetVisible(false);
  detail_TowerSkillBuildPanel::PlaySound(config::ClientParameterTable::SoundSkillBuildSelect);
  if (_world->verifier) _world->verifier->ReportCardSelected(ids);
  _chooseCard.clear();
}

// The threshold belongs to the new level: going from 5 to 6 reads row 6. Past the last row it
// becomes -1.
void TowerSkillBuildPanel::UpgradePlayerLevel() {
  PlayerEntity& wall = _world->player();
  wall.level += 1;
  const config::BattleLevel* row = _world->Tables().GetBattleLevel(wall.level);
  wall.upgradeExp = row ? row->UpgradeExp : -1;
}

void TowerSkillBuildPanel::TryAutoSelect() {
  if (!_world || !_world->autoBattleData || !AutoBattleData::IsOn || !_world->autoBattleData->IsTimeOut()) return;
  if (_autoRecommendCard.empty()) return;
  // Begins from nothing on each try, so marks left from before do not count towards the two.
  _chooseCard.clear();
  const std::int32_t required = GetMaxChooseCount();
  for (const SkillCard& c : detail_TowerSkillBuildPanel::Offer(*_world.Get())) {
    // Two cards of the offer can share a recommended ID, so matches are capped at the required
    // count.
    if (static_cast<std::int32_t>(_chooseCard.size()) >= required) break;
    if (detail_TowerSkillBuildPanel::Contains(_autoRecommendCard, c.ID)) _chooseCard.push_back(c);
  }
  // With one recommended card and two required, nothing is confirmed and the panel waits.
  if (static_cast<std::int32_t>(_chooseCard.size()) >= required) ConfirmCard();
}

// Does nothing outside the opening offers. The world check here also covers RefreshBuildTimes and
// SetState, which use the world without asking.
void TowerSkillBuildPanel::RefreshList2() {
  if (_progressCount <= 0 || !_world) return;
  if (list2) {
    // A single step needs no row.
    list2->SetVisible(_progressCount > 1);
    list2->SetNumItems(_progressCount);
    // The count is often the same as before, and the steps must still be drawn again to show a new
    // grant.
    list2->RefreshVirtualList();
  }
  RefreshBuildTimes();
  SetState();
}

// Derives the builds left from the total: a count of 4 with a sum of 1 leaves 3. When a privilege
// raises the total from 3 to 4, the player gains one more. A count below 1 leaves title and
// numbers untouched.
void TowerSkillBuildPanel::RefreshBuildTimes() {
  const std::int32_t count = BattleSetting::GetSetting(_world->battleType).GetInitBuildCount(*_world.Get());
  if (count < 1) return;
  if (_title) _title->SetText(player::UITextHelper::GetStr("InitSkillBuildCount", static_cast<std::int64_t>(count)));
  if (_world->skillBuildData) _world->skillBuildData->initBuildCount = count;
  PlayerEntity& wall = _world->player();
  wall.skillBuildCount = count - wall.skillBuildSum;
}

void TowerSkillBuildPanel::SetState() {
  TowerPage(_state, BattleSetting::GetSetting(_world->battleType).GetChoose2From4BubbleState(*_world.Get()));
}

void TowerSkillBuildPanel::SetAutoBtn() { TowerPage(_autoController, AutoBattleData::IsOn ? 1 : 0); }

// skillBuildSum is passed as the current step, so it already includes the offer on screen: at 1,
// step 1 shows as current.
void TowerSkillBuildPanel::OnRenderPart(int index, platform::GObject* item) {
  if (!_world || _world->result != 0) return;
  if (auto* part = dynamic_cast<UnitTowerPart*>(item))
    part->ShowState(*_world.Get(), index, _world->player().skillBuildSum, _progressCount);
}

void TowerSkillBuildPanel::OnAutoClick() {
  if (!_world || !_world->autoBattleData) return;
  // In a trial with award id 0 the toggle is refused with a tip, before the on or off state is
  // looked at.
  if (_world->battleType == pbproto::BattleType::BattleTrial && modes::TowerHelper::CurrentAwardId() == 0) {
    modes::ModeServices::ShowTip("AutoBattleFirstTrial");
    return;
  }
  if (AutoBattleData::IsOn) {
    _world->autoBattleData->TurnOff(false);
    return;
  }
  OpenAutoBattleDialog().Forget();
}

// The task can outlive the panel, so the check it hands over holds its own copy of the flag. The
// flag is tested first, since _world may be read only while the panel exists. After a change of
// world the check fails too.
platform::Task<> TowerSkillBuildPanel::OpenAutoBattleDialog() {
  BattleWorld* world = _world.Get();
  const std::shared_ptr<bool> alive = _alive;
  std::function<bool()> stillOver = [this, alive, world] { return *alive && _world.Get() == world; };
  co_await OpenAutoBattleDialogOver(world, std::move(stillOver));
}

void TowerSkillBuildPanel::OnClanBossRougeUseClick() {
  if (!_world || _world->result != 0 || _world->battleType != pbproto::BattleType::BattleSnake) return;
  if (_world->autoBattleData) _world->autoBattleData->TurnOff(false);
  // Marks the whole offer, past the limit that OnSelect keeps; ConfirmCard then applies every card
  // in offer order.
  _chooseCard = detail_TowerSkillBuildPanel::Offer(*_world.Get());
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    player::PlayerValueDataHelper::SendPlayerValueSetRequest(*agent, pbproto::PlayerValueType::PlayerValueClanBossRougeUseTimes,
                                                             0, 1);
  } else {
    // The choice still goes through and is counted in the battle data below.
    core::Log::Warn("[TowerSkillBuildPanel] no game agent: the take-all use is not sent");
  }
  // Counted before confirming, so the next opening compares the raised number with the limit for
  // one battle.
  if (_world->clanBossBuildData) _world->clanBossBuildData->AddClanBossRougeUseTime();
  ConfirmCard();
}

void TowerSkillBuildPanel::RefreshADBtn() {
  if (!_world || !adComp) return;
  const PlayerEntity& wall = _world->player();
  // The component belongs to this panel and its callback leads back here, so the bare this is
  // enough; the longer wait begins in OnADBtnClicked.
  adComp->ShowBtn("AdRefreshWithCount", wall.adRemainCnt, wall.adTotalCnt, config::ClientParameterTable::SkillBuildADRefreshCount,
                  [this] { OnADBtnClicked(); });
}

void TowerSkillBuildPanel::OnADBtnClicked() {
  if (!_world) return;
  BattleWorld* world = _world.Get();
  const std::shared_ptr<bool> alive = _alive;
  // The re-roll may be granted later, after the panel has gone or moved to another world. The flag
  // is asked before _world, and a late answer is dropped.
  OnRerollClicked(*_world.Get(), SkillAdCom::OP_FREE_AD, SkillAdCom::OP_EXTRA_CNT, [this, world, alive] {
    if (*alive && _world.Get() == world) DoAction();
  });
}

void TowerSkillBuildPanel::DoAction() {
  // The battle may have got its result while the re-roll was pending, so this is asked again.
  if (!_world || _world->result != 0) return;
  // The new cards must be in place before FlushList, which drops the marks on the old ones and
  // ranks the new; the button is refreshed to show the counts after the re-roll.
  RerollCards(*_world.Get());
  RefreshADBtn();
  FlushList();
}

}  // namespace battle
