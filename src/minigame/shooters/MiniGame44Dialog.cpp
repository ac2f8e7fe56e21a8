/*
 * Swings an arm over a play area and, on a tap, shoots it at the segments of a chain. OnUpdate
 * turns the arm while isSwinging holds; a tap clears that flag, sets _isFiring and hands the arm's
 * length to a tween whose updates look for the side stop and for a hit. Side stop, hit and full
 * reach all lead to RecoverZuanTou, whose completion puts both flags back. The chain, the segment
 * list and isGaming live in the shared MiniGame44Helper, which Assign starts and OnClose closes.
 */
#include "minigame/shooters/MiniGame44Dialog.h"

#include <cmath>

#include "config/MiniGame4LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/chain/ChainGameState.h"
#include "minigame/chain/SnakeMovePanel.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {

void MiniGame44Hero::ConstructFromResource() {
  _loader = GetChild("loader");
  _starNum = dynamic_cast<platform::GTextField*>(GetChild("starNum"));
}

platform::Task<bool> MiniGame44Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame4LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame4LevelTable>();
  co_return true;
}

void MiniGame44Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_level", _level, "GTextField");
  f.Control("_resRoot", _resRoot, "GComponent");
  f.Control("_zuantou", _zuantou);
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame44Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  MiniGame44Helper& h = MiniGame44Helper::Get();
  h.resRoot = _resRoot;
  h.resultPanel = _resultPanel;
  if (_resRoot) _resRoot->OnClick().Add([this](platform::EventContext&) { DoZuanTouFire(); });
  // 0 radians points straight up and this is 90 degrees to the right, the swing's own limit. With
  // the direction at 1 the first swing frame passes the limit and turns the arm back.
  _angle = 1.5707964f;
  // Taken before any thrust changes the height, since RecoverZuanTou pulls the arm back to this
  // length.
  if (_zuantou) _zuantouOriginHeight = _zuantou->Height();
}

void MiniGame44Dialog::Assign(std::int32_t gameID, std::int32_t level) {
  AssignBase(gameID, level, _level);
  MiniGame44Helper& h = MiniGame44Helper::Get();
  h.Start(*this, _resRoot);
  auto panel = std::dynamic_pointer_cast<Snake44MovePanel>(platform::UIPackage::CreateObject("MiniGame44", "SnakeMovePanel"));
  if (!panel || !_resRoot) {
    core::Log::Error("[MiniGame44] no chain panel: the level is not started");
    // With the flag cleared, OnUpdate and DoZuanTouFire return at once, so nothing touches the
    // absent panel.
    h.isGaming = false;
    return;
  }
  h.snakeMovePanel = panel;
  _resRoot->AddChild(panel);
  ChainFrameHook::Attach(*this, panel);
}

void MiniGame44Dialog::OnUpdate() {
  MiniGame44Helper& h = MiniGame44Helper::Get();
  if (!h.isGaming) return;
  Swing();
  // The bound is read again on each pass and part is a copy of the entry, so a Step that shortens
  // the list cannot carry the index past its end.
  for (std::size_t i = 0; i < h.monsterList.size(); ++i) {
    const auto part = h.monsterList[i];
    part->Step();
  }
}

void MiniGame44Dialog::Swing() {
  if (!isSwinging) return;
  // Radians: a frame of 0.02 s at speed 2 turns the arm by 0.04, about 2.3 degrees.
  _angle += _swingSpeed * _swingDirection * platform::Time::DeltaTime();
  const float limit = _maxSwingAngle * 0.017453292f;
  if (_angle > limit) {
    // Dropping the overshoot of a long frame keeps the angle within the limits.
    _angle = limit;
    _swingDirection = -1;
  } else if (_angle < -limit) {
    _angle = -limit;
    _swingDirection = 1;
  }
  if (_zuantou) _zuantou->SetRotation(_angle * 57.29578f);
}

void MiniGame44Dialog::SetArmLength(float length) {
  if (_zuantou) _zuantou->SetSize(_zuantou->Width(), length);
}

void MiniGame44Dialog::DoZuanTouFire() {
  if (!MiniGame44Helper::Get().isGaming || _isFiring || !isSwinging || !_zuantou || IsClosed()) return;
  isSwinging = false;
  _isFiring = true;
  thrustOver_ = false;
  arm_ = platform::GTween::To(_zuantou->Height(), _zuantouMaxHeight, kThrustSeconds);
  arm_->OnUpdate([this](platform::Vector2 v) {
    if (thrustOver_) return;
    SetArmLength(v.x);
    // The sideways reach is length times sine: at 30 degrees the thrust stops past a length of
    // 1280, while at 20 degrees the full 1550 reaches only about 530 sideways and the stop never
    // applies.
    if (std::fabs(v.x * std::sin(_angle)) > kSideStop) {
      thrustOver_ = true;
      arm_->Kill();
      RecoverZuanTou();
    } else if (CheckHitSomething()) {
      thrustOver_ = true;
      arm_->Kill();
      OnZuanTouHit();
    }
  });
  arm_->OnComplete([this] {
    if (thrustOver_) return;
    thrustOver_ = true;
    RecoverZuanTou();
  });
}

bool MiniGame44Dialog::CheckZuanTouHitMonster(const platform::GObject& zuantou, float angleRad,
                                              const platform::GObject& monster) {
  const float length = zuantou.Height();
  const float tipX = zuantou.X() + std::sin(angleRad) * length;
  // y grows downwards, hence the minus: a base at (540, 1000) with length 400 has its tip at (540,
  // 600) for angle 0 and at (940, 1000) for 90 degrees.
  const float tipY = zuantou.Y() - std::cos(angleRad) * length;
  const float dx = tipX - monster.X(), dy = tipY - monster.Y();
  return std::sqrt(dx * dx + dy * dy) < 100.0f;
}

bool MiniGame44Dialog::CheckHitSomething() {
  MiniGame44Helper& h = MiniGame44Helper::Get();
  if (!_isFiring || !_zuantou) return false;
  for (std::size_t i = 0; i < h.monsterList.size(); ++i) {
    const auto part = h.monsterList[i];
    if (part && CheckZuanTouHitMonster(*_zuantou, _angle, *part)) {
      part->Hurt(h.damage);
      // Leaving at the first hit limits a thrust to one blow and ends the walk before a list
      // changed by Hurt is read again.
      return true;
    }
  }
  return false;
}

void MiniGame44Dialog::OnZuanTouHit() {
  // During the hold _isFiring stays set and isSwinging clear, so the arm neither turns nor takes a
  // tap.
  MiniGame44Helper::Get().Later(kHoldSeconds, [this] { RecoverZuanTou(); });
}

void MiniGame44Dialog::RecoverZuanTou() {
  // The delayed call may come after the dialog has closed.
  if (!_zuantou || IsClosed()) return;
  arm_ = platform::GTween::To(_zuantou->Height(), _zuantouOriginHeight, kThrustSeconds);
  arm_->OnUpdate([this](platform::Vector2 v) { SetArmLength(v.x); });
  arm_->OnComplete([this] {
    _isFiring = false;
    isSwinging = true;
  });
}

void MiniGame44Dialog::OnClose() {
  // The tween's callbacks hold a bare this, so it is stopped before the rest is closed.
  if (arm_) arm_->Kill();
  arm_.reset();
  MiniGame44Helper::Get().Close();
  MiniGameTemplateDialog::OnClose();
}

void RegisterMiniGame44Items() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://MiniGame44/Hero", [] { return std::make_shared<MiniGame44Hero>(); });
}

}  // namespace minigame
