/*
 * Runs a wave game in which summoned heroes face monsters, from loading the settings to reporting
 * the result. MiniGame1Dialog drives it: OnUpdate checks for loss and wave end, spawns, pays gold,
 * updates bullets, heroes and monsters, then refreshes the HUD through UnitWidget. Most game state
 * is static (GameHandler, MiniGameHero, Bullet, Monster), so it outlives a dialog;
 * InitConfigAndCache resets it and OnClose empties it. WaitReady must have stored the settings
 * before OnOpen, which reads them without a null check.
 */
#include "minigame/merge/MiniGame1Dialog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Log.h"
#include "minigame/framework/MiniGameResult.h"
#include "minigame/merge/MiniGame1Units.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"

namespace minigame {
namespace detail_MiniGame1Dialog {

// Gives null both when the child is missing and when it has another type, so callers test the
// result before use. The pointer does not own the child.
template <class T>
T* Child(platform::GComponent& parent, const char* name) {
  return dynamic_cast<T*>(parent.GetChild(name));
}

using ui::SetText;

// Both numbers lose their decimals by truncation: 7.9 and 10 give "7/10".
std::string Fraction(double a, double b) {
  return std::to_string(static_cast<long long>(a)) + "/" + std::to_string(static_cast<long long>(b));
}

// The offset of a component's origin in the UI root.
platform::Vector2 RootOffset(const platform::GObject* com) {
  platform::Vector2 p;
  for (const platform::GObject* o = com; o; o = o->Parent()) p += platform::Vector2(o->X(), o->Y());
  return p;
}

}  // namespace detail_MiniGame1Dialog

namespace dm1 = detail_MiniGame1Dialog;
using platform::Vector2;

// ---- GameManager ----

GameManager& GameManager::instance() {
  // Built on the first call and kept until the program ends.
  static GameManager manager;
  return manager;
}

// ---- FloatItem ----

void FloatItem::ConstructFromResource() {
  number = dm1::Child<platform::GTextField>(*this, "number");
  loader = GetChild("loader");
}

void FloatItem::SetText(const std::string& str) { dm1::SetText(number, str); }

void FloatItem::ShowImage(bool doShow) {
  if (loader) loader->SetVisible(doShow);
}

// ---- GameHandler ----

double GameHandler::Now() { return platform::Time::RealtimeSinceStartupAsDouble(); }

// Wave 0 means "not set up yet": the next OnUpdate sees it and runs InitConfigAndCache, which
// moves on to wave 1.
void GameHandler::GameStart() {
  curWave = 0;
  isGameOver = false;
}

void GameHandler::LoadGoldSetting() {
  // Starting the clock now makes the first payment wait a full cooldown.
  golddedTime = Now();
  const GameSetting* s = GameManager::GetSetting();
  goldCDTime = s ? s->goldCDSecond : 0;
  goldAddon = s ? s->goldProduceNum : 0;
}

// Pays at most once per call. The clock restarts at the current time instead of advancing by one
// cooldown, so with a cooldown of 2 seconds a 7 second gap still pays goldAddon once.
void GameHandler::ProduceGold() {
  const double now = Now();
  if (!(golddedTime + goldCDTime < now)) return;
  gold += goldAddon;
  golddedTime = now;
  if (moneyBarRoot) {
    const Vector2 at = ToContext(moneyBarRoot, {moneyBarRoot->Width() * 0.25F, moneyBarRoot->Height() * 0.25F});
    GetFloatItem("+" + std::to_string(goldAddon), at, true);
  }
}

// Stops at 0: 5 gold minus 8 leaves 0. A negative value would add gold (10 with -1 gives 11),
// which is why OnSummonBtnClicked turns back a cost below 0.
void GameHandler::CostGold(std::int32_t value) { gold = std::max(0, gold - value); }

std::string GameHandler::GetTimerStr(double deltaTime, std::int32_t wave) {
  // Negative time counts as 0 and fractions are dropped: with 60 seconds to the minute, 125.8 is
  // passed on as 2 and 5.
  const auto s = static_cast<std::int64_t>(std::max(0.0, deltaTime));
  const GameSetting* setting = GameManager::GetSetting();
  return player::UITextHelper::GetStr("MiniGameTime", static_cast<int>(s / SECOND_PER_MINUTE),
                                      static_cast<int>(s % SECOND_PER_MINUTE), wave, setting ? setting->totalNumWave : 0);
}

// Shows a short label that drifts by floatItemMoveRoute. initPos is the label's centre in
// widgetContext coordinates; it is converted to resRoot's and shifted by half the label's size.
// Without a resRoot nothing appears.
void GameHandler::GetFloatItem(const std::string& str, Vector2 initPos, bool isShowImage) {
  auto item = std::dynamic_pointer_cast<FloatItem>(platform::UIPackage::CreateObject(MiniGame1Dialog::kPackage, "FloatItem"));
  if (!item || !resRoot) return;
  item->SetText(str);
  item->ShowImage(isShowImage);
  const Vector2 local = FromContext(resRoot, initPos);
  const Vector2 from(local.x - item->Width() / 2, local.y - item->Height() / 2);
  item->SetXY(from.x, from.y);
  resRoot->AddChild(item);
  FloatItem* raw = item.get();
  // The tween may outlive the label, so its callback holds only a weak reference and touches raw
  // after finding the label still alive. Holding a shared pointer there would keep a removed label
  // in memory.
  std::weak_ptr<platform::GObject> weak = item;
  platform::GTween::To(from, from + floatItemMoveRoute, 1.0)
      ->SetEase(platform::EaseType::QuadOut)
      .OnUpdate([weak, raw](Vector2 p) {
        if (weak.lock()) raw->SetXY(p.x, p.y);
      });
  fiList.emplace_back(std::move(item), Now());
}

// Disposes the labels whose time has run out. UpdateHUD calls it, so once the game is over the
// remaining labels stay until OnClose calls DestroyFloatItems.
void GameHandler::ClearFloatItemList() {
  const double now = Now();
  std::erase_if(fiList, [now](FloatItemWithTime& entry) {
    if (entry.time + FLOAT_ITEM_DURATION_SECOND > now) return false;
    if (entry.fi) entry.fi->Dispose();
    return true;
  });
}

void GameHandler::DestroyFloatItems() {
  for (FloatItemWithTime& entry : fiList) {
    if (entry.fi) entry.fi->Dispose();
  }
  fiList.clear();
}

Vector2 GameHandler::GetWidgetCenterUpper() {
  if (!widgetContext) return {};
  return {widgetContext->Width() / 2, widgetContext->Height() / 2};
}

// Y grows downwards, so subtracting 600 moves the point up: a 1080 x 1920 context gives (540,
// 960), then (540, 360).
Vector2 GameHandler::GetDefaultFloatPos() { return GetWidgetCenterUpper() - Vector2(0, 600); }

// Adds up the positions of com and its parents, stopping before widgetContext, whose own position
// must not count. Only offsets are summed; scale and rotation are ignored. A null com returns
// local unchanged.
Vector2 GameHandler::ToContext(const platform::GObject* com, Vector2 local) {
  Vector2 p = local;
  for (const platform::GObject* o = com; o && o != widgetContext; o = o->Parent()) p += Vector2(o->X(), o->Y());
  return p;
}

// Inverse of ToContext: for a component whose origin is at (100, 50) in the context, point (130,
// 70) becomes (30, 20).
Vector2 GameHandler::FromContext(const platform::GObject* com, Vector2 point) { return point - ToContext(com, {}); }

Vector2 GameHandler::GetCenter(const platform::GObject* com) {
  if (!com) return {};
  // With the pivot as anchor, the position already marks the pivot, which is taken as the centre;
  // adding half the size would shift it.
  if (com->PivotAsAnchor()) return ToContext(com, {});
  return ToContext(com, {com->Width() * 0.5F, com->Height() * 0.5F});
}

Vector2 GameHandler::GetDir(const platform::GObject* target, const platform::GObject* from) {
  const Vector2 d = GetCenter(target) - GetCenter(from);
  const float len = d.Magnitude();
  // Coinciding centres have no direction; returning zero avoids a division by zero.
  return len <= 1e-5F ? Vector2::Zero() : d / len;
}

// Returns the squared distance between the origins, not the centres: 3 across and 4 down give 25.
// Compare it with a squared range.
float GameHandler::GetSqrtDist(const platform::GObject* a, const platform::GObject* b) {
  return (ToContext(a, {}) - ToContext(b, {})).SqrMagnitude();
}

bool GameHandler::TestCollide(const platform::GObject* com1, const platform::GObject* com2, float collideRange) {
  return TestCollide(GetCenter(com1), GetCenter(com2), collideRange);
}

// collideRange is compared with a squared distance, so it must be squared as well: pass 900 for a
// reach of 30 units.
bool GameHandler::TestCollide(Vector2 a, Vector2 b, float collideRange) { return (a - b).SqrMagnitude() <= collideRange; }

// Pointer position in widgetContext coordinates, or negative infinity on both axes when no button
// or finger is down. IsMouseDown relies on that marker, so callers must not use the result as a
// position without checking.
Vector2 GameHandler::GetMousePosition() {
  const float inf = -std::numeric_limits<float>::infinity();
  if (!platform::Input::GetMouseButton(0) && platform::Input::TouchCount() == 0) return {inf, inf};
  const auto [x, y] = platform::Stage::Inst().TouchPosition(0);
  return Vector2(x, y) - dm1::RootOffset(widgetContext);
}

bool GameHandler::IsMouseDown() { return !std::isinf(GetMousePosition().x); }

bool GameHandler::IsMouseClicked() {
  if (platform::Input::GetMouseButtonDown(0)) return true;
  // Only the first touch counts; a second finger landing is no click.
  const auto& touches = platform::Input::Touches();
  return !touches.empty() && touches.front().phase == platform::TouchPhase::Began;
}

void GameHandler::ShowTip(const std::string& key) {
  GetFloatItem(player::UITextHelper::GetStr(key), GetDefaultFloatPos(), false);
}

void GameHandler::CloseMiniGame() {
  core::Log::Info("关闭小游戏");
  ui::UIHelper::CloseDialog("MiniGame1Dialog");
}

// ---- UnitBar, MoneyBar ----

UnitBar::~UnitBar() {
  if (_tween) _tween->Kill();
}

void UnitBar::ConstructFromResource() {
  bar = dm1::Child<platform::GProgressBar>(*this, "bar");
  number = dm1::Child<platform::GTextField>(*this, "number");
  if (bar) {
    bar->SetMin(0);
    bar->SetMax(0);
    bar->SetValue(0);
  }
  dm1::SetText(number, dm1::Fraction(0, 0));
}

void UnitBar::SetMaxValue(double value) {
  if (bar) bar->SetMax(value);
}

double UnitBar::GetValue() const { return bar ? bar->Value() : 0; }

// Clamps to the bar's maximum, so SetMaxValue has to come first: with a maximum of 10, a value of
// 12 shows "10/10". The text changes at once while the bar slides there over duration.
void UnitBar::SetValue(double value, double duration) {
  if (!bar) return;
  const double target = std::min(value, bar->Max());
  dm1::SetText(number, dm1::Fraction(target, bar->Max()));
  // Two running tweens would both write the bar. The new one starts from the value shown at this
  // moment, so an interrupted slide goes on without a jump.
  if (_tween) _tween->Kill();
  platform::GProgressBar* shown = bar;
  std::weak_ptr<platform::GObject> alive = bar->weak_from_this();
  _tween = platform::GTween::To(static_cast<float>(bar->Value()), static_cast<float>(target), duration);
  _tween->OnUpdate([shown, alive](Vector2 v) {
    if (alive.lock()) shown->SetValue(v.x);
  });
}

void MoneyBar::ConstructFromResource() {
  numberGold = dm1::Child<platform::GTextField>(*this, "numberGold");
  numberHero = dm1::Child<platform::GTextField>(*this, "numberHero");
  SetGold(0);
  dm1::SetText(numberHero, "0");
}

void MoneyBar::SetGold(std::int32_t val) { dm1::SetText(numberGold, std::to_string(val)); }

void MoneyBar::SetHero(std::int32_t cur) { dm1::SetText(numberHero, dm1::Fraction(cur, GameHandler::HERO_NUM_LIMIT)); }

// ---- UnitWidget ----

UnitWidget::~UnitWidget() = default;

void UnitWidget::ConstructFromResource() {
  list = dm1::Child<platform::GList>(*this, "list");
  btnBack = dm1::Child<platform::GButton>(*this, "btnBack");
  timer = dm1::Child<platform::GTextField>(*this, "timer");
  barMonsterProcess = dm1::Child<UnitBar>(*this, "barMonsterProcess");
  tMonsterPig = GetChild("tMonsterPig");
  tMonsterBoss = GetChild("tMonsterBoss");
  draggingHero = dm1::Child<MiniGameHero>(*this, "draggingHero");
  moneyBar = dm1::Child<MoneyBar>(*this, "moneyBar");
  btnSummon = dm1::Child<platform::GButton>(*this, "btnSummon");
  monsterStartFromHere = GetChild("monsterStartFromHere");
  resRoot = dm1::Child<platform::GComponent>(*this, "resRoot");
  bulletRoot = dm1::Child<platform::GComponent>(*this, "bulletRoot");
  if (platform::GObject* panel = GetChild("resultPanel")) {
    resultPanel = ui::UIObjectWrap<platform::GComponent>::Create<MiniGameResult>(panel);
  }
  // Has to come last, since it uses the children looked up above.
  InitComponent();
}

void UnitWidget::InitComponent() {
  // These lists are static and may still hold entries of an earlier board.
  Bullet::unuse.clear();
  Bullet::list.clear();
  MiniGameHero::list.clear();
  MiniGameHero::isUsing.clear();
  if (btnBack) {
    btnBack->OnClick().Add([this](platform::EventContext&) { OnBackBtnClicked(); });
    btnBack->SetTouchable(true);
  }
  dm1::SetText(timer, "00:00");
  if (barMonsterProcess) barMonsterProcess->SetMaxValue(0);
  MiniGameHero::inventory.clear();
  if (list) {
    list->SetTouchable(false);
    for (int i = 0; i < list->NumChildren() && i < static_cast<int>(GameHandler::HERO_NUM_LIMIT); ++i) {
      auto* slot = dynamic_cast<MiniGameHero*>(list->GetChildAt(i));
      if (!slot) {
        core::Log::Error("[MiniGame1] slot " + std::to_string(i) + " of the board's list is no hero");
        continue;
      }
      slot->SetVisible(false);
      // The index is taken from inventory, not from i, so it matches the slot's place there even
      // after a skipped child: if child 1 is no hero, child 2 gets index 1.
      slot->index = static_cast<std::int32_t>(MiniGameHero::inventory.size());
      MiniGameHero::inventory.push_back(slot);
    }
  }
  if (draggingHero) {
    draggingHero->SetVisible(false);
    draggingHero->SetAlpha(0.5F);
  }
  MiniGameHero::followMouseGuy = draggingHero;
  if (tMonsterPig) tMonsterPig->SetVisible(false);
  if (tMonsterBoss) tMonsterBoss->SetVisible(false);
  routes.clear();
  // A missing route is skipped, so routes may be shorter than four but keeps this order.
  for (const char* name : {"route1", "route2", "route3", "route4"}) {
    if (platform::GObject* p = GetChild(name)) routes.push_back(p);
  }
  if (btnSummon) {
    btnSummon->OnClick().Add([this](platform::EventContext&) { OnSummonBtnClicked(); });
    btnSummon->SetTouchable(true);
  }
  // Shared non-owning pointers into this widget; OnClose resets them to null.
  GameHandler::resRoot = resRoot;
  GameHandler::bulletRoot = bulletRoot;
  GameHandler::moneyBarRoot = moneyBar;
  if (resultPanel && resultPanel->_btnBg) {
    resultPanel->_btnBg->OnClick().Add([](platform::EventContext&) { GameHandler::CloseMiniGame(); });
  }
}

// Creates a monster, puts it on resRoot centred on monsterStartFromHere and hands it to
// Monster::list, whose size decides when a wave is over.
void UnitWidget::SpawnNewMons(platform::GObject*, MonsterType type) {
  const bool common = type == MonsterType::Common;
  auto monster = std::dynamic_pointer_cast<Monster>(
      platform::UIPackage::CreateObject(MiniGame1Dialog::kPackage, common ? "Monster_piggy" : "Monster_Boss"));
  if (!monster || !resRoot) {
    core::Log::Error("[MiniGame1] no monster component or layer to spawn on");
    return;
  }
  monster->InitMaxHP();
  monster->type = type;
  resRoot->AddChild(monster);
  Vector2 at = GameHandler::FromContext(resRoot, GameHandler::GetCenter(monsterStartFromHere));
  // SetXY places the top left corner unless the pivot is the anchor, so half the size is taken off
  // to centre the monster.
  if (!monster->PivotAsAnchor()) at -= Vector2(monster->Width() / 2, monster->Height() / 2);
  monster->SetXY(at.x, at.y);
  Monster::list.push_back(std::move(monster));
}

void UnitWidget::SetTimer(const std::string& timestr) { dm1::SetText(timer, timestr); }

void UnitWidget::SetProcess(double cur, double tot) {
  if (!barMonsterProcess) return;
  // A total of 0 keeps the current maximum: ResetHUD sets it once per wave and UpdateHUD then
  // passes 0.
  if (tot > 0) barMonsterProcess->SetMaxValue(tot);
  barMonsterProcess->SetValue(cur, 0.5);
}

void UnitWidget::SetMoneyBarText(std::int32_t goldCnt, std::int32_t heroCnt) {
  if (!moneyBar) return;
  moneyBar->SetGold(goldCnt);
  moneyBar->SetHero(heroCnt);
}

void UnitWidget::SetSummonCost(std::int32_t cost) {
  // Looked up on first use and kept, as this runs on every HUD refresh.
  if (!txtSummonBtn && btnSummon) txtSummonBtn = dm1::Child<platform::GTextField>(*btnSummon, "number");
  dm1::SetText(txtSummonBtn, cost == -1 ? "-" : std::to_string(cost));
}

void UnitWidget::ShowResult(bool isWin) {
  if (MiniGameHero::followMouseGuy) MiniGameHero::followMouseGuy->SetVisible(false);
  if (resultPanel) resultPanel->Show(isWin);
}

void UnitWidget::HideResult() {
  if (resultPanel) resultPanel->SetVisible(false);
}

void UnitWidget::OnBackBtnClicked() { GameHandler::CloseMiniGame(); }

// Summons a hero with a random model for the current cost. Gold is taken only after the gold and
// room checks have passed, so a click answered with a tip costs nothing.
void UnitWidget::OnSummonBtnClicked() {
  const std::int32_t cost = MiniGameHero::GetCost();
  const bool full = MiniGameHero::list.size() >= MiniGameHero::inventory.size();
  // Without prices the cost is -1 on a board with room: summoning then would pay gold out.
  if (cost < 0 && !full) return;
  if (!GameHandler::IsGoldEnough(cost)) {
    GameHandler::ShowTip("CelebrationNot");
    return;
  }
  if (full) {
    GameHandler::ShowTip("MiniGame1Tip");
    return;
  }
  GameHandler::CostGold(cost);
  if (MiniGameHero* hero = MiniGameHero::GetNewHero()) hero->SetRandomHeroModel();
}

// ---- MiniGame1Dialog ----

void MiniGame1Dialog::RegisterItems() {
  using F = platform::UIObjectFactory;
  // Ties package items to these classes. It must run before the UI is created: otherwise plain
  // components are built and the casts in Child and SpawnNewMons give null.
  F::SetPackageItemExtension(UnitWidget::kUrl, [] { return std::make_shared<UnitWidget>(); });
  F::SetPackageItemExtension(UnitBar::kUrl, [] { return std::make_shared<UnitBar>(); });
  F::SetPackageItemExtension(MoneyBar::kUrl, [] { return std::make_shared<MoneyBar>(); });
  F::SetPackageItemExtension(FloatItem::kUrl, [] { return std::make_shared<FloatItem>(); });
  F::SetPackageItemExtension(MiniGameHero::kUrl, [] { return std::make_shared<MiniGameHero>(); });
  F::SetPackageItemExtension(MonsCommon::kUrl, [] { return std::make_shared<MonsCommon>(); });
  F::SetPackageItemExtension(MonsBoss::kUrl, [] { return std::make_shared<MonsBoss>(); });
  F::SetPackageItemExtension(Bullet::kUrl, [] { return std::make_shared<Bullet>(); });
}

// Loads the settings and stores them in GameManager, where the rest of the game reads them. False
// means the game cannot run, because the asset did not load or heroAtkList is empty.
platform::Task<bool> MiniGame1Dialog::WaitReady() {
  std::shared_ptr<platform::AssetHandle> handle = co_await platform::LoadAssetAsync(GameSetting::kAddress);
  std::shared_ptr<const GameSetting> setting = handle ? handle->As<GameSetting>() : nullptr;
  if (!setting) {
    core::Log::Error(std::string("[MiniGame1] the settings asset ") + GameSetting::kAddress + " did not load: no game");
    co_return false;
  }
  if (setting->heroAtkList.empty()) {
    core::Log::Error("[MiniGame1] the settings have no heroAtkList (heroes would have no power): no game");
    co_return false;
  }
  GameManager::instance().SetSetting(std::move(setting));
  co_return true;
}

void MiniGame1Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "UnitWidget");
  f.Control("_level", _level, "GTextField");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame1Dialog::OnOpen() {
  ArcadeGameDialog::OnOpen();
  const GameSetting* s = GameManager::GetSetting();
  monsterNum = s->numOfMonsterInEachWave;
  totWaves = s->totalNumWave;
  limitTime = s->limitTime;
  monsSpawnCDTime = s->monsSpawnCD;
  GameHandler::widgetContext = Content.get();
  // Squared to match the squared distances of GetSqrtDist: a range of 300 is stored as 90000.
  MiniGameHero::maxAtkSqrtRange = s->heroMaxAtkRange * s->heroMaxAtkRange;
  GameHandler::GameStart();
}

