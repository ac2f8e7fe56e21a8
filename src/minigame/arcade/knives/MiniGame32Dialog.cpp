/*
 * Runs a survival level in which the hero and its rivals carry rings of orbiting knives. Each
 * frame advances the wave timers, turns the rings, moves the hero and its pursuers, and only then
 * resolves overlaps, so collisions see the positions just set. RegisterItems must come before any
 * unit is created, and WaitReady before Assign, which reads the level row and sets _playing to let
 * the frames run. The level is won when all waves have come and no monster or rival is left, and
 * lost when one of them gets through to the hero.
 */
#include "minigame/arcade/knives/MiniGame32Dialog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/MiniGame32Level.h"
#include "config/MiniGame32LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "minigame/arcade/knives/MG32Joystick.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"

namespace minigame::mg32 {

namespace detail_MiniGame32Dialog {

constexpr float kDegToRad = 3.1415927f / 180.0f;

// Puts `unit` into `parent` at the index (children before it - 3), so that the parent's top
// three children stay above every unit.
void InsertUnder3(platform::GComponent* parent, const std::shared_ptr<platform::GObject>& unit) {
  if (!parent || !unit) return;
  // The count is taken before the unit is added: with 8 children the index is 5, and the old
  // children 5 to 7 move up to 6 to 8. With fewer than three children the unit goes to the bottom.
  const int index = std::max(parent->NumChildren() - 3, 0);
  parent->AddChild(unit);
  parent->SetChildIndex(unit.get(), index);
}

// A uniform float in [min, max].
float Between(float min, float max) { return min + static_cast<float>(MiniGameRandom::Value()) * (max - min); }

// Gives null when the created object is not a T, as happens if the class was not registered for
// that URL; callers stop creating on null.
template <class T>
std::shared_ptr<T> Make(const char* url) {
  return std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObjectFromURL(url));
}

}  // namespace detail_MiniGame32Dialog

// ---- MG32Knief ----

void MG32Knief::ConstructFromResource() { loader = dynamic_cast<platform::GLoader*>(GetChild("loader")); }

void MG32Knief::SetLevel(std::int32_t value) {
  // Only the upper end is capped. A level below 1 is stored but leaves the icon as it was, and
  // level 1 uses icon entry 0.
  _lv = std::min(value, MaxLv);
  if (loader && _lv >= 1) loader->SetUrl(listIcon[static_cast<std::size_t>(_lv - 1)]);
}

void MG32Knief::Show() {
  SetVisible(true);
  // Collision tests and AddKnief read IsShow rather than the visibility, so both have to change
  // together here and in Hide.
  IsShow = true;
}

void MG32Knief::Hide() {
  SetVisible(false);
  IsShow = false;
}

// ---- MG32Player ----

void MG32Player::ConstructFromResource() {
  _player = dynamic_cast<platform::GLoader3D*>(GetChild("player"));
  // Slots are a fifth of a circle apart, so slot 2 lies 144 degrees after the first.
  for (std::size_t i = 0; i < contentRotation.size(); ++i) contentRotation[i] = _firstRoation + 72.0f * static_cast<float>(i);
}

// Builds the full set at once, with the knives past `num` hidden as spares for AddKnief. The owner
// must already be placed in its parent, because the knives are inserted there as its siblings. A
// second call would append another set.
void MG32Player::CreateKnives(std::int32_t num, std::int32_t lv) {
  for (std::int32_t i = 0; i < _knivesMaxCount; ++i) {
    auto knife = detail_MiniGame32Dialog::Make<MG32Knief>(MG32Knief::kUrl);
    if (!knife) return;
    knife->SetXY(X(), Y());
    detail_MiniGame32Dialog::InsertUnder3(Parent(), knife);
    if (i < num) {
      knife->Show();
    } else {
      knife->Hide();
    }
    knife->SetRotation(contentRotation[static_cast<std::size_t>(i) % contentRotation.size()]);
    knife->SetLevel(lv);
    _knives.push_back(std::move(knife));
  }
}

void MG32Player::AddKnief() {
  // A pickup with a full ring is traded for a level instead of another knife; otherwise the first
  // hidden knife in list order appears.
  if (_curKnifCount + 1 > _knivesMaxCount) {
    UpKniefLevel();
    return;
  }
  ++_curKnifCount;
  for (const auto& knife : _knives) {
    if (!knife->IsShow) {
      knife->Show();
      return;
    }
  }
}

