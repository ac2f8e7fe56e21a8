/*
 * Runs the choice of a skill card during a battle. Update opens the panel when a one-card offer
 * waits in the world's skillCardResult; DoOpen pauses the world, prepares the re-roll counts and
 * fills the list, and OnSelect applies one card, clears the offer and resumes. A re-roll builds a
 * new offer in place and redraws it. The free functions hold the rules on the world and its player
 * rather than on a panel, so re-roll counts outlast a single offer. Callbacks and frame tasks that
 * may finish late check that their owner and its world are still there.
 */
#include "battleui/SkillBuildPanel.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "battle/core/BattleParts.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/PlayerEntity.h"
#include "battle/graph/FSMHelper.h"
#include "battle/modes/BattleSetting.h"
#include "battle/result/BattleVerifier.h"
#include "battle/skill/SkillBuildData.h"
#include "battle/skill/SkillBuildHelper.h"
#include "battle/units/HeroHelper.h"
#include "battleui/BattleUIHelper.h"
#include "config/SkillBuildTable.h"
#include "config/SkillShowTable.h"
#include "config/SkillTable.h"
#include "core/GameAgentBase.h"
#include "data/params/BattleUi.h"
#include "modes/ModeServices.h"
#include "net/messages/enums.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "sdk/VideoAdUtils.h"
#include "view/audio/AudioHelper.h"
#include "view/scene/AssetHelper.h"

namespace battle {

namespace detail_SkillBuildPanel {

constexpr std::int32_t kUltimateTag = 4;

// An out-of-range page is ignored, not clamped: the controller stays on the page it had. Callers
// can therefore pass page numbers that a given layout does not have.
void SetPage(platform::Controller* c, std::int32_t page) {
  if (c && page >= 0 && page < c->PageCount()) c->SetSelectedIndex(page);
}

// Null both for an unknown id and while the table is not loaded, so callers need just one check.
const config::Skill* SkillRowOf(std::int32_t id) {
  const auto& table = config::SkillTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

const config::SkillShow* SkillShowRowOf(std::int32_t id) {
  const auto& table = config::SkillShowTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

void PlaySound(const std::string& sound) {
  if (!sound.empty()) view::AudioHelper::PlaySound(sound, view::AudioType::Sound, 0);
}

// Keeps the cards whose value is the highest.
template <class F>
void KeepHighest(std::vector<SkillCard>& cards, F value) {
  if (cards.empty()) return;
  auto best = value(cards.front());
  for (const SkillCard& c : cards) best = std::max(best, value(c));
  std::erase_if(cards, [&](const SkillCard& c) { return value(c) != best; });
}

}  // namespace detail_SkillBuildPanel

using detail_SkillBuildPanel::SetPage;

// ---- level badge, icon -------------------------------------------------------------------

void HeroSkillLevelItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("num", num);
  f.Control("num1", num1);
  f.Control("num2", num2);
  f.Controller("level", level);
}

void HeroSkillLevelItem::SetLevel(std::int32_t value) {
  const std::string text = std::to_string(value);
  for (platform::GTextField* t : {num, num1, num2}) {
    if (t) t->SetText(text);
  }
  const std::int32_t div = config::ClientParameterTable::HeroLevelColorDiv;
  // Levels count from 1, hence the minus one: with a divisor of 5, levels 1 to 5 give page 0 and
  // level 6 gives page 1. A zero divisor falls back to page 0 instead of dividing.
  SetPage(level, div == 0 ? 0 : (value - 1) / div);
}

void SkillIconWrap::DescribeFields(ui::BindFieldList& f) { f.Control("icon", icon); }

// ---- card cell ----------------------------------------------------------------------------

void SkillBuildItem::RegisterAll() {
  for (const char* url : {"ui://Battle/Unit_SkillReward", "ui://Battle/Unit_SkillPanelSmall", "ui://Battle/Unit_SkillPanel"})
    platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SkillBuildItem>(); });
}

void SkillBuildItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SkillBuildItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Controller("choose", choose);
  f.Controller("newSkill", newSkill);
  f.Controller("ultimate", ultimate);
  f.Controller("recommend", recommend);
  f.Controller("target", target);
  f.Control("name", name);
  f.Control("desc", desc);
  f.Control("type", type);
  f.Control("txtAutoSeconds", txtAutoSeconds);
  f.Wrap("skillIcon", skillIcon);
  f.Control("roleIcon", roleIcon);
  f.Wrap("level1", level1);
  f.Wrap("level2", level2);
}

void SkillBuildItem::Assign(AutoBattleData* autoBattleData, const SkillCard& skillCard, std::int32_t skillLevel,
                            bool recommendCard, bool autoSelect) {
  // Stored before the row lookup, because a tap selects whatever card the cell holds, even when no
  // skill row is found to draw.
  card = skillCard;
  const config::Skill* row = detail_SkillBuildPanel::SkillRowOf(skillCard.ID);
  if (!row) return;
  _autoBattleData = autoBattleData;
  _autoSelect = autoSelect;
  if (name) name->SetText(row->Name);
  if (desc) desc->SetText(row->Desc);
  const config::SkillShow* show = detail_SkillBuildPanel::SkillShowRowOf(skillCard.ID);
  if (show) SetPage(ultimate, show->Tag);
  SetPage(target, show ? show->SkyType : 0);
  // The countdown belongs to the card auto battle will take, and needs a non-zero secondIndex.
  const bool countdown = autoSelect && autoBattleData && autoBattleData->secondIndex != 0;
  // Two yes/no facts make four pages: 0 for neither, 1 recommended, 2 recommended with countdown,
  // 3 countdown alone. In power mode the auto pick can differ from the recommended card, which is
  // when page 3 appears.
  SetPage(recommend, recommendCard ? (countdown ? 2 : 1) : (countdown ? 3 : 0));
  if (skillIcon && skillIcon->icon) skillIcon->icon->SetUrl(row->Icon);
  if (roleIcon && autoBattleData && autoBattleData->World())
    roleIcon->SetUrl(HeroHelper::GetHeroSkinCardIcon(*autoBattleData->World(), skillCard.heroId));
  if (level1) level1->SetLevel(skillLevel);
  // The second badge shows the level after this one: a hero at level 4 gives 4 and 5.
  if (level2) level2->SetLevel(skillLevel + 1);
}

void SkillBuildItem::SetChoose(bool chosen) { SetPage(state, chosen ? 1 : 0); }

// Called each time the cell is stepped. Cells that are not the auto pick return at once and leave
// their text alone; with 3 seconds left the auto pick reads "(3S)".
void SkillBuildItem::RefreshAutoSeconds() {
  if (!_autoBattleData || !_autoSelect || !txtAutoSeconds) return;
  txtAutoSeconds->SetText("(" + std::to_string(_autoBattleData->GetRemainTime()) + "S)");
}

// ---- re-roll block --------------------------------------------------------------------------

AdBlockPages AdBlockPagesFor(double remain, double total, double base, bool freeAd, bool extraCnt) {
  AdBlockPages p;
  if (remain <= 0) {
    p.adState = extraCnt ? 0 : 3;
    p.adTip = extraCnt ? 0 : 2;
  } else if (base > total - remain) {
    p.adState = freeAd ? 1 : 2;
    p.adTip = freeAd ? 1 : 4;
  } else {
    p.adState = freeAd ? 1 : 2;
    p.adTip = extraCnt ? 3 : 4;
  }
  return p;
}

// The service is an optional callback; when none is set the card counts as inactive.
bool MonthCardActive() {
  const auto& f = modes::ModeServices::Get().monthCardActive;
  return f && f();
}

bool ForeverCardActive() {
  const auto& f = modes::ModeServices::Get().foreverCardActive;
  return f && f();
}

void SkillAdCom::DescribeFields(ui::BindFieldList& f) {
  f.Control("_adBtn", _adBtn);
  f.Control("_refreshBtn", _refreshBtn);
  f.Controller("_adState", _adState);
  f.Controller("_adTip", _adTip);
}