// Empties the static state. The monsters, bullets, heroes and labels go first, while the layer
// pointers are still set; then the pointers are cleared so that none refers to a closed dialog's
// components.
void MiniGame1Dialog::OnClose() {
  Monster::ClearAll();
  Bullet::ClearAll();
  MiniGameHero::ClearAll();
  GameHandler::DestroyFloatItems();
  GameHandler::isGameOver = true;
  GameHandler::widgetContext = nullptr;
  GameHandler::resRoot = GameHandler::bulletRoot = GameHandler::moneyBarRoot = nullptr;
  MiniGameHero::inventory.clear();
  MiniGameHero::followMouseGuy = nullptr;
  UnitWidget::routes.clear();
  Bullet::unuse.clear();
  ArcadeGameDialog::OnClose();
}

void MiniGame1Dialog::Assign(std::int32_t gameID, std::int32_t level) { AssignLevel(gameID, level, _level); }

void MiniGame1Dialog::ShowResult(bool isWin) {
  // A result arriving after the dialog has closed is neither shown nor reported.
  if (IsClosed()) return;
  if (widget) widget->ShowResult(isWin);
  if (isWin) ReportWin();
}

// Sets up a fresh run at wave 1 with no gold and an empty board. Clearing isGameOver lets OnUpdate
// go on, and the result panel of an earlier run is hidden.
void MiniGame1Dialog::InitConfigAndCache() {
  GameHandler::ModifyX = widget ? widget->X() : 0;
  GameHandler::gold = 0;
  GameHandler::LoadGoldSetting();
  GameHandler::curWave = 1;
  RefreshWaveConfig();
  Monster::ClearAll();
  MiniGameHero::ClearAll();
  Bullet::ClearAll();
  MiniGameHero::draggingHero = nullptr;
  GameHandler::isGameOver = false;
  if (widget) widget->HideResult();
}