void MG32Player::UpKniefLevel() {
  // At the top level a further pickup changes nothing. Below it every knife gains a level, but
  // only the first stays shown, so the ring has to be filled again.
  if (_curLv >= _maxLv) return;
  for (std::size_t i = 0; i < _knives.size(); ++i) {
    MG32Knief& knife = *_knives[i];
    knife.SetLevel(knife.Level() + 1);
    if (i == 0) {
      knife.Show();
    } else {
      knife.Hide();
    }
  }
  _curKnifCount = 1;
  ++_curLv;
}

void MG32Player::RemoveKnief(MG32Knief* knief) {
  if (!knief) return;
  // The knife stays in _knives, so AddKnief can show it again. The count drops without a look at
  // IsShow, so callers must pass a knife that is shown.
  knief->Hide();
  --_curKnifCount;
}

void MG32Player::UpdateKniefRoation() {
  for (const auto& knife : _knives) {
    // Hidden knives turn too, which keeps the spacing intact when one is shown later. _speed is in
    // degrees per call, not per second.
    const float angle = NormalizeAngle(knife->Rotation() + _speed);
    knife->SetRotation(angle);
    CalculatePosition(kOrbitRadius, angle);
    knife->SetXY(_lastPosition.x, _lastPosition.y);
  }
}

void MG32Player::CalculatePosition(float radius, float angleDegrees) {
  const float a = angleDegrees * detail_MiniGame32Dialog::kDegToRad;
  _lastPosition.x = X() + Width() / 2 + radius * std::cos(a);
  // Screen y grows downward, so the sine is subtracted: at 90 degrees the knife is placed `radius`
  // above the centre, and growing angles run counterclockwise.
  _lastPosition.y = Y() + Height() / 2 - radius * std::sin(a);
}

float MG32Player::NormalizeAngle(float angle) {
  // fmod keeps the sign of its input, hence the correction below: -30 becomes 330, while 725
  // becomes 5.
  float a = std::fmod(angle, 360.0f);
  if (a < 0) a += 360.0f;
  return a;
}

void MG32Player::SetState(std::int32_t state) {
  state_ = state;
  ui::UIHelper::PlayAction(_player, {state == 2 ? "idle" : "run"});
}

void MG32Player::Dispose() {
  if (IsDisposed()) return;
  platform::GComponent::Dispose();
  // The knives are siblings of this unit, not its children, so disposing the component does not
  // reach them.
  for (const auto& knife : _knives) knife->Dispose();
  _knives.clear();
}

// ---- MiniGame32Dialog ----

