/*
 * Plays a four-lane runner in which a dragged figure carries a number. Assign expands a level
 * row's four road texts into tracks of equal length, and OnUpdate sends one wave per interval down
 * the lanes. Each item moves on its own tween, whose update callback also tests contact: a gate
 * adds its number or ends the run, a wall ends it, a trap subtracts. After the last wave a finish
 * line comes down and compares the number with the target. The tween list and the gate list must
 * stay in step with the items on the field, which ReleaseItem and RemoveAllTweeners see to.
 */
#include "minigame/arcade/scorerunner/MiniGame21Dialog.h"

#include <algorithm>

#include "config/MiniGame21Level.h"
#include "config/MiniGame21LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "core/SinglePkgGUIPool.h"
#include "data/TableHelper.h"
#include "minigame/arcade/contact/PivotBox.h"
#include "minigame/arcade/roads/RoadText.h"
#include "minigame/arcade/roads/RunnerDrag.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIControlBinding.h"

namespace minigame::mg21 {

namespace detail_MiniGame21Dialog {

constexpr const char* kPackage = "MiniGame21";
constexpr double kFinishDelay = 1.2;
constexpr double kFinishTime = 6;

const char* ItemName(std::int32_t num) {
  // Positive values are gates, and one fixed value is the wall; what remains is a trap. Zero means
  // an empty lane and is filtered out by SpawnItem before this is asked.
  if (num >= 1) return "Unit_Score";
  return num == MiniGame21Dialog::kWallValue ? "Unit_Wall" : "Unit_Trap";
}

}  // namespace detail_MiniGame21Dialog

bool ParseStr(std::string_view road, std::vector<std::int32_t>& track) {
  // Waves are gathered aside and appended only when the whole road has parsed, so a failure leaves
  // the track untouched. "5;2|0;1" gives 5, 5, 0. An empty road fails, since its single segment
  // has one field instead of two, while a count of zero or less adds nothing.
  std::vector<std::int32_t> waves;
  for (std::string_view segment : roads::Split(road, '|')) {
    const std::vector<std::string_view> fields = roads::Split(segment, ';');
    std::int32_t value = 0, count = 0;
    if (fields.size() != 2 || !roads::ParseInt(fields[0], value) || !roads::ParseInt(fields[1], count)) return false;
    // Checked before the values are pushed, so an oversized count is refused without growing the
    // list.
    if (!roads::WavesFit(waves.size(), count)) return false;
    for (std::int32_t i = 0; i < count; ++i) waves.push_back(value);
  }
  track.insert(track.end(), waves.begin(), waves.end());
  return true;
}

bool CheckCollision(float x1, float y1, float width1, float height1, float anchorX1, float anchorY1, float x2, float y2,
                    float width2, float height2, float anchorX2, float anchorY2) {
  return contact::PivotBoxesOverlap(x1, y1, width1, height1, anchorX1, anchorY1, x2, y2, width2, height2, anchorX2, anchorY2);
}

bool CheckCollision(const platform::GObject* a, const platform::GObject* b) { return contact::PivotBoxesOverlap(a, b); }

// ---- units ----

void Player21::ConstructFromResource() {
  _score = dynamic_cast<platform::GTextField*>(GetChild("score"));
  _upp = GetTransition("upp");
  _die = GetTransition("die");
}

void Player21::SetCurNum(std::int32_t num) {
  _num = num;
  if (_score) _score->SetText(std::to_string(num));
  // A number below 1 kills: 3 with a trap of -3 shows 0 and dies. A dead runner stays dead
  // whatever number comes, so a new round has to call SetDead(false) before setting one.
  if (num < 1 || _isDead) {
    SetDead(true);
    return;
  }
  _isDead = false;
  if (_upp) _upp->Play();
}

void Player21::SetDead(bool dead) {
  if (dead) {
    // The growth animation is stopped first so that it does not play on over the death animation.
    if (_upp) _upp->Stop();
    if (_die) _die->Play();
  }
  _isDead = dead;
}

void Score::ConstructFromResource() { _score = dynamic_cast<platform::GTextField*>(GetChild("score")); }

void Score::EnoughScore(bool isEnough) {
  if (!_score) return;
  // Grey marks a gate the runner can take, black one that would end the run. The text is built
  // from Num, which must therefore be set before this call.
  _score->SetText((isEnough ? "[color=#6d6d6d]" : "[color=#000000]") + std::to_string(Num) + "[/color]");
}

// ---- MiniGame21Dialog ----

void MiniGame21Dialog::RegisterItems() {
  platform::UIObjectFactory::SetPackageItemExtension(Player21::kUrl, [] { return std::make_shared<Player21>(); });
  platform::UIObjectFactory::SetPackageItemExtension(Score::kUrl, [] { return std::make_shared<Score>(); });
  platform::UIObjectFactory::SetPackageItemExtension(Wall::kUrl, [] { return std::make_shared<Wall>(); });
  platform::UIObjectFactory::SetPackageItemExtension(Trap::kUrl, [] { return std::make_shared<Trap>(); });
}

MiniGame21Dialog::MiniGame21Dialog()
    : _pool(std::make_unique<core::SinglePkgGUIPool>(detail_MiniGame21Dialog::kPackage, nullptr, 30)) {}

MiniGame21Dialog::~MiniGame21Dialog() = default;

platform::Task<bool> MiniGame21Dialog::WaitReady() {
  // Assign reads the level table without waiting, so the tables have to be loaded beforehand;
  // those already in memory are not loaded again.
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame21LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame21LevelTable>();
  co_return true;
}

void MiniGame21Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  for (std::size_t i = 0; i < 4; ++i) {
    // Control names count from 1 and the arrays from 0, so "_up1" and "_down1" are the ends of
    // lane 0.
    f.Control("_up" + std::to_string(i + 1), _up[i]);
    f.Control("_down" + std::to_string(i + 1), _down[i]);
  }
  f.Control("_finishUp", _finishUp);
  f.Control("_finishDown", _finishDown);
  f.Control("_level", _level, "GTextField");
  f.Control("_finish", _finish, "GComponent");
  f.Control("_player", _player, "Player21");
  f.Control("_left", _left);
  f.Control("_right", _right);
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame21Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_player) {
    _player->SetDraggable(true);
    _player->OnDragMove().Add([this](platform::EventContext&) { DragMove(); });
  }
}

