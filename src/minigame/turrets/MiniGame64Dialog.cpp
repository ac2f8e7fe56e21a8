#include "minigame/turrets/MiniGame64Dialog.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/gridroom/Joystick.h"
#include "minigame/merge/MiniGame1Dialog.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace minigame {

namespace detail_MiniGame64Dialog {

float Now() { return platform::Time::RealtimeSinceStartup(); }

void SetPage(platform::Controller* c, int page) {
  if (c && page < c->PageCount()) c->SetSelectedIndex(page);
}

platform::Task<> LoadAwards() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
}

}  // namespace detail_MiniGame64Dialog

// ---- units ----

void MiniGame64Bullet::Step(float deltaTime) {
  if (detail_MiniGame64Dialog::Now() > _creatTime + kLifeSeconds) {
    MiniGame64Helper::ReleaseBullet(this);
    return;
  }
  SetXY(X() + moveDirection.x * kMoveSpeed * deltaTime, Y() + moveDirection.y * kMoveSpeed * deltaTime);
  for (const auto& enemy : MiniGame64Helper::EnemyList) {
    if (!MiniGame64Helper::CheckCollision(this, enemy.get())) continue;
    const std::shared_ptr<MiniGame64Enemy> hit = enemy;
    hit->Destroy();
    MiniGame64Helper::ReleaseBullet(this);
    return;
  }
}

void MiniGame64Enemy::Step(float deltaTime) {
  if (!MiniGame64Helper::IsGameStart || MiniGame64Helper::IsGameOver) return;
  SetXY(X(), Y() + _speed * deltaTime);
}

void MiniGame64Enemy::Destroy() {
  auto& list = MiniGame64Helper::EnemyList;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == this; });
  std::shared_ptr<MiniGame64Enemy> keep;
  if (it != list.end()) {
    keep = *it;
    list.erase(it);
  }
  Dispose();
}

void MiniGame64Turret::Step(float deltaTime) {
  Update();
  platform::GComponent* self = Content();
  if (!self || !self->Visible() || MiniGame64Helper::IsGameOver) return;
  _delayTemp += deltaTime;
  if (_delayTemp < kAttackDelay) return;
  for (const auto& enemy : MiniGame64Helper::EnemyList) {
    if (!MiniGame64Helper::CheckDistance(self, enemy.get(), kRange)) continue;
    // The turret and the enemies sit on different layers: the two centres are compared in one space.
    const platform::Vector2 muzzle(self->X() + (_pos ? _pos->X() : 0.0f), self->Y() + (_pos ? _pos->Y() : 0.0f));
    MiniGame64Helper::SpawnBullet(muzzle, GameHandler::GetDir(enemy.get(), self));
    _delayTemp = 0;
    return;
  }
}

// ---- MiniGame64Helper ----

core::ObjectPool<std::shared_ptr<MiniGame64Bullet>>& MiniGame64Helper::BulletPool() {
  // Made once and kept for the process: the pool registry outlives no static, so the pool is
  // never destroyed at exit.
  static auto* pool = new core::ObjectPool<std::shared_ptr<MiniGame64Bullet>>(
      "createMini64BulletPool",
      [] {
        auto made = std::dynamic_pointer_cast<MiniGame64Bullet>(platform::UIPackage::CreateObjectFromURL(MiniGame64Bullet::kUrl));
        return made ? made : std::make_shared<MiniGame64Bullet>();
      },
      [](std::shared_ptr<MiniGame64Bullet>& b) {
        auto& list = BulletList;
        list.erase(std::remove(list.begin(), list.end(), b), list.end());
        b->SetVisible(false);
      },
      [](std::shared_ptr<MiniGame64Bullet>& b) { b->Dispose(); });
  return *pool;
}

void MiniGame64Helper::SpawnEnemy(platform::Vector2 initPos) {
  auto enemy = std::dynamic_pointer_cast<MiniGame64Enemy>(platform::UIPackage::CreateObjectFromURL(MiniGame64Enemy::kUrl));
  if (!enemy || !ResRoot) return;
  ResRoot->AddChild(enemy);
  enemy->SetVisible(true);
  enemy->SetXY(initPos.x, initPos.y);
  EnemyList.push_back(std::move(enemy));
}

