/*
 * Runs a lane shooter: timed waves of monsters and a schedule of gates slide down a playfield
 * towards a wall line while a draggable shooter fires volleys upwards. Assign parses a level into
 * the wave and gate tracks, and OnUpdate then acts as the clock that spawns bullets, monsters and
 * gates from them. Movement and hit tests run in the tween callbacks attached at spawn, so those
 * callbacks also change the shared unit lists and the fire stats. Bullets reshape a gate's
 * sections on the way down, and the section the shooter touches changes damage, fire rate or
 * bullet count. Clearing the last wave wins, and a monster finishing its descent loses.
 */
#include "minigame/arcade/gaterunner/MiniGame29Dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "config/MiniGame29Level.h"
#include "config/MiniGame29LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/arcade/contact/PivotBox.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GRect.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"

namespace minigame::mg29 {

namespace detail_MiniGame29Dialog {

// The parts are views into the caller's text, so they must not outlive it. An empty text still
// yields one empty part, and a trailing separator yields an empty last part, so malformed input
// shows up as a wrong count or a failed number parse.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

bool ToInt(std::string_view s, std::int32_t& out) {
  // strtol on an empty string stops at the terminator at once, which would pass the
  // full-consumption test below as a valid zero.
  if (s.empty()) return false;
  const std::string text(s);
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0') return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

bool ToFloat(std::string_view s, float& out) {
  // Empty text is refused for the same reason as in ToInt. The finite check further down also
  // rejects "inf" and "nan", which strtof accepts.
  if (s.empty()) return false;
  const std::string text(s);
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return *end == '\0' && std::isfinite(out);
}

// A gate definition: two or three sections of "type#value".
bool ValidGate(std::string_view gate) {
  const auto sections = Split(gate, ',');
  if (sections.size() < 2 || sections.size() > 3) return false;
  for (std::string_view section : sections) {
    const auto parts = Split(section, '#');
    std::int32_t type = 0;
    float value = 0;
    if (parts.size() != 2 || !ToInt(parts[0], type) || !ToFloat(parts[1], value)) return false;
  }
  return true;
}

}  // namespace detail_MiniGame29Dialog

// Reads waves separated by '|', each "type;num;hp": "1;3;20|0|2;1;90" gives three monsters with 20
// HP, an idle wave, then one with 90. Parsing goes into a local list and is moved out only on
// success, so a failure leaves track empty, not half filled.
bool ParseStr(std::string_view text, std::vector<MG29ObjctInfo>& track) {
  using namespace detail_MiniGame29Dialog;
  track.clear();
  std::vector<MG29ObjctInfo> waves;
  for (std::string_view wave : Split(text, '|')) {
    // A bare "0" still takes a slot in the list, so the waves after it keep their place in time.
    if (wave == "0") {
      waves.emplace_back();
      continue;
    }
    const auto parts = Split(wave, ';');
    MG29ObjctInfo info;
    if (parts.size() != 3 || !ToInt(parts[0], info.Type) || !ToInt(parts[1], info.Num) || !ToInt(parts[2], info.Hp)) return false;
    waves.push_back(info);
  }
  track = std::move(waves);
  return true;
}

// Reads gates separated by '|', each "time;sections": "5;1#2,3#-1" becomes CreateTime 5 with
// DoorParam "1#2,3#-1". OnUpdate looks only at the next entry, so times should rise; an early gate
// listed after a late one waits for it. As in ParseStr, failure leaves track empty.
bool ParseGate(std::string_view text, std::vector<MG29ObjctInfo>& track) {
  using namespace detail_MiniGame29Dialog;
  track.clear();
  std::vector<MG29ObjctInfo> gates;
  for (std::string_view entry : Split(text, '|')) {
    const std::size_t at = entry.find(';');
    MG29ObjctInfo info;
    info.Type = 3;
    // The section text is checked here but kept as text, and MG29Gate2::ParseParam relies on that
    // check when it ignores the results of its number parsing.
    if (at == std::string_view::npos || !ToFloat(entry.substr(0, at), info.CreateTime) || !ValidGate(entry.substr(at + 1)))
      return false;
    info.DoorParam = std::string(entry.substr(at + 1));
    gates.push_back(std::move(info));
  }
  track = std::move(gates);
  return true;
}

std::string GetString(std::int32_t type, std::int32_t num) {
  if (type == 2) return num >= 1 ? "攻速x" + std::to_string(num) : "攻速÷" + std::to_string(std::abs(num));
  const std::string name = type == 1 ? "伤害" : "子弹";
  // Values below one bring their own minus sign from to_string, so only the positive branch adds a
  // sign.
  return num >= 1 ? name + "+" + std::to_string(num) : name + std::to_string(num);
}

// Steps over zero, so a count keeps a definite sign: 1 with step -1 gives -1 instead of 0, and -1
// with step 1 gives 1.
float StepCount(float count, float step) {
  const float v = count + step;
  return v == 0 ? step : v;
}

// ---- MG29Monster ----

void MG29Monster::ConstructFromResource() { _txt = dynamic_cast<platform::GTextField*>(GetChild("txt")); }

void MG29Monster::SetHP(std::int32_t hp) {
  _hp = hp;
  if (_txt) _txt->SetText(std::to_string(hp));
}

void MG29Monster::Kill() { Dispose(); }

// The tween is stopped before the component goes, without running its completion. Otherwise a
// monster that was shot could still finish its descent and report a loss.
void MG29Monster::Dispose() {
  if (Tweener) Tweener->Kill(false);
  Tweener.reset();
  platform::GComponent::Dispose();
}

// ---- MG29Bullet ----

void MG29Bullet::Remove() {
  // Called from its own tween's steps: the tween is stopped, not destroyed here.
  if (Tweener) Tweener->Kill(false);
  // A bullet can be removed by a hit or by reaching the end of its path, so a repeated call must
  // not dispose it twice.
  if (!IsDisposed()) Dispose();
}

// ---- MG29Gate2 ----

void MG29Gate2::ConstructFromResource() {
  for (int i = 0; i < 3; ++i) {
    _txt[static_cast<std::size_t>(i)] = dynamic_cast<platform::GTextField*>(GetChild("txt" + std::to_string(i + 1)));
    _image[static_cast<std::size_t>(i)] = GetChild("image" + std::to_string(i + 1));
  }
  _line1 = GetChild("line1");
  _line2 = GetChild("line2");
}

void MG29Gate2::Assign(const std::string& param) {
  _doorParam = param;
  ParseParam();
  ResetWidget();
}

void MG29Gate2::ParseParam() {
  using namespace detail_MiniGame29Dialog;
  const auto sections = Split(_doorParam, ',');
  // Bounded by both the text and the gate's own section count, so a longer definition cannot write
  // past the sections this gate shows.
  for (std::size_t i = 0; i < sections.size() && i < static_cast<std::size_t>(sections_); ++i) {
    const auto parts = Split(sections[i], '#');
    if (parts.size() != 2) continue;
    ToInt(parts[0], _type[i]);
    float value = 0;
    ToFloat(parts[1], value);
    _count[i] = value;
    if (auto* bar = dynamic_cast<platform::GLoader*>(_image[i])) bar->SetUrl(value > 0 ? urlGreen : urlRed);
    if (_txt[i]) _txt[i]->SetText(GetString(_type[i], static_cast<std::int32_t>(std::floor(value))));
  }
}

// Takes a section number from 1, while the arrays count from 0. The bar image is swapped only when
// the sign flips, and the label shows the floored value, the same number TriggerPlayer hands out.
void MG29Gate2::SetCount(int section, float v) {
  const auto i = static_cast<std::size_t>(section - 1);
  const float old = _count[i];
  if (auto* bar = dynamic_cast<platform::GLoader*>(_image[i])) {
    if (v > 0 && old < 0) bar->SetUrl(urlGreen);
    if (v < 0 && old > 0) bar->SetUrl(urlRed);
  }
  _count[i] = v;
  if (_txt[i]) _txt[i]->SetText(GetString(_type[i], static_cast<std::int32_t>(std::floor(v))));
  ResetWidget();
}

// Shares the gate's width among the sections by weight and moves the texts and dividers to match.
// With width 300 and weights 2 and 1, the first section gets 200 and the second 100.
void MG29Gate2::ResetWidget() {
  const float w = Width();
  float total = 0;
  for (int i = 0; i < sections_; ++i) total += _weight[static_cast<std::size_t>(i)];
  if (total <= 0) return;
  float x = 0;
  for (int i = 0; i < sections_; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The last section takes what is left over, so rounding cannot leave a gap at the right edge.
    const float width = i + 1 == sections_ ? w - x : w * _weight[k] / total;
    if (_image[k]) {
      _image[k]->SetXY(x, _image[k]->Y());
      _image[k]->SetSize(width, _image[k]->Height());
    }
    if (_txt[k]) _txt[k]->SetXY(x + width / 2 + (i == 0 ? -3.0f : 3.0f), _txt[k]->Y());
    x += width;
    platform::GObject* line = i == 0 ? _line1 : i == 1 && sections_ == 3 ? _line2 : nullptr;
    const float half = _line1 ? _line1->Width() / 2 : 0;
    if (line && i + 1 < sections_) line->SetXY(x - half, _line1 ? _line1->Y() : line->Y());
  }
}

// Called when a bullet lands on the gate. The section hit gains 1 and the others lose 1 in a
// two-section gate or 0.5 in a three-section one, so counts of 2 and 1 with a hit on the first
// become 3 and -1.
void MG29Gate2::OnColllider(float posX) {
  int hit = 1;
  if (sections_ == 2) {
    hit = _line1 && posX > _line1->X() ? 2 : 1;
  } else {
    const float l1 = _line1 ? _line1->X() : 0, l2 = _line2 ? _line2->X() : 0;
    hit = posX < l1 ? 1 : posX < l2 ? 2 : 3;
  }
  const float others = sections_ == 2 ? -1.0f : -0.5f;
  // Raised before the counts change because SetCount redoes the layout, which then already shows
  // the hit section wider.
  _weight[static_cast<std::size_t>(hit - 1)] += 1;
  for (int s = 1; s <= sections_; ++s) {
    if (s == hit) continue;
    SetCount(s, StepCount(Count(s), others));
  }
  SetCount(hit, StepCount(Count(hit), 1));
}

// Returns the type and floored count of the section at posX, so 1.5 applies as 1 and -0.5 as -1. A
// position exactly on a divider goes to the right-hand section with two sections and to the
// left-hand one with three, the reverse of OnColllider.
std::pair<std::int32_t, std::int32_t> MG29Gate2::TriggerPlayer(float posX) const {
  int s = 1;
  if (sections_ == 2) {
    s = _line1 && posX >= _line1->X() ? 2 : 1;
  } else {
    const float l1 = _line1 ? _line1->X() : 0, l2 = _line2 ? _line2->X() : 0;
    s = posX <= l1 ? 1 : posX <= l2 ? 2 : 3;
  }
  return {Type(s), static_cast<std::int32_t>(std::floor(Count(s)))};
}

// ---- MiniGame29Dialog ----

void MiniGame29Dialog::RegisterItems() {
  platform::UIObjectFactory::SetPackageItemExtension(MG29Monster::kPiggyUrl, [] { return std::make_shared<MG29Monster>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MG29Monster::kBossUrl, [] { return std::make_shared<MG29Monster>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MG29Bullet::kUrl, [] { return std::make_shared<MG29Bullet>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MG29Gate2::kUrl, [] { return std::make_shared<MG29Gate2>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MG29Gate3::kUrl, [] { return std::make_shared<MG29Gate3>(); });
}

bool MiniGame29Dialog::CheckCollision(const platform::GObject* a, const platform::GObject* b) {
  return contact::PivotBoxesOverlap(a, b);
}

// Assign reads the level table synchronously, so loading has to finish before it is called. Tables
// already in memory are not loaded again.
platform::Task<bool> MiniGame29Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame29LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame29LevelTable>();
  co_return true;
}

void MiniGame29Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_player", _player, "GComponent");
  f.Control("_gate", _gate);
  f.Control("_left", _left);
  f.Control("_right", _right);
  f.Control("_level", _level, "GTextField");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame29Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (!_widget) return;
  ui::UIControlBinding::BindFields(this, _widget);
  for (int i = 0; i < 5; ++i) _roads[static_cast<std::size_t>(i)] = _widget->GetChild("road" + std::to_string(i + 1));
  if (_player) {
    _player->SetDraggable(true);
    _player->OnDragMove().Add([this](platform::EventContext&) { OnDragMove(); });
    // Dragging may move the shooter freely, so its resting height is kept here for OnDragMove to
    // restore.
    _initPosY = _player->Y();
  }
  // This height is where bullets start and monsters end, and gates stop 10 units above it.
  if (_gate) _initBulletPosY = _gate->Y();
  _bulletIntervalX = 75;
}

void MiniGame29Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _level);
  // The game stays stopped until everything below has succeeded, so an early return leaves
  // OnUpdate spawning nothing.
  _isEnd = true;
  // Levels are passed counting from 0 while rows count from 1: level 0 reads row 1.
  const config::MiniGame29Level* row = config::MiniGame29LevelTable::Instance().Get(level + 1);
  if (!row) return LevelRowMissing("MiniGame29Level");
  std::vector<MG29ObjctInfo> waves, gates;
  if (!ParseStr(row->MonsterWave, waves) || !ParseGate(kGateSchedule, gates) || !_player || !_roads[0] || !_gate) {
    core::Log::Error("[MiniGame29] level " + std::to_string(level + 1) + " cannot be played: the wave list \"" +
                     row->MonsterWave + "\" is malformed or the playfield lacks its shooter, lanes or wall");
    return;
  }
  _track = std::move(waves);
  _trackGate = std::move(gates);
  _bulletIntervalT = 0.5f;
  _bulletCount = 1;
  _interval = row->Time;
  _damage = row->InitAtk;
  _maxWave = static_cast<std::int32_t>(_track.size());
  // All timers start at zero, so the first volley comes after half a second and the first wave
  // only after a full interval.
  _dt = _dtWave = _time = 0;
  _gateIndex = 0;
  _curWave = 1;
  _isEnd = false;
}

void MiniGame29Dialog::OnDragMove() {
  if (!_player || !_widget) return;
  const auto [x, y] = platform::Stage::Inst().TouchPosition(_player->DragTouchId());
  const float half = _player->Width() / 2;
  // The finger is in stage space; the shooter stands in its parent's space, under every offset of
  // the screen's tree, not only the widget's own.
  const platform::GComponent& space = _player->Parent() ? *_player->Parent() : *_widget;
  const float localX = platform::GlobalToLocal(space, {x, y}).x;
  const float minX = _left ? _left->X() - half : localX, maxX = _right ? _right->X() + half : localX;
  // std::clamp requires its low bound not to exceed the high one, so the upper bound is raised to
  // minX if the limits cross.
  _player->SetXY(std::clamp(localX, minX, std::max(minX, maxX)), _initPosY);
}

void MiniGame29Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  // Gates dropped during earlier tween steps are released here, outside their own callbacks. This
  // cleanup and the one for bullets come before the end check, so they go on after the result is
  // decided.
  _gone.clear();
  std::erase_if(_bullets, [](const auto& b) { return b->IsDisposed(); });
  if (_isEnd) return;
  const float dt = platform::Time::DeltaTime();
  _dt += dt;
  if (_dt >= _bulletIntervalT) {
    CreateBullet();
    _dt = 0;
  }
  _dtWave += dt;
  if (_dtWave >= _interval) {
    CreateMonster();
    _dtWave = 0;
    // Counts past the last wave on purpose: with 3 waves it reaches 4 once the third has spawned,
    // which is what the win check below waits for.
    ++_curWave;
  }
  _time += dt;
  if (_gateIndex < _trackGate.size() && _trackGate[_gateIndex].CreateTime <= _time) {
    CreateGate(_trackGate[_gateIndex].DoorParam);
    ++_gateIndex;
  }
  // An empty field alone is not a win, since it may also be empty between waves or before the
  // first one.
  if (_curWave > _maxWave && _monsters.empty()) {
    _isEnd = true;
    SetGameResult(true);
  }
}

void MiniGame29Dialog::Insert(const std::shared_ptr<platform::GObject>& unit) {
  // The index is taken before the child is added, which keeps the playfield's last three children
  // in front of the unit. With 10 children the unit lands at index 7 and the former 7 to 9 move up
  // by one.
  const int index = std::max(_widget->NumChildren() - 3, 0);
  _widget->AddChild(unit);
  _widget->SetChildIndex(unit.get(), index);
}

void MiniGame29Dialog::CreateBullet() {
  const int n = _bulletCount;
  const float d = _bulletIntervalX;
  for (int i = n - 1; i >= 0; --i) {
    auto bullet = std::dynamic_pointer_cast<MG29Bullet>(platform::UIPackage::CreateObjectFromURL(MG29Bullet::kUrl));
    if (!bullet) return;
    Insert(bullet);
    // Spreads the volley evenly around a point 75 left of the shooter's X. With the shooter at
    // 300, three bullets and a spacing of 75, the positions are 150, 225 and 300; a single bullet
    // starts at 225.
    const float x = _player->X() - d * static_cast<float>(n) / 2 + d / 2 - 75 + d * static_cast<float>(i);
    bullet->SetXY(x, _initBulletPosY);
    MG29Bullet* raw = bullet.get();
    _bullets.push_back(bullet);
    bullet->Tweener = Keep(platform::GTween::To(platform::Vector2(x, _initBulletPosY), platform::Vector2(x, _roads[0]->Y()), 3));
    bullet->Tweener->SetEase(platform::EaseType::Linear);
    bullet->Tweener->OnUpdate([this, raw](platform::Vector2 v) {
      if (raw->IsDisposed()) return;
      raw->SetXY(v.x, v.y);
      // Gates are tested before monsters, and a bullet that meets one is used up there, so a gate
      // shields monsters overlapping the same spot.
      for (const auto& gate : _curGateList) {
        if (!CheckCollision(gate.get(), raw)) continue;
        gate->OnColllider(raw->X());
        raw->Remove();
        return;
      }
      for (const auto& monster : _monsters) {
        // Monsters already at zero HP stay in the list until the loop ends, so they are skipped
        // here.
        if (monster->HP() <= 0 || !CheckCollision(monster.get(), raw)) continue;
        monster->SetHP(monster->HP() - _damage);
        if (monster->HP() < 1) monster->Kill();
        raw->Remove();
      }
      // Erasing waits until after the loop because removing elements inside it would invalidate
      // the iteration. This also empties the list that the win check reads.
      std::erase_if(_monsters, [](const auto& m) { return m->HP() <= 0; });
    });
    bullet->Tweener->OnComplete([raw] { raw->Remove(); });
  }
}

// Shuffles the five lane indexes and keeps the first few, so no two monsters of a wave share a
// lane. A length of 8 is cut to 5, and a negative one gives no lanes.
std::vector<int> MiniGame29Dialog::GenerateRandomArray(int length) {
  std::vector<int> lanes{0, 1, 2, 3, 4};
  for (int i = 4; i >= 1; --i)
    std::swap(lanes[static_cast<std::size_t>(i)], lanes[static_cast<std::size_t>(MiniGameRandom::Range(0, i + 1))]);
  lanes.resize(static_cast<std::size_t>(std::clamp(length, 0, 5)));
  return lanes;
}

void MiniGame29Dialog::CreateMonster() {
  // The wave timer keeps running after the last wave while monsters remain, so the index can lie
  // past the end of the track.
  if (_curWave > static_cast<std::int32_t>(_track.size())) return;
  const MG29ObjctInfo& wave = _track[static_cast<std::size_t>(_curWave - 1)];
  // Idle waves spawn nothing, yet OnUpdate still counts them.
  if (wave.Type != 1 && wave.Type != 2) return;
  for (const int lane : GenerateRandomArray(wave.Num)) {
    platform::GObject* road = _roads[static_cast<std::size_t>(lane)];
    if (!road) continue;
    auto monster = std::dynamic_pointer_cast<MG29Monster>(
        platform::UIPackage::CreateObjectFromURL(wave.Type == 1 ? MG29Monster::kPiggyUrl : MG29Monster::kBossUrl));
    if (!monster) return;
    monster->SetXY(road->X(), road->Y());
    monster->SetHP(wave.Hp);
    _monsters.push_back(monster);
    Insert(monster);
    MG29Monster* raw = monster.get();
    monster->Tweener =
        Keep(platform::GTween::To(platform::Vector2(road->X(), road->Y()), platform::Vector2(road->X(), _initBulletPosY), 6));
    monster->Tweener->SetEase(platform::EaseType::Linear);
    monster->Tweener->OnUpdate([raw](platform::Vector2 v) { raw->SetXY(v.x, v.y); });
    // Finishing the descent means the monster got through, which loses the game.
    monster->Tweener->OnComplete([this] { SetGameResult(false); });
  }
}

void MiniGame29Dialog::CreateGate(const std::string& param) {
  // ValidGate has limited the text to two or three sections, so one comma means two and otherwise
  // there are three.
  const bool two = std::count(param.begin(), param.end(), ',') == 1;
  auto gate =
      std::dynamic_pointer_cast<MG29Gate2>(platform::UIPackage::CreateObjectFromURL(two ? MG29Gate2::kUrl : MG29Gate3::kUrl));
  if (!gate) return;
  gate->Assign(param);
  _curGateList.push_back(gate);
  Insert(gate);
  const float y0 = _roads[0]->Y() - 10;
  gate->SetXY(76, y0);
  MG29Gate2* raw = gate.get();
  // Out of the list into the gone units (freed in the next frame, not inside its own tween).
  auto drop = [this, raw] {
    auto it = std::find_if(_curGateList.begin(), _curGateList.end(), [raw](const auto& g) { return g.get() == raw; });
    if (it != _curGateList.end()) {
      // Copied to the gone units before the erase, since the list may hold the last reference to a
      // gate whose callback is still running.
      _gone.push_back(*it);
      _curGateList.erase(it);
    }
    if (raw->Tweener) raw->Tweener->Kill(false);
    if (!raw->IsDisposed()) raw->Dispose();
  };
  gate->Tweener = Keep(platform::GTween::To(platform::Vector2(76, y0), platform::Vector2(76, _initBulletPosY - 10), 6));
  gate->Tweener->SetEase(platform::EaseType::Linear);
  gate->Tweener->OnUpdate([this, raw, drop](platform::Vector2 v) {
    if (raw->IsDisposed()) return;
    raw->SetXY(v.x, v.y);
    // Until the shooter touches it the gate just keeps moving; one that completes its path
    // untouched is dropped with no effect.
    if (!CheckCollision(raw, _player)) return;
    const auto [type, n] = raw->TriggerPlayer(_player->X());
    ApplyGate(type, n);
    drop();
  });
  gate->Tweener->OnComplete([raw, drop] {
    if (!raw->IsDisposed()) drop();
  });
}

// Changes last for the rest of the level and show from the next volley or hit. Type 3 adds to the
// bullet count, within 1 and the maximum.
void MiniGame29Dialog::ApplyGate(std::int32_t type, std::int32_t n) {
  if (type == 3) {
    _bulletCount = std::clamp(_bulletCount + n, 1, _maxBulletCount);
  } else if (type == 2) {
    // A positive n shortens the firing interval and a negative one lengthens it: from 0.5, n = 2
    // gives 0.25 and n = -2 gives 1.0. Zero is left out, which avoids dividing by it, and the
    // floor of 0.1 caps the fire rate.
    if (n > 0) _bulletIntervalT /= static_cast<float>(n);
    if (n < 0) _bulletIntervalT *= static_cast<float>(-n);
    _bulletIntervalT = std::max(_bulletIntervalT, 0.1f);
  } else if (type == 1) {
    _damage += n;
    // Damage never falls below 1, so hits keep wearing monsters down: 3 with n = -5 gives -2,
    // which becomes 1.
    if (_damage < 2) _damage = 1;
  }
}

void MiniGame29Dialog::SetGameResult(bool isWin) {
  // Set before finishing so that OnUpdate spawns nothing more during the delay before the result.
  _isEnd = true;
  Finish(isWin, ResultDelay::Tween(0.5));
}

void MiniGame29Dialog::OnClose() {
  ArcadeGameDialog::OnClose();
  // Stops the spawning before the unit lists are emptied; an empty monster list could otherwise
  // count as a win.
  _isEnd = true;
  _monsters.clear();
  _curGateList.clear();
  _bullets.clear();
  _gone.clear();
}

}  // namespace minigame::mg29
