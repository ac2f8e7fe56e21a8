/*
 * Builds a level from its MiniGame25Level row and plays it frame by frame. Assign checks the row,
 * draws map points, gives some to bubbles and the rest to fish, and sets playing_ last, so
 * OnUpdate passes over a level that was refused. The player stays in place: the joystick callbacks
 * store a direction and turn the player, and OnUpdate scrolls _resRoot, the parent of the fish and
 * bubbles. Each frame tests the end before the contacts, so a target reached by a meal wins one
 * frame later. IsGameOver is a static of MiniGame26Helper, which Assign must reset for each play.
 */
#include "minigame/arcade/eaters/MiniGame26Dialog.h"

#include <algorithm>
#include <cmath>

#include "config/MiniGame25Level.h"
#include "config/MiniGame25LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "config/SystemTipTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/gridroom/Joystick.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"
#include "widget/TimeFields.h"

namespace minigame::eaters {

namespace detail_MiniGame26Dialog {
float Between(float min, float max) { return min + static_cast<float>(MiniGameRandom::Value()) * (max - min); }
}  // namespace detail_MiniGame26Dialog

// ---- MiniGame26FishNpc ----

MiniGame26FishNpc::~MiniGame26FishNpc() { StopTween(); }

void MiniGame26FishNpc::ConstructFromResource() {
  _anim = GetTransition("anim");
  _icon = GetController("icon");
}

void MiniGame26FishNpc::Assign(std::int32_t fishId, std::int32_t score) {
  // Sizes above 2 count as 2 for the look, the speed and the contact test alike. A negative id
  // leaves the icon page as it is and moves at size 0's speed.
  fishId_ = std::min(fishId, 2);
  score_ = score;
  if (fishId >= 0) platform::uitk::SelectPage(_icon, fishId_);
  Move();
}

// The tween callbacks hold a bare this, so the tween must be killed before the fish goes away; the
// destructor and Dispose both call this for that reason.
void MiniGame26FishNpc::StopTween() {
  if (_tweener) _tweener->Kill(false);
  _tweener.reset();
}

void MiniGame26FishNpc::Move() {
  const float offset = detail_MiniGame26Dialog::Between(-200, 200);
  StopTween();
  if (IsDisposed()) return;
  const float speed = static_cast<float>(_moveSpeed[std::clamp(fishId_, 0, 2)]);
  SetScale(offset > 0 ? -1.0f : 1.0f, ScaleY());
  // A zero step still takes a moment, so that the next one starts from the frame loop.
  const double seconds = std::max(static_cast<double>(std::fabs(offset) / speed), 0.001);
  _tweener = platform::GTween::To(platform::Vector2(X(), Y()), platform::Vector2(X() + offset, Y()), seconds);
  _tweener->SetEase(platform::EaseType::Linear);
  // Steps by the tween's change, so that a fish put elsewhere meanwhile wanders on from there.
  auto last = std::make_shared<float>(X());
  // If the tween stands at 130 when the fish is put at 5000, a next value of 135 moves it to 5005,
  // not back to 135.
  _tweener->OnUpdate([this, last](platform::Vector2 v) {
    SetXY(X() + (v.x - *last), Y());
    *last = v.x;
  });
  _tweener->OnComplete([this] {
    // Dropped first so that Move's StopTween does not kill the tween whose callback is still
    // running.
    _tweener.reset();
    Move();
  });
}

void MiniGame26FishNpc::PlayEatAnim(platform::Vector2 targetPos) {
  // A fish 90 to the left of the player gives the vector (-90, 0), a heading of 90 and a rotation
  // of 180; the vertical flip on the next line then keeps it from lying upside down.
  SetRotation(MiniGame26Helper::GetRotation(platform::Vector2(X() - targetPos.x, Y() - targetPos.y)) + 90);
  SetScale(1, targetPos.x < X() ? 1.0f : -1.0f);
  StopTween();
}

void MiniGame26FishNpc::Dead() {
  StopTween();
  // shared_from_this needs the fish to be owned by a shared pointer. CheckCollision holds its own
  // copy during this call, after taking the fish off the list.
  MiniGame26Helper::PlayThenDispose(std::static_pointer_cast<platform::GComponent>(shared_from_this()), _anim);
}

void MiniGame26FishNpc::Dispose() {
  StopTween();
  platform::GComponent::Dispose();
}

// ---- MiniGame26Bubble ----

void MiniGame26Bubble::ConstructFromResource() {
  _multipleLabel = dynamic_cast<platform::GTextField*>(GetChild("multipleLabel"));
}

void MiniGame26Bubble::Assign(std::int32_t multiple) {
  multiple_ = multiple;
  if (_multipleLabel) _multipleLabel->SetText("x" + std::to_string(multiple));
}

// ---- MiniGame26Dialog ----

void MiniGame26Dialog::RegisterItems() {
  // Without these registrations the casts after CreateObjectFromURL give null, and no fish or
  // bubble is added to the map.
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame26FishNpc::kUrl,
                                                     [] { return std::make_shared<MiniGame26FishNpc>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame26Bubble::kUrl, [] { return std::make_shared<MiniGame26Bubble>(); });
}

MiniGame26Dialog::~MiniGame26Dialog() { ClearMap(); }

platform::Task<bool> MiniGame26Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame25LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame25LevelTable>();
  co_return true;
}

