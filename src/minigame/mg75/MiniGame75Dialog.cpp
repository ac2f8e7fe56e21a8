/*
 * Sets up and drives a level of the chain game, and animates the damage numbers and hit effects.
 * The state of the running level lives in the shared MiniGame75Helper: Assign clears and refills
 * it from the level row, equips the hero, sorts the cards into offers and adds the chain panel.
 * OnUpdate then steps the heroes, the segments and the speed schedule from that state, and OnClose
 * closes it. Assign reads its tables without waiting, so WaitReady has to load them first.
 */
#include "minigame/mg75/MiniGame75Dialog.h"

#include <algorithm>

#include "config/MiniGame75CardPropTable.h"
#include "config/MiniGame75CardTable.h"
#include "config/MiniGame75LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/mg75/MiniGame75Bullet6.h"
#include "minigame/mg75/MiniGame75Bullet8.h"
#include "minigame/mg75/MiniGame75BulletKinds.h"
#include "minigame/mg75/MiniGame75Cards.h"
#include "minigame/mg75/MiniGame75ChooseDialog.h"
#include "minigame/mg75/MiniGame75Helper.h"
#include "minigame/mg75/MiniGame75Hero.h"
#include "minigame/mg75/Snake75Chain.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {

// ---- Damage number ----

void MiniGame75DamageText::ConstructFromResource() {
  _damage = dynamic_cast<platform::GTextField*>(GetChild("damage"));
  _state = GetController("state");
  SetScale(initScale.x, initScale.y);
}

const std::string& MiniGame75DamageText::Text() const {
  static const std::string none;
  return _damage ? _damage->Text() : none;
}

void MiniGame75DamageText::ShowDamage(std::int32_t damage, bool isCritical, platform::Vector2 pos, Complete onComplete) {
  if (_damage) _damage->SetText(std::to_string(damage));
  // A number that is shown again may still be on the critical page.
  if (_state && _state->PageCount() > 0) _state->SetSelectedIndex(0);
  if (isCritical) {
    SetScale(1.2f, 1.2f);
    if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(1);
  }
  _startPos = pos;
  // A random value of 0.75 gives a sideways drift of 25.
  const float drift = static_cast<float>(MiniGameRandom::Value() * 100.0 - 50.0);
  _targetPos = {pos.x + drift, pos.y - (isCritical ? 80.0f : 60.0f)};
  _startScale = initScale;
  _targetScale = isCritical ? critialMaxScale : maxScale;
  SetXY(pos.x, pos.y);
  _startTime = platform::Time::RealtimeSinceStartup();
  _onComplete = std::move(onComplete);
  SetAlpha(1);
}

void MiniGame75DamageText::Update() {
  if (IsDisposed() || (_damage && _damage->IsDisposed())) return;
  const float t = (platform::Time::RealtimeSinceStartup() - _startTime) / _duration;
  if (t >= 1) {
    SetAlpha(0);
    // The callback is moved out before it is called, so it runs once, and a new one set by
    // ShowDamage from inside it is not lost.
    if (auto done = std::exchange(_onComplete, nullptr)) done(std::static_pointer_cast<MiniGame75DamageText>(shared_from_this()));
    return;
  }
  const float k = std::clamp(t, 0.0f, 1.0f);
  SetXY(_startPos.x + (_targetPos.x - _startPos.x) * k, _startPos.y + (_targetPos.y - _startPos.y) * k);
  SetScale(_startScale.x + (_targetScale.x - _startScale.x) * k, _startScale.y + (_targetScale.y - _startScale.y) * k);
  if (k > 0.5f) SetAlpha(1 - (k - 0.5f) * 2);
}

// ---- Hit effect ----

void MiniGame75HitVfx::ConstructFromResource() { _state = GetController("state"); }

