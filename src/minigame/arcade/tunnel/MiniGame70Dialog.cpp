/*
 * Runs one round by passing events between the rules object and the two view objects. StartGame
 * fills them from the level and sets the two flags that let OnUpdate tick. From then on the rules
 * call back into the handlers bound in BindLogicEvents, which move the runner, turn a platform,
 * count a landing or end the round. Button clicks change only the rules, and the platform view
 * turns through the rotation event. InitComponent must come before Assign because it creates all
 * three objects, and OnHide takes the wiring apart again.
 */
#include "minigame/arcade/tunnel/MiniGame70Dialog.h"

#include "config/MiniGame70LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameResult.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"

namespace minigame::mg70 {

MiniGame70Dialog::MiniGame70Dialog() = default;
MiniGame70Dialog::~MiniGame70Dialog() = default;

// A table that is already loaded is kept as it is, so rows put in beforehand are the ones the
// level is built from.
platform::Task<bool> MiniGame70Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame70LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame70LevelTable>();
  co_return true;
}

void MiniGame70Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_gameArea", _gameArea, "GComponent");
  f.Control("_level", _level, "GTextField");
  f.Control("_score", _score, "GTextField");
  f.Control("_btnLeft", _btnLeft, "GButton");
  f.Control("_btnRight", _btnRight, "GButton");
  f.Control("_player", _player);
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame70Dialog::InitComponent() {
  // The frame's wiring of the back button and of the result panel's background closes the
  // dialog; the game adds no second close of its own.
  ArcadeGameDialog::InitComponent();
  // _widget is bound by now, so the fields are looked up once more with it as the root, where the
  // playfield, texts, buttons and runner sit.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_resultPanel && _resultPanel->Content()) _resultPanel->Content()->SetVisible(false);
  gameLogic = std::make_unique<MiniGame70Logic>();
  platformManager = std::make_unique<MiniGame70PlatformManager>();
  renderer = std::make_unique<MiniGame70Renderer>();
  BindLogicEvents();
  if (_btnLeft) _btnLeft->OnClick().Add([this](platform::EventContext&) { OnLeftButtonClicked(); });
  if (_btnRight) _btnRight->OnClick().Add([this](platform::EventContext&) { OnRightButtonClicked(); });
}

void MiniGame70Dialog::BindLogicEvents() {
  gameLogic->OnGameComplete.Add([this](bool won) { OnGameComplete(won); });
  gameLogic->OnPlayerLanded.Add([this] { OnPlayerLanded(); });
  gameLogic->OnPlatformRotation.Add([this](float rotation) { OnPlatformRotation(rotation); });
  gameLogic->OnPlayerPositionUpdate.Add([this](platform::Vector3 position) { OnPlayerPositionUpdate(position); });
}

void MiniGame70Dialog::UnbindLogicEvents() {
  gameLogic->OnGameComplete.Clear();
  gameLogic->OnPlayerLanded.Clear();
  gameLogic->OnPlatformRotation.Clear();
  gameLogic->OnPlayerPositionUpdate.Clear();
}

void MiniGame70Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level);
  StartGame(level);
}

// The level is built and its number shown before the playfield check. Without a playfield both
// flags stay false, so ticks and clicks do nothing although the rules already hold platforms.
void MiniGame70Dialog::StartGame(std::int32_t level) {
  gameLogic->InitLevel(level);
  if (_level) _level->SetText("关卡 " + std::to_string(level + 1));
  currentScore = 0;
  UpdateScoreDisplay();
  if (!_gameArea) {
    core::Log::Error("_gameArea 为空！");
    return;
  }
  platformManager->Initialize();
  renderer->Initialize(_gameArea, platformManager.get());
  gameLogic->SetPlatformManager(platformManager.get());
  platformManager->UpdatePlatforms(gameLogic->GetPlatforms());
  // The runner stands on platform 0, so platform 1 is the next one, which the buttons turn.
  platformManager->SetCurrentActiveIndex(1);
  platformManager->OnPlayerMovedToPlatform(0);
  // Has to be read before the first position event moves the runner, since each later height is
  // measured from it.
  initialPlayerY = _player ? _player->Y() : 0;
  gameLogic->StartGame();
  isInitialized = true;
  isGameActive = true;
}

void MiniGame70Dialog::OnUpdate() {
  if (!isGameActive || !isInitialized) return;
  const float dt = platform::Time::DeltaTime();
  gameLogic->Update(dt);
  // A game ended by this tick has disposed its views: nothing more is drawn or refitted.
  if (!isGameActive) return;
  platformManager->Update(dt);
  renderer->Update(dt);
  platformManager->UpdatePlatforms(gameLogic->GetPlatforms());
}

void MiniGame70Dialog::OnPlayerLanded() {
  ++currentScore;
  UpdateScoreDisplay();
  platformManager->OnPlayerMovedToPlatform(gameLogic->GetCurrentPlatformIndex());
}

void MiniGame70Dialog::OnPlatformRotation(float rotation) { platformManager->RotateNextPlatform(rotation); }

// Screen y grows downwards, so height is subtracted: from a start of 900, height 1 gives 850 and
// height -2 gives 1000.
void MiniGame70Dialog::OnPlayerPositionUpdate(platform::Vector3 position) {
  if (_player) _player->SetXY(_player->X(), initialPlayerY - 50 * position.y);
}

// Runs from inside the rules' own Update, so only the views are disposed here and the rules live
// on until OnHide. The flag goes down first, which makes OnUpdate return before it touches the
// disposed views.
void MiniGame70Dialog::OnGameComplete(bool isVictory) {
  isGameActive = false;
  if (_btnLeft) _btnLeft->SetTouchable(false);
  if (_btnRight) _btnRight->SetTouchable(false);
  ShowResultPanel(isVictory);
  platformManager->Dispose();
  renderer->Dispose();
}

void MiniGame70Dialog::ShowResultPanel(bool isWin) {
  if (!_resultPanel || !_resultPanel->Content()) {
    core::Log::Error("结果面板组件未绑定");
    return;
  }
  Finish(isWin, ResultDelay::None());
}

void MiniGame70Dialog::OnLeftButtonClicked() {
  if (!isGameActive || gameLogic->IsFalling()) return;
  gameLogic->RotatePlatform(-MiniGame70GameConfig::RotationStep);
}

void MiniGame70Dialog::OnRightButtonClicked() {
  if (!isGameActive || gameLogic->IsFalling()) return;
  gameLogic->RotatePlatform(MiniGame70GameConfig::RotationStep);
}

void MiniGame70Dialog::AddScore() {
  ++currentScore;
  UpdateScoreDisplay();
}

void MiniGame70Dialog::UpdateScoreDisplay() {
  if (_score) _score->SetText("分数: " + std::to_string(currentScore));
}

// The flags and handlers go first, so nothing calls into disposed objects. The null checks cover a
// hide before InitComponent. After a finished round the views are disposed here a second time, so
// their Dispose must bear repeating.
void MiniGame70Dialog::OnHide() {
  isInitialized = false;
  isGameActive = false;
  if (gameLogic) UnbindLogicEvents();
  if (_btnLeft) _btnLeft->OnClick().Clear();
  if (_btnRight) _btnRight->OnClick().Clear();
  if (platformManager) platformManager->Dispose();
  if (renderer) renderer->Dispose();
  if (gameLogic) gameLogic->Dispose();
  ArcadeGameDialog::OnHide();
}

}  // namespace minigame::mg70