void SkillAdCom::ShowBtn(const std::string& btnTitle, double adRemainCnt, double adTotalCnt, double adBaseCnt,
                         std::function<void()> click) {
  OP_FREE_AD = MonthCardActive();
  OP_EXTRA_CNT = ForeverCardActive();
  // Both buttons share one callable through this pointer, so state inside it is common to the two
  // and it lives as long as either handler does.
  auto shared = std::make_shared<std::function<void()>>(std::move(click));
  const std::string caption =
      player::UITextHelper::GetStr(btnTitle, static_cast<std::int64_t>(adRemainCnt), static_cast<std::int64_t>(adTotalCnt));
  for (platform::GButton* b : {_adBtn, _refreshBtn}) {
    if (!b) continue;
    // ShowBtn may be called again on the same block; without clearing, earlier handlers would stay
    // and one tap would run several actions.
    b->OnClick().Clear();
    b->OnClick().Add([shared](platform::EventContext&) {
      if (*shared) (*shared)();
    });
    b->SetTitle(caption);
  }
  SetPage(_adTip, 4);
  const AdBlockPages p = AdBlockPagesFor(adRemainCnt, adTotalCnt, adBaseCnt, OP_FREE_AD, OP_EXTRA_CNT);
  SetPage(_adState, p.adState);
  SetPage(_adTip, p.adTip);
  SetVisible(true);
}

// ---- the panel ----------------------------------------------------------------------------

void SkillBuildPanel::DescribeFields(ui::BindFieldList& f) {
  f.Transition("_in", _in);
  f.Transition("_out", _out);
  f.Control("_refreshBtn", _refreshBtn);
  f.Control("_adBtn", _adBtn);
  f.Controller("_adState", _adState);
  f.Controller("_adTip", _adTip);
  f.Control("list", list);
}

// Handlers are added here without clearing, so this must run once per panel. It ends hidden, the
// state from which Update looks for an offer.
void SkillBuildPanel::InitComponent() {
  BindCardList(
      list, [this](int index, platform::GObject* item) { OnRender(index, item); },
      [this](const SkillCard& card) { OnSelect(card); });
  for (platform::GButton* b : {_refreshBtn, _adBtn}) {
    if (b) b->OnClick().Add([this](platform::EventContext&) { OnADBtnClicked(); });
  }
  // Kept for TryAutoSelect, which reads these controllers to see whether a button is being
  // pressed.
  if (_adBtn) _adBtnCotrl = _adBtn->GetController("button");
  if (_refreshBtn) _refreshBtnBtnCotrl = _refreshBtn->GetController("button");
  SetVisible(false);
}

void SkillBuildPanel::Update() {
  ui::UIObjectWrap<platform::GComponent>::Update();
  StepCardCells(list);
  // Once the battle has a result, no offer is opened and no card is picked automatically.
  if (!_world || _world->result != 0) return;
  if (!visible()) {
    if (OfferWaitsFor(*_world.Get(), false)) DoOpen();
    return;
  }
  TryAutoSelect();
}

// Expects a valid world. The counts are set up before RefreshADBtn reads them, and _selected is
// cleared so that OnSelect accepts one card for this opening.
void SkillBuildPanel::DoOpen() {
  _selected = false;
  _world->Pause();
  OP_FREE_AD = MonthCardActive();
  OP_EXTRA_CNT = ForeverCardActive();
  SetupRerollCounts(*_world.Get());
  FlushList();
  SetPage(_adState, 0);
  SetPage(_adTip, 0);
  SetVisible(true);
  // With an opening transition the re-roll block is filled in its completion callback; without one
  // it is filled at once.
  if (_in)
    _in->Play([this] { RefreshADBtn(); });
  else
    RefreshADBtn();
  detail_SkillBuildPanel::PlaySound(config::ClientParameterTable::SoundSkillBuildOpen);
  // The auto-pick clock starts from the opening, so time spent before it does not count.
  if (_world->autoBattleData) _world->autoBattleData->Timing();
  if (config::ClientParameterTable::BattleShowCardPoolTick) view::AssetHelper::TryUnloadInBattle(5);
}

