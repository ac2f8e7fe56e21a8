/*
 * Runs an endless hopping game in which the player keeps its column while a row of blocks slides
 * left beneath it. A tap goes through Jump, which scores the hop, starts the arc and the scroll
 * and schedules the recycling. The end of the arc calls Land, which either frees the player for
 * the next tap or drops it and has Assign begin again. Landing is decided by block index, not by
 * position. Tweens and the delayed recycling end with the dialog through tweens_ and scope_.
 */
#include "minigame/arcade/blockhop/MiniGame2Dialog.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/Log.h"
#include "data/params/BattleUi.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/framework/MiniGameRandom.h"
#include "modes/battle/BattleHelper.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GMovieClip.h"
#include "platform/uitk/UIObjectFactory.h"
#include "quest/guide/GuideUIHelper.h"

namespace minigame {

namespace detail_MiniGame2Dialog {
void Restart(platform::GMovieClip* clip) {
  if (clip) clip->SetFrame(0);
}
}  // namespace detail_MiniGame2Dialog

// --- units ----------------------------------------------------------------------------------

void MiniGame2Block::ConstructFromResource() { _isNull = GetController("isNull"); }

void MiniGame2Block::SetNull(bool isNull) {
  blockNull = isNull;
  if (_isNull && _isNull->PageCount() > (isNull ? 1 : 0)) _isNull->SetSelectedIndex(isNull ? 1 : 0);
}

void MiniGame2Player::ConstructFromResource() {
  _state = GetController("state");
  _idle = dynamic_cast<platform::GMovieClip*>(GetChild("idle"));
  _jump1 = dynamic_cast<platform::GMovieClip*>(GetChild("jump1"));
  _jump2 = dynamic_cast<platform::GMovieClip*>(GetChild("jump2"));
}

void MiniGame2Player::SetPlayerState(MiniGame2PlayerState state) {
  playerState = state;
  // Dead is 3 but has no page of its own here, so a falling player shows page 0, the idle pose.
  // The other states use their own value, Jump2 being page 2.
  const int page = state == MiniGame2PlayerState::Dead ? 0 : static_cast<int>(state);
  if (_state && page < _state->PageCount()) _state->SetSelectedIndex(page);
  switch (state) {
    case MiniGame2PlayerState::Idle:
      detail_MiniGame2Dialog::Restart(_idle);
      break;
    case MiniGame2PlayerState::Jump1:
      detail_MiniGame2Dialog::Restart(_jump1);
      break;
    case MiniGame2PlayerState::Jump2:
      detail_MiniGame2Dialog::Restart(_jump2);
      break;
    case MiniGame2PlayerState::Dead:
      break;
  }
}

// --- dialog ---------------------------------------------------------------------------------

MiniGame2Dialog::~MiniGame2Dialog() {
  // Tween callbacks and the pending recycling hold raw pointers to the dialog and its children, so
  // both are stopped before the members go.
  scope_.Cancel();
  KillTweens();
}

// Has to run before the dialog is created: Assign finds the blocks by a dynamic_cast, which needs
// the factory to build these classes for their URLs.
void MiniGame2Dialog::RegisterItems() {
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame2Block::kUrl, [] { return std::make_shared<MiniGame2Block>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame2Player::kUrl, [] { return std::make_shared<MiniGame2Player>(); });
}

void MiniGame2Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_txtScore", _txtScore, "GTextField");
  f.Control("_btnBack", _btnBack, "GButton");
  f.Control("_btnLeft", _btnLeft, "GButton");
  f.Control("_btnRight", _btnRight, "GButton");
  f.Controller("_state", _state);
  f.Control("_player", _player, "MiniGame2Player");
  UIDialog::DescribeFields(f);
}

void MiniGame2Dialog::InitComponent() {
  UIDialog::InitComponent();
  if (_btnLeft) _btnLeft->OnClick().Add([this](platform::EventContext&) { OnClickLeft(); });
  if (_btnRight) _btnRight->OnClick().Add([this](platform::EventContext&) { OnClickRight(); });
  if (_btnBack) _btnBack->OnClick().Add([this](platform::EventContext&) { OnClickBack(); });
  if (_state && _state->PageCount() > 0) _state->SetSelectedIndex(0);
}