void MiniGame75HitVfx::ShowHitVfx(std::int32_t bulletIndex, platform::Vector2 pos, float duration, Complete onComplete) {
  // bulletIndex is used as the page number directly, without the offset that map numbers need. One
  // out of range keeps the former page.
  if (_state && bulletIndex >= 0 && bulletIndex < _state->PageCount()) _state->SetSelectedIndex(bulletIndex);
  SetXY(pos.x, pos.y);
  _startTime = platform::Time::RealtimeSinceStartup();
  _duration = duration;
  _onComplete = std::move(onComplete);
  SetAlpha(1);
  SetVisible(true);
}

void MiniGame75HitVfx::Update() {
  if (IsDisposed() || !_state) return;
  if (platform::Time::RealtimeSinceStartup() - _startTime < _duration) return;
  SetVisible(false);
  if (auto done = std::exchange(_onComplete, nullptr)) done(std::static_pointer_cast<MiniGame75HitVfx>(shared_from_this()));
}

// ---- Dialog ----

platform::Task<bool> MiniGame75Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame75LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame75LevelTable>();
  if (!config::MiniGame75CardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame75CardTable>();
  if (!config::MiniGame75CardPropTable::Instance().IsLoaded())
    co_await data::TableHelper::LoadTable<config::MiniGame75CardPropTable>();
  co_return true;
}

void MiniGame75Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_resRoot", _resRoot, "GComponent");
  f.Control("_level", _level, "GTextField");
  f.Control("_chooseCard", _chooseCard, "GButton");
  f.Controller("_page", _page);
  f.Wrap("_towerSkillBuildPanel", _towerSkillBuildPanel);
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame75Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  MiniGame75Helper& h = MiniGame75Helper::Get();
  h.resRoot = _resRoot;
  h.resultPanel = _resultPanel;
  if (_towerSkillBuildPanel) _towerSkillBuildPanel->SetVisible(false);
}

