/*
 * Runs a sliding merge puzzle: Assign builds the board from a level row, swipes slide tiles, and
 * equal tiles join until the target tile appears. A touch chooses a tile, the release works out
 * its destination and starts a tween, and MoveEnd then merges the tile or registers it at its new
 * cells. The board, the tile list, the running tweens and the flags are static members of
 * MiniGame14Helper, so one board exists at a time and Clear has to run between levels. MoveEnd and
 * the win timer only set flags; OnUpdate turns them into the result panel, the server call and the
 * hint animation.
 */
#include "minigame/logic/MiniGame14Dialog.h"

#include <cmath>
#include <sstream>

#include "config/MiniGame14ChequerTable.h"
#include "config/MiniGame14LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "config/SystemTipTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/MinigameLogic.h"
#include "minigame/framework/MiniGameHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "view/audio/AudioHelper.h"

namespace minigame {

// Must run before the first tile is created: CreatMoveItem casts the package object to MoveItem
// and gives up when the cast fails.
void MoveItem::RegisterItems() {
  for (const char* name : {"small", "middle", "big"})
    platform::UIObjectFactory::SetPackageItemExtension(std::string("ui://MiniGame14/") + name,
                                                       [] { return std::make_shared<MoveItem>(); });
}

void MoveItem::ConstructFromResource() {
  _name = dynamic_cast<platform::GTextField*>(GetChild("name"));
  _load = dynamic_cast<platform::GLoader*>(GetChild("load"));
}

// An id without a row leaves next at 0 and the picture and text as they were.
void MoveItem::Assign(int side, int id) {
  type = side;
  MoveItemID = id;
  cfg = config::MiniGame14ChequerTable::Instance().Get(id);
  next = cfg ? cfg->Next : 0;
  if (_load && cfg) _load->SetUrl(cfg->Image);
  if (_name && cfg) _name->SetText(cfg->Name);
}

// Works only for a tile SetInQiPanByPos has registered. The map entry stays, with an empty cell
// list.
void MoveItem::clearPosInQiPan() {
  auto it = MiniGame14Helper::map.find(this);
  if (it == MiniGame14Helper::map.end()) return;
  MiniGame14Helper::QiPan.Remove(this);
  it->second.clear();
}

int MiniGame14Helper::SizeOf(int id) {
  const config::MiniGame14Chequer* row = config::MiniGame14ChequerTable::Instance().Get(id);
  // A missing row must differ from a size of 0, which the merge check treats as "no fit test
  // needed".
  return row ? row->Size : MergeGrid::kNoRow;
}

// Returns null, with nothing added to the board, when the row, its size or the package item is
// unusable.
MoveItem* MiniGame14Helper::CreatMoveItem(int mergeID, int x, int y) {
  const config::MiniGame14Chequer* row = config::MiniGame14ChequerTable::Instance().Get(mergeID);
  if (!row) {
    core::Log::Error("[MiniGame14] no MiniGame14Chequer row " + std::to_string(mergeID));
    return nullptr;
  }
  static const char* const kNames[] = {"small", "middle", "big"};
  if (row->Size < 1 || row->Size > 3) return nullptr;
  auto item = std::dynamic_pointer_cast<MoveItem>(platform::UIPackage::CreateObject("MiniGame14", kNames[row->Size - 1]));
  if (!item) {
    core::Log::Error(std::string("[MiniGame14] package item ") + kNames[row->Size - 1] + " is missing");
    return nullptr;
  }
  item->Assign(row->Size, row->ID);
  item->col = x;
  item->row = y;
  QiPan.Put(item.get());
  AllItem.push_back(item.get());
  if (QiPanUI) QiPanUI->AddChild(item);
  item->SetXY(static_cast<float>(x) * XUnit, static_cast<float>(y) * YUnit);
  // Has to follow SetXY, because it recomputes col and row from the pixel position; before it, the
  // tile would be registered wherever the new object happened to stand.
  SetInQiPanByPos(item.get());
  return item.get();
}

void MiniGame14Helper::SetInQiPanByPos(MoveItem* item) {
  if (!item) return;
  // The old cells go first: Remove works by pointer, so after Put it would erase the new ones too.
  item->clearPosInQiPan();
  // The cast truncates, so a tile at 2.5 units counts as column 2.
  item->col = static_cast<int>(item->X() / XUnit);
  item->row = static_cast<int>(item->Y() / YUnit);
  std::vector<std::int32_t> cells;
  for (int c = item->col; c < item->col + item->type; ++c) {
    // With 7 columns, a tile of side 2 at (1, 2) lists cells 15, 22, 16 and 23.
    for (int r = item->row; r < item->row + item->type; ++r) cells.push_back(c + r * XIdxlen);
  }
  QiPan.Put(item);
  map[item] = std::move(cells);
}

void MiniGame14Helper::Clear() {
  // Tweens are stopped before the tiles are disposed, since their callbacks hold raw tile
  // pointers. The list includes the pending win call, so a cleared board cannot be won later.
  // IsWin, IsFinish, CanDrag and QiPanUI are left to the callers.
  for (auto& t : AllGTweeners) {
    if (t) t->Kill(false);
  }
  AllGTweeners.clear();
  QiPan.Clear();
  LevelCfg = nullptr;
  CurLevel = 0;
  IsPlayTips = false;
  for (MoveItem* item : AllItem) {
    if (item && !item->IsDisposed()) item->Dispose();
  }
  AllItem.clear();
  map.clear();
  ChooseItem = nullptr;
}

void MiniGame14Helper::Forget() {
  // Emptied first so that Clear finds no tile to inspect or dispose; only the bookkeeping is
  // reset.
  AllItem.clear();
  Clear();
  QiPanUI = nullptr;
}

MiniGame14Dialog::~MiniGame14Dialog() {
  DropListeners();
  // The shared state is dropped only while it still points at this dialog's board; another dialog
  // may have taken it over.
  if (MiniGame14Helper::QiPanUI == _qipan) MiniGame14Helper::Forget();
}

// Assign reads the level and tile tables synchronously, so they have to be loaded by then. Tables
// already in memory are not loaded again.
platform::Task<bool> MiniGame14Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame14ChequerTable::Instance().IsLoaded())
    co_await data::TableHelper::LoadTable<config::MiniGame14ChequerTable>();
  if (!config::MiniGame14LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame14LevelTable>();
  co_return true;
}