// Restarts the wave's spawn count and clock. As lastSpawnTime equals the start of the wave, the
// first monster waits one spawn cooldown.
void MiniGame1Dialog::RefreshWaveConfig() {
  GameHandler::generatedMonsNum = 0;
  GameHandler::enterWaveTime = GameHandler::Now();
  GameHandler::lastSpawnTime = GameHandler::enterWaveTime;
  ResetHUD();
}

void MiniGame1Dialog::ResetHUD() {
  if (!widget) return;
  widget->SetTimer("00:00");
  widget->SetProcess(0, monsterNum);
}

// Spawns at most one monster per frame, and only after the cooldown. The last of the wave is the
// boss: with monsterNum 10, nine common monsters come first; with 1, only the boss.
void MiniGame1Dialog::GenerateMonster() {
  const double now = GameHandler::Now();
  if (!(now - GameHandler::lastSpawnTime > monsSpawnCDTime) || GameHandler::generatedMonsNum >= monsterNum) return;
  if (widget) {
    widget->SpawnNewMons(Content.get(),
                         GameHandler::generatedMonsNum + 1 == monsterNum ? MonsterType::Boss : MonsterType::Common);
  }
  // Counted even if no monster could be created, so the wave can still reach its end.
  ++GameHandler::generatedMonsNum;
  GameHandler::lastSpawnTime = now;
}

