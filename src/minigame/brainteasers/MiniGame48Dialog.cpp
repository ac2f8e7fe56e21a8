/*
 * Plays a rope-cutting round whose state sits in static members, so there is one running round at
 * a time. The dialog's Assign stores level, award, panel and scope there, ties each rope to its
 * figure and files the figures by kind in two lists. A tap then passes from rope to figure to
 * helper, which unlists the figure and restarts a delayed test. That test only asks which list is
 * empty. Closing stops the test and empties the lists.
 */
#include "minigame/brainteasers/MiniGame48Dialog.h"

#include <algorithm>

#include "config/MiniGameAwardTable.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"

namespace minigame {

void MiniGame48Role::ConstructFromResource() {
  _role = GetController("role");
  _drop = GetTransition("drop");
  _drop2 = GetTransition("drop2");
}

// Without the controller the kind is -1, which like any page above 1 matches neither list and
// plays no fall.
int MiniGame48Role::Kind() const { return _role ? _role->SelectedIndex() : -1; }

void MiniGame48Role::Assign() {
  if (Kind() == 0) MiniGame48Helper::GoodRoles.push_back(this);
  if (Kind() == 1) MiniGame48Helper::BadRoles.push_back(this);
}

void MiniGame48Role::OnDown() {
  const int p = Kind();
  if (p == 1 && _drop2) _drop2->Play();
  if (p == 0 && _drop) _drop->Play();
  // Called for other kinds too: no list changes then, but the wait still starts again.
  MiniGame48Helper::UntangleRope(this, p);
}

void MiniGame48Rope::ConstructFromResource() {
  _break = GetTransition("break");
  GObject::OnClick().Add([this](platform::EventContext&) { OnClick(); });
}

void MiniGame48Rope::OnClick() {
  if (_isClick) return;  // a cut rope stays cut
  _isClick = true;
  if (_break) _break->Play();
  if (_role) _role->OnDown();
}

void MiniGame48Helper::Init() {
  GoodRoles.clear();
  BadRoles.clear();
  Stop();
}

void MiniGame48Helper::UntangleRope(MiniGame48Role* role, int state) {
  auto drop = [role](std::vector<MiniGame48Role*>& list) { std::erase(list, role); };
  if (state == 1) drop(BadRoles);
  if (state == 0) drop(GoodRoles);
  Stop();  // the latest cut restarts the wait
  if (IsGameOver || Scope.IsCancellationRequested()) return;
  // The callback holds its own copy of the token, because a later Assign overwrites the static
  // Scope and the test must obey the round that scheduled it.
  const platform::CancellationToken scope = Scope;
  _tween = platform::GTween::DelayedCall(kTestDelaySeconds, [scope] {
    if (!scope.IsCancellationRequested()) CheckIsGameOver();
  });
}

void MiniGame48Helper::CheckIsGameOver() {
  _tween.reset();
  if (IsGameOver) return;
  // With both lists empty the second branch applies and the round is lost. With both filled
  // nothing is decided, and the next cut schedules another test.
  if (GoodRoles.empty() && !BadRoles.empty()) {
    SetGameResult(true);
  } else if (BadRoles.empty()) {
    SetGameResult(false);
  }
}

void MiniGame48Helper::SetGameResult(bool isWin) {
  IsGameOver = true;
  // The panel is held weakly, so a result arriving after its destruction shows nothing.
  if (auto panel = ResultPanel.lock()) panel->Show(isWin);
  if (isWin && CurLevel > 0) MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, MiniGameAward, CurLevel);
}

void MiniGame48Helper::Stop() {
  if (_tween) _tween->Kill(false);
  _tween.reset();
}

void MiniGame48Dialog::RegisterItems() {
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame48Role::kUrl, [] { return std::make_shared<MiniGame48Role>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame48Rope::kUrl, [] { return std::make_shared<MiniGame48Rope>(); });
}

platform::Task<bool> MiniGame48Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  co_return true;
}

void MiniGame48Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame48Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  if (widget) _levelLabel = dynamic_cast<platform::GTextField*>(widget->GetChild("levelLabel"));
}

void MiniGame48Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level, _levelLabel);
  _curLevel = level + 1;
  MiniGame48Helper::CurLevel = _curLevel;
  MiniGame48Helper::IsGameOver = false;
  MiniGame48Helper::ResultPanel = _resultPanel;
  MiniGame48Helper::MiniGameAward = miniGameAward();
  MiniGame48Helper::Scope = Scope();
  // Init has to run before the loop below: it empties the lists that role->Assign() fills, so
  // assigning the same dialog twice does not list a figure twice.
  MiniGame48Helper::Init();
  if (!widget) return;
  for (int q = 1; q <= 3; ++q) {
    auto* role = dynamic_cast<MiniGame48Role*>(widget->GetChild("role" + std::to_string(q)));
    auto* rope = dynamic_cast<MiniGame48Rope*>(widget->GetChild("rope" + std::to_string(q)));
    if (!role || !rope) continue;
    rope->Assign(role);
    role->Assign();
  }
}

void MiniGame48Dialog::Close() {
  MiniGame48Helper::Stop();
  MiniGameTemplateDialog::Close();
}

void MiniGame48Dialog::OnClose() {
  // Stopping again after Close is harmless, since the handle is already null. The lists hold plain
  // pointers to figures they do not own, so they are emptied here.
  MiniGame48Helper::Stop();
  MiniGame48Helper::GoodRoles.clear();
  MiniGame48Helper::BadRoles.clear();
  MiniGameTemplateDialog::OnClose();
}

}  // namespace minigame