void MiniGame14Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_qipan", _qipan, "GComponent");
  f.Control("_title", _title, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_level", _level, "GTextField");
  f.Transition("_t0", _t0);
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame14Dialog::OnOpen() { MiniGame14Helper::QiPanUI = _qipan; }

void MiniGame14Dialog::Assign(std::int32_t gameId, std::int32_t levelIndex) {
  using H = MiniGame14Helper;
  H::Clear();  // a board left by an earlier level never carries over
  H::QiPanUI = _qipan;
  AssignBase(gameId, levelIndex, _level);
  H::IsFinish = false;
  H::IsWin = false;
  // Level rows are numbered from 1 and the index from 0. This must come after Clear, which sets
  // CurLevel to 0.
  H::CurLevel = levelIndex + 1;
  H::CanDrag = true;
  // A second Assign would otherwise register the handlers twice and lose the ids of the first
  // pair.
  DropListeners();
  beginId_ = platform::Stage::Inst().OnTouchBegin().Add([this](platform::EventContext&) { OnTouchBegin(); });
  endId_ = platform::Stage::Inst().OnTouchEnd().Add([this](platform::EventContext&) {
    const auto [x, y] = platform::Stage::Inst().TouchPosition(0);
    OnTouchEnd(x, y);
  });
  H::LevelCfg = config::MiniGame14LevelTable::Instance().Get(H::CurLevel);
  if (!H::LevelCfg) {
    core::Log::Error("[MiniGame14] no MiniGame14Level row " + std::to_string(H::CurLevel) + ": the board stays empty");
    return;
  }
  if (_title) _title->SetText(H::LevelCfg->Title);
  if (_desc) _desc->SetText(H::LevelCfg->Des);
  // InitPanel is a list of id-column-row entries split by semicolons: "12-3-4" puts tile 12 at
  // column 3, row 4. A bad entry is logged and skipped, and the rest are still placed.
  std::stringstream entries(H::LevelCfg->InitPanel);
  std::string entry;
  while (std::getline(entries, entry, ';')) {
    if (entry.empty()) continue;
    int values[3] = {0, 0, 0};
    int n = 0;
    std::stringstream parts(entry);
    std::string part;
    bool ok = true;
    while (std::getline(parts, part, '-')) {
      // Only digits pass, and at most 9 of them, so std::stoi cannot throw or overflow: 999999999
      // fits a 32-bit int.
      if (n >= 3 || part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 9) {
        ok = false;
        break;
      }
      values[n++] = std::stoi(part);
    }
    if (!ok || n != 3) {
      core::Log::Error("[MiniGame14] level " + std::to_string(H::CurLevel) + ": InitPanel entry \"" + entry +
                       "\" is not id-column-row, skipped");
      continue;
    }
    H::CreatMoveItem(values[0], values[1], values[2]);
  }
}

void MiniGame14Dialog::OnTouchBegin() {
  // Stored even while dragging is locked, so the release always compares with its own touch.
  _lastPos = platform::Stage::Inst().TouchPosition(0);
  if (!MiniGame14Helper::CanDrag) return;
  // A touch on a tile while moves are allowed chooses it.
  for (platform::GObject* o = platform::Stage::Inst().TouchTarget(); o; o = o->Parent()) {
    // The touch may hit a tile's inner label or picture, so each ancestor is compared with the
    // tile list. Merged tiles stay in that list but are hidden, hence the visibility test. A touch
    // that hits no tile keeps the earlier choice.
    for (MoveItem* item : MiniGame14Helper::AllItem) {
      if (item == o && !item->IsDisposed() && item->Visible()) {
        MiniGame14Helper::ChooseItem = item;
        return;
      }
    }
  }
}

void MiniGame14Dialog::OnTouchEnd(float x, float y) {
  using H = MiniGame14Helper;
  if (IsClosed()) return;
  // Start minus end, so a negative dx is a swipe to the right and a positive dy one upwards. From
  // (300, 400) to (420, 380) gives (-120, 20): Right. Equal distances count as horizontal.
  const float dx = _lastPos.first - x;
  const float dy = _lastPos.second - y;
  if (std::hypot(dx, dy) <= 0.1f) return;  // a tap: the tile stays chosen
  MoveItem* item = H::ChooseItem;
  if (!item || !H::CanDrag) return;
  const bool horizontal = std::abs(dx) >= std::abs(dy);
  const SwipeDirection dir =
      horizontal ? (dx < 0 ? SwipeDirection::Right : SwipeDirection::Left) : (dy > 0 ? SwipeDirection::Up : SwipeDirection::Down);
  // Locked until MoveEnd, because the destination is worked out from the grid as it stands now and
  // a second move could change it.
  H::CanDrag = false;
  bool tips = false;
  const int dest = H::QiPan.Destination(*item, dir, &H::SizeOf, tips);
  if (tips) H::IsPlayTips = true;
  const int cellCol = horizontal ? dest : item->col;
  const int cellRow = horizontal ? item->row : dest;
  MoveItem* target = nullptr;
  // A plain stop ends on a free cell or one of the tile's own, so another tile here means a merge.
  // The cast relies on this grid holding nothing but MoveItems.
  if (MoveTile* at = H::QiPan.At(cellCol, cellRow); at && at != item) target = static_cast<MoveItem*>(at);
  std::shared_ptr<platform::GTweener> tween;
  if (horizontal) {
    tween = platform::GTween::To(item->X(), static_cast<float>(dest) * H::XUnit, H::MoveTime);
    tween->OnUpdate([item](platform::Vector2 v) { item->SetXY(v.x, item->Y()); });
  } else {
    tween = platform::GTween::To(item->Y(), static_cast<float>(dest) * H::YUnit, H::MoveTime);
    // The tween runs over a single number, delivered in v.x even though it is the y position here.
    tween->OnUpdate([item](platform::Vector2 v) { item->SetXY(item->X(), v.x); });
  }
  tween->OnComplete([this, item, target] { MoveEnd(item, target); });
  // Listed so that Clear can stop the slide before its tile is disposed.
  H::AllGTweeners.push_back(tween);
}

void MiniGame14Dialog::MoveEnd(MoveItem* item, MoveItem* target) {
  using H = MiniGame14Helper;
  H::CanDrag = true;
  if (target) {
    bool tips = false;
    // The tile's col and row still name the cell it left, so its arrival cell is taken from the
    // pixel position.
    const int aCol = static_cast<int>(item->X() / H::XUnit), aRow = static_cast<int>(item->Y() / H::YUnit);
    const int index =
        H::QiPan.CheckItemTheSameAndCanMerge(*item, aCol, aRow, *target, target->col, target->row, &H::SizeOf, tips);
    if (tips) H::IsPlayTips = true;
    if (index >= 0) {
      const int nextId = item->next;
      // Both tiles leave the grid before the new one is placed, or cells it does not cover would
      // stay occupied. They are only hidden here; Clear disposes them.
      target->clearPosInQiPan();
      target->SetVisible(false);
      item->clearPosInQiPan();
      item->SetVisible(false);
      // Undoes column + row * 7: index 33 becomes column 33 % 7 = 5 and row 33 / 7 = 4.
      MoveItem* made = H::CreatMoveItem(nextId, index % H::XIdxlen, index / H::XIdxlen);
      const std::string& sound = config::ClientParameterTable::MiniGame16MergeSound;
      if (!sound.empty()) view::AudioHelper::PlaySound(sound, 0.0f);
      if (made && H::LevelCfg && made->MoveItemID == H::LevelCfg->Target) {
        // Locks the board again after the unlock above, so no swipe can follow the winning merge
        // during the delay.
        H::CanDrag = false;
        winCall_ = platform::GTween::DelayedCall(H::WinDelay, [] { MiniGame14Helper::IsWin = true; });
        H::AllGTweeners.push_back(winCall_);
      }
    } else {
      H::SetInQiPanByPos(item);
    }
  } else {
    H::SetInQiPanByPos(item);
  }
  // Each finished slide drops the choice, so the next swipe needs a new touch on a tile.
  H::ChooseItem = nullptr;
}

void MiniGame14Dialog::OnUpdate() {
  using H = MiniGame14Helper;
  if (IsClosed()) return;
  if (H::IsWin && !H::IsFinish) {
    // IsWin stays true after the win, so this flag keeps the panel and the pass request to one
    // time per level.
    H::IsFinish = true;
    if (_resultPanel) _resultPanel->Show(true);
    if (H::CurLevel > 0) MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, miniGameAward(), H::CurLevel);
  }
  if (H::IsPlayTips) {
    if (_t0) {
      // Stopped first so that a hint already playing starts over.
      _t0->Stop(false);
      _t0->Play();
    }
    H::IsPlayTips = false;
  }
}

// An id of 0 means not registered, so repeated calls do nothing.
void MiniGame14Dialog::DropListeners() {
  if (beginId_) platform::Stage::Inst().OnTouchBegin().Remove(beginId_);
  if (endId_) platform::Stage::Inst().OnTouchEnd().Remove(endId_);
  beginId_ = endId_ = 0;
}

void MiniGame14Dialog::Close() {
  MiniGameTemplateDialog::Close();
  DropListeners();
  MiniGame14Helper::Clear();
  // Clear leaves this flag alone; left true, it would carry the win beyond the closed game.
  MiniGame14Helper::IsWin = false;
}

// Repeats the cleanup of Close; both steps accept an already empty state, so running them twice
// changes nothing.
void MiniGame14Dialog::OnClose() {
  DropListeners();
  MiniGame14Helper::Clear();
  MiniGameTemplateDialog::OnClose();
}

}  // namespace minigame