void MiniGame64Helper::SpawnBullet(platform::Vector2 initPos, platform::Vector2 initDirection) {
  if (!ResRoot) return;
  std::shared_ptr<MiniGame64Bullet> bullet = BulletPool().Get();
  ResRoot->AddChild(bullet);
  BulletList.push_back(bullet);
  bullet->SetVisible(true);
  bullet->SetXY(initPos.x, initPos.y);
  bullet->_creatTime = detail_MiniGame64Dialog::Now();
  bullet->moveDirection = initDirection;
}

void MiniGame64Helper::ReleaseBullet(MiniGame64Bullet* bullet) {
  const auto it = std::find_if(BulletList.begin(), BulletList.end(), [&](const auto& b) { return b.get() == bullet; });
  if (it == BulletList.end()) return;
  std::shared_ptr<MiniGame64Bullet> keep = *it;
  BulletPool().Release(keep);
}

bool MiniGame64Helper::CheckCollision(const platform::GObject* a, const platform::GObject* b) {
  if (!a || !b) return false;
  const float l1 = a->X() - a->Width() * a->PivotX(), t1 = a->Y() - a->Height() * a->PivotY();
  const float l2 = b->X() - b->Width() * b->PivotX(), t2 = b->Y() - b->Height() * b->PivotY();
  return l1 < l2 + b->Width() && l2 < l1 + a->Width() && t1 < t2 + b->Height() && t2 < t1 + a->Height();
}

bool MiniGame64Helper::CheckDistance(const platform::GObject* a, const platform::GObject* b, float d) {
  if (!a || !b) return false;
  return platform::Vector2::Distance({a->X(), a->Y()}, {b->X(), b->Y()}) <= d;
}

void MiniGame64Helper::ClearAllObjects() {
  for (const auto& b : std::vector<std::shared_ptr<MiniGame64Bullet>>(BulletList)) b->Dispose();
  for (const auto& e : std::vector<std::shared_ptr<MiniGame64Enemy>>(EnemyList)) e->Dispose();
  BulletList.clear();
  EnemyList.clear();
  BulletPool().Clear();
}

// ---- the start dialog ----

void MiniGame64StartComponent::Assign(const std::string& playerName) {
  if (auto* name = dynamic_cast<platform::GTextField*>(GetChild("name"))) name->SetText(playerName);
}

void MiniGame64StartComponent::Show() {
  platform::Controller* state = GetController("state");
  if (state && state->PageCount() > 1) state->SetSelectedIndex(1);
}

platform::Task<bool> MiniGame64StartDialog::WaitReady() {
  co_await detail_MiniGame64Dialog::LoadAwards();
  co_return true;
}

void MiniGame64StartDialog::DescribeFields(ui::BindFieldList& f) { f.Control("_widget", _widget, "GComponent"); }

void MiniGame64StartDialog::InitComponent() {
  ui::UIDialog::InitComponent();
  if (!_widget) return;
  _levelLabel = dynamic_cast<platform::GTextField*>(_widget->GetChild("levelLabel"));
  _btnBack = dynamic_cast<platform::GButton*>(_widget->GetChild("btnBack"));
  _time = dynamic_cast<platform::GTextField*>(_widget->GetChild("time"));
  _queues.clear();
  for (int i = 1; i <= 2; ++i) {
    auto* q = dynamic_cast<MiniGame64StartComponent*>(_widget->GetChild("queue" + std::to_string(i)));
    if (!q) continue;
    q->Assign(kPlayerNames[_queues.size()]);
    _queues.push_back(q);
  }
  if (_btnBack) _btnBack->OnClick().Add([this](platform::EventContext&) { OnClickClose(); });
}

void MiniGame64StartDialog::Assign(std::int32_t level, std::function<void()> finishCallback,
                                   std::function<void()> closeCallback) {
  if (_levelLabel) _levelLabel->SetText(player::UITextHelper::GetStr("BagLevelText", level));
  _finishCallback = std::move(finishCallback);
  _closeCallback = std::move(closeCallback);
}

void MiniGame64StartDialog::OnShow() {
  ui::UIDialog::OnShow();
  RefreshTime();
  GotoGame(scope_.Token()).Forget();
}

platform::Task<> MiniGame64StartDialog::GotoGame(platform::CancellationToken token) {
  try {
    for (MiniGame64StartComponent* q : _queues) {
      co_await platform::Delay(static_cast<double>(MiniGameRandom::Range(500, 1500)) / 1000.0, token);
      if (token.IsCancellationRequested()) co_return;
      q->Show();
    }
    co_await platform::Delay(0.5, token);
  } catch (const std::exception&) {
    co_return;  // the dialog closed: the game does not start
  }
  if (token.IsCancellationRequested()) co_return;
  Finish();
}

