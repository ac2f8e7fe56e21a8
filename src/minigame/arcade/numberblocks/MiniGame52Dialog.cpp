/*
 * Runs a game of numbered blocks that fall in groups while beams count them down; it is lost once
 * a group falls past kLoseY and won when no wave and no live group is left. Assign draws the waves
 * beforehand, and OnUpdate steps blocks and groups, spawns at most one due wave a frame and gives
 * free beams to visible blocks. Breakage is reported through callbacks: a broken block frees its
 * beam, and an emptied group stops its fall and leaves the live list. Breaking a block of type 1
 * queues a choice panel, which halts play until a click raises the beam limit.
 */
#include "minigame/arcade/numberblocks/MiniGame52Dialog.h"

#include <algorithm>

#include "core/Log.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {

namespace detail_MiniGame52Dialog {

// std::to_string writes six decimals, so the zeros go first and then a bare point: 1.500000 gives
// "1.5", 3.000000 gives "3". The point stops the erasing, so 10.000000 stays "10".
std::string FloatText(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace detail_MiniGame52Dialog

// ---- Block ----

void MiniGame52DropItem::ConstructFromResource() {
  _num = dynamic_cast<platform::GTextField*>(GetChild("num"));
  _state = GetController("state");
}

void MiniGame52DropItem::SetData(const MiniGame52LevelItemInfo& data) {
  Data = data;
  if (_num) _num->SetText(std::to_string(data.Count));
  // The type doubles as the controller's page index; a type without a page leaves the current page
  // selected.
  if (_state && data.Type >= 0 && data.Type < _state->PageCount()) _state->SetSelectedIndex(data.Type);
}

void MiniGame52DropItem::SetTarget(bool isTarget, std::function<void()> onBreak) {
  IsTarget = isTarget;
  _callback = std::move(onBreak);
}

void MiniGame52DropItem::Step() {
  if (!IsTarget || _stop) return;
  _deltaT += platform::Time::DeltaTime();
  // At most one count goes per call, and time beyond the interval is carried over, so a long frame
  // is caught up in later ones. A block showing 3 breaks on its third tick.
  if (_deltaT < kInterval) return;
  _deltaT -= kInterval;
  Data.Count -= 1;
  if (Data.Count < 1) {
    SetVisible(false);
    IsTarget = false;
    if (auto callback = std::move(_callback)) callback();
    return;
  }
  if (_num) _num->SetText(std::to_string(Data.Count));
}

// ---- Group ----

void MiniGame52Item::ConstructFromResource() {
  List.clear();
  for (int i = 0; i < 5; ++i) {
    auto* slot = dynamic_cast<MiniGame52DropItem*>(GetChild("n" + std::to_string(i)));
    // A missing child is skipped, so List may be shorter than five and an index in it need not
    // match the child's number.
    if (!slot) continue;
    slot->SetVisible(false);
    List.push_back(slot);
  }
}

void MiniGame52Item::Fill(const MiniGame52WaveData& wave, std::function<void()> onBroken) {
  for (const MiniGame52LevelItemInfo& block : wave.Items) {
    std::vector<std::size_t> free;
    // A hidden slot counts as free, which is why a slot is shown before the next block draws;
    // blocks beyond the free slots are dropped.
    for (std::size_t i = 0; i < List.size(); ++i)
      if (!List[i]->Visible()) free.push_back(i);
    if (free.empty()) break;
    const std::size_t slot = free[static_cast<std::size_t>(MiniGameRandom::Range(0, static_cast<int>(free.size())))];
    MiniGame52DropItem* item = List[slot];
    // The dialog files the block's beam in _lines under this name and looks it up again on
    // breaking, so it must stay unchanged while the block is a target.
    item->SetName(detail_MiniGame52Dialog::FloatText(wave.CreateTime) + "_" + std::to_string(slot));
    item->SetVisible(true);
    item->SetData(block);
  }
  _isInit = true;
  _callback = std::move(onBroken);
}

void MiniGame52Item::Step() {
  // Before Fill all slots are hidden, and without the _isInit check the group would count as
  // broken at once.
  if (!_isInit || _dead) return;
  if (std::any_of(List.begin(), List.end(), [](const MiniGame52DropItem* s) { return s->Visible(); })) return;
  _dead = true;
  if (auto callback = std::move(_callback)) callback();
}

// ---- Dialog ----

void MiniGame52Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_loader", _loader, "GComponent");
  f.Control("_start", _start);
  f.Control("_select", _select, "GComponent");
  f.Control("_levelLabel", _levelLabel, "GTextField");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame52Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (_select) {
    // OnUpdate treats a visible panel as a pause, so it has to start hidden.
    _select->SetVisible(false);
    if (auto* choice = _select->GetChild("n221")) choice->OnClick().Add([this](platform::EventContext&) { OnChoose(); });
  }
}

void MiniGame52Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  _configs.clear();
  // The old falls are killed before their groups are dropped, so a fall from an earlier round
  // cannot go on to decide the new one.
  for (const auto& t : _tweeners) t->Kill();
  _tweeners.clear();
  _items.clear();
  _targets.clear();
  _lines.clear();
  _dt = 0;
  _selectCount = 0;
  _targetCount = 1;
  const int waves = MiniGameRandom::Range(20, 25);
  for (int i = 0; i < waves; ++i) {
    MiniGame52WaveData wave;
    wave.CreateTime = _startTime + _interval * static_cast<float>(i);
    const int n = MiniGameRandom::Range(2, 5);
    for (int k = 0; k < n; ++k) {
      const int a = MiniGameRandom::Range(1, n);
      const int b = MiniGameRandom::Range(1, 100);
      // Counts grow with the wave index. Range leaves out its upper bound, so n is 2 to 4 and a is
      // 1 to n - 1: at i = 3 with n = 4 the counts run from 5 to 7. Type 1 takes 20 of the 99
      // values of b.
      wave.Items.push_back({i + a + 1, b < 21 ? 1 : 0});
    }
    _configs.push_back(std::move(wave));
  }
  AssignLevel(gameId, level, _levelLabel);
}