void MiniGame26Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_level", _level, "GTextField");
  f.Control("_resRoot", _resRoot, "GComponent");
  f.Control("_player", _player, "GComponent");
  f.Control("_scoreLabel", _scoreLabel, "GTextField");
  f.Control("_scoreBar", _scoreBar, "GProgressBar");
  f.Control("_floatingScoreLabel", _floatingScoreLabel, "GTextField");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame26Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (!_widget) return;
  ui::UIControlBinding::BindFields(this, _widget);
  _floating = _widget->GetTransition("floating");
  _timer = MiniGame26Helper::MakeTimer(_widget);
  _joystick = MiniGame26Helper::AttachJoystick(
      _widget, [this] { OnJoystickBegin(); }, [this](float degrees) { OnJoystickMove(degrees); }, [this] { OnJoystickEnd(); });
  if (_player) {
    _playerState = _player->GetController("state");
    _playerSize = _player->GetController("size");
  }
}

void MiniGame26Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _level);
  // Stays off until the last line of this method, so that every early return leaves OnUpdate idle.
  playing_ = false;
  refused_ = false;
  _curLevel = level + 1;
  platform::uitk::SelectPage(_playerState, 0);
  platform::uitk::SelectPage(_playerSize, 0);
  // A deadly fish in an earlier play leaves the player at alpha 0.
  if (_player) _player->SetAlpha(1);
  if (_floatingScoreLabel) _floatingScoreLabel->SetAlpha(0);
  ClearMap();
  // The game's statics.
  MiniGame26Helper::CurLevel = _curLevel;
  MiniGame26Helper::IsGameOver = false;
  MiniGame26Helper::MiniGameAward = miniGameAward();
  _score = 0;
  const config::MiniGame25Level* row = config::MiniGame25LevelTable::Instance().Get(_curLevel);
  if (!row) {
    // Nothing to play: one error line, and the screen closes at once without a report.
    LevelRowMissing("MiniGame25Level");
    Close();
    return;
  }
  const std::string problem = MiniGame26Helper::CheckLevel(row->ObjectSize, row->ObjectScore, row->AdvanceScore, 1000);
  // A negative count must stop here: the cast to size_t below would turn it into a huge number.
  if (!problem.empty() || row->ScoreX2Number < 0 || row->ScoreX3Number < 0) {
    refused_ = true;
    core::Log::Error("[MiniGame26] level " + std::to_string(_curLevel) +
                     " cannot be played: " + (problem.empty() ? std::string("a negative bubble count") : problem));
    return;
  }
  _playerStage = 0;
  _target = row->TargetScore;
  _gameTime = static_cast<float>(row->Time);
  _fishScore = row->ObjectScore;
  _playerStageTarget = row->AdvanceScore;
  _playerTarget = _playerStageTarget[0];
  InitMoveBoundary();
  const std::size_t bubbles = static_cast<std::size_t>(row->ScoreX2Number) + static_cast<std::size_t>(row->ScoreX3Number);
  // The sampling starts from the map's centre, inside the empty cross, where only candidates near
  // the diagonals at almost twice the radius are valid: now and then every try of that first step
  // misses and the map ends with no point. Such a map is drawn again from the same generator, a
  // few times at most, before the level is refused; a first map that holds the bubbles stands.
  constexpr int kMapDraws = 8;
  // A level with no bubbles still asks for one point; otherwise an empty first map would be
  // accepted for it.
  const std::size_t needed = std::max<std::size_t>(bubbles, 1);
  std::vector<platform::Vector2> points = MiniGame26Helper::GeneratePoints(_radius, _mapSize, _rejectNum);
  for (int draw = 1; draw < kMapDraws && points.size() < needed; ++draw) {
    points = MiniGame26Helper::GeneratePoints(_radius, _mapSize, _rejectNum);
  }
  if (bubbles > points.size()) {
    refused_ = true;
    core::Log::Error("[MiniGame26] level " + std::to_string(_curLevel) + " cannot be played: " + std::to_string(bubbles) +
                     " bubbles for " + std::to_string(points.size()) + " map points");
    return;
  }
  for (int i = 0; i < row->ScoreX2Number; ++i) {
    const int k = MiniGameRandom::Range(0, static_cast<int>(points.size()));
    // Points run from 0 to 4000, while _resRoot has its origin at the map's centre: (2000, 2000)
    // becomes (0, 0). Erasing the chosen point keeps two bubbles, or a bubble and a fish, from
    // sharing a place.
    CreateMultipleBubble(2, points[static_cast<std::size_t>(k)] - _mapSize / 2);
    points.erase(points.begin() + k);
  }
  for (int i = 0; i < row->ScoreX3Number; ++i) {
    const int k = MiniGameRandom::Range(0, static_cast<int>(points.size()));
    CreateMultipleBubble(3, points[static_cast<std::size_t>(k)] - _mapSize / 2);
    points.erase(points.begin() + k);
  }
  InstantiateMapElements(std::move(points), row->ObjectSize);
  // The label counts against server time in whole seconds; the loss itself is decided by _gameTime
  // in OnUpdate.
  if (_timer) _timer->SetEndTime(net::ServerTimeHelper::unixTime() + static_cast<std::int64_t>(_gameTime), nullptr);
  RefreshScore();
  playing_ = true;
}