void MiniGame64StartDialog::OnUpdate() {
  ui::UIDialog::OnUpdate();
  _countdown -= platform::Time::DeltaTime();
  RefreshTime();
}

void MiniGame64StartDialog::RefreshTime() {
  if (_time) _time->SetText(std::to_string(static_cast<long long>(std::lround(_countdown))));
}

void MiniGame64StartDialog::Finish() {
  if (_finishCallback) _finishCallback();
  Close();
}

void MiniGame64StartDialog::OnClickClose() {
  const std::function<void()> close = _closeCallback;
  Close();
  if (close) close();
}

void MiniGame64StartDialog::OnClose() {
  scope_.Cancel();
  ui::UIDialog::OnClose();
}

void MiniGame64StartDialog::Close() {
  scope_.Cancel();
  ui::UIDialog::Close();
}

// ---- the game dialog ----

void MiniGame64Dialog::RegisterItems() {
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame64Bullet::kUrl, [] { return std::make_shared<MiniGame64Bullet>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame64Enemy::kUrl, [] { return std::make_shared<MiniGame64Enemy>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame64StartComponent::kUrl,
                                                     [] { return std::make_shared<MiniGame64StartComponent>(); });
}

platform::Task<bool> MiniGame64Dialog::WaitReady() {
  co_await detail_MiniGame64Dialog::LoadAwards();
  co_return true;
}

void MiniGame64Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame64Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (!_widget) return;
  _state = _widget->GetController("state");
  if (!_state && Content) _state = Content->GetController("state");
  _levelLabel = dynamic_cast<platform::GTextField*>(_widget->GetChild("levelLabel"));
  _resRoot = dynamic_cast<platform::GComponent*>(_widget->GetChild("resRoot"));
  _player = _widget->GetChild("player");
  _wall = _widget->GetChild("wall");
  _callBtn = dynamic_cast<platform::GButton*>(_widget->GetChild("callBtn"));
  _money = dynamic_cast<platform::GTextField*>(_widget->GetChild("money"));
  if (platform::GObject* turret = _widget->GetChild("turret")) {
    _turret = ui::UIObjectWrap<platform::GComponent>::Create<MiniGame64Turret>(turret);
  }
  if (platform::GObject* stick = _widget->GetChild("joystick")) {
    _joystick = ui::UIObjectWrap<platform::GComponent>::Create<Joystick>(stick);
    _joystick->onBegin = [this] { OnJoystickBegin(); };
    _joystick->onMove = [this](float degrees) { OnJoystickMove(degrees); };
    _joystick->onEnd = [this] { OnJoystickEnd(); };
  }
  if (_callBtn && !bound_) {
    bound_ = true;
    _callBtn->OnClick().Add([this](platform::EventContext&) { OnClickCall(); });
  }
}

void MiniGame64Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _levelLabel);
  MiniGame64Helper::IsGameStart = false;
  MiniGame64Helper::IsGameOver = false;
  MiniGame64Helper::IsCreateEnemy = false;
  MiniGame64Helper::ResRoot = _resRoot;
  if (_turret) _turret->SetVisible(false);
  InitData().Forget();
  _moveBoundary = {0, _resRoot ? _resRoot->Width() : 0.0f, 0, _resRoot ? _resRoot->Height() : 0.0f};
}

platform::Task<> MiniGame64Dialog::InitData() {
  if (_callBtn) {
    _callBtnNumTex = dynamic_cast<platform::GTextField*>(_callBtn->GetChild("num"));
    _callBtnState = _callBtn->GetController("state");
  }
  const platform::CancellationToken scope = Scope();
  std::shared_ptr<MiniGame64StartDialog> start = co_await ui::UIHelper::OpenDialog<MiniGame64StartDialog>();
  if (scope.IsCancellationRequested()) {
    if (start) start->Close();
    co_return;
  }
  if (start) {
    start->Assign(
        curLevel(), [] { MiniGame64Helper::IsGameStart = true; },
        [this, scope] {
          if (!scope.IsCancellationRequested()) Close();
        });
  } else {
    core::Log::Error("[MiniGame64] the start dialog does not open: the game starts at once");
    MiniGame64Helper::IsGameStart = true;
  }
  GetNeedMoney();
  RefreshMoney();
  RefreshBtn();
}