void MiniGame52Dialog::OnChoose() {
  _targetCount += 1;
  if (_select) _select->SetVisible(false);
  // The fall goes on from the next frame (tweens step before the dialog's own update).
  PauseFalls(false);
}

void MiniGame52Dialog::PauseFalls(bool paused) {
  for (const auto& fall : _tweeners) fall->SetPaused(paused);
}

void MiniGame52Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  // The units' own steps come first: they run also once the game is decided.
  for (const auto& item : std::vector(_items))
    for (MiniGame52DropItem* slot : item->List) slot->Step();
  // A group's callback erases it from _items, so the loop walks a copy, which also keeps the group
  // alive during the call. Running after the blocks' steps, it removes a group in the same frame
  // its last block breaks.
  for (const auto& item : std::vector(_items)) item->Step();
  // Once the game is decided the fall tweens run on (the groups fall to the bottom), untouched.
  if (IsFinished() || LevelMissing()) return;
  // While the choice panel shows, the fall tweens and the blocks' ticks stand still.
  pausedFrame_ = _select && _select->Visible();
  PauseFalls(pausedFrame_);
  for (const auto& item : _items)
    for (MiniGame52DropItem* slot : item->List) slot->SetStop(pausedFrame_);
  if (pausedFrame_) return;
  // Choices are queued as a count: two type 1 blocks broken in one frame open the panel twice, the
  // second time after the first click.
  if (_selectCount > 0) {
    if (_select) _select->SetVisible(true);
    _selectCount -= 1;
    // The pause begins in the next frame, whose tweens step before this update: they hold now.
    if (_select) PauseFalls(true);
  }
  _dt += platform::Time::DeltaTime();
  if (!_configs.empty() && _configs.front().CreateTime <= _dt) SpawnWave();
  if (IsFinished()) return;
  AimBeams();
  if (_items.empty() && _configs.empty()) Finish(true, ResultDelay::Tween(1.0));
}