// Both picks are worked out before the item count is set, because OnRender compares each card with
// them. Used for the first offer and again after each re-roll.
void SkillBuildPanel::FlushList() {
  _recommendCard = CalRecommendCard(false);
  AutoBattleData* autoData = _world->autoBattleData.get();
  if (!AutoBattleData::IsOn || !autoData)
    _autoRecommendCard = -1;
  else
    _autoRecommendCard = autoData->selectMode == AutoBattleSelectMode::Power ? CalRecommendCard(true) : _recommendCard;
  const std::vector<SkillCard> cards = _world->skillCardResult ? _world->skillCardResult->Cards : std::vector<SkillCard>{};
  if (list) list->SetNumItems(static_cast<int>(cards.size()));
  PreloadFSMSkills(cards).Forget();
}

bool SkillBuildPanel::IsFirstUltimate(const SkillCard& card) const { return _world && IsFirstUltimateCard(*_world.Get(), card); }

std::int32_t SkillBuildPanel::GetSkillScore(std::int32_t id) const { return SkillBuildScore(id); }

// Returns 0 without an offer, while RecommendCardAmong gives -1 for an empty list; neither passes
// the ID >= 1 test for selecting a card.
std::int32_t SkillBuildPanel::CalRecommendCard(bool powerPrior) {
  if (!_world || !_world->skillCardResult || !_world->skillCardResult->HasCards()) return 0;
  return RecommendCardAmong(*_world.Get(), _world->skillCardResult->Cards, powerPrior);
}

bool IsFirstUltimateCard(BattleWorld& world, const SkillCard& card) {
  const config::Skill* row = world.Tables().GetSkill(card.ID);
  // An ultimate counts as first when its tag bit is set and its row has no BaseID.
  return row && (FlagValue(row->Tags()) & detail_SkillBuildPanel::kUltimateTag) != 0 && row->BaseID == 0;
}

std::int32_t SkillBuildScore(std::int32_t id) {
  const auto& table = config::SkillBuildTable::Instance();
  const config::SkillBuild* row = table.IsLoaded() ? table.Get(id) : nullptr;
  return row ? row->Score : 0;
}

// Takes the cards by value because each step erases the losers from the list. Each rule only
// breaks ties left by the one before.
std::int32_t RecommendCardAmong(BattleWorld& world, std::vector<SkillCard> cards, bool powerPrior) {
  using detail_SkillBuildPanel::KeepHighest;
  if (cards.empty()) return -1;
  const auto level = [&](const SkillCard& c) { return HeroHelper::GetHeroLevel(world, c.heroId); };
  const auto force = [&](const SkillCard& c) { return HeroHelper::GetHeroForce(world, c.heroId); };
  // When no card is a first ultimate all of them score 0, so all stay and the later rules decide.
  KeepHighest(cards, [&](const SkillCard& c) { return IsFirstUltimateCard(world, c) ? 1 : 0; });
  if (cards.size() == 1) return cards.front().ID;
  // Order matters: for levels 3, 5, 5 and forces 90, 40, 60, power first picks the card with 90,
  // while level first drops it and picks the one with 60.
  if (powerPrior) {
    KeepHighest(cards, force);
    if (cards.size() == 1) return cards.front().ID;
    KeepHighest(cards, level);
  } else {
    KeepHighest(cards, level);
    if (cards.size() == 1) return cards.front().ID;
    KeepHighest(cards, force);
  }
  if (cards.size() > 1) KeepHighest(cards, [](const SkillCard& c) { return SkillBuildScore(c.ID); });
  if (cards.size() > 1) {
    // Over 0..n-2: the last of the tied cards is never drawn.
    // The engine's shared source, not the battle's seeded generators.
    const std::int32_t pick = world.EngineRandom().Next(0, static_cast<std::int32_t>(cards.size()) - 1);
    return cards[static_cast<std::size_t>(pick)].ID;
  }
  return cards.front().ID;
}

