/*
 * Runs a colour-sorting puzzle in which tapping one bottle and then another pours the top colour
 * across. Assign fills the static state of MiniGame46Helper from the level row and hands each
 * bottle its slots. A tap goes from the bottle's OnClick to SetCurrentSelectItem, which remembers
 * the first bottle and, on the second tap, checks the move and calls OnPourWater. OnUpdate looks
 * for the finished board on each frame until the game is over. Because the state is static, it
 * serves one board at a time, and Stop must end the tweens before their bottles go, as the
 * callbacks hold plain pointers.
 */
#include "minigame/brainteasers/MiniGame46Dialog.h"

#include <algorithm>

#include "config/MiniGame46LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"

namespace minigame {

namespace detail_mg46 {

// Slot 0 is the top of a bottle and the value 0 an empty slot: {0, 0, 3, 5} gives 3, and an empty
// bottle gives 0.
int TopColour(const std::vector<int>& slots) {
  for (int c : slots) {
    if (c != 0) return c;
  }
  return 0;
}

// Shows slot list `slots` in a list of colour cells.
void Draw(platform::GList* list, const std::shared_ptr<std::vector<int>>& slots) {
  if (!list) return;
  // The renderer holds its own share of the slot list, so it reads the current values whenever a
  // cell is drawn and the list lives as long as the renderer. It is set before the item count, so
  // the cells are filled by it. `slots` must not be null.
  list->SetItemRenderer([slots](int i, platform::GObject* cell) {
    if (auto* colour = dynamic_cast<MiniGame46Color*>(cell); colour && i < static_cast<int>(slots->size()))
      colour->Assign((*slots)[i]);
  });
  list->SetNumItems(static_cast<int>(slots->size()));
}

void Keep(std::shared_ptr<platform::GTweener> t) {
  // Ended tweens are dropped on each call, so the list holds only what Stop still has to kill and
  // does not grow with every pour.
  std::erase_if(MiniGame46Helper::Tweens, [](const auto& x) { return !x || x->Completed() || x->Killed(); });
  MiniGame46Helper::Tweens.push_back(std::move(t));
}

}  // namespace detail_mg46

void MiniGame46Color::Assign(int color) { platform::uitk::SelectPage(_colour, color); }

void MiniGame46Bottle::ConstructFromResource() {
  _state = GetController("state");
  _list = dynamic_cast<platform::GList*>(GetChild("list"));
}

void MiniGame46Bottle::Init() {
  // Assign of the dialog calls this for each level on the same bottles. A second handler would let
  // one tap select the bottle and then deselect it again.
  if (_bound) return;
  _bound = true;
  GObject::OnClick().Add([this](platform::EventContext&) { OnClick(); });
}

void MiniGame46Bottle::OnClick() {
  // A bottle that is pouring is away from its place and ignores taps until it is back.
  if (_bottleState == BottleState::Pour) return;
  MiniGame46Helper::SetCurrentSelectItem(this, _index);
}

// The slot list is shared with ItemData, not copied, so a pour changes both. A null list becomes
// an empty one, which lets the other methods use _colors unchecked. The state is reset before
// RefreshList, because CheckState can set Done but does not take it back.
void MiniGame46Bottle::Assign(int index, std::shared_ptr<std::vector<int>> info) {
  _index = index;
  _colors = info ? std::move(info) : std::make_shared<std::vector<int>>();
  _bottleState = BottleState::None;
  SetRotation(0);
  SetState(0);
  RefreshList();
}

void MiniGame46Bottle::RefreshList() {
  detail_mg46::Draw(_list, _colors);
  CheckState();
}

void MiniGame46Bottle::SetState(int state) { platform::uitk::SelectPage(_state, state); }

bool MiniGame46Bottle::CheckIsNull() const {
  return std::all_of(_colors->begin(), _colors->end(), [](int c) { return c == 0; });
}

// Looking at the bottom slot is enough, since pours fill from the bottom up: if that one is empty,
// so is the rest.
bool MiniGame46Bottle::GetBottleIsNull() const { return _colors->empty() || _colors->back() == 0; }

void MiniGame46Bottle::CheckState() {
  if (_colors->empty() || _colors->front() == 0) return;
  const int top = _colors->front();
  // Done needs a full bottle of one colour: {3, 3, 3, 3} is done, {0, 3, 3, 3} was already turned
  // away by its empty top.
  if (std::all_of(_colors->begin(), _colors->end(), [top](int c) { return c == top; })) _bottleState = BottleState::Done;
}

void MiniGame46Bottle::OnPourWater(MiniGame46Bottle* target, bool direction) {
  if (!target) return;
  std::vector<int>& from = *_colors;
  std::vector<int>& to = target->GetBottleData();
  // The run: the first colour from the top and every slot of that colour right below it.
  std::size_t first = 0;
  while (first < from.size() && from[first] == 0) ++first;
  std::size_t end = first;
  while (end < from.size() && from[end] == from[first]) ++end;
  // Moves one slot at a time into the lowest free slot of the target. From {0, 2, 2, 5} into {0,
  // 0, 0, 2}, the run is slots 1 and 2, and the result is {0, 0, 0, 5} and {0, 2, 2, 2}. When the
  // target fills up early the rest stays: into {0, 2, 2, 2} only one slot moves, leaving {0, 0, 2,
  // 5}.
  for (std::size_t i = first; i < end; ++i) {
    for (std::size_t j = to.size(); j-- > 0;) {
      if (to[j] != 0) continue;
      to[j] = from[i];
      from[i] = 0;
      break;
    }
  }
  // Tilted beside the target, back after a pause; the cells show the new slots after the tilt.
  _bottleState = BottleState::Pour;
  // The place and order are noted before the first tween changes them, so the bottle can be put
  // back afterwards.
  const float homeX = X(), homeY = Y();
  const int homeOrder = SortingOrder();
  SetSortingOrder(100);
  const float tilt = direction ? -45.0f : 45.0f;
  // With direction set the bottle stands to the right of the target and tilts by -45, otherwise to
  // the left and tilts by 45.
  const platform::Vector2 beside{target->X() + (direction ? 150.0f : -150.0f), target->Y() - 100.0f};
  // A copy of the token from the time of the pour: the static Scope is replaced by the next
  // Assign, and the callbacks must ask about their own level.
  const platform::CancellationToken scope = MiniGame46Helper::Scope;
  detail_mg46::Keep(TweenRotate(tilt, MiniGame46Helper::kTiltSeconds));
  auto move = platform::GTween::To(platform::Vector2{homeX, homeY}, beside, MiniGame46Helper::kTiltSeconds);
  move->OnUpdate([this](platform::Vector2 v) { SetXY(v.x, v.y); });
  move->OnComplete([this, target, homeX, homeY, homeOrder, scope] {
    if (scope.IsCancellationRequested()) return;
    RefreshList();
    // The slots changed when the pour began, but only this refresh marks a completed target Done.
    // A winning pour is therefore noticed after the tilt, not before.
    target->RefreshList();
    auto back = platform::GTween::DelayedCall(MiniGame46Helper::kPauseSeconds, [this, homeX, homeY, homeOrder, scope] {
      if (scope.IsCancellationRequested()) return;
      detail_mg46::Keep(TweenRotate(0, MiniGame46Helper::kTiltSeconds));
      auto home =
          platform::GTween::To(platform::Vector2{X(), Y()}, platform::Vector2{homeX, homeY}, MiniGame46Helper::kTiltSeconds);
      home->OnUpdate([this](platform::Vector2 v) { SetXY(v.x, v.y); });
      home->OnComplete([this, homeOrder] {
        SetSortingOrder(homeOrder);
        // Only Pour is cleared, so a state set in the meantime is kept.
        if (_bottleState == BottleState::Pour) _bottleState = BottleState::None;
      });
      detail_mg46::Keep(home);
    });
    detail_mg46::Keep(back);
  });
  detail_mg46::Keep(move);
}

void MiniGame46Helper::ReadPanel(const std::vector<std::int32_t>& panel) {
  ItemData.clear();
  // The panel is a flat list of pairs, bottle number then colour, with each bottle's colours from
  // top to bottom: {0, 4, 0, 2, 1, 3} gives bottle 0 {4, 2} and bottle 1 {3}. An odd last value is
  // ignored.
  for (std::size_t i = 0; i + 1 < panel.size(); i += 2) {
    auto& slots = ItemData[panel[i]];
    if (!slots) slots = std::make_shared<std::vector<int>>();
    slots->push_back(panel[i + 1]);
  }
}

void MiniGame46Helper::SetCurrentSelectItem(MiniGame46Bottle* bottle, int index) {
  if (!bottle) return;
  const int c = index % ROW_COUNT;
  if (!_curBottle) {
    // An empty or completed bottle cannot be the first one picked.
    if (bottle->GetBottleIsNull() || bottle->GetState() == MiniGame46Bottle::BottleState::Done) return;
    bottle->SetState(1);
    _curBottle = bottle;
    _curIndex = c;
    return;
  }
  MiniGame46Bottle* s = _curBottle;
  const int sColumn = _curIndex;
  s->SetState(0);
  bottle->SetState(0);
  // The selection is cleared before the move is checked, so a refused second tap also ends it.
  // Tapping the selected bottle again just puts it down.
  _curBottle = nullptr;
  _curIndex = 0;
  if (bottle->GetState() == MiniGame46Bottle::BottleState::Done || bottle == s) return;
  const std::vector<int>& target = bottle->GetBottleData();
  // Water comes in from the top, so a free top slot means there is room for at least one.
  if (target.empty() || target.front() != 0) return;
  const int a = detail_mg46::TopColour(s->GetBottleData());
  const int b = detail_mg46::TopColour(target);
  // An empty target takes any colour; otherwise the two top colours must match.
  if (b != 0 && a != b) return;
  // The source stands to the right only if the target is in one of the first two columns and the
  // source is not left of it. From column 2 to 0 it stands right, from 0 to 1 left.
  s->OnPourWater(bottle, c < 2 && sColumn >= c);
}

void MiniGame46Helper::CheckIsGameOver() {
  if (IsGameOver) return;
  for (MiniGame46Bottle* b : Bottles) {
    // Each bottle must be completed or empty; one that holds water but is not Done keeps the game
    // going.
    if (b->GetState() != MiniGame46Bottle::BottleState::Done && !b->CheckIsNull()) return;
  }
  SetGameResult(true);
}

void MiniGame46Helper::SetGameResult(bool isWin) {
  if (Widget) {
    if (platform::GObject* panel = Widget->GetChild("resultPanel")) panel->SetSortingOrder(100);
  }
  // Set even if the scope is already cancelled, so OnUpdate does not ask for a result a second
  // time.
  IsGameOver = true;
  if (Scope.IsCancellationRequested()) return;
  ShowResultAfter({.isWin = isWin,
                   .waits = {kResultDelaySeconds},
                   .scope = Scope,
                   .panel = ResultPanel,
                   .award = MiniGameAward,
                   .level = CurLevel});
}

void MiniGame46Helper::Stop() {
  for (auto& t : Tweens) {
    if (t) t->Kill(false);
  }
  Tweens.clear();
}

// Must run before the dialog's widget is built: otherwise its bottles are not created as
// MiniGame46Bottle, the casts in Assign give null and the board stays without bottles in play.
void MiniGame46Dialog::RegisterItems() {
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame46Bottle::kUrl, [] { return std::make_shared<MiniGame46Bottle>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame46Color::kUrl, [] { return std::make_shared<MiniGame46Color>(); });
}

platform::Task<bool> MiniGame46Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded() || !config::MiniGame46LevelTable::Instance().IsLoaded())
    co_await data::TableHelper::LoadTable<config::MiniGameAwardTable, config::MiniGame46LevelTable>();
  co_return true;
}

