/*
 * Lets the player cut the wood by swiping: each gesture move puts the knife at touch 0, and the
 * frame update checks whether it has reached the wood. When it has, the wood is hidden, the
 * picture changes to its cut form and the game finishes as won. Both pictures use the set index
 * chosen in Assign, and _isGameOver keeps later frames from finishing again.
 */
#include "minigame/arcade/woodcut/MiniGame35Dialog.h"

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"

namespace minigame::mg35 {

MiniGame35Dialog::~MiniGame35Dialog() = default;

std::string MiniGame35Dialog::Picture(bool cut, int set) {
  return std::string("ui://MiniGame35/") + (cut ? "r" : "p") + std::to_string(set + 1);
}

void MiniGame35Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_levelLabel", _levelLabel, "GTextField");
  f.Control("_knife", _knife);
  f.Control("_wood", _wood);
  f.Control("_icon", _icon, "GLoader");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame35Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  if (_knife) {
    _swipeGesture = std::make_unique<platform::SwipeGesture>(_knife);
    _swipeGesture->OnMove().Add([this](platform::EventContext&) { Swipe(); });
  }
}

void MiniGame35Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _levelLabel);
  // The second modulo keeps the index within 0 to 2 for negative levels too: -1 % 3 is -1, and (-1
  // + 3) % 3 is 2. Level 4 gives 1, picture "p2".
  _trueLevel = ((level % kPictureSets) + kPictureSets) % kPictureSets;
  if (_icon) _icon->SetUrl(Picture(false, _trueLevel));
}

void MiniGame35Dialog::Swipe() {
  if (!_knife || IsClosed()) return;
  const auto [x, y] = platform::Stage::Inst().TouchPosition(0);
  _knife->SetXY(x, y);
}

bool MiniGame35Dialog::IsReachWood(float x, float y) const {
  if (!_wood) return false;
  return x >= _wood->X() && x <= _wood->X() + _wood->Width() && y >= _wood->Y() && y <= _wood->Y() + _wood->Height();
}

void MiniGame35Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (_isGameOver || IsClosed() || !_knife) return;
  // Only the knife's X and Y are tested, not its whole area, so an overlapping edge alone does not
  // cut.
  if (IsReachWood(_knife->X(), _knife->Y())) ShowResult();
}

void MiniGame35Dialog::ShowResult() {
  if (_wood) _wood->SetVisible(false);
  if (_icon) _icon->SetUrl(Picture(true, _trueLevel));
  SetGameResult(true);
}

void MiniGame35Dialog::SetGameResult(bool isWin) {
  _isGameOver = true;
  Finish(isWin, ResultDelay::AwaitThenTween(0.5, 0.5));
}

}  // namespace minigame::mg35