void MiniGame21Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _level);
  // Lowered first and raised only on the last line, so each early return leaves OnUpdate idle.
  // While it is raised, the runner, the playfield and all eight lane markers are known to exist.
  _started = false;
  _timer = 0;
  _wave = 0;
  _spawnFinish = false;
  _updateItem = false;
  for (auto& track : _tracks) track.clear();
  // Levels count from 0 here and rows from 1, so level 0 reads row 1.
  const config::MiniGame21Level* levelCfg = config::MiniGame21LevelTable::Instance().Get(level + 1);
  if (!levelCfg) return LevelRowMissing("MiniGame21Level");
  const std::array<const std::string*, 4> roads{&levelCfg->Road1, &levelCfg->Road2, &levelCfg->Road3, &levelCfg->Road4};
  bool ok = _player && _widget;
  for (std::size_t i = 0; ok && i < 4; ++i) ok = _up[i] && _down[i] && ParseStr(*roads[i], _tracks[i]);
  // OnUpdate checks the wave index against the first track only and then reads all four, so
  // unequal lengths would run past the end of a shorter one.
  for (std::size_t i = 1; ok && i < 4; ++i) ok = _tracks[i].size() == _tracks[0].size();
  if (!ok) {
    for (auto& track : _tracks) track.clear();
    core::Log::Error("[MiniGame21] level " + std::to_string(level + 1) + " cannot be played: the roads \"" + levelCfg->Road1 +
                     "\", \"" + levelCfg->Road2 + "\", \"" + levelCfg->Road3 + "\", \"" + levelCfg->Road4 +
                     "\" are malformed or of unequal lengths, or the playfield lacks its runner or lanes");
    return;
  }
  _interval = levelCfg->Time;
  _targetScore = levelCfg->TargetScore;
  // The order matters: SetCurNum on a runner still marked dead would only kill it again.
  _player->SetDead(false);
  _player->SetCurNum(1);
  // Dragging moves the runner sideways only, and this is the height it is held at.
  _initY = _player->Y();
  if (auto* num = _finish ? dynamic_cast<platform::GTextField*>(_finish->GetChild("num")) : nullptr) {
    num->SetText(std::to_string(_targetScore));
  }
  _started = true;
}

void MiniGame21Dialog::DragMove() { roads::DragAcross(_player, _widget, _left, _right, _initY); }

