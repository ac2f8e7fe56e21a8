/*
 * Runs the race from its start to its result. StartRace resets the state, lays both tracks, wires
 * the input and shows the first word; after that, typing drives the player and OnUpdate drives the
 * robot. Both go through Move, which reveals blocks and scrolls the track's container left.
 * Positions count blocks and jump to the new value at once, and OnUpdate compares them with
 * _totalBlocks, while the scroll merely follows.
 */
#include "minigame/arcade/typingrace/MiniGame73Dialog.h"

#include <algorithm>

#include "config/MiniGameAwardTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"

namespace minigame::mg73 {

namespace detail_MiniGame73Dialog {
void PlayLoop(platform::GLoader3D* spine, const char* animation) {
  if (spine && spine->Animation()) spine->Animation()->state().SetAnimation(0, animation, true);
}

// The byte length of a white-space character at `i` (ASCII, no-break and ideographic space), or 0.
std::size_t SpaceAt(const std::string& s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xA0) return 2;
  if (c == 0xE3 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80 &&
      static_cast<unsigned char>(s[i + 2]) == 0x80)
    return 3;
  return 0;
}
}  // namespace detail_MiniGame73Dialog

// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 marks the inside of a
// character: "速速" is six bytes, two of them lead bytes, so it gives 2.
int CharacterCount(const std::string& text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string TrimmedText(const std::string& text) {
  using detail_MiniGame73Dialog::SpaceAt;
  std::size_t begin = 0;
  while (begin < text.size())
    if (std::size_t n = SpaceAt(text, begin))
      begin += n;
    else
      break;
  std::size_t end = text.size();
  // Walk back over trailing spaces: each ends at `end`.
  for (bool trimmed = true; trimmed && end > begin;) {
    trimmed = false;
    // The width of the last character is not known from behind, so the three possible lengths are
    // tried. The length found must equal the one tried: in "b a" the second byte from the end is a
    // space of length 1, not 2, so the "a" stays.
    for (std::size_t len = 1; len <= 3 && len <= end - begin; ++len)
      if (SpaceAt(text, end - len) == len) {
        end -= len;
        trimmed = true;
        break;
      }
  }
  return text.substr(begin, end - begin);
}

// The input handlers capture this dialog, so they must go before it does, even if OnClose never
// ran.
MiniGame73Dialog::~MiniGame73Dialog() { UnbindInput(); }

platform::Task<bool> MiniGame73Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  co_return true;
}

void MiniGame73Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_gameArea", _gameArea, "GComponent");
  f.Control("_player", _player, "GComponent");
  f.Control("_robot", _robot, "GComponent");
  f.Control("_start1", _start1, "GComponent");
  f.Control("_start2", _start2, "GComponent");
  f.Control("_title", _title, "GTextField");
  f.Control("_input", _input, "GTextInput");
  f.Control("_playerRoot", _playerRoot, "GComponent");
  f.Control("_robotRoot", _robotRoot, "GComponent");
  f.Control("_levelLabel", _levelLabel, "GTextField");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame73Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_widget && _gameArea && _player && _robot) {
    if (_resultPanel) _resultPanel->SetVisible(false);
  } else {
    core::Log::Error("MiniGame73Dialog: 关键组件未绑定");
  }
}

void MiniGame73Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level);
  _curLevel = level + 1;
  StartGame();
  if (_levelLabel) _levelLabel->SetText(player::UITextHelper::GetStr("LevelNameDesc", std::to_string(miniGameLevel + 1)));
}

void MiniGame73Dialog::StartGame() { StartRace(MiniGameRandom::Range(10, 19)); }

void MiniGame73Dialog::StartRace(int totalBlocks) {
  _totalBlocks = std::max(totalBlocks, 1);
  _isGameOver = false;
  _isPlayerMoving = _isRobotMoving = false;
  _playerPos = _robotPos = 0;
  _robotTimer = 0;
  // The old scrolls stop before the containers go back to 0; a running one would write its own x
  // over the restored one.
  if (_playerTweener) _playerTweener->Kill(false);
  if (_robotTweener) _robotTweener->Kill(false);
  _playerTweener = _robotTweener = nullptr;
  _currentWordIndex = 0;
  _currentWord.clear();
  RestoreContainerPositions();
  InitializeBlocks();
  _playerSpine = _player ? dynamic_cast<platform::GLoader3D*>(_player->GetChild("loader")) : nullptr;
  _robotSpine = _robot ? dynamic_cast<platform::GLoader3D*>(_robot->GetChild("loader")) : nullptr;
  if (_playerSpine) _playerSpine->SetScale(0.15f);
  if (_robotSpine) _robotSpine->SetScale(0.15f);
  if (_input) {
    // StartRace can be called again on the same dialog, so the former handlers come off first and
    // one of each kind stays wired.
    UnbindInput();
    changedId_ = _input->OnChanged().Add([this](platform::EventContext&) { OnInputTextChanged(); });
    focusInId_ = _input->OnFocusIn().Add([this](platform::EventContext&) { OnInputFocusIn(); });
    focusOutId_ = _input->OnFocusOut().Add([this](platform::EventContext&) { OnInputFocusOut(); });
    _input->SetTouchable(true);
    _input->SetFocusable(true);
    // The placeholder is real text in the field. Left there, whatever the player types would join
    // it and not match the word.
    if (_input->Text() == Placeholder) _input->SetText("");
  }
  ShowNextWord();
}

