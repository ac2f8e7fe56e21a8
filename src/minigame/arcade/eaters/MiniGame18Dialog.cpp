/*
 * Runs one round of a scrolling eat-and-grow game. Assign checks the level row, fills the map with
 * planets and starts play; from then on OnUpdate drives each frame: time, end check, scroll,
 * swallow. Swallowing feeds the score, and RefreshScore turns the score into the stage and mouth
 * size that decide what can be swallowed next. The planet list is the shared state: a planet
 * leaves it before its death animation, so ClearMap disposes only those still on the map.
 */
#include "minigame/arcade/eaters/MiniGame18Dialog.h"

#include <algorithm>
#include <cmath>

#include "config/MiniGame18Level.h"
#include "config/MiniGame18LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "config/SystemTipTable.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/gridroom/Joystick.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"
#include "widget/TimeFields.h"

namespace minigame::eaters {

// ---- PlanetItem ----

void PlanetItem::ConstructFromResource() {
  _loader = dynamic_cast<platform::GLoader*>(GetChild("loader"));
  _ani = GetTransition("ani");
}

void PlanetItem::Assign(std::int32_t planetId, std::int32_t score) {
  planetId_ = planetId;
  score_ = score;
  if (_loader) _loader->SetUrl(core::CompositeFormat::Format("ui://MiniGame18/img_planet_{0}", planetId));
}

// Needs the planet to be owned by a shared_ptr, because shared_from_this hands the helper its own
// share.
void PlanetItem::Dead() {
  MiniGame26Helper::PlayThenDispose(std::static_pointer_cast<platform::GComponent>(shared_from_this()), _ani);
}

// ---- MiniGame18Dialog ----

void MiniGame18Dialog::RegisterItems() {
  // Must run before a map is built: InstantiateMapElements casts each created object to PlanetItem
  // and stops at the first null.
  platform::UIObjectFactory::SetPackageItemExtension(PlanetItem::kUrl, [] { return std::make_shared<PlanetItem>(); });
}

bool MiniGame18Dialog::InMouth(platform::Vector2 q, platform::Vector2 c, float a, float b) {
  if (a <= 0 || b <= 0) return false;
  const float dx = q.x - c.x, dy = q.y - c.y;
  // With b no larger than a, the circle encloses the ellipse, so this rejects far planets before
  // the divisions. At a = 280, b = 140, an offset of (0, 150) passes here but fails below, as (150
  // / 140)² is about 1.15.
  if (dx * dx + dy * dy > a * a) return false;
  return (dx / a) * (dx / a) + (dy / b) * (dy / b) <= 1;
}

MiniGame18Dialog::~MiniGame18Dialog() { ClearMap(); }

platform::Task<bool> MiniGame18Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame18LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame18LevelTable>();
  co_return true;
}

void MiniGame18Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_resRoot", _resRoot, "GComponent");
  f.Control("_levelLabel", _levelLabel, "GTextField");
  f.Control("_scoreLabel", _scoreLabel, "GTextField");
  f.Control("_floatingScoreLabel", _floatingScoreLabel, "GTextField");
  f.Control("_blackHole", _blackHole, "GProgressBar");
  f.Control("_scoreBar", _scoreBar, "GProgressBar");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame18Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (!_widget) return;
  ui::UIControlBinding::BindFields(this, _widget);
  _floating = _widget->GetTransition("floating");
  _timer = MiniGame26Helper::MakeTimer(_widget);
  _joystick = MiniGame26Helper::AttachJoystick(
      _widget, [this] { OnJoystickBegin(); }, [this](float degrees) { OnJoystickMove(degrees); }, [this] { OnJoystickEnd(); });
}

void MiniGame18Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level);
  // Cleared first and set again only on the last line, so both early returns leave OnUpdate idle.
  playing_ = false;
  refused_ = false;
  ClearMap();
  _isGameOver = false;
  _score = 0;
  if (_levelLabel) _levelLabel->SetText(config::SystemTipTable::Instance().Get("LevelNameDesc", std::vector<int>{level + 1}));
  if (_resultPanel) _resultPanel->SetVisible(false);
  if (_floatingScoreLabel) _floatingScoreLabel->SetAlpha(0);
  // Levels count from 0, table rows from 1.
  const config::MiniGame18Level* row = config::MiniGame18LevelTable::Instance().Get(level + 1);
  if (!row) {
    // Nothing to play: one error line, and the screen closes at once without a report.
    LevelRowMissing("MiniGame18Level");
    Close();
    return;
  }
  // Four scales allow three thresholds, one for each rise from stage 0 to stage 3.
  const std::string problem =
      MiniGame26Helper::CheckLevel(row->ObjectSize, row->ObjectScore, row->AdvanceScore, _holeStageScale.size() - 1);
  if (!problem.empty()) {
    refused_ = true;
    core::Log::Error("[MiniGame18] level " + std::to_string(level + 1) + " cannot be played: " + problem);
    return;
  }
  _holeStage = 0;
  _target = row->TargetScore;
  _gameTime = static_cast<float>(row->Time);
  _planetScore = row->ObjectScore;
  _holeStageTarget = row->AdvanceScore;
  // Reads the first threshold, so it has to stay after the CheckLevel return.
  _holeTarget = _holeStageTarget[0];
  const platform::Vector2 start = _resRoot ? platform::Vector2(_resRoot->X(), _resRoot->Y()) : platform::Vector2();
  // For a 4000 map this lets the root move 2000 + 500 = 2500 to each side of its start.
  _moveBoundary = MiniGame26Helper::BoundaryAround(start, _mapSize);
  // Needs _planetScore filled already, since each planet takes its score from there.
  InstantiateMapElements(MiniGame18Helper::GeneratePoints(_radius, _mapSize, _rejectNum), row->ObjectSize);
  RefreshUI();
  playing_ = true;
}

