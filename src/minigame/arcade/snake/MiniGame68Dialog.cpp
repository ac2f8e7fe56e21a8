/*
 * Runs one round of a grid snake game: swipes become directions, directions become moves in the
 * shared MiniGame68Logic singleton, and the logic's events come back to redraw the map and snake
 * or end the round. InitComponent must run before Assign, since it sets the logic pointer and
 * builds the renderers that StartGame uses. A direction that can't be played at once waits in a
 * buffer, which OnUpdate drains as animation and cooldown allow. Unsubscribing matters because the
 * singleton's events hold callbacks into this dialog.
 */
#include "minigame/arcade/snake/MiniGame68Dialog.h"

#include <any>

#include "config/ItemTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "ui/UIControlBinding.h"

namespace minigame::mg68 {

namespace detail_MiniGame68Dialog {
int TouchId(const platform::EventContext& ctx) {
  // The pointer form of any_cast gives null instead of throwing when the event carries no int, and
  // touch 0 is then used.
  const int* id = std::any_cast<int>(&ctx.data);
  return id ? *id : 0;
}
}  // namespace detail_MiniGame68Dialog

MiniGame68Dialog::~MiniGame68Dialog() { Unsubscribe(); }

platform::Task<bool> MiniGame68Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::ItemTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::ItemTable>();
  co_return true;
}

void MiniGame68Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_gameArea", _gameArea, "GComponent");
  f.Control("_level", _level, "GTextField");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame68Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_resultPanel) _resultPanel->SetVisible(false);
  gameLogic = &MiniGame68Logic::Instance();
  mapRenderer = std::make_unique<MiniGame68MapRenderer>(_gameArea, gameLogic);
  snakeRenderer = std::make_unique<MiniGame68SnakeRenderer>(_gameArea, gameLogic);
  // Drops subscriptions from an earlier call, so a repeated InitComponent doesn't handle each
  // event twice.
  Unsubscribe();
  completeSub_ = gameLogic->OnGameComplete.Add([this](bool won) { OnGameComplete(won); });
  appleSub_ = gameLogic->OnAppleEaten.Add([this](GridPos p) {
    if (mapRenderer) mapRenderer->RemoveApple(p);
  });
  movedSub_ = gameLogic->OnSnakeMoved.Add([this](const Snake& s) {
    if (snakeRenderer) snakeRenderer->UpdateSnakeRender(&s);
  });
  // The template's back handling runs first; these close what it left open.
  if (_btnBack)
    _btnBack->OnClick().Add([this](platform::EventContext&) {
      // An earlier handler may already have closed the dialog, hence the check.
      if (!IsClosed()) Close();
    });
  if (_resultPanel && _resultPanel->_btnBg)
    _resultPanel->_btnBg->OnClick().Add([this](platform::EventContext&) {
      if (_resultPanel) _resultPanel->SetVisible(false);
      if (!IsClosed()) Close();
    });
  if (_gameArea) {
    _gameArea->SetTouchable(true);
    // The ids are kept so that OnHide can remove exactly these two handlers.
    touchBeginId_ = _gameArea->OnTouchBegin().Add(
        [this](platform::EventContext& ctx) { OnTouchBegin(detail_MiniGame68Dialog::TouchId(ctx)); });
    touchEndId_ =
        _gameArea->OnTouchEnd().Add([this](platform::EventContext& ctx) { OnTouchEnd(detail_MiniGame68Dialog::TouchId(ctx)); });
  }
}

void MiniGame68Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level);
  StartGame(level);
}

// Levels count from 0 here and from 1 on screen: level 0 is shown as 1. Input left from a previous
// round is cleared, and the round is marked active last, so touches are ignored until the logic
// and renderers are set up.
void MiniGame68Dialog::StartGame(std::int32_t level) {
  if (!gameLogic) return;
  gameLogic->InitLevel(level);
  if (_level) _level->SetText(core::CompositeFormat::Format("关卡 {0}", level + 1));
  if (_gameArea) {
    gameLogic->SetGameAreaSize(_gameArea->Width(), _gameArea->Height());
  } else {
    core::Log::Error("[MiniGame68] no game area; the playfield size stays as it was");
  }
  inputBuffer.clear();
  needCheckTrappedNextFrame = false;
  if (mapRenderer) mapRenderer->Initialize();
  if (snakeRenderer) snakeRenderer->Initialize();
  gameLogic->StartGame();
  isInitialized = true;
  isGameActive = true;
}

bool MiniGame68Dialog::CooledDown() const {
  // The small tolerance absorbs rounding in the time difference: with a cooldown of 0.2, a
  // measured 0.1999999 still passes.
  return platform::Time::CurrentTimeAsDouble() - lastMoveTime >= MiniGame68GameConfig::MoveCooldown - 1e-6;
}

void MiniGame68Dialog::OnTouchBegin(int touchId) {
  if (!isGameActive) return;
  isTouching = true;
  std::tie(touchStartX, touchStartY) = platform::Stage::Inst().TouchPosition(touchId);
}