void MiniGame46Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame46Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  if (!widget) return;
  _levelLabel = dynamic_cast<platform::GTextField*>(widget->GetChild("levelLabel"));
  _board = widget->GetChild("board");
  _list = dynamic_cast<platform::GList*>(widget->GetChild("list"));
  if (_list) {
    _list->SetItemRenderer([](int n, platform::GObject* item) {
      auto* bottle = dynamic_cast<MiniGame46Bottle*>(item);
      auto it = MiniGame46Helper::ItemData.find(n);
      if (!bottle || it == MiniGame46Helper::ItemData.end()) return;
      detail_mg46::Draw(bottle->_list, it->second);  // display only: no tap, not in play
    });
  }
}

void MiniGame46Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level, _levelLabel);
  _curLevel = level + 1;
  // Tweens of the level before are killed first, as they would go on moving the bottles that are
  // set up anew below.
  MiniGame46Helper::Stop();
  MiniGame46Helper::CurLevel = _curLevel;
  MiniGame46Helper::IsGameOver = false;
  MiniGame46Helper::ResultPanel = _resultPanel;
  MiniGame46Helper::MiniGameAward = miniGameAward();
  MiniGame46Helper::Widget = widget;
  MiniGame46Helper::Scope = Scope();
  MiniGame46Helper::_curBottle = nullptr;
  MiniGame46Helper::_curIndex = 0;
  const config::MiniGame46Level* row = config::MiniGame46LevelTable::Instance().Get(_curLevel);
  MiniGame46Helper::ReadPanel(row ? row->Panel : std::vector<std::int32_t>{});
  MiniGame46Helper::Bottles.clear();
  if (widget) {
    for (int i = 1; i <= 6; ++i) {
      auto* bottle = dynamic_cast<MiniGame46Bottle*>(widget->GetChild("bottle" + std::to_string(i)));
      if (!bottle) continue;
      MiniGame46Helper::Bottles.push_back(bottle);
      bottle->Init();
      auto it = MiniGame46Helper::ItemData.find(i - 1);
      // Children bottle1 to bottle6 take panel numbers 0 to 5. A number missing from the panel
      // gives a bottle without slots, which can be neither picked nor poured into and counts as
      // empty for the win.
      bottle->Assign(i - 1, it == MiniGame46Helper::ItemData.end() ? nullptr : it->second);
    }
  }
  // The renderer looks bottles up by item number, so all of them are drawn only if the panel's
  // numbers run from 0 without gaps.
  if (_list) _list->SetNumItems(static_cast<int>(MiniGame46Helper::ItemData.size()));
}

void MiniGame46Dialog::OnUpdate() {
  MiniGameTemplateDialog::OnUpdate();
  if (!MiniGame46Helper::IsGameOver && !IsClosed()) MiniGame46Helper::CheckIsGameOver();
}

void MiniGame46Dialog::Close() {
  MiniGame46Helper::Stop();
  MiniGameTemplateDialog::Close();
}

void MiniGame46Dialog::OnClose() {
  // Stops again for a closing that did not come through Close(). The static pointers are then
  // cleared, as they would outlive the widget's children.
  MiniGame46Helper::Stop();
  MiniGame46Helper::Bottles.clear();
  MiniGame46Helper::_curBottle = nullptr;
  MiniGame46Helper::Widget = nullptr;
  MiniGameTemplateDialog::OnClose();
}

}  // namespace minigame
