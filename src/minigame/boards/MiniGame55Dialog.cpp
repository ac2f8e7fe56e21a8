#include "minigame/boards/MiniGame55Dialog.h"

#include <algorithm>
#include <cmath>

#include "config/MiniGameAwardTable.h"
#include "data/TableHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"

namespace minigame {

void MiniGame55Grid::RegisterItem() {
  platform::UIObjectFactory::SetPackageItemExtension(kUrl, [] { return std::make_shared<MiniGame55Grid>(); });
}

void MiniGame55Grid::ConstructFromResource() { state = GetController("state"); }

int MiniGame55Grid::Kind() const { return state ? state->SelectedIndex() : 0; }

int TrayRules::HideIndex(const std::vector<Slot>& tray) {
  if (tray.size() < 3) return -1;
  int kind = 0, run = 0;
  for (std::size_t i = 0; i < tray.size(); ++i) {
    if (tray[i].kind == kind) {
      run = tray[i].atSlot ? run + 1 : 1;
    } else {
      kind = tray[i].kind;
      run = 1;
    }
    if (run > 2) return static_cast<int>(i) - 2;
  }
  return -1;
}

platform::Task<bool> MiniGame55Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  co_return true;
}

void MiniGame55Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_levelLabel", _levelLabel, "GTextField");
  f.Control("_probar", _probar, "GComponent");
  BoardGameDialog::DescribeFields(f);
}

void MiniGame55Dialog::InitComponent() {
  BoardGameDialog::InitComponent();
  SetUpBoard();
}

void MiniGame55Dialog::SetUpBoard() {
  _bottomGrids.clear();
  _isEnd = false;
  _clickGridCount = 0;
  _nextUpdateTime = 0;
  for (int i = 0; i < kTiles; ++i) {
    auto* grid = ChildAs<MiniGame55Grid>(_widget, "grid_" + std::to_string(i));
    grids.push_back(grid);
    if (!grid) continue;
    grid->SetTouchable(true);
    grid->SetAlpha(1);
    grid->OnClick().Add([this, grid](platform::EventContext&) { OnClickGrid(grid); });
    grid->SetXY(grid->Width() * static_cast<float>(i % 3) + 2 + 172, grid->Height() * static_cast<float>(i / 3) + 5 + 513);
    ++_clickGridCount;
  }
  _hideCount = 0;
  if (_probar) {
    if (auto* bar = dynamic_cast<platform::GProgressBar*>(_probar->GetChildAt(0))) {
      bar->SetMax(3);
      bar->SetValue(0);
    }
    if (auto* text = dynamic_cast<platform::GTextField*>(_probar->GetChildAt(1))) text->SetText("0/3");
  }
}

void MiniGame55Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level, _levelLabel);
  _curLevel = level + 1;
}

platform::Vector2 MiniGame55Dialog::GetTargetPosByIndex(int index, int trayCount) {
  const int k = index < 0 ? trayCount : index;
  return {static_cast<float>(k) * 127 + 60, 1436};
}

void MiniGame55Dialog::OnClickGrid(MiniGame55Grid* grid) {
  if (IsClosed() || !grid || !grid->Touchable()) return;
  if (static_cast<int>(_bottomGrids.size()) > kTraySlots - 1 || CanAlign()) return;
  const platform::Vector2 target = GetTargetPosByIndex(-1, static_cast<int>(_bottomGrids.size()));
  Keep(platform::GTween::To(platform::Vector2{grid->X(), grid->Y()}, target, kMoveSeconds))
      ->SetEase(platform::EaseType::SineOut)
      .OnUpdate([grid](platform::Vector2 p) { grid->SetXY(p.x, p.y); });
  grid->SetTouchable(false);
  _bottomGrids.push_back(grid);
  _nextUpdateTime = static_cast<float>(kCheckSeconds);
  --_clickGridCount;
}

void MiniGame55Dialog::OnUpdate() {
  BoardGameDialog::OnUpdate();
  Tick(platform::Time::DeltaTime());
}

void MiniGame55Dialog::Tick(float dt) {
  if (_isEnd || _nextUpdateTime <= 0 || IsClosed()) return;
  _nextUpdateTime -= dt;
  if (_nextUpdateTime > 1e-6f) return;
  _nextUpdateTime = 0;
  const int index = GetHideIndex();
  if (index >= 0) {
    Hide(index);
  } else if (CanAlign()) {
    Align();
  } else {
    CheckResult();
  }
}

int MiniGame55Dialog::GetHideIndex() const {
  std::vector<TrayRules::Slot> tray;
  for (std::size_t k = 0; k < _bottomGrids.size(); ++k) {
    const float slotX = GetTargetPosByIndex(static_cast<int>(k), 0).x;
    tray.push_back({_bottomGrids[k]->Kind(), std::fabs(_bottomGrids[k]->X() - slotX) < 1e-3f});
  }
  return TrayRules::HideIndex(tray);
}

void MiniGame55Dialog::Hide(int index) {
  for (int k = index; k < index + 3 && k < static_cast<int>(_bottomGrids.size()); ++k) {
    MiniGame55Grid* grid = _bottomGrids[static_cast<std::size_t>(k)];
    Keep(platform::GTween::To(grid->Alpha(), 0.0f, kMoveSeconds))
        ->OnUpdate([grid](platform::Vector2 v) { grid->SetAlpha(v.x); })
        .OnComplete([this, grid] { std::erase(_bottomGrids, grid); });
  }
  _nextUpdateTime = static_cast<float>(kCheckSeconds);
  ++_hideCount;
  UpdateProBar();
}

bool MiniGame55Dialog::CanAlign() const {
  for (std::size_t k = 0; k < _bottomGrids.size(); ++k) {
    if (std::fabs(_bottomGrids[k]->X() - GetTargetPosByIndex(static_cast<int>(k), 0).x) >= 1e-3f) return true;
  }
  return false;
}

void MiniGame55Dialog::Align() {
  for (std::size_t k = 0; k < _bottomGrids.size(); ++k) {
    MiniGame55Grid* grid = _bottomGrids[k];
    const float slotX = GetTargetPosByIndex(static_cast<int>(k), 0).x;
    if (std::fabs(grid->X() - slotX) < 1e-3f) continue;
    Keep(platform::GTween::To(grid->X(), slotX, kMoveSeconds))->OnUpdate([grid](platform::Vector2 v) {
      grid->SetXY(v.x, grid->Y());
    });
  }
  _nextUpdateTime = static_cast<float>(kCheckSeconds);
}

void MiniGame55Dialog::CheckResult() {
  if (_clickGridCount == 0 && _bottomGrids.empty()) {
    _isEnd = true;
    SetGameResult(true);
  }
}

void MiniGame55Dialog::UpdateProBar() {
  double max = 3;
  if (_probar) {
    if (auto* bar = dynamic_cast<platform::GProgressBar*>(_probar->GetChildAt(0))) {
      bar->SetValue(_hideCount);
      max = bar->Max();
    }
    if (auto* text = dynamic_cast<platform::GTextField*>(_probar->GetChildAt(1)))
      text->SetText(std::to_string(_hideCount) + "/" + std::to_string(static_cast<int>(max)));
  }
}

void MiniGame55Dialog::SetGameResult(bool isWin) {
  if (!isWin) {
    ShowLose();
    return;
  }
  if (_curLevel > 0) {
    WinAndReport();
  } else if (_resultPanel && !IsClosed()) {
    _resultPanel->Show(true);
  }
}

}  // namespace minigame
