/*
 * Runs the cart game: button events and the frame update both call DriveUp and DriveDown, which
 * ask CanMove, shift the cart by one step and let CheckArrival judge the new height. The flags
 * getCoin and getWin latch loading and unloading, so that their count animations start once.
 * Assign relies on the level table loaded by WaitReady and on the controls found by InitComponent.
 */
#include "minigame/arcade/coincart/MiniGame6Dialog.h"

#include <cmath>

#include "config/MiniGame6LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/framework/MiniGameResult.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"

namespace minigame {

namespace detail_MiniGame6Dialog {

// Halves to even, as the counters round.
std::string Rounded(float v) { return std::to_string(static_cast<long long>(std::nearbyint(v))); }

}  // namespace detail_MiniGame6Dialog

// ---- Cart ----

void MiniGame6Car::ConstructFromResource() {
  // A child that is missing or of another type leaves its pointer null, which is why the setters
  // below test before use.
  _showCount = dynamic_cast<platform::GTextField*>(GetChild("showCount"));
  _car = dynamic_cast<platform::GLoader*>(GetChild("car"));
  _gold = dynamic_cast<platform::GLoader*>(GetChild("gold"));
}

void MiniGame6Car::Assign() {
  SetLoadText("0");
  SetLoadVisible(false);
}

void MiniGame6Car::SetLoadPicture(const std::string& url) {
  if (_gold) _gold->SetUrl(url);
}
void MiniGame6Car::SetLoadText(const std::string& text) {
  if (_showCount) _showCount->SetText(text);
}
void MiniGame6Car::SetLoadVisible(bool visible) {
  if (_gold) _gold->SetVisible(visible);
}

// ---- Dialog ----

std::string MiniGame6Dialog::Picture(std::int32_t type, int use) {
  static const char* const coins[] = {"ui://MiniGame6/Gold-coins2", "ui://MiniGame6/Gold-coins", "ui://MiniGame6/Gold-coins3"};
  static const char* const crystals[] = {"ui://MiniGame6/Golden-crysta2", "ui://MiniGame6/Golden-crysta",
                                         "ui://MiniGame6/Golden-crysta3"};
  // The second index is the place of the picture: 0 for the heap, 1 for the cart's load, 2 for the
  // piles. It is not range-checked, so callers must stay within 0 to 2.
  return (type == 1 ? coins : crystals)[use];
}

platform::Task<bool> MiniGame6Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame6LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame6LevelTable>();
  co_return true;
}

void MiniGame6Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_level", _level, "GTextField");
  f.Control("_btnUp", _btnUp, "GButton");
  f.Control("_btnDown", _btnDown, "GButton");
  f.Control("_coinHeap", _coinHeap, "GLoader");
  f.Control("_targetCoin", _targetCoin, "GTextField");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame6Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  // RegisterMiniGame6Items has to run before the view is built, since it is what makes the factory
  // create this child as a MiniGame6Car.
  _car = ChildAs<MiniGame6Car>(_widget, "car");
  _t1 = _widget ? _widget->GetTransition("t1") : nullptr;
  // The handler is added only to a button other than the one already held in _btnBack.
  if (auto* back = ChildAs<platform::GButton>(_widget, "btnBack"); back && back != _btnBack)
    back->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnUp) {
    _btnUp->OnClick().Add([this](platform::EventContext&) { DriveUp(); });
    // The touch handlers only record that the button is held. OnUpdate turns the flag into one
    // step per frame, and a click adds its own step.
    _btnUp->OnTouchBegin().Add([this](platform::EventContext&) { btnUpTouch = true; });
    _btnUp->OnTouchEnd().Add([this](platform::EventContext&) { btnUpTouch = false; });
  }
  if (_btnDown) {
    _btnDown->OnClick().Add([this](platform::EventContext&) { DriveDown(); });
    _btnDown->OnTouchBegin().Add([this](platform::EventContext&) { btnDownTouch = true; });
    _btnDown->OnTouchEnd().Add([this](platform::EventContext&) { btnDownTouch = false; });
  }
  if (_car) _car->Assign();
}