void MiniGame2Dialog::OnOpen() {
  UIDialog::OnOpen();
  MiniGameHelper::TrackMiniGameEvent(GameId, GameLevel, MiniGameState::Join);
  Assign();
}

void MiniGame2Dialog::OnClose() {
  scope_.Cancel();
  KillTweens();
  UIDialog::OnClose();
}

void MiniGame2Dialog::Close() {
  scope_.Cancel();
  KillTweens();
  UIDialog::Close();
}

void MiniGame2Dialog::ShowScore() {
  if (_txtScore) _txtScore->SetText(std::to_string(MiniGame2Helper::Scores));
}

void MiniGame2Dialog::Assign() {
  MiniGame2Helper::Scores = 0;
  ShowScore();
  // A player left Dead by Land marks a restart. On the first run the authored positions are
  // recorded; on a restart they are put back, because scrolling and recycling have moved the
  // blocks.
  const bool restart = _player && _player->playerState == MiniGame2PlayerState::Dead;
  blocks.clear();
  for (int i = 1; i <= MiniGame2Helper::BlockCount; ++i) {
    // Blocks are looked up by name again instead of reusing the old list, since Recycle sorts that
    // by position: block 1 may by then stand last with index 10.
    auto* block = Content ? dynamic_cast<MiniGame2Block*>(Content->GetChild("block" + std::to_string(i))) : nullptr;
    if (!block) {
      core::Log::Error("[MiniGame2] no block" + std::to_string(i) + " in the content");
      continue;
    }
    blocks.push_back(block);
    block->SetIndex(i);
    if (!restart) {
      initPos.push_back(block->X());
    } else if (static_cast<std::size_t>(i - 1) < initPos.size()) {
      block->SetXY(initPos[static_cast<std::size_t>(i - 1)], block->Y());
    }
  }
  if (_player) {
    if (restart) {
      _player->SetXY(playerPos.x, playerPos.y);
      if (_state && _state->PageCount() > 0) _state->SetSelectedIndex(0);
    } else {
      playerPos = platform::Vector2(_player->X(), _player->Y());
    }
    _player->curPosIndx = 1;
    _player->SetPlayerState(MiniGame2PlayerState::Idle);
  }
  bool previousNull = false;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // The first block is under the player and stays solid, and a hole cannot follow a hole, so a
    // two-block hop clears it. A random number is drawn only where a hole is allowed.
    const bool isNull = i > 0 && !previousNull && MiniGameRandom::Value() < 0.5;
    blocks[i]->SetNull(isNull);
    previousNull = isNull;
  }
}

void MiniGame2Dialog::OnClickLeft() {
  if (_state && _state->SelectedIndex() == 0 && _state->PageCount() > 1) _state->SetSelectedIndex(1);
  Jump(1);
}

void MiniGame2Dialog::OnClickRight() {
  if (_state && _state->SelectedIndex() == 0 && _state->PageCount() > 1) _state->SetSelectedIndex(1);
  Jump(2);
}

std::shared_ptr<platform::GTweener> MiniGame2Dialog::Keep(std::shared_ptr<platform::GTweener> tween) {
  std::erase_if(tweens_, [](const auto& t) { return !t || t->Completed() || t->Killed(); });
  tweens_.push_back(tween);
  return tween;
}

void MiniGame2Dialog::KillTweens() {
  for (auto& t : tweens_)
    if (t) t->Kill(false);
  tweens_.clear();
}

void MiniGame2Dialog::Jump(int step) {
  // Only an idle player can hop, so taps during a jump or a fall are ignored here.
  if (!_player || _player->playerState != MiniGame2PlayerState::Idle || scope_.IsCancellationRequested()) return;
  _player->curPosIndx += step;
  const int target = _player->curPosIndx;
  // Scored at take-off: a two-block hop onto a hole shows 2 more until the fall ends and Assign
  // resets the score.
  MiniGame2Helper::Scores += step;
  ShowScore();
  const double t = step == 1 ? 0.3 : 0.4;
  // Rise and descent take half of t each and share this starting height, so the player returns to
  // exactly the same y: from 900 up to 810 and back to 900.
  const float y = _player->Y();
  _player->SetPlayerState(step == 1 ? MiniGame2PlayerState::Jump1 : MiniGame2PlayerState::Jump2);
  MiniGame2Player* player = _player;
  Keep(platform::GTween::To(y, y - JumpHeight, t / 2))
      ->OnUpdate([player](platform::Vector2 v) { player->SetXY(player->X(), v.x); })
      .OnComplete([this, player, y, t, target] {
        Keep(platform::GTween::To(player->Y(), y, t / 2))
            ->OnUpdate([player](platform::Vector2 v) { player->SetXY(player->X(), v.x); })
            .OnComplete([this, target] { Land(target); });
      });
  for (MiniGame2Block* block : blocks) {
    const float x = block->X();
    Keep(platform::GTween::To(x, x - static_cast<float>(step) * MiniGame2Helper::MoveX, t))
        ->OnUpdate([block](platform::Vector2 v) { block->SetXY(v.x, block->Y()); });
  }
  RecycleLater(step).Forget();
}