void MiniGame1Dialog::UpdateHUD() {
  if (!widget) return;
  const GameSetting* s = GameManager::GetSetting();
  widget->SetTimer(GameHandler::GetTimerStr(std::max(0.0, GameHandler::enterWaveTime + s->limitTime - GameHandler::Now()),
                                            GameHandler::curWave));
  // Spawned minus still listed gives the progress: 6 spawned with 2 left on the board shows 4.
  widget->SetProcess(GameHandler::generatedMonsNum - static_cast<double>(Monster::list.size()), 0);
  widget->SetMoneyBarText(GameHandler::gold, static_cast<std::int32_t>(MiniGameHero::list.size()));
  widget->SetSummonCost(MiniGameHero::GetCost());
  GameHandler::ClearFloatItemList();
}

void MiniGame1Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (GameHandler::isGameOver) return;
  if (GameHandler::curWave == 0) InitConfigAndCache();
  if (!Content || GameHandler::curWave == 0) return;
  const double now = GameHandler::Now();
  // Tested before the win below, so if time has run out in the frame that finds the last monster
  // gone, the run is lost.
  if (now - GameHandler::enterWaveTime > limitTime) {
    Finish(false, ResultDelay::None());
    GameHandler::isGameOver = true;
    return;
  }
  // The list is also empty before the first spawn and between spawns, so the full count must have
  // been spawned too.
  if (GameHandler::generatedMonsNum >= monsterNum && Monster::list.empty()) {
    if (GameHandler::curWave >= totWaves) {
      Finish(true, ResultDelay::None());
      GameHandler::isGameOver = true;
      return;
    }
    // The new wave starts in this same frame; the steps below already work with its reset
    // counters.
    ++GameHandler::curWave;
    RefreshWaveConfig();
  }
  GenerateMonster();
  GameHandler::ProduceGold();
  Bullet::UpdateAll();
  MiniGameHero::UpdateAll();
  Monster::UpdateAll();
  // Comes last so that the numbers shown include this frame's spawns, payments and losses.
  UpdateHUD();
}

}  // namespace minigame