void MiniGame32Dialog::RegisterItems() {
  platform::UIObjectFactory::SetPackageItemExtension(MG32Player::kUrl, [] { return std::make_shared<MG32Player>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MG32Player::kNpcUrl, [] { return std::make_shared<MG32Player>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MG32Knief::kUrl, [] { return std::make_shared<MG32Knief>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MG32Monster::kUrl, [] { return std::make_shared<MG32Monster>(); });
}

// After a normal close the lists are already empty and this does nothing; it covers a dialog
// destroyed without OnClose.
MiniGame32Dialog::~MiniGame32Dialog() { ClearUnits(); }

platform::Task<bool> MiniGame32Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame32LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame32LevelTable>();
  co_return true;
}

void MiniGame32Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_levelLabel", _levelLabel, "GTextField");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame32Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (!_widget) return;
  ui::UIControlBinding::BindFields(this, _widget);
  _player = dynamic_cast<MG32Player*>(_widget->GetChild("player"));
  if (platform::GObject* stick = _widget->GetChild("joystick")) {
    _joystick = ui::UIObjectWrap<platform::GComponent>::Create<MG32Joystick>(stick);
    _joystick->onBegin = [this] { OnJoystickBegin(); };
    _joystick->onMove = [this](float degrees) { OnJoystickMove(degrees); };
    _joystick->onEnd = [this] { OnJoystickEnd(); };
  }
  if (_player) _nextPos = platform::Vector3(_player->X(), _player->Y());
}

void MiniGame32Dialog::OnShow() {
  ArcadeGameDialog::OnShow();
  // The check keeps a screen that is shown again from adding a second ring. The hero starts with
  // one visible knife of level 1.
  if (_player && _player->Knives().empty()) _player->CreateKnives(1, 1);
}

void MiniGame32Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _levelLabel);
  // Cleared first, so that the early returns below leave OnUpdate idle.
  _playing = false;
  // Table rows are numbered one above `level`: level 0 reads row 1.
  _levelConfig = config::MiniGame32LevelTable::Instance().Get(level + 1);
  if (!_levelConfig) return LevelRowMissing("MiniGame32Level");
  // Monsters and loose knives made in one frame: table data, bounded before they become loops.
  constexpr std::int32_t kLow = std::numeric_limits<std::int32_t>::lowest();
  // Only the upper bound matters: a negative count passes and makes the creation loops run zero
  // times.
  if (!core::ServerNumber::To<std::int32_t>(_levelConfig->MonsterNum, "MonsterNum", kLow, kMaxUnitsPerWave) ||
      !core::ServerNumber::To<std::int32_t>(_levelConfig->ItemNum, "ItemNum", kLow, kMaxUnitsPerWave)) {
    return LevelRowMissing("MiniGame32Level with a MonsterNum and an ItemNum of at most 100");
  }
  _waveInterval = _levelConfig->NPCRate;
  _maxWave = _levelConfig->NPCNum;
  _waveIntervalMonster = _levelConfig->MonsterRate;
  _monsterNum = static_cast<float>(_levelConfig->MonsterNum);
  _kniefNum = _levelConfig->ItemNum;
  _curWave = 0;
  _dt = _dtMonster = 0;
  _end = false;
  _playing = true;
}

void MiniGame32Dialog::OnJoystickBegin() {
  _isTouching = true;
  if (_player) _player->SetState(1);
}

// The direction survives the release of the stick; _isTouching is what stops the hero.
void MiniGame32Dialog::OnJoystickMove(float degrees) { _direction = platform::Vector3(Joystick::DirectionOf(degrees)); }

void MiniGame32Dialog::OnJoystickEnd() {
  _isTouching = false;
  if (_player) _player->SetState(2);
}

void MiniGame32Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  // The steps below use _player and _widget without checking them again.
  if (!_playing || _end || !_player || !_widget) return;
  Spawn();
  _player->UpdateKniefRoation();
  for (const auto& npc : _npcs) npc->UpdateKniefRoation();
  UpdatePlayerPos();
  UpdateMonsterPos();
  UpdateCollider();
  // UpdateCollider may have just lost the level, so _end is tested again. Loose knives still lying
  // around do not hold up the win.
  if (!_end && _curWave >= _maxWave && _monsters.empty() && _npcs.empty()) SetGameResult(true);
}

void MiniGame32Dialog::Spawn() {
  // After the last wave the monster timer stops as well, so no new monsters appear while the
  // remaining units are fought.
  if (_curWave >= _maxWave) return;
  const float dt = platform::Time::DeltaTime();
  _dt += dt;
  _dtMonster += dt;
  if (_dt >= static_cast<float>(_waveInterval)) {
    // Time past the interval is dropped, not carried over: with an interval of 5, a wave at 5.02
    // starts the next count from 0.
    _dt = 0;
    CreateNpc();
    CreateKnives();
    ++_curWave;
  }
  if (_dtMonster > static_cast<float>(_waveIntervalMonster)) {
    CreateMonster();
    _dtMonster = 0;
  }
}

void MiniGame32Dialog::Insert(const std::shared_ptr<platform::GObject>& unit) {
  detail_MiniGame32Dialog::InsertUnder3(_widget, unit);
}

void MiniGame32Dialog::PlaceAtEdge(platform::GObject* unit) {
  switch (MiniGameRandom::Range(0, 3)) {
    case 0: {
      // x is drawn in its own statement because C++ does not fix the order in which arguments are
      // evaluated; this keeps a seeded random sequence repeatable.
      const int x = MiniGameRandom::Range(-200, 0);
      unit->SetXY(static_cast<float>(x), static_cast<float>(MiniGameRandom::Range(0, 1920)));
      break;
    }
    case 1: {
      const int x = MiniGameRandom::Range(-200, 0);
      unit->SetXY(static_cast<float>(x), static_cast<float>(MiniGameRandom::Range(-200, 0)));
      break;
    }
    default: {
      const int x = MiniGameRandom::Range(886, 1086);
      unit->SetXY(static_cast<float>(x), static_cast<float>(MiniGameRandom::Range(0, 1920)));
      break;
    }
  }
}