void MiniGame2Dialog::Land(int target) {
  if (!_player || scope_.IsCancellationRequested()) return;
  // Idle is set first in both cases; if the block turns out to be a hole, Dead replaces it before
  // another tap can come in. An index not found in the row counts as solid.
  _player->SetPlayerState(MiniGame2PlayerState::Idle);
  auto it = std::find_if(blocks.begin(), blocks.end(), [target](const MiniGame2Block* b) { return b->Index() == target; });
  if (it == blocks.end() || !(*it)->IsNull()) return;
  _player->SetPlayerState(MiniGame2PlayerState::Dead);
  MiniGame2Player* player = _player;
  Keep(platform::GTween::To(player->Y(), FallY, FallSeconds))
      ->OnUpdate([player](platform::Vector2 v) { player->SetXY(player->X(), v.x); })
      .OnComplete([this] {
        if (!scope_.IsCancellationRequested()) Assign();
      });
}

platform::Task<> MiniGame2Dialog::RecycleLater(int) {
  // The token is copied into the coroutine's frame so that it can still be read after the wait,
  // when the dialog may be gone; no member is touched until it has been checked.
  const platform::CancellationToken scope = scope_.Token();
  try {
    co_await platform::Delay(RecycleSeconds, scope);
  } catch (const std::exception&) {
    co_return;  // the dialog closed while waiting
  }
  if (scope.IsCancellationRequested()) co_return;
  Recycle();
}

void MiniGame2Dialog::Recycle() {
  if (blocks.empty()) return;
  // Sorted by index so that blocks leaving on the left get new indices in their old order. After a
  // two-block hop in a row starting at x 0, blocks 1 and 2 stand at -350 and -175 and block 9 at
  // 1050; they move to 1225 and 1400 as 10 and 11.
  std::stable_sort(blocks.begin(), blocks.end(),
                   [](const MiniGame2Block* a, const MiniGame2Block* b) { return a->Index() < b->Index(); });
  const MiniGame2Block* last = blocks.front();
  for (const MiniGame2Block* b : blocks)
    if (b->X() > last->X()) last = b;
  float lastX = last->X();
  int lastIndex = last->Index();
  std::vector<MiniGame2Block*> moved;
  for (MiniGame2Block* b : blocks) {
    if (b->X() >= MiniGame2Helper::ChangeX) continue;
    b->SetXY(lastX + MiniGame2Helper::MoveX * static_cast<float>(moved.size() + 1), b->Y());
    b->SetIndex(++lastIndex);
    moved.push_back(b);
  }
  // The hole rule needs left-to-right order. Blocks that stayed keep their state and only the
  // moved ones are drawn anew, checked against their left neighbour.
  std::stable_sort(blocks.begin(), blocks.end(),
                   [](const MiniGame2Block* a, const MiniGame2Block* b) { return a->X() < b->X(); });
  bool previousNull = false;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    MiniGame2Block* b = blocks[i];
    if (std::find(moved.begin(), moved.end(), b) != moved.end()) {
      b->SetNull(i > 0 && !previousNull && MiniGameRandom::Value() < 0.5);
    }
    previousNull = b->IsNull();
  }
}

void MiniGame2Dialog::OnClickBack() {
  MiniGameHelper::TrackMiniGameEvent(GameId, GameLevel, MiniGameState::Exit);
  // The exit is tracked before this choice, so in guide mode, where the dialog stays open,
  // repeated taps track it again.
  if (!quest::GuideHelper::InGuideGameMode()) {
    Close();
    return;
  }
  modes::BattleHelper::StartGuideBattle();
}

}  // namespace minigame