void MiniGame75Dialog::Assign(std::int32_t gameID, std::int32_t level) {
  AssignBase(gameID, level, _level);
  MiniGame75Helper& h = MiniGame75Helper::Get();
  h.Start(*this, _resRoot);
  h.dialog = this;
  h.GameState = MiniGame75State::Gaming;
  _changeList.clear();
  // The level argument is 0-based and the row ids are one higher, so level 1 reads row 2.
  const config::MiniGame75Level* row = config::MiniGame75LevelTable::Instance().Get(level + 1);
  if (!row) {
    core::Log::Error("[MiniGame75] no MiniGame75Level row " + std::to_string(level + 1) + ": the level is not started");
    // Gaming was set above, so it is taken back here. OnUpdate then steps no segments and the
    // speed schedule stays idle.
    h.GameState = MiniGame75State::Over;
    h.isGaming = false;
    return;
  }
  // Flat lists of quality and weight in pairs: {1, 10, 2, 30} gives quality 2 the weight 30 and an
  // unlisted quality 0. The card loop below asks for these weights, so they are set before it.
  h.CardWeight = row->CardWeight;
  h.WeaponWeight = row->WeaponWeight;
  h.CardWeaponRate.clear();
  h.CardRougeRate.clear();
  h.CardWeaponTimes.clear();
  h.CardRougeTimes.clear();
  h.WeaponOrder.clear();
  h.RougeOrder.clear();
  h.buffRefreshGroup.clear();
  h.buffRefreshType.clear();
  h.Heroes.clear();
  h.monsterList.clear();
  h.KillGroups.clear();
  h.BoomList.clear();
  h.groupDebuffDict.clear();
  h.activeDamageText.clear();
  h.activeHitVfx.clear();
  h.damageTextPool.clear();
  h.hitVfxPool.clear();
  h.pauseStartTime = 0;
  h.CurGroup = 0;
  // The last speed burst of a level leaves this flag on, so without the reset no burst would start
  // in the next level.
  h.InSnakeChangeMode = false;
  h.Interval = row->MonsterInterval;
  h.SpeedChangeTimes = row->SpeedChangeTimes;
  h.SnakeInitSpeed = row->InitialSpeed;
  h.MonstetGroupMaxCount = row->GroupCountMax;
  h.snakeMoveSpeed = h.snakeMoveNormalSpeed = row->MonsterMoveSpeed;
  h.snakeMoveSlowSpeed = row->MonsterMoveSpeedMin;
  h.nPathList = row->MonsterPath;
  h.monsterHeadHp = 0;
  h.MonsterLength = row->MonsterLength;
  h.monsterFixedHpList = row->MonsterBodyInitHp;
  h.nSnakeMoveInitDir = row->Direction;
  h.MapIndex = row->MonsterMap;
  h.SnakeIndex = row->MonsterType;
  h.IsOverInit = false;
  // Pairs of group and type are split into two lists matched by position: {2, 1, 5, 2} gives
  // groups {2, 5} and types {1, 2}.
  for (std::size_t i = 0; i < row->BuffRefreshGrouop.size(); ++i)
    (i % 2 == 0 ? h.buffRefreshGroup : h.buffRefreshType).push_back(row->BuffRefreshGrouop[i]);

  // The hero is put in place before the cards are read, because a default card needs it to carry
  // its skill.
  if (auto* hero = _widget ? dynamic_cast<MiniGame75Hero*>(_widget->GetChild("hero")) : nullptr) {
    h.Heroes.push_back(std::static_pointer_cast<MiniGame75Hero>(hero->shared_from_this()));
    hero->Init();
  }

  h.InitSkills();
  const auto& props = config::MiniGame75CardPropTable::Instance();
  for (const config::MiniGame75Card& card : config::MiniGame75CardTable::Instance().RawData()) {
    const config::MiniGame75CardProp* prop = props.Get(card.ID);
    if (!prop) continue;
    // Default cards are equipped at once and kept out of both offer lists. Of the rest, a nonzero
    // AddType goes to the rouge lists and zero to the weapon lists. Cards without a property row
    // were skipped above.
    if (card.IsDefault == 1) {
      MiniGame75SkillBase* skill = h.SkillById(prop->SkillId);
      if (!skill || !h.Hero()) {
        core::Log::Warn("[MiniGame75] default card " + std::to_string(card.ID) + " has no skill " +
                        std::to_string(prop->SkillId) + " or no hero: left out");
        continue;
      }
      skill->Init(*prop);
      h.Hero()->SkillMgr->AddSkill(skill->shared_from_this());
    } else if (prop->AddType != 0) {
      h.CardRougeRate[card.ID] = h.GetCardWeight(card.Quality);
      h.CardRougeTimes[card.ID] = card.RougeTimes;
      h.RougeOrder.push_back(card.ID);
    } else {
      h.CardWeaponRate[card.ID] = h.GetWeaponWeight(card.Quality);
      h.CardWeaponTimes[card.ID] = card.RougeTimes;
      h.WeaponOrder.push_back(card.ID);
    }
  }
  h.BuildBuffConfigs();
  if (_page && h.MapIndex - 1 >= 0 && h.MapIndex - 1 < _page->PageCount()) _page->SetSelectedIndex(h.MapIndex - 1);

  auto panel = std::dynamic_pointer_cast<Snake75MovePanel>(
      platform::UIPackage::CreateObject(MiniGame75Helper::kPackage, "SnakeMovePanel"));
  if (!panel || !_resRoot) {
    core::Log::Error("[MiniGame75] no chain panel MiniGame75/SnakeMovePanel: the level is not started");
    h.GameState = MiniGame75State::Over;
    h.isGaming = false;
    return;
  }
  h.snakeMovePanel = panel;
  _resRoot->AddChild(panel);
  ChainFrameHook::Attach(*this, panel);
}

void MiniGame75Dialog::OnUpdate() {
  MiniGame75Helper& h = MiniGame75Helper::Get();
  // Heroes are updated in every game state, from a copy of the list, so an Update that changes the
  // list does not disturb the loop.
  for (const auto& hero : std::vector(h.Heroes))
    if (hero) hero->Update();
  if (h.GameState != MiniGame75State::Gaming) return;
  // The size is read again on each pass and the element is copied, so a Step may change the list
  // while the loop runs.
  for (std::size_t i = 0; i < h.monsterList.size(); ++i) {
    const auto part = h.monsterList[i];
    if (part) part->Step();
    // A Step can end the game. The segments after it and the speed schedule are then left alone
    // for this frame.
    if (h.GameState == MiniGame75State::Over) return;
  }
  DoChangeSpeed(h.CurGroup);
}