void MiniGame73Dialog::RestoreContainerPositions() {
  if (_playerRoot) _playerRoot->SetXY(0, _playerRoot->Y());
  if (_robotRoot) _robotRoot->SetXY(0, _robotRoot->Y());
}

void MiniGame73Dialog::InitializeBlocks() {
  ReleaseBlocks(false);
  _blockWidth = _start1 ? _start1->Width() : 0;
  BuildTrack(_start1, _playerRoot, "Unit_Start1", _playerBlocks, _finishBlocks);
  BuildTrack(_start2, _robotRoot, "Unit_Start2", _robotBlocks, _finishBlocks);
}

// Lays one track: the given first block at index 0, hidden blocks at 1 to _totalBlocks - 1, and a
// visible finish block at _totalBlocks, which goes into `finish` and not `blocks`. With a width of
// 100 and a spacing of -4 the step is 96, so block 3 stands 288 to the right of the first.
void MiniGame73Dialog::BuildTrack(platform::GComponent* first, platform::GComponent* root, const char* item,
                                  std::vector<platform::GObject*>& blocks,
                                  std::vector<std::shared_ptr<platform::GObject>>& finish) {
  blocks.clear();
  if (!first || !root) return;
  if (first->Parent() != root) {
    // Moved into the track's container at the same coordinates.
    std::shared_ptr<platform::GObject> keep = first->shared_from_this();
    first->RemoveFromParent();
    root->AddChild(keep);
  }
  first->SetVisible(true);
  blocks.push_back(first);
  const float step = _blockWidth + _blockSpacing;
  auto make = [&](int index) -> std::shared_ptr<platform::GObject> {
    std::shared_ptr<platform::GObject> block = platform::UIPackage::CreateObject("MiniGame73", item);
    if (!block) {
      if (first == _start2) core::Log::Error("创建机器人方块失败: Unit_Start2组件不存在");
      return nullptr;
    }
    root->AddChild(block);
    block->SetXY(first->X() + step * static_cast<float>(index), first->Y());
    if (block->Width() <= 0 || block->Height() <= 0) block->SetSize(_blockWidth, first->Height());
    return block;
  };
  for (int i = 1; i < _totalBlocks; ++i) {
    if (auto block = make(i)) {
      block->SetVisible(false);
      blocks.push_back(block.get());
    }
  }
  if (auto end = make(_totalBlocks)) {
    end->SetVisible(true);
    finish.push_back(end);
  }
}

// Empties the lists as well, so a second call finds nothing to do. `withFirst` decides about
// _start1 and _start2: kept between races, where they serve again, and disposed on closing.
void MiniGame73Dialog::ReleaseBlocks(bool withFirst) {
  for (auto* list : {&_playerBlocks, &_robotBlocks}) {
    for (platform::GObject* block : *list)
      if (block && (withFirst || (block != _start1 && block != _start2))) block->Dispose();
    list->clear();
  }
  for (auto& end : _finishBlocks)
    if (end) end->Dispose();
  _finishBlocks.clear();
}

void MiniGame73Dialog::ShowNextWord() {
  if (_fixedWords.empty()) return;
  // The words come round in order: with seven words, index 7 shows the first again. The index then
  // moves on, so while a word is shown _currentWordIndex is one past it, which MoveRobot relies
  // on.
  _currentWord = _fixedWords[static_cast<std::size_t>(_currentWordIndex) % _fixedWords.size()];
  _currentWordIndex += 1;
  if (_title) _title->SetText(_currentWord);
}

void MiniGame73Dialog::OnInputTextChanged() { CheckInput(); }

void MiniGame73Dialog::OnInputFocusIn() {
  if (_input && _input->Text() == Placeholder) _input->SetText("");
}

void MiniGame73Dialog::OnInputFocusOut() {
  if (_input && _input->Text().empty()) _input->SetText(Placeholder);
}

void MiniGame73Dialog::CheckInput() {
  if (!_input || _isGameOver) return;
  const std::string typed = TrimmedText(_input->Text());
  if (typed.empty() || typed == Placeholder || typed != _currentWord) return;
  _input->SetText("");
  // MovePlayer reads the length of _currentWord, so the next word must not be shown before it.
  MovePlayer();
  ShowNextWord();
}

void MiniGame73Dialog::MovePlayer() {
  const int steps = _currentWord.empty() ? 1 : CharacterCount(_currentWord);
  const int from = _playerPos;
  // Not capped at the track's length: words of 3, 3, 3 and 2 characters reach 11 on a track of 10,
  // and OnUpdate accepts any position from _totalBlocks up.
  _playerPos += steps;
  Move({_playerRoot, &_playerBlocks, &_playerTweener, &_isPlayerMoving, _playerSpine}, from, steps);
}