void SkillBuildPanel::OnRender(int index, platform::GObject* item) {
  // The offer is read afresh from the world on each render, so a missing offer or an index past
  // its end leaves the cell as it was.
  if (!_world || _world->result != 0 || !_world->skillCardResult) return;
  const std::vector<SkillCard>& cards = _world->skillCardResult->Cards;
  if (index < 0 || index >= static_cast<int>(cards.size())) return;
  auto* cell = dynamic_cast<SkillBuildItem*>(item);
  if (!cell) return;
  const SkillCard card = cards[static_cast<std::size_t>(index)];
  cell->card = card;
  cell->Assign(_world->autoBattleData.get(), card, HeroHelper::GetHeroLevel(*_world.Get(), card.heroId),
               card.ID == _recommendCard, card.ID == _autoRecommendCard);
  cell->SetChoose(card.ID == _autoRecommendCard);
}

void SkillBuildPanel::TryAutoSelect() {
  if (!_world || !_world->autoBattleData || !AutoBattleData::IsOn || !_world->autoBattleData->IsTimeOut()) return;
  const auto held = [](platform::Controller* c) { return c && c->SelectedIndex() == 1; };
  // A button whose controller is on page 1 holds the auto pick back, so a card is not taken in the
  // middle of a press. Update tries again on its next call.
  if (held(_adBtnCotrl) || held(_refreshBtnBtnCotrl)) return;
  if (!_world->skillCardResult) return;
  // The pick may be -1 or no longer in the offer, so the returned card's ID is checked before use.
  const SkillCard card = _world->skillCardResult->Get(_autoRecommendCard);
  if (card.ID >= 1) OnSelect(card);
}

// Shared end point of a tap and the auto pick; _selected lets just the first of them through until
// DoOpen resets it.
void SkillBuildPanel::OnSelect(const SkillCard& skillCard) {
  if (_selected || !_world || _world->result != 0 || skillCard.ID < 1) return;
  SkillBuildHelper::ApplyCard(*_world.Get(), skillCard);
  // Clearing the offer keeps Update from finding it again and reopening the panel once it is
  // hidden. It comes after ApplyCard, which needs the choice.
  if (_world->skillCardResult) _world->skillCardResult->Clear();
  _world->Resume();
  SetVisible(false);
  detail_SkillBuildPanel::PlaySound(config::ClientParameterTable::SoundSkillBuildSelect);
  if (_world->verifier) _world->verifier->ReportCardSelected({skillCard.ID});
  _selected = true;
}

void SkillBuildPanel::OnADBtnClicked() {
  if (!_world) return;
  BattleWorld* world = _world.Get();
  // The action may run long after the tap, when a video ends. The shared flag outlives the panel,
  // so it is tested first, before any member is touched; the captured world pointer is only
  // compared, never followed.
  const std::shared_ptr<bool> alive = _alive;
  OnRerollClicked(*_world.Get(), OP_FREE_AD, OP_EXTRA_CNT, [this, world, alive] {
    if (*alive && _world.Get() == world) DoAction();
  });
}

void SkillBuildPanel::DoAction() {
  // The battle may have ended between the click and this call, so the result is tested again
  // before a re-roll is spent.
  if (!_world || _world->result != 0) return;
  RerollCards(*_world.Get());
  RefreshADBtn();
  FlushList();
}

void BindCardList(platform::GList* list, std::function<void(int, platform::GObject*)> render,
                  std::function<void(const SkillCard&)> onSelect) {
  if (!list) return;
  list->SetItemRenderer(std::move(render));
  list->OnClickItem().Add([list, onSelect = std::move(onSelect)](platform::EventContext& ctx) {
    // The click event carries the item's index as an int; data of another type gives null and the
    // tap is ignored.
    const int* index = std::any_cast<int>(&ctx.data);
    if (!index) return;
    // The card comes from the cell, not from the offer, so a renderer must store it in the cell
    // for taps to work.
    if (auto* cell = dynamic_cast<SkillBuildItem*>(list->GetItemAt(*index))) onSelect(cell->card);
  });
}

void StepCardCells(platform::GList* list) {
  if (!list) return;
  for (int i = 0; i < list->NumItems(); ++i) {
    if (auto* cell = dynamic_cast<SkillBuildItem*>(list->GetItemAt(i))) cell->Update();
  }
}