void MiniGame26Dialog::InitMoveBoundary() {
  const platform::Vector2 p = _resRoot ? platform::Vector2(_resRoot->X(), _resRoot->Y()) : platform::Vector2();
  _moveBoundary = MiniGame26Helper::BoundaryAround(p, _mapSize);
}

void MiniGame26Dialog::CreateMultipleBubble(std::int32_t multiple, platform::Vector2 pos) {
  auto bubble = std::dynamic_pointer_cast<MiniGame26Bubble>(platform::UIPackage::CreateObjectFromURL(MiniGame26Bubble::kUrl));
  if (!bubble || !_resRoot) return;
  bubble->SetXY(pos.x, pos.y);
  bubble->Assign(multiple);
  _resRoot->AddChild(bubble);
  _bubbles.push_back(std::move(bubble));
}

void MiniGame26Dialog::InstantiateMapElements(std::vector<platform::Vector2> points, const std::vector<int>& objectSize) {
  if (!_resRoot) return;
  // Kinds are all drawn before the first fish is assigned, because Assign draws a wandering offset
  // from the same generator; mixing the two would change the map a seed gives.
  const std::vector<int> kinds = MiniGame26Helper::DrawKinds(points.size(), objectSize);
  for (std::size_t i = 0; i < points.size(); ++i) {
    auto fish = std::dynamic_pointer_cast<MiniGame26FishNpc>(platform::UIPackage::CreateObjectFromURL(MiniGame26FishNpc::kUrl));
    if (!fish) return;
    const platform::Vector2 at = points[i] - _mapSize / 2;
    fish->SetXY(at.x, at.y);
    _resRoot->AddChild(fish);
    fish->Assign(kinds[i], _fishScore[static_cast<std::size_t>(kinds[i])]);
    _fishNpc.push_back(std::move(fish));
  }
}

void MiniGame26Dialog::OnJoystickBegin() {
  _isTouching = true;
  const auto [x, y] = platform::Stage::Inst().TouchPosition(_joystick ? _joystick->touchId : 0);
  // This origin stays fixed until the next touch, so the player's heading is measured from where
  // the finger came down.
  _lastPos = platform::Vector2(x, y);
}

void MiniGame26Dialog::OnJoystickMove(float degrees) {
  if (MiniGame26Helper::IsGameOver) return;
  _direction = Joystick::DirectionOf(degrees);
  const auto [x, y] = platform::Stage::Inst().TouchPosition(_joystick ? _joystick->touchId : 0);
  // Dragging from (500, 500) to (700, 500) gives a heading of -90 and a rotation of -180, which is
  // in the flipped range; dragging straight left gives 0 and no flip.
  const float rotation = MiniGame26Helper::GetRotation(platform::Vector2(x - _lastPos.x, y - _lastPos.y)) - 90;
  if (!_player) return;
  _player->SetRotation(rotation);
  _player->SetScale(_player->ScaleX(), rotation >= -270 && rotation <= -90 ? -1.0f : 1.0f);
}

void MiniGame26Dialog::OnJoystickEnd() { _isTouching = false; }