void MiniGame64Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (!MiniGame64Helper::IsGameStart || MiniGame64Helper::IsGameOver) return;
  const float dt = platform::Time::DeltaTime();
  CheckIsGameOver();
  if (_isTouching && _player) {
    const float x = std::clamp(_player->X() + _direction.x * kSpeed * dt, _moveBoundary[0], _moveBoundary[1]);
    const float y = std::clamp(_player->Y() + _direction.y * kSpeed * dt, _moveBoundary[2], _moveBoundary[3]);
    _player->SetXY(x, y);
  }
  if (_turret) _turret->Step(dt);
  for (const auto& b : std::vector<std::shared_ptr<MiniGame64Bullet>>(MiniGame64Helper::BulletList)) b->Step(dt);
  for (const auto& e : std::vector<std::shared_ptr<MiniGame64Enemy>>(MiniGame64Helper::EnemyList)) e->Step(dt);
  CheckCollision();
  AddMoney(dt);
}

void MiniGame64Dialog::OnJoystickMove(float degrees) {
  if (MiniGame64Helper::IsGameOver) return;
  const float a = degrees * 3.14159265358979f / 180.0f;
  _direction = platform::Vector2(std::cos(a), std::sin(a)).Normalized();
  if (_player) _player->SetScale(_direction.x < 0 ? -1.0f : 1.0f, _player->ScaleY());
}

void MiniGame64Dialog::CheckIsGameOver() {
  if (MiniGame64Helper::IsCreateEnemy && MiniGame64Helper::EnemyList.empty()) SetGameResult(true);
}

void MiniGame64Dialog::SetGameResult(bool isWin) {
  MiniGame64Helper::IsGameOver = true;
  Finish(isWin, ResultDelay::Tween(1));
}

void MiniGame64Dialog::CheckCollision() {
  if (!_player || !_wall || !MiniGame64Helper::CheckCollision(_player, _wall)) return;
  _isRoom = true;
  _player->SetVisible(false);
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(1);
}

void MiniGame64Dialog::AddMoney(float deltaTime) {
  if (!_isRoom) return;
  _time += deltaTime;
  if (_time < 1) return;
  _time = 0;
  _curMoney += _addMoney;
  RefreshMoney();
  RefreshBtn();
}

void MiniGame64Dialog::GetNeedMoney() {
  _needMoney = kStageMoneys[static_cast<std::size_t>(std::min<std::int32_t>(_stage, kStageMoneys.size() - 1))];
}

void MiniGame64Dialog::RefreshMoney() {
  if (_money) _money->SetText(std::to_string(_curMoney));
}

void MiniGame64Dialog::RefreshBtn() {
  detail_MiniGame64Dialog::SetPage(_callBtnState, _curMoney >= _needMoney ? 1 : 0);
  if (_callBtnNumTex) _callBtnNumTex->SetText(std::to_string(_needMoney));
}

void MiniGame64Dialog::OnClickCall() {
  if (_curMoney < _needMoney) return;
  _curMoney -= _needMoney;
  ++_stage;
  if (_turret) _turret->SetVisible(true);
  GetNeedMoney();
  RefreshMoney();
  RefreshBtn();
  InitEnemy();
}

void MiniGame64Dialog::InitEnemy() {
  if (MiniGame64Helper::IsCreateEnemy) return;
  MiniGame64Helper::IsCreateEnemy = true;
  const float width = _resRoot ? _resRoot->Width() : 0.0f;
  for (int i = 0; i < kEnemies; ++i) {
    const float x = 200.0f + static_cast<float>(MiniGameRandom::Range(0, 10001)) / 10000.0f * std::max(0.0f, width - 450.0f);
    const float speed = 30.0f + static_cast<float>(MiniGameRandom::Range(0, 10001)) / 10000.0f * 20.0f;
    MiniGame64Helper::SpawnEnemy({x, -60});
    if (!MiniGame64Helper::EnemyList.empty()) MiniGame64Helper::EnemyList.back()->Assign(speed);
  }
}

void MiniGame64Dialog::OnClose() {
  ArcadeGameDialog::OnClose();
  // The start queue's waits end with the game.
  ui::UIHelper::CloseDialog<MiniGame64StartDialog>();
  MiniGame64Helper::ClearAllObjects();
  if (_joystick) _joystick->Dispose();
  if (_turret) _turret->Dispose();
  MiniGame64Helper::ResRoot = nullptr;
}

}  // namespace minigame