// Each kind of panel passes its own flag, so one offer is opened by just one of them: a
// two-of-four offer fails the test with false.
bool OfferWaitsFor(BattleWorld& world, bool chooseTwoOfFour) {
  return world.skillCardResult && world.skillCardResult->HasCards() &&
         BattleSetting::GetSetting(world.battleType).IsChoose2From4(world) == chooseTwoOfFour;
}

void SetupRerollCounts(BattleWorld& world) {
  PlayerEntity& wall = world.player();
  // The flag on the player makes this run once per player object. With a base of 3 and 2 extra the
  // total is 5; after two re-rolls the next offer opens with 3 left, not 5.
  if (wall.skillRefresh) return;
  std::int32_t extra = 0;
  if (core::GameAgentBase* agent = core::GameAgentBase::Default())
    extra = player::AdditionHelper::GetAdditionCount(*agent, pbproto::AdditionType::AdditionADExtra, 0);
  wall.adTotalCnt = config::ClientParameterTable::SkillBuildADRefreshCount + extra;
  wall.adRemainCnt = wall.adTotalCnt;
  wall.skillRefresh = true;
}

// Only decides whether the action may run. The count is spent later in RerollCards, so starting a
// video costs nothing by itself.
void OnRerollClicked(BattleWorld& world, bool freeAd, bool extraCnt, std::function<void()> doAction) {
  PlayerEntity& wall = world.player();
  if (wall.adRemainCnt > 0) {
    if (freeAd) {
      if (world.autoBattleData) world.autoBattleData->Timing();
      doAction();
      return;
    }
    // Auto battle is turned off before the video starts, so its timeout does not take a card
    // behind it.
    if (world.autoBattleData) world.autoBattleData->TurnOff(true);
    sdk::VideoAdUtils::ShowAsync(sdk::AdSDK::Instance().videoAd, config::ClientParameterTable::BattleAdUid, std::move(doAction),
                                 [] { modes::ModeServices::ShowTip("AdLookFailture"); })
        .Forget();
    return;
  }
  // With the extra card held and nothing left, the click has no effect and shows no tip.
  if (!extraCnt) modes::ModeServices::ShowTip("AdExtraCntTip");
}

// Does not test the remaining count; OnRerollClicked does that before it lets the action through.
void RerollCards(BattleWorld& world) {
  world.ADRefreshCardCount += 1;
  world.player().adRemainCnt -= 1;
  SkillBuildHelper::BuildSkillCards(world, true);
}

// Must follow each change of the player's counts. Its card flags are the ones DoOpen read, so they
// stay the same for one opening.
void SkillBuildPanel::RefreshADBtn() {
  if (!_world) return;
  const PlayerEntity& wall = _world->player();
  const std::string caption = player::UITextHelper::GetStr("AdRefreshWithCount", static_cast<std::int64_t>(wall.adRemainCnt),
                                                           static_cast<std::int64_t>(wall.adTotalCnt));
  for (platform::GButton* b : {_adBtn, _refreshBtn}) {
    if (b) b->SetTitle(caption);
  }
  SetPage(_adTip, 4);
  const AdBlockPages p = AdBlockPagesFor(wall.adRemainCnt, wall.adTotalCnt,
                                         config::ClientParameterTable::SkillBuildADRefreshCount, OP_FREE_AD, OP_EXTRA_CNT);
  SetPage(_adState, p.adState);
  SetPage(_adTip, p.adTip);
}

void PreloadCardGraphs(BattleWorld& world, const SkillCard& card) {
  const config::Skill* row = world.Tables().GetSkill(card.ID);
  // A missing row ends the whole preload, while an empty Blueprint skips just that graph and the
  // linked buffs and bullets still load.
  if (!row) return;
  if (!row->Blueprint.empty()) FSMHelper::PreloadGraphToPool(row->Blueprint, true);
  for (const config::Buff* buff : world.Tables().GetSkillLinkBuffs(card.ID)) {
    if (buff && !buff->Blueprint.empty()) FSMHelper::PreloadGraphToPool(buff->Blueprint, true);
  }
  for (const config::Bullet* bullet : world.Tables().GetSkillLinkBullets(card.ID)) {
    if (bullet && !bullet->Blueprint.empty()) FSMHelper::PreloadGraphToPool(bullet->Blueprint, true);
  }
}