void MiniGame18Dialog::InstantiateMapElements(const std::vector<platform::Vector2>& points,
                                              const std::vector<int>& configWeight) {
  if (!_resRoot) return;
  const std::vector<int> kinds = MiniGame26Helper::DrawKinds(points.size(), configWeight);
  for (std::size_t i = 0; i < points.size(); ++i) {
    auto planet = std::dynamic_pointer_cast<PlanetItem>(platform::UIPackage::CreateObjectFromURL(PlanetItem::kUrl));
    if (!planet) return;
    // Moves the sampled range 0 to 4000 to -2000 to 2000, centring the map on the root's origin:
    // (500, 3000) becomes (-1500, 1000).
    const platform::Vector2 at = points[i] - _mapSize / 2;
    planet->SetXY(at.x, at.y);
    // The kind indexes both the weights and the scores, so the two lists must match in order.
    planet->Assign(kinds[i], _planetScore[static_cast<std::size_t>(kinds[i])]);
    _resRoot->AddChild(planet);
    _planets.push_back(std::move(planet));
  }
}

void MiniGame18Dialog::RefreshUI() {
  // This only feeds the displayed countdown; the round itself ends on _gameTime, which OnUpdate
  // reduces.
  if (_timer) _timer->SetEndTime(net::ServerTimeHelper::unixTime() + static_cast<std::int64_t>(_gameTime), nullptr);
  RefreshScore();
}

void MiniGame18Dialog::OnJoystickMove(float degrees) { _direction = Joystick::DirectionOf(degrees); }

void MiniGame18Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (!playing_ || _isGameOver || !_resRoot) return;
  const float dt = platform::Time::DeltaTime();
  _gameTime -= dt;
  // Tested before eating, so a winning swallow counts on the next frame. Reaching the target wins
  // even if the time runs out on that same frame.
  _isGameOver = _gameTime <= 0 || _score >= _target;
  if (_isGameOver) {
    Finish(_score >= _target, ResultDelay::None());
    return;
  }
  if (_timer) _timer->Update();
  if (!_isTouching) return;
  MiniGame26Helper::Scroll(_resRoot, _direction, Speed, dt, _moveBoundary);
  EatPlant();
}

void MiniGame18Dialog::EatPlant() {
  if (!_blackHole) return;
  // Planet positions are relative to the scrolling root, so the hole is converted to the same
  // space: a hole at x 960 over a root at x 700 gives 260.
  const platform::Vector2 c(_blackHole->X() - _resRoot->X(), _blackHole->Y() - _resRoot->Y());
  // Runs backwards because erasing entry i shifts only entries already visited.
  for (std::size_t i = _planets.size(); i-- > 0;) {
    // A copy, not a reference: it keeps the planet alive after the erase for Dead and Score.
    const std::shared_ptr<PlanetItem> planet = _planets[i];
    if (planet->PlanetId() > _holeStage) continue;
    if (!InMouth(platform::Vector2(planet->X(), planet->Y()), c, _a, _b)) continue;
    _score += planet->Score();
    _planets.erase(_planets.begin() + static_cast<std::ptrdiff_t>(i));
    planet->Dead();
    // Can raise the stage in mid-loop, so the remaining planets are tested against the new stage
    // and the wider mouth.
    RefreshScore();
    PlayFloatingScoreAni(planet->Score());
  }
}

void MiniGame18Dialog::RefreshScore() {
  MiniGame26Helper::ShowScore(_scoreLabel, _scoreBar, _score, _target);
  MiniGame26Helper::RaiseStage(_score, _holeStage, _holeTarget, _holeStageTarget);  // one stage a call
  // Read after RaiseStage so that a new stage shows at once; the clamp keeps the index within the
  // four scales.
  const float s = _holeStageScale[static_cast<std::size_t>(std::clamp(_holeStage, 0, 3))];
  if (_blackHole) {
    _blackHole->SetMax(_holeTarget);
    _blackHole->SetValue(_score);
    _blackHole->SetScale(s, s);
  }
  // The mouth shares the picture's scale, so what is swallowed matches what is seen: 112 by 56 at
  // stage 0, 280 by 140 at stage 3.
  _a = _aMax * s;
  _b = _bMax * s;
}

void MiniGame18Dialog::PlayFloatingScoreAni(std::int32_t score) {
  MiniGame26Helper::FloatScore(_floatingScoreLabel, _floating, score);  // a gain of 0 shows too
}

// Repeated calls are harmless, as the emptied list leaves nothing to dispose; Assign, OnClose and
// the destructor all rely on this.
void MiniGame18Dialog::ClearMap() {
  for (const auto& planet : _planets) planet->Dispose();
  _planets.clear();
}

void MiniGame18Dialog::OnClose() {
  playing_ = false;
  ClearMap();
  if (_floating) _floating->Stop(false);
  if (_joystick) _joystick->Dispose();
  ArcadeGameDialog::OnClose();
}

}  // namespace minigame::eaters