void MiniGame73Dialog::MoveRobot() {
  if (_robotPos >= _totalBlocks) return;
  std::string shown;
  if (!_fixedWords.empty()) {
    const int n = static_cast<int>(_fixedWords.size());
    // The word shown lies one before the index. Adding n before the second remainder keeps the
    // result in range for index 0 too: (-1 % 7 + 7) % 7 is 6.
    shown = _fixedWords[static_cast<std::size_t>(((_currentWordIndex - 1) % n + n) % n)];
  }
  const int steps = shown.empty() ? 1 : CharacterCount(shown);
  const int from = _robotPos;
  _robotPos = std::min(_totalBlocks, _robotPos + steps);
  Move({_robotRoot, &_robotBlocks, &_robotTweener, &_isRobotMoving, _robotSpine}, from, steps);
}

// Moves either racer on screen. From 0 by 3 steps, block 1 appears at once, block 2 after 0.1 s
// and block 3 after 0.2 s, while the container's x falls by three block steps over 2 s.
void MiniGame73Dialog::Move(Track track, int from, int steps) {
  // The blocks passed show one after another.
  int shown = 0;
  for (int i = from + 1; i <= from + steps; ++i) {
    // Steps can lead beyond the last block; the finish block is not in this list and is visible
    // already.
    if (i < 0 || i >= static_cast<int>(track.blocks->size())) continue;
    // The reveal may run after the track was released, so it holds the block weakly.
    const std::weak_ptr<platform::GObject> block = (*track.blocks)[static_cast<std::size_t>(i)]->weak_from_this();
    auto reveal = [block] {
      if (auto b = block.lock(); b && !b->IsDisposed()) b->SetVisible(true);
    };
    if (shown == 0) {
      reveal();
    } else {
      Later(RevealInterval * shown, reveal);
    }
    ++shown;
  }
  // The old scroll is killed before the new one starts from the x reached so far, or both would
  // write the container's x.
  if (*track.tweener) (*track.tweener)->Kill(false);
  detail_MiniGame73Dialog::PlayLoop(track.spine, "run");
  if (!track.root) return;
  *track.moving = true;
  const float x = track.root->X();
  const float to = x - BlockStep() * static_cast<float>(steps);
  const std::weak_ptr<platform::GObject> root = track.root->weak_from_this();
  *track.tweener = Keep(platform::GTween::To(x, to, ScrollSeconds));
  (*track.tweener)->OnUpdate([root](platform::Vector2 v) {
    if (auto r = root.lock()) r->SetXY(v.x, r->Y());
  });
  bool* moving = track.moving;
  platform::GLoader3D* spine = track.spine;
  (*track.tweener)->OnComplete([moving, spine] {
    *moving = false;
    detail_MiniGame73Dialog::PlayLoop(spine, "idle");
  });
}

void MiniGame73Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (_isGameOver || IsClosed() || _totalBlocks <= 0) return;
  // The player is tested first, so if both have arrived by the same frame the race is won.
  if (_playerPos >= _totalBlocks) return PlayerWin();
  if (_robotPos >= _totalBlocks) return PlayerLose();
  _robotTimer += platform::Time::DeltaTime();
  // Drawn anew every frame, as the race has it: the robot's waits lean toward 6 s.
  const float threshold = 6.0f + static_cast<float>(MiniGameRandom::Value()) * 2.0f;
  if (_robotTimer >= threshold) {
    MoveRobot();
    _robotTimer = 0;
  }
}

void MiniGame73Dialog::PlayerWin() {
  // Set before Finish, so that OnUpdate and CheckInput stop at once and the result is not given
  // again on the next frame.
  _isGameOver = true;
  Finish(true, ResultDelay::Tween(ResultDelaySeconds));
}

void MiniGame73Dialog::PlayerLose() {
  _isGameOver = true;
  Finish(false, ResultDelay::Tween(ResultDelaySeconds));
}

void MiniGame73Dialog::UnbindInput() {
  if (!_input) return;
  if (changedId_) _input->OnChanged().Remove(changedId_);
  if (focusInId_) _input->OnFocusIn().Remove(focusInId_);
  if (focusOutId_) _input->OnFocusOut().Remove(focusOutId_);
  // With the ids back at 0 a second call, such as the destructor's after OnClose, removes nothing.
  changedId_ = focusInId_ = focusOutId_ = 0;
}

void MiniGame73Dialog::OnClose() {
  ArcadeGameDialog::OnClose();
  if (_playerTweener) _playerTweener->Kill(false);
  if (_robotTweener) _robotTweener->Kill(false);
  _playerTweener = _robotTweener = nullptr;
  RestoreContainerPositions();
  UnbindInput();
  ReleaseBlocks(true);
}

}  // namespace minigame::mg73