void MiniGame21Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (!_started || IsFinished()) return;
  if (!_player->Dead()) {
    _timer += platform::Time::DeltaTime();
    // The finish takes one more interval than the waves. With 10 waves at 0.5 s, the last leaves
    // at about 5.0 s, the finish is scheduled at 5.5 s and its line starts 1.2 s later.
    if (_timer >= _interval) {
      if (_wave < _tracks[0].size()) {
        for (int lane = 0; lane < 4; ++lane) SpawnItem(_tracks[static_cast<std::size_t>(lane)][_wave], lane);
        ++_wave;
      } else if (!_spawnFinish) {
        _spawnFinish = true;
        Later(detail_MiniGame21Dialog::kFinishDelay, [this] { StartFinishLine(); });
      }
      _timer = 0;
    }
  }
  if (_updateItem) {
    // A collected gate raises the flag from inside a tween callback, and the remaining gates are
    // recoloured here in one pass against the new number.
    for (Score* gate : _itemScoreLst) gate->EnoughScore(_player->CurNum() >= gate->Num);
    _updateItem = false;
  }
}

void MiniGame21Dialog::SpawnItem(std::int32_t num, int trackIdx) {
  if (num == 0) return;
  const auto lane = static_cast<std::size_t>(trackIdx);
  std::shared_ptr<platform::GObject> item = _pool->Get(detail_MiniGame21Dialog::ItemName(num), true);
  if (!item) return;
  // Taken before the child is added, so the item lands below the last two children: with 10
  // present it gets index 8, and the former 8 and 9 move up to 9 and 10.
  const int at = std::max(0, _widget->NumChildren() - 2);
  _widget->AddChild(item);
  _widget->SetChildIndex(item.get(), at);
  item->SetXY(_up[lane]->X(), _up[lane]->Y());
  auto* gate = dynamic_cast<Score*>(item.get());
  if (gate) {
    // Num is filled in before EnoughScore, which prints it, and before the tween can test a
    // contact against it.
    gate->Num = num;
    _itemScoreLst.push_back(gate);
    gate->EnoughScore(_player->CurNum() >= num);
  }
  // All items take the same time from marker to marker, so the items of one wave arrive together
  // if their lanes are equally long.
  std::shared_ptr<platform::GTweener> tween = Keep(platform::GTween::To(
      platform::Vector2(item->X(), item->Y()), platform::Vector2(_down[lane]->X(), _down[lane]->Y()), _speedTime));
  tween->SetEase(platform::EaseType::Linear);
  // The unit holds its tween, so the tween's callbacks hold the unit weakly.
  std::weak_ptr<platform::GTweener> weak = tween;
  std::weak_ptr<platform::GObject> unit = item;
  tween->OnComplete([this, unit, weak] {
    if (auto it = unit.lock()) ReleaseItem(it, weak.lock());
  });
  if (gate) {
    gate->ScoreTweener = tween;
    tween->OnUpdate([this, unit, gate, weak](platform::Vector2 p) {
      std::shared_ptr<platform::GObject> it = unit.lock();
      if (!it) return;
      // The update callback has to move the item itself, and does so first, so that the contact is
      // tested at this frame's place.
      it->SetXY(p.x, p.y);
      if (_player->Dead() || !GateTouches(*gate)) return;
      // An equal number is enough: a runner at 5 takes a gate of 5 and goes on with 10, but a gate
      // of 6 ends the run.
      if (_player->CurNum() < gate->Num) {
        _player->SetDead(true);
        // The other items are stopped before the result is given, so none of them can touch the
        // runner afterwards.
        RemoveAllTweeners();
        Finsih(false);
        return;
      }
      _player->SetCurNum(_player->CurNum() + gate->Num);
      // The tween is killed before the item goes back to the pool; left running, it would go on
      // moving an object that may already be in use again. The locked pointer keeps the item alive
      // until the callback ends.
      if (auto t = weak.lock()) t->Kill();
      ReleaseItem(it, weak.lock());
      _updateItem = true;
    });
  } else if (num == kWallValue) {
    if (auto* wall = dynamic_cast<Wall*>(item.get())) wall->WallTweener = tween;
    tween->OnUpdate([this, unit](platform::Vector2 p) {
      std::shared_ptr<platform::GObject> it = unit.lock();
      if (!it) return;
      it->SetXY(p.x, p.y);
      if (!CheckCollision(it.get(), _player)) return;
      // A wall ends the run whatever number the runner carries.
      _player->SetDead(true);
      RemoveAllTweeners();
      Finsih(false);
    });
  } else {
    if (auto* trap = dynamic_cast<Trap*>(item.get())) trap->TrapTweener = tween;
    tween->OnUpdate([this, unit, num, weak](platform::Vector2 p) {
      std::shared_ptr<platform::GObject> it = unit.lock();
      if (!it) return;
      it->SetXY(p.x, p.y);
      if (_player->Dead() || !CheckCollision(it.get(), _player)) return;
      // The trap's value is negative, so adding it subtracts: 5 with -2 leaves 3 and the run goes
      // on. SetCurNum decides on death, which is why Dead is asked again afterwards.
      _player->SetCurNum(_player->CurNum() + num);
      if (_player->Dead()) {
        RemoveAllTweeners();
        Finsih(false);
      }
      if (auto t = weak.lock()) t->Kill();
      ReleaseItem(it, weak.lock());
    });
  }
  // Being listed is what lets RemoveAllTweeners stop this tween when the run ends or the dialog
  // closes.
  _itemTweenerLst.push_back(tween);
}