// Starts at most one burst per call. SpeedChangeTimes holds pairs of start group and seconds: with
// {3, 5, 8, 4}, groups 3 to 7 start a burst of 5 seconds and group 8 or later one of 4. An odd
// last element is ignored. An entry whose groups pass by while another burst runs is not started
// later, except the last, which has no upper end.
void MiniGame75Dialog::DoChangeSpeed(std::int32_t curGroup) {
  MiniGame75Helper& h = MiniGame75Helper::Get();
  if (h.InSnakeChangeMode) return;
  const std::size_t n = h.SpeedChangeTimes.size() / 2;
  for (std::size_t i = 0; i < n; ++i) {
    if (std::find(_changeList.begin(), _changeList.end(), static_cast<std::int32_t>(i)) != _changeList.end()) continue;
    const std::int32_t start = h.SpeedChangeTimes[2 * i];
    const auto seconds = static_cast<float>(h.SpeedChangeTimes[2 * i + 1]);
    const bool last = i + 1 == n;
    if (!last ? (start <= curGroup && curGroup < h.SpeedChangeTimes[2 * (i + 1)]) : curGroup >= start) {
      _changeList.push_back(static_cast<std::int32_t>(i));
      InitSnakeSpeed(seconds, !last).Forget();
      return;
    }
  }
}

platform::Task<> MiniGame75Dialog::InitSnakeSpeed(float duration, bool changeMode) {
  MiniGame75Helper& h = MiniGame75Helper::Get();
  const platform::CancellationToken level = h.Scope();
  h.InSnakeChangeMode = true;
  h.snakeMoveSpeed = h.SnakeInitSpeed;
  co_await platform::Delay(static_cast<double>(duration), level);
  // The level may have ended during the delay and the helper may already hold the next one, whose
  // speed must not be overwritten.
  if (level.IsCancellationRequested()) co_return;
  h.snakeMoveSpeed = h.snakeMoveNormalSpeed;
  // After the last entry the flag stays on, so DoChangeSpeed returns at once until Assign resets
  // it.
  if (changeMode) h.InSnakeChangeMode = false;
}

void MiniGame75Dialog::OnTreasureSkillSelectionTriggered(std::int32_t buffType) {
  if (!_towerSkillBuildPanel || !_towerSkillBuildPanel->Content()) {
    core::Log::Error("[MiniGame75] the dialog has no card panel: no card is offered");
    return;
  }
  _towerSkillBuildPanel->ShowSkillSelection(buffType);
}

void MiniGame75Dialog::OnClose() {
  // The helper holds pointers to this dialog and its controls, so it is closed before the base
  // class runs its own close.
  MiniGame75Helper::Get().Close();
  MiniGameTemplateDialog::OnClose();
}

// Tells the factory which class to create for each item url, so it has to run before such items
// are created. Cell and OnRenderRow find their items by dynamic_cast, and an item made as another
// class is skipped there.
void RegisterMiniGame75Items() {
  using platform::UIObjectFactory;
  RegisterSnake75Items();
  RegisterMiniGame75Bullets();
  RegisterMiniGame75Mines();
  RegisterMiniGame75Sword();
  UIObjectFactory::SetPackageItemExtension(MiniGame75Hero::kUrl, [] { return std::make_shared<MiniGame75Hero>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/DamageText", [] { return std::make_shared<MiniGame75DamageText>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame75ChooseTemplateItem::kUrl,
                                           [] { return std::make_shared<MiniGame75ChooseTemplateItem>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame75ChooseTemplateLevelItem::kUrl,
                                           [] { return std::make_shared<MiniGame75ChooseTemplateLevelItem>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/SkillBuildItem",
                                           [] { return std::make_shared<MiniGame75SkillBuildItem>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/Unit_VFX", [] { return std::make_shared<MiniGame75HitVfx>(); });
}

}  // namespace minigame