void MiniGame68Dialog::OnTouchEnd(int touchId) {
  if (!isGameActive || !isTouching) return;
  isTouching = false;
  const auto [x, y] = platform::Stage::Inst().TouchPosition(touchId);
  // A gesture that yields no direction is dropped without a move.
  if (auto d = MiniGame68Helper::GestureToDirection(touchStartX, touchStartY, x, y, SwipeMinDistance)) QueueMoveDirection(*d);
}

void MiniGame68Dialog::QueueMoveDirection(Direction direction) {
  if (CooledDown() && isGameActive && gameLogic && !gameLogic->IsAnimating()) {
    TryMoveSnake(direction);
  } else {
    AddToInputBuffer(direction);
  }
}

void MiniGame68Dialog::AddToInputBuffer(Direction direction) {
  // Compares with the newest entry alone: after left, up, another up is ignored but another left
  // is queued. When the buffer is full, the oldest entry gives way.
  if (!inputBuffer.empty() && inputBuffer.back() == direction) return;
  while (static_cast<int>(inputBuffer.size()) >= maxBufferSize) inputBuffer.pop_front();
  inputBuffer.push_back(direction);
}

void MiniGame68Dialog::TryMoveSnake(Direction direction) {
  if (!isGameActive || !gameLogic) return;
  if (gameLogic->TryMoveSnake(direction)) {
    // An accepted move alone restarts the cooldown; a refused one asks OnUpdate for a trapped
    // check.
    lastMoveTime = platform::Time::CurrentTimeAsDouble();
  } else {
    needCheckTrappedNextFrame = true;
  }
}

void MiniGame68Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (!isGameActive || !isInitialized || !gameLogic) return;
  gameLogic->UpdateAnimation(platform::Time::DeltaTime());
  // The round is tested again because the animation step above can end it through OnGameComplete.
  // At most one buffered move is taken per frame.
  if (!inputBuffer.empty() && isGameActive && !gameLogic->IsAnimating() && CooledDown()) {
    const Direction next = inputBuffer.front();
    inputBuffer.pop_front();
    TryMoveSnake(next);
  }
  // A move refused just above is handled in this same frame, one refused in a touch handler at the
  // next update. While an animation runs, the check is left to the logic for when it ends.
  if (needCheckTrappedNextFrame && isGameActive) {
    needCheckTrappedNextFrame = false;
    gameLogic->SetShouldCheckTrappedAfterAnimation(true);
    if (!gameLogic->IsAnimating()) gameLogic->CheckTrappedImmediately();
  }
}

void MiniGame68Dialog::OnGameComplete(bool isVictory) {
  // Input and pending checks are dropped before Finish, so nothing queued can move the snake after
  // the result.
  isGameActive = false;
  inputBuffer.clear();
  needCheckTrappedNextFrame = false;
  Finish(isVictory, ResultDelay::None());
}

void MiniGame68Dialog::ShowResult(bool isWin) {
  if (!_resultPanel) {
    core::Log::Error("[MiniGame68] no result panel; the result is not shown");
    return;
  }
  if (isWin && curLevel() <= 0) {
    _resultPanel->Show(true);  // no level number to report
    return;
  }
  ArcadeGameDialog::ShowResult(isWin);
}

void MiniGame68Dialog::Unsubscribe() {
  // Goes through Instance() because gameLogic is still unset if InitComponent never ran. Zeroed
  // ids mean "not subscribed", which lets hide, close and the destructor each call this.
  MiniGame68Logic& logic = MiniGame68Logic::Instance();
  if (completeSub_) logic.OnGameComplete.Remove(completeSub_);
  if (appleSub_) logic.OnAppleEaten.Remove(appleSub_);
  if (movedSub_) logic.OnSnakeMoved.Remove(movedSub_);
  completeSub_ = appleSub_ = movedSub_ = 0;
}

void MiniGame68Dialog::OnHide() {
  isInitialized = false;
  isGameActive = false;
  Unsubscribe();
  if (_gameArea) {
    if (touchBeginId_) _gameArea->OnTouchBegin().Remove(touchBeginId_);
    if (touchEndId_) _gameArea->OnTouchEnd().Remove(touchEndId_);
  }
  touchBeginId_ = touchEndId_ = 0;
  // OnClose disposes the renderers too, so Dispose has to tolerate a second call.
  if (mapRenderer) mapRenderer->Dispose();
  if (snakeRenderer) snakeRenderer->Dispose();
  ArcadeGameDialog::OnHide();
}

void MiniGame68Dialog::OnClose() {
  isInitialized = false;
  isGameActive = false;
  Unsubscribe();
  if (mapRenderer) mapRenderer->Dispose();
  if (snakeRenderer) snakeRenderer->Dispose();
  ArcadeGameDialog::OnClose();
}

}  // namespace minigame::mg68