void MiniGame32Dialog::CreateNpc() {
  auto npc = detail_MiniGame32Dialog::Make<MG32Player>(MG32Player::kNpcUrl);
  if (!npc) return;
  PlaceAtEdge(npc.get());
  // Position and parent come before CreateKnives, which starts the knives at the rival's position
  // and inserts them into its parent.
  Insert(npc);
  _npcs.push_back(npc);
  const std::int32_t c = _player->CurKnifCount();
  // The bounds follow the hero's ring but stay within 1 and 5: one knife gives 1 and 2, five give
  // 3 and 5.
  const std::int32_t num = MiniGameRandom::Range(std::max(c - 2, 1), std::min(c + 1, 5));
  npc->CreateKnives(num, _player->CurLv());
}

void MiniGame32Dialog::CreateMonster() {
  for (int i = 0; i < static_cast<int>(_monsterNum); ++i) {
    auto monster = detail_MiniGame32Dialog::Make<MG32Monster>(MG32Monster::kUrl);
    if (!monster) return;
    PlaceAtEdge(monster.get());
    Insert(monster);
    _monsters.push_back(std::move(monster));
  }
}

void MiniGame32Dialog::CreateKnives() {
  for (std::int32_t i = 0; i < _kniefNum; ++i) {
    auto knife = detail_MiniGame32Dialog::Make<MG32Knief>(MG32Knief::kUrl);
    if (!knife) return;
    Insert(knife);
    const float x = detail_MiniGame32Dialog::Between(-155, 646);
    knife->SetXY(x, detail_MiniGame32Dialog::Between(59, 1861));
    // Loose knives get neither a level nor a Show call; picking one up makes AddKnief reveal a
    // spare from the hero's own ring.
    _kniefs.push_back(std::move(knife));
  }
}

void MiniGame32Dialog::UpdatePlayerPos() {
  if (!_isTouching) return;
  // Each axis is clamped separately, so a hero pushed diagonally against a border slides along it.
  const float x = std::clamp(_player->X() + _direction.x * Speed, static_cast<float>(_minPosX), static_cast<float>(_maxPosX));
  const float y = std::clamp(_player->Y() + _direction.y * Speed, static_cast<float>(_minPosY), static_cast<float>(_maxPosY));
  _nextPos = platform::Vector3(x, y);
  _player->SetXY(x, y);
}

void MiniGame32Dialog::UpdateMonsterPos() {
  _tempPos = platform::Vector3(_player->X() + _player->Width() / 2, _player->Y() + _player->Height() / 2);
  auto walk = [this](platform::GObject& unit, float speed) {
    const float dx = _tempPos.x - unit.X(), dy = _tempPos.y - unit.Y();
    const float length = std::sqrt(dx * dx + dy * dy);
    // A unit already on the target has no direction, and dividing by its length would fail.
    if (length < 0.00001f) return;
    // Dividing by the length makes the step `speed` long: an offset of (30, 40) at speed 5 moves
    // the unit by (3, 4).
    unit.SetXY(unit.X() + dx / length * speed, unit.Y() + dy / length * speed);
  };
  for (const auto& monster : _monsters) walk(*monster, _monsterSpeed);
  for (const auto& npc : _npcs) walk(*npc, _npcSpeed);
}

bool MiniGame32Dialog::CheckCollision(const platform::GObject* a, const platform::GObject* b) {
  if (!a || !b) return false;
  const float la = a->X() - a->Width() * a->PivotX(), ta = a->Y() - a->Height() * a->PivotY();
  const float lb = b->X() - b->Width() * b->PivotX(), tb = b->Y() - b->Height() * b->PivotY();
  // Strict comparisons mean that touching edges do not collide: spans 0 to 10 and 10 to 20 are
  // apart. Rotation is ignored, so a turned knife is tested by its upright rectangle.
  return la < lb + b->Width() && lb < la + a->Width() && ta < tb + b->Height() && tb < ta + a->Height();
}