void MiniGame6Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _level);
  // Levels count from 0 and table rows from 1, so level 0 reads row 1.
  const auto rows = config::MiniGame6LevelTable::Instance().Get(level + 1);
  if (rows.empty() || !rows.front()) return LevelRowMissing("MiniGame6Level");
  resType = rows.front()->ResType;
  targetCoinCount = rows.front()->CoinCount;
  if (_targetCoin) _targetCoin->SetText(std::to_string(targetCoinCount));
  if (_coinHeap) _coinHeap->SetUrl(Picture(resType, 0));
  if (_car) _car->SetLoadPicture(Picture(resType, 1));
  for (int i = 1; i <= 4; ++i) {
    if (auto* pile = ChildAs<platform::GLoader>(_widget, "bottom_" + std::to_string(i))) {
      pile->SetUrl(Picture(resType, 2));
      pile->SetVisible(false);
    }
  }
}

void MiniGame6Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (btnUpTouch) DriveUp();
  if (btnDownTouch) DriveDown();
}

bool MiniGame6Dialog::CanMove(float y) {
  if (!_car || LevelMissing()) return false;
  // y grows downwards, so the floor is the largest y. The position is tested before the step: a
  // cart at 1675 may go to 1685, and the next call puts it back at 1680 and refuses that move.
  if (_car->Y() > endPosY) {
    _car->SetXY(_car->X(), endPosY);
    return false;
  }
  // The comparison is strict. DriveUp passes the current y, so a cart at 460 cannot climb further;
  // DriveDown passes the y after its step, so the same cart may leave the goal line with 470.
  return y > targetWinY;
}

void MiniGame6Dialog::DriveUp() {
  if (!_car || !CanMove(_car->Y())) return;
  _car->SetXY(_car->X(), _car->Y() - kStep);
  CheckArrival();
}

void MiniGame6Dialog::DriveDown() {
  if (!_car || !CanMove(_car->Y() + kStep)) return;
  _car->SetXY(_car->X(), _car->Y() + kStep);
  CheckArrival();
}

void MiniGame6Dialog::CheckArrival() {
  if (!_car || IsClosed()) return;
  // A smaller y is higher up, so the line itself and everything above it count. Later moves up
  // here hide the heap again but do not restart the count.
  if (_car->Y() <= targetCoinY) {
    if (_coinHeap) _coinHeap->SetVisible(false);
    if (!getCoin) {
      getCoin = true;
      _car->SetLoadVisible(true);
      Keep(platform::GTween::To(0.0f, static_cast<float>(targetCoinCount), 1.0))->OnUpdate([this](platform::Vector2 v) {
        if (_car) _car->SetLoadText(detail_MiniGame6Dialog::Rounded(v.x));
      });
    }
  }
  if (_car->Y() > targetWinY) return;
  if (!getWin) {
    // Set before the animations start, so a further arrival skips the piles, the transition and
    // both countdowns.
    getWin = true;
    for (int i = 1; i <= 4; ++i)
      if (auto* pile = ChildAs<platform::GLoader>(_widget, "bottom_" + std::to_string(i))) pile->SetVisible(true);
    _car->SetLoadVisible(false);
    if (_t1) _t1->Play();
    // Both countdowns start from the level's full amount, so the target text and the cart's
    // counter fall to 0 together.
    const float from = static_cast<float>(targetCoinCount);
    Keep(platform::GTween::To(from, 0.0f, 1.0))->OnUpdate([this](platform::Vector2 v) {
      if (_targetCoin) _targetCoin->SetText(detail_MiniGame6Dialog::Rounded(v.x));
    });
    Keep(platform::GTween::To(from, 0.0f, 1.0))->OnUpdate([this](platform::Vector2 v) {
      if (_car) _car->SetLoadText(detail_MiniGame6Dialog::Rounded(v.x));
    });
  }
  // Every move at or above the goal runs the win again: the panel shows once, and a repeated
  // report goes out only until the server's progress push has stored the level.
  Later(1.0, [this] {
    // The award and level are read when the second has passed, not at the moment of arrival.
    MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, miniGameAward(), curLevel());
    if (_resultPanel) _resultPanel->Show(true);
  });
}

void RegisterMiniGame6Items() {
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame6Car::kUrl, [] { return std::make_shared<MiniGame6Car>(); });
}

}  // namespace minigame