platform::Task<> SkillBuildPanel::PreloadFSMSkills(std::vector<SkillCard> cards) {
  // The panel, and the world it was given, may be gone when a wait ends.
  const std::shared_ptr<bool> alive = _alive;
  BattleWorld* world = _world.Get();
  // Copied because a re-roll during the waits can change _recommendCard, and this task must keep
  // matching its own cards.
  const std::int32_t recommended = _recommendCard;
  co_await platform::Yield();
  co_await platform::Yield();
  // The alive flag has to come first: once the panel is gone, reading _world would touch a
  // destroyed object.
  if (!*alive || !world || _world.Get() != world) co_return;
  for (const SkillCard& c : cards) {
    if (c.ID == recommended) PreloadCardGraphs(*world, c);
  }
  for (const SkillCard& c : cards) {
    co_await platform::Yield();
    co_await platform::Yield();
    // Hiding the panel stops the rest of the preloading; the recommended card was done earlier
    // without this condition.
    if (!*alive || !visible() || _world.Get() != world) co_return;
    if (c.ID != recommended) PreloadCardGraphs(*world, c);
  }
}

// ---- the lucky chest's cards -----------------------------------------------------------------

void SkillBuildBoxDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list);
  f.Control("_okBtn", _okBtn);
  f.Control("_saveBtn", _saveBtn);
  f.Control("_title", _title);
  UIDialog::DescribeFields(f);
}

void SkillBuildBoxDialog::InitComponent() {
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderItem(index, item); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { OnClicked(); });
}

void SkillBuildBoxDialog::Assign(BattleWorld* world, std::vector<SkillCard> skillCard) {
  _cards = std::move(skillCard);
  // The world must be set before Refresh, since OnRenderItem takes hero levels and auto battle
  // data from it.
  _world = WorldRef(world);
  Refresh();
  PreloadFSMSkills(_cards).Forget();
}

void SkillBuildBoxDialog::Refresh() {
  if (_saveBtn) _saveBtn->SetSelected(BattleUIHelper::NeedShowBox());
  if (_title) _title->SetText(player::UITextHelper::GetStr("SkillBuildBoxTitle", static_cast<std::int64_t>(_cards.size())));
  if (_list) _list->SetNumItems(static_cast<int>(_cards.size()));
}

void SkillBuildBoxDialog::OnRenderItem(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<SkillBuildItem*>(item);
  if (!cell || index < 0 || index >= static_cast<int>(_cards.size())) return;
  const SkillCard& card = _cards[static_cast<std::size_t>(index)];
  cell->card = card;
  // The granted cards get no recommendation or countdown, hence the two false arguments. Auto
  // battle data is still passed because Assign reaches the world for the hero's icon through it.
  cell->Assign(_world ? _world->autoBattleData.get() : nullptr, card,
               _world ? HeroHelper::GetHeroLevel(*_world.Get(), card.heroId) : 0, false, false);
}

void SkillBuildBoxDialog::DoClose() {
  // A second close, such as a tap outside after OK, must not run the handlers again.
  if (state == ui::State::Close) return;
  BattleUIHelper::SetNeedShowBox(_saveBtn && _saveBtn->Selected());
  std::vector<std::function<void()>> handlers;
  // Swapped out before the calls, so a handler that adds to OnFinish or calls DoClose again does
  // not disturb this loop or get run twice.
  handlers.swap(OnFinish);
  for (auto& h : handlers) {
    if (h) h();
  }
  Close();
}

platform::Task<> SkillBuildBoxDialog::PreloadFSMSkills(std::vector<SkillCard> cards) {
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  co_await platform::Yield();
  for (const SkillCard& c : cards) {
    // Locked before any member is read; a dialog that has been destroyed ends the task here.
    auto self = weak.lock();
    if (!self || state == ui::State::Close || !_world) co_return;
    PreloadCardGraphs(*_world.Get(), c);
    // Released before the wait, or the task itself would keep the dialog alive across frames.
    self.reset();
    co_await platform::Yield();
  }
}

}  // namespace battle