void MiniGame32Dialog::UpdateCollider() {
  // 1. Knife against knife: the lower level goes, equal levels both.
  for (const auto& mine : _player->Knives()) {
    // The order of the rules is their priority. A clash found here ends the call, so a rival's
    // knife or a monster on the hero is not looked at until a later frame.
    if (!mine->IsShow) continue;
    for (const auto& npc : _npcs) {
      for (const auto& theirs : npc->Knives()) {
        if (!theirs->IsShow || !CheckCollision(mine.get(), theirs.get())) continue;
        if (theirs->Level() > mine->Level()) {
          _player->RemoveKnief(mine.get());
          return;
        }
        // Level 2 against level 1 costs only the rival's knife; level 2 against level 2 costs
        // both.
        if (theirs->Level() == mine->Level()) _player->RemoveKnief(mine.get());
        theirs->Hide();
        return;
      }
    }
  }
  // 2. A hero knife kills a rival.
  for (const auto& mine : _player->Knives()) {
    if (!mine->IsShow) continue;
    for (std::size_t i = 0; i < _npcs.size(); ++i) {
      if (!CheckCollision(mine.get(), _npcs[i].get())) continue;
      // The copy keeps the rival alive past the erase, so that it and its knives can still be
      // disposed.
      const std::shared_ptr<MG32Player> npc = _npcs[i];
      _npcs.erase(_npcs.begin() + static_cast<std::ptrdiff_t>(i));
      npc->Dispose();
      return;
    }
  }
  // 3. A rival's knife on the hero.
  for (const auto& npc : _npcs) {
    for (const auto& theirs : npc->Knives()) {
      if (theirs->IsShow && CheckCollision(theirs.get(), _player)) {
        SetGameResult(false);
        return;
      }
    }
  }
  // 4. The first loose knife on the hero is picked up; the step goes on.
  for (std::size_t i = 0; i < _kniefs.size(); ++i) {
    if (!CheckCollision(_kniefs[i].get(), _player)) continue;
    // This may level the ring up and hide all but the first knife, which then decides what the
    // monster rule below can hit in this same frame.
    _player->AddKnief();
    const std::shared_ptr<MG32Knief> knife = _kniefs[i];
    _kniefs.erase(_kniefs.begin() + static_cast<std::ptrdiff_t>(i));
    knife->Dispose();
    break;
  }
  // 5. A hero knife kills a monster.
  for (std::size_t i = 0; i < _monsters.size(); ++i) {
    for (const auto& mine : _player->Knives()) {
      if (!mine->IsShow || !CheckCollision(_monsters[i].get(), mine.get())) continue;
      const std::shared_ptr<MG32Monster> monster = _monsters[i];
      _monsters.erase(_monsters.begin() + static_cast<std::ptrdiff_t>(i));
      monster->Dispose();
      return;
    }
  }
  // 6. A monster on the hero.
  for (const auto& monster : _monsters) {
    // Reached only if no knife killed a monster in this call, so a monster touching both a knife
    // and the hero dies rather than ending the level.
    if (CheckCollision(monster.get(), _player)) {
      SetGameResult(false);
      return;
    }
  }
}

void MiniGame32Dialog::SetGameResult(bool isWin) {
  // Set before Finish, so later frames stop at the check in OnUpdate and the result is not decided
  // twice.
  _end = true;
  Finish(isWin, ResultDelay::Tween(1));
}

void MiniGame32Dialog::ClearUnits() {
  for (const auto& monster : _monsters) monster->Dispose();
  for (const auto& knife : _kniefs) knife->Dispose();
  // Disposing a rival also disposes its ring; the hero is not in these lists and is left alone.
  for (const auto& npc : _npcs) npc->Dispose();
  _monsters.clear();
  _kniefs.clear();
  _npcs.clear();
}

void MiniGame32Dialog::OnClose() {
  // Both flags are set before the units go, so a further OnUpdate returns early.
  _playing = false;
  _end = true;
  ClearUnits();
  if (_joystick) _joystick->Dispose();
  ArcadeGameDialog::OnClose();
}

}  // namespace minigame::mg32