void MiniGame26Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (!playing_ || MiniGame26Helper::IsGameOver || !_resRoot || !_player) return;
  const float dt = platform::Time::DeltaTime();
  _gameTime -= dt;
  const bool over = _gameTime <= 0 || _score >= _target;
  MiniGame26Helper::IsGameOver = over;
  if (over) {
    // When the time runs out with the target already met, the score decides and the play is won.
    SetGameResult(_score >= _target);
    return;
  }
  if (_timer) _timer->Update();
  if (_isTouching) {
    MiniGame26Helper::Scroll(_resRoot, _direction, Speed, dt, _moveBoundary);
  }
  CheckCollision();
}

void MiniGame26Dialog::CheckCollision() {
  // The player's place in map coordinates, the ones fish and bubbles use: with the player at x 540
  // and the map scrolled to 340, it is 200.
  const platform::Vector2 p(_player->X() - _resRoot->X(), _player->Y() - _resRoot->Y());
  // Read once, so a stage gained in this pass widens the reach from the next frame on, while the
  // size test below sees the new stage at once.
  const float reach = Reach();
  // Runs backwards so that an erase does not shift entries still to be visited; the copied pointer
  // keeps the bubble alive after the erase. Bubbles come before fish, so points eaten in the same
  // frame are not multiplied.
  for (std::size_t i = _bubbles.size(); i-- > 0;) {
    const std::shared_ptr<MiniGame26Bubble> bubble = _bubbles[i];
    if (!MiniGame26Helper::CheckDistance(p, bubble.get(), reach)) continue;
    const std::int32_t m = bubble->Multiple() >= 2 ? bubble->Multiple() : 1;
    // Worked out before _score changes: x3 at 40 gives a gain of 80 and a score of 120.
    const std::int32_t gain = (m - 1) * _score;
    _score = m * _score;
    PlayFloatingScoreAnim(gain);
    _bubbles.erase(_bubbles.begin() + static_cast<std::ptrdiff_t>(i));
    PlayPlayerAnim();
    RefreshScore();
    bubble->Dispose();
  }
  for (std::size_t i = _fishNpc.size(); i-- > 0;) {
    const std::shared_ptr<MiniGame26FishNpc> fish = _fishNpc[i];
    if (!MiniGame26Helper::CheckDistance(p, fish.get(), reach)) continue;
    if (_playerStage < fish->FishId()) {
      fish->PlayEatAnim(p);
      _player->SetAlpha(0);
      SetGameResult(false);
      return;
    }
    _score += fish->Score();
    // Off the list before Dead, so that it cannot be eaten a second time while its animation
    // plays.
    _fishNpc.erase(_fishNpc.begin() + static_cast<std::ptrdiff_t>(i));
    PlayPlayerAnim();
    fish->Dead();
    RefreshScore();
    PlayFloatingScoreAnim(fish->Score());
  }
}

void MiniGame26Dialog::RefreshScore() {
  MiniGame26Helper::ShowScore(_scoreLabel, _scoreBar, _score, _target);
  // One meal can raise several stages.
  while (MiniGame26Helper::RaiseStage(_score, _playerStage, _playerTarget, _playerStageTarget))
    platform::uitk::SelectPage(_playerSize, _playerStage);
}

void MiniGame26Dialog::PlayFloatingScoreAnim(std::int32_t score) {
  if (score >= 1) MiniGame26Helper::FloatScore(_floatingScoreLabel, _floating, score);
}

void MiniGame26Dialog::PlayPlayerAnim() {
  // Meals within the 0.25 seconds neither restart nor lengthen the eating look.
  if (_isPlayAnim) return;
  _isPlayAnim = true;
  if (_playerState && _playerState->PageCount() > 1) _playerState->SetSelectedIndex(1);
  Later(0.25, [this] {
    platform::uitk::SelectPage(_playerState, 0);
    _isPlayAnim = false;
  });
}

void MiniGame26Dialog::SetGameResult(bool isWin) {
  // A deadly fish ends the play from CheckCollision, so the flag is set here too; it makes the
  // next OnUpdate return before it can decide a second result.
  MiniGame26Helper::IsGameOver = true;
  Finish(isWin, ResultDelay::Tween(1));
}

void MiniGame26Dialog::ClearMap() {
  // Dispose stops each fish's tween before the list lets go of it. With empty lists this does
  // nothing, so OnClose and the destructor can both call it.
  for (const auto& fish : _fishNpc) fish->Dispose();
  for (const auto& bubble : _bubbles) bubble->Dispose();
  _fishNpc.clear();
  _bubbles.clear();
}

void MiniGame26Dialog::OnClose() {
  // Cleared first so that a later OnUpdate does not count time or test contacts on a map that is
  // gone.
  playing_ = false;
  ClearMap();
  if (_floating) _floating->Stop(false);
  if (_joystick) _joystick->Dispose();
  ArcadeGameDialog::OnClose();
}

}  // namespace minigame::eaters