void MiniGame52Dialog::SpawnWave() {
  MiniGame52WaveData wave = std::move(_configs.front());
  // The wave leaves the queue before its group is made, so a failed creation costs this wave once
  // instead of being retried each frame.
  _configs.pop_front();
  auto group = std::dynamic_pointer_cast<MiniGame52Item>(platform::UIPackage::CreateObject("MiniGame52", "DropGroup"));
  if (!group || !_loader) {
    core::Log::Error("[MiniGame52] no group item DropGroup: the wave is dropped");
    return;
  }
  _loader->AddChild(group);
  _items.push_back(group);
  group->SetXY(0, -50);
  // The callbacks hold weak references; a strong one to the group inside its own callback would
  // keep the group alive through itself.
  std::weak_ptr<MiniGame52Item> weak = group;
  std::shared_ptr<platform::GTweener> fall = Keep(platform::GTween::To(-50.0f, kFallEndY, kFallSeconds));
  _tweeners.push_back(fall);
  fall->OnUpdate([this, weak](platform::Vector2 v) {
    std::shared_ptr<MiniGame52Item> g = weak.lock();
    if (!g || g->IsDisposed()) return;
    g->SetXY(g->X(), v.x);
    if (v.x > kLoseY) Finish(false, ResultDelay::Tween(1.0));
  });
  std::weak_ptr<platform::GTweener> weakFall = fall;
  group->Fill(wave, [this, weak, weakFall] {
    // Broken: its fall stops without completing and the group leaves the live ones.
    if (auto f = weakFall.lock()) {
      f->Kill();
      std::erase(_tweeners, f);
    }
    if (auto g = weak.lock()) std::erase(_items, g);
  });
}

void MiniGame52Dialog::AimBeams() {
  // With a limit of 2 and one block aimed at, one beam is free. Groups are served in spawn order,
  // and one still above y 0 is passed over, as each starts at -50.
  int free = _targetCount - static_cast<int>(_targets.size());
  for (const auto& item : _items) {
    if (free < 1) return;
    if (item->Y() < 0) continue;
    for (MiniGame52DropItem* slot : item->List) {
      if (free < 1) return;
      if (!slot->Visible() || slot->IsTarget) continue;
      _targets.push_back(slot);
      slot->SetTarget(true, [this, slot] { OnBlockBroken(slot); });
      auto beam = platform::UIPackage::CreateObject("MiniGame52", "Unit_Line");
      if (beam) {
        if (auto* line = dynamic_cast<platform::GLoader3D*>(beam->AsCom() ? beam->AsCom()->GetChild("line") : nullptr))
          line->SetUrl("M:vfx_skill_36000");
        if (_loader) _loader->AddChild(beam);
        _lines.emplace(slot->Name(), beam);
      }
      --free;
    }
  }
}

// Runs from within the block's Step, ahead of AimBeams, so the freed place can go to another block
// in the same update.
void MiniGame52Dialog::OnBlockBroken(MiniGame52DropItem* block) {
  std::erase(_targets, block);
  if (block->Data.Type == 1) _selectCount += 1;
  if (const auto it = _lines.find(block->Name()); it != _lines.end()) {
    it->second->Dispose();
    _lines.erase(it);
  }
}

void MiniGame52Dialog::OnClose() {
  _tweeners.clear();
  // _targets holds raw pointers to slots owned by the groups, so it is emptied before _items lets
  // the groups go.
  _targets.clear();
  _lines.clear();
  _items.clear();
  ArcadeGameDialog::OnClose();
}

// Has to run before the first group is created: the casts in SpawnWave and in the group's
// ConstructFromResource succeed only for objects built as these classes.
void RegisterMiniGame52Items() {
  using platform::UIObjectFactory;
  UIObjectFactory::SetPackageItemExtension(MiniGame52Item::kUrl, [] { return std::make_shared<MiniGame52Item>(); });
  UIObjectFactory::SetPackageItemExtension(MiniGame52DropItem::kUrl, [] { return std::make_shared<MiniGame52DropItem>(); });
}

}  // namespace minigame
