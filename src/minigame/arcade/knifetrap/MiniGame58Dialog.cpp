/*
 * Two flows drive the round: a chain of delayed calls adds monsters to _itemMove, and the frame
 * update cuts, drops and moves those listed there. A monster leaves the list when it is cut or
 * passes an edge, and the win follows once the list is empty and _tot is zero. OnShow has to run
 * before Assign, because Assign refuses the level unless OnShow has found the parameters usable.
 */
#include "minigame/arcade/knifetrap/MiniGame58Dialog.h"

#include <cmath>
#include <string>

#include "core/Log.h"
#include "data/params/MinigameArcade.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"
#include "widget/GTweenerTool.h"

namespace minigame::mg58 {

namespace detail_MiniGame58Dialog {

double Distance(platform::Vector2 a, platform::Vector2 b) {
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

platform::Vector2 PositionOf(const platform::GObject& o) { return {o.X(), o.Y()}; }

}  // namespace detail_MiniGame58Dialog

namespace ClientParameterTable = config::ClientParameterTable;

bool MiniGame58Dialog::ParametersUsable() {
  // SpawnNext and Walk index these tables without checking sizes, so they rely on this having
  // returned true.
  return ClientParameterTable::MiniGame58Vector.size() >= 2 &&
         ClientParameterTable::MiniGame58TimeInv.size() >= static_cast<std::size_t>(kMonsters);
}

void MiniGame58Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_levelLabel", _levelLabel, "GTextField");
  f.Control("_knife", _knife, "GComponent");
  f.Control("_knifePoint", _knifePoint);
  f.Control("_colliderPoint", _colliderPoint);
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame58Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
}

void MiniGame58Dialog::OnShow() {
  ArcadeGameDialog::OnShow();
  // The walk and the spawns start with the screen, before the level is assigned; parameters too
  // short to read start nothing (Assign reports them).
  // A screen shown again (after a dialog above it closed) does not start a second chain.
  if (_spawnStarted) return;
  _spawnStarted = true;
  _usable = ParametersUsable();
  if (_usable) SpawnNext();
}

void MiniGame58Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _levelLabel);
  if (!_usable) {
    _refused = true;
    core::Log::Error("[MiniGame58] MiniGame58Vector needs 2 elements and MiniGame58TimeInv " + std::to_string(kMonsters) +
                     " (they have " + std::to_string(ClientParameterTable::MiniGame58Vector.size()) + " and " +
                     std::to_string(ClientParameterTable::MiniGame58TimeInv.size()) + "), nothing started");
  }
}

void MiniGame58Dialog::SpawnNext() {
  if (_tot <= 0) return;
  // The entry follows from the monsters already counted off: _tot 10 reads entry 0 and _tot 1
  // reads entry 9. An entry of 500 means half a second.
  const std::int32_t waitMs = ClientParameterTable::MiniGame58TimeInv[static_cast<std::size_t>(kMonsters - _tot)];
  Later(waitMs / 1000.0, [this] {
    if (!_widget || _tot <= 0) return;
    // Counted before the object is made, so a failed creation still uses up its turn and _tot can
    // reach zero.
    --_tot;
    std::shared_ptr<platform::GObject> monster = platform::UIPackage::CreateObject(kPackage, kMonster);
    if (!monster) {
      core::Log::Error("[MiniGame58] no " + std::string(kMonster) + " in package " + kPackage);
    } else {
      const int look = MiniGameRandom::Range(0, 2);
      if (platform::GComponent* com = monster->AsCom())
        if (platform::Controller* c = com->GetController("monster")) c->SetSelectedIndex(look);
      _widget->AddChild(monster);
      monster->SetXY(start.x, start.y);
      _itemMove.push_back(monster);
    }
    // The next wait starts only after this one has fired, so waits add up: entries 100 and 500
    // bring the second monster at 600 ms.
    if (_tot != 0) SpawnNext();
  });
}

platform::Vector2 MiniGame58Dialog::KnifePoint() const {
  if (!_knifePoint) return {};
  return widget::GTweenerTool::LocalToGlobal(_knifePoint, detail_MiniGame58Dialog::PositionOf(*_knifePoint));
}

void MiniGame58Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (!_usable || _refused || _isGameOver || IsClosed()) return;
  KnifeTest();
  RemoveLeft();
  // An empty list alone is not enough, since it is also empty before the first spawn.
  if (_itemMove.empty() && _tot == 0) {
    _isGameOver = true;
    Finish(true, ResultDelay::AwaitThenTween(0.5, 0.5));
    return;
  }
  Walk();
}

void MiniGame58Dialog::KnifeTest() {
  if (!_knifePoint || !_colliderPoint) return;
  const platform::Vector2 trap = detail_MiniGame58Dialog::PositionOf(*_colliderPoint);
  // A distance equal to _eps still counts: with 120, a point 120 away is in reach and one 121 away
  // is not.
  if (detail_MiniGame58Dialog::Distance(KnifePoint(), trap) > _eps) return;
  for (std::size_t i = 0; i < _itemMove.size();) {
    std::shared_ptr<platform::GObject> monster = _itemMove[i];
    if (detail_MiniGame58Dialog::Distance(detail_MiniGame58Dialog::PositionOf(*monster), trap) > _eps) {
      ++i;
      continue;
    }
    if (platform::GComponent* com = monster->AsCom()) platform::uitk::SelectPage(com->GetController("state"), 1);
    Later(1.0, [monster] { monster->SetVisible(false); });
    // The index stays put because the next monster moves into this slot. The delayed call holds
    // its own pointer, so the cut monster lives until it is hidden.
    _itemMove.erase(_itemMove.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void MiniGame58Dialog::RemoveLeft() {
  // From (1191, 232) with a step of (-100, 116), y is 1740 after 13 steps and 1856 after 14, so
  // the check following the 14th step drops the monster.
  std::erase_if(_itemMove, [](const std::shared_ptr<platform::GObject>& m) { return m->X() <= kLeftX || m->Y() >= kBottomY; });
}

void MiniGame58Dialog::Walk() {
  const float dx = static_cast<float>(ClientParameterTable::MiniGame58Vector[0]);
  const float dy = static_cast<float>(ClientParameterTable::MiniGame58Vector[1]);
  for (const std::shared_ptr<platform::GObject>& m : _itemMove) m->SetXY(m->X() + dx, m->Y() + dy);
}

}  // namespace minigame::mg58