bool MiniGame21Dialog::GateTouches(const Score& gate) const {
  const platform::GTextField* text = gate._score;
  if (!text) return CheckCollision(&gate, _player);
  // The contact box has the gate's position but the size and pivot of its number text, so touching
  // other parts of the gate does not count. Without a text the whole gate is used.
  return CheckCollision(gate.X(), gate.Y(), text->Width(), text->Height(), text->PivotX(), text->PivotY(), _player->X(),
                        _player->Y(), _player->Width(), _player->Height(), _player->PivotX(), _player->PivotY());
}

void MiniGame21Dialog::ReleaseItem(const std::shared_ptr<platform::GObject>& item,
                                   const std::shared_ptr<platform::GTweener>& tween) {
  ForgetTween(tween);
  // The gate list holds raw pointers, so the entry has to go before the item leaves the field. For
  // a wall or a trap the cast gives null, which matches nothing in the list.
  std::erase(_itemScoreLst, dynamic_cast<Score*>(item.get()));
  // A contact in the tween's last update has released it already.
  if (item->IsDisposed() || item->Parent() != _widget) return;
  _pool->Release(item);
  item->RemoveFromParent();
}

void MiniGame21Dialog::ForgetTween(const std::shared_ptr<platform::GTweener>& tween) {
  if (tween) std::erase(_itemTweenerLst, tween);
}

void MiniGame21Dialog::StartFinishLine() {
  // The run may have ended during the delay before this call, so it is checked again here.
  if (!_finish || !_finishDown || IsFinished()) return;
  std::shared_ptr<platform::GTweener> tween =
      Keep(platform::GTween::To(_finish->Y(), _finishDown->Y(), detail_MiniGame21Dialog::kFinishTime));
  tween->SetEase(platform::EaseType::Linear);
  std::weak_ptr<platform::GTweener> weak = tween;
  tween->OnUpdate([this, weak](platform::Vector2 p) {
    // The tween runs over a single number, which arrives in p.x although it is the line's height.
    _finish->SetXY(_finish->X(), p.x);
    if (!CheckCollision(_finish, _player)) return;
    if (auto t = weak.lock()) {
      t->Kill();
      ForgetTween(t);
    }
    // The number is judged at the moment of contact, and reaching the target exactly wins.
    Finsih(_player->CurNum() >= _targetScore);
  });
  tween->OnComplete([this, weak] {
    ForgetTween(weak.lock());
    // A line that comes all the way down without touching the runner loses the run, even with
    // enough score.
    Finsih(false);
  });
  _itemTweenerLst.push_back(tween);
}

void MiniGame21Dialog::Finsih(bool isWin) { Finish(isWin, ResultDelay::Tween(1)); }

void MiniGame21Dialog::RemoveAllTweeners() {
  // The list is moved out before the kills, so whatever they set off cannot change the list being
  // walked. The local copy also keeps the tweens alive until the loop is done, which matters
  // because this is called from within their own callbacks.
  const auto tweens = std::move(_itemTweenerLst);
  _itemTweenerLst.clear();
  for (const auto& t : tweens) t->Kill();
}

void MiniGame21Dialog::Close() {
  ArcadeGameDialog::Close();
  // The tween callbacks capture this dialog by raw pointer, so they must be stopped when it
  // closes.
  RemoveAllTweeners();
  _itemScoreLst.clear();
}

}  // namespace minigame::mg21
