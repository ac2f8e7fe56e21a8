#include "minigame/boards/MiniGame62Dialog.h"

#include <stdexcept>
#include <string>

#include "platform/uitk/GBasicControls.h"

namespace minigame {

void MiniGame62Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_levelLabel", _levelLabel, "GTextField");
  BoardGameDialog::DescribeFields(f);
}

void MiniGame62Dialog::InitComponent() {
  BoardGameDialog::InitComponent();
  _3 = ChildAs<platform::GObject>(_widget, "3");
  _3_1 = ChildAs<platform::GObject>(_widget, "3_1");
  _6 = ChildAs<platform::GObject>(_widget, "6");
  _6_1 = ChildAs<platform::GObject>(_widget, "6_1");
  _12 = ChildAs<platform::GObject>(_widget, "12");
  for (std::size_t i = 0; i < _pos.size(); ++i) _pos[i] = ChildAs<platform::GLoader>(_widget, "pos" + std::to_string(i + 1));
  const std::pair<platform::GObject*, int> tiles[] = {{_3, 3}, {_3_1, 3}, {_6, 6}, {_6_1, 6}, {_12, 12}};
  for (const auto& [tile, value] : tiles) {
    if (!tile) continue;
    tile->SetDraggable(true);
    tile->SetCustomData(std::to_string(value));
    tile->OnDragEnd().Add([this](platform::EventContext& ctx) { OnDragEnd(ctx); });
    _initPositions[tile] = {tile->X(), tile->Y()};
  }
}

void MiniGame62Dialog::Assign(std::int32_t gameId, std::int32_t level) { AssignBase(gameId, level, _levelLabel); }

int MiniGame62Dialog::TileValue(const platform::GObject* tile) {
  if (!tile || tile->CustomData().empty()) return 0;
  try {
    return std::stoi(tile->CustomData());
  } catch (const std::exception&) {
    return 0;
  }
}

bool MiniGame62Dialog::CheckCollision(const platform::GObject* a, const platform::GObject* b) {
  if (!a || !b) return false;
  const float left1 = a->X() - a->Width() * a->PivotX(), top1 = a->Y() - a->Height() * a->PivotY();
  const float left2 = b->X() - b->Width() * b->PivotX(), top2 = b->Y() - b->Height() * b->PivotY();
  return left1 < left2 + b->Width() && left2 < left1 + a->Width() && top1 < top2 + b->Height() && top2 < top1 + a->Height();
}

void MiniGame62Dialog::OnDragEnd(platform::EventContext& context) {
  platform::GObject* tile = context.initiator;
  if (!tile || IsClosed()) return;
  for (std::size_t i = 0; i < _pos.size(); ++i) {
    const int slot = static_cast<int>(i) + 1;
    if (!_pos[i] || _pos2Number.contains(slot) || !CheckCollision(tile, _pos[i])) continue;
    _pos2Number[slot] = TileValue(tile);
    tile->SetDraggable(false);
    tile->SetXY(_pos[i]->X(), _pos[i]->Y());
    return;
  }
  const auto it = _initPositions.find(tile);
  if (it != _initPositions.end()) tile->SetXY(it->second.x, it->second.y);
}

int MiniGame62Dialog::FirstWrongSlot(const std::map<int, int>& pos2Number) {
  for (std::size_t i = 0; i < kExpected.size(); ++i) {
    const int slot = static_cast<int>(i) + 1;
    const auto it = pos2Number.find(slot);
    if (it == pos2Number.end() || it->second != kExpected[i]) return slot;
  }
  return 0;
}

void MiniGame62Dialog::OnUpdate() {
  BoardGameDialog::OnUpdate();
  if (_isEnd || _pos2Number.size() < kExpected.size()) return;
  SetGameResult(FirstWrongSlot(_pos2Number) == 0);
}

void MiniGame62Dialog::SetGameResult(bool isWin) {
  _isEnd = true;
  Later(kResultSeconds, [this, isWin] {
    if (isWin) {
      WinAndReport();
    } else {
      ShowLose();
    }
  });
}

}  // namespace minigame
