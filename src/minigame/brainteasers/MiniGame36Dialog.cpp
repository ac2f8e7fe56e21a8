/*
 * Runs a timed character puzzle whose rules live in a helper object, one class per puzzle type.
 * Assign reads the level row, builds the matching helper, gives it its counters and lets it fill
 * the controls and hook its listeners. Taps and drags then only change the helper's remain and
 * chance. Once a frame OnUpdate runs the clock, lets the helper judge its counters and copies them
 * to the labels, passing a decided result to SetGameResult. The level table must be loaded before
 * Assign, which WaitReady sees to, and the helper must go before the lists it listens to.
 */
#include "minigame/brainteasers/MiniGame36Dialog.h"

#include <exception>

#include "config/MiniGame36LevelTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "widget/GTweenerTool.h"

namespace minigame {

namespace detail_mg36 {

constexpr const char* kPackage = "MiniGame36";

// Code points of a UTF-8 text (a poem title's characters).
int CharCount(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) {
    // Bytes of the form 10xxxxxx continue a character, so only first bytes are counted: a title of
    // three Chinese characters is 9 bytes and gives 3.
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

// Keeps empty parts, so positions hold: "a,,b" gives three parts. An empty text gives one empty
// part, never an empty vector.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == sep) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

// The screen point of an object's local origin.
platform::Vector2 Origin(const platform::GObject* o) { return widget::GTweenerTool::LocalToGlobal(o, {0, 0}); }

// A rectangle at the parent's origin with the object's size, edges included.
bool InParentRect(const platform::GObject* o, platform::Vector2 p) {
  // Only the parent's position counts, not the object's own x and y. A tile icon dragged away is
  // therefore still tested where its cell stands.
  if (!o || !o->Parent()) return false;
  const platform::Vector2 at = Origin(o->Parent());
  return p.x >= at.x && p.x <= at.x + o->Width() && p.y >= at.y && p.y <= at.y + o->Height();
}

// Finds a named child as a T, or gives null when the object is null, is no component or has a
// child of another type, so callers need just one test.
template <class T>
T* Part(platform::GObject* o, std::string_view name) {
  auto* com = o ? o->AsCom() : nullptr;
  return com ? dynamic_cast<T*>(com->GetChild(name)) : nullptr;
}

}  // namespace detail_mg36

// ---- the shared rules ----

void MiniGame36HelperBase::CheckResult() {
  if (chance == 0) {
    gameResult = false;
    isGameOver = true;
  }
  // Has to stay the second test: with both counters at 0 it overwrites the loss, and the level is
  // won.
  if (remain == 0) {
    gameResult = true;
    isGameOver = true;
  }
}

// ---- type 0: the wrong-character hunt ----

MiniGame36HelperZero::~MiniGame36HelperZero() {
  // The listeners capture this, so they must not outlive the helper. The list pointers are plain
  // ones, which is why the helper has to be destroyed while the lists still exist.
  for (auto& [list, id] : listeners_) list->OnClickItem().Remove(id);
}

// A comma ends a cell rather than separating two: "A,B," gives A and B, while "A,B" gives only A.
// An empty text before a comma is still a cell, so the texts after it keep their index.
std::vector<std::string> MiniGame36HelperZero::ReadCells(const std::string& initText) {
  std::vector<std::string> cells;
  std::string cell;
  for (char c : initText) {
    if (c == ',') {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += c;
    }
  }
  if (!cell.empty()) core::Log::Warn("Wrong initText input");
  return cells;
}

// Reads "12,X|30,Y" as {12: X, 30: Y}. Only the first comma of an entry splits it; later ones
// belong to the text. An entry without a comma is dropped, and for a repeated index the last text
// wins.
std::map<int, std::string> MiniGame36HelperZero::ReadCorrections(const std::string& corText) {
  std::map<int, std::string> out;
  int index = 0;
  std::string word;
  bool afterComma = false;
  auto finish = [&] {
    if (afterComma) out[index] = word;
    index = 0;
    word.clear();
    afterComma = false;
  };
  for (char c : corText) {
    if (c == '|') {
      finish();
    } else if (afterComma) {
      word += c;
    } else if (c == ',') {
      afterComma = true;
    } else if (c >= '0' && c <= '9') {
      index = index * 10 + (c - '0');
    }
  }
  // The last entry has no "|" after it, so it is stored here. After a trailing "|" this call adds
  // nothing, because no comma has been seen since.
  finish();
  return out;
}

void MiniGame36HelperZero::Init(platform::GList* list, const std::string& initText, const std::string& corText) {
  charList = list;
  text = ReadCells(initText);
  requestCorrect = ReadCorrections(corText);
}

// Hooks two levels of clicks, the inner lists for the row and the outer list for the column, and
// collects the text fields column by column. That order makes a field's place in blockList equal
// to column x rowCnt + row, the index Onclick computes, as long as the columns have equally many
// cells, each with a "text" field.
void MiniGame36HelperZero::InitComponent() {
  if (!charList) return;
  colCnt = charList->NumChildren();
  listeners_.emplace_back(charList, charList->OnClickItem().Add([this](platform::EventContext& ctx) {
    // The event carries the clicked index as an int; with other data the cast gives null and the
    // click is ignored.
    if (const int* column = std::any_cast<int>(&ctx.data)) Onclick(*column);
  }));
  for (int c = 0; c < colCnt; ++c) {
    auto* column = detail_mg36::Part<platform::GList>(charList->GetChildAt(c), "list");
    if (!column) continue;
    // Width and row count are overwritten by each column, so the last one's values serve the whole
    // grid.
    listWidth = static_cast<int>(column->Width());
    rowCnt = column->NumChildren();
    for (int r = 0; r < column->NumChildren(); ++r) {
      auto* cell = column->GetChildAt(r)->AsCom();
      if (!cell) continue;
      if (platform::Controller* state = cell->GetController("state"); state && state->PageCount() > 1) state->SetSelectedIndex(1);
      if (auto* field = dynamic_cast<platform::GTextField*>(cell->GetChild("text"))) blockList.push_back(field);
    }
    listeners_.emplace_back(column, column->OnClickItem().Add([this, column](platform::EventContext& ctx) {
      if (const int* row = std::any_cast<int>(&ctx.data)) OnRowClick(column, *row);
    }));
  }
  for (std::size_t k = 0; k < blockList.size() && k < text.size(); ++k) blockList[k]->SetText(text[k]);
}

// First half of a tap: stores the bare row in touchindex, and Onclick then adds the column's
// share. The inner list's click must therefore be handled before the outer one's.
void MiniGame36HelperZero::OnRowClick(platform::GList* column, int row) {
  platform::GObject* cell = column ? column->GetChildAt(row) : nullptr;
  if (!cell) return;
  const int y = static_cast<int>(cell->Y());
  if (y % kCellHeight != 0) {
    core::Log::Warn("width is wrong, Can no be divisible by 80");
    core::Log::Warn(std::to_string(cell->Y()) + " , " + std::to_string(kCellHeight));
  }
  // A cell at y 240 is row 3. One at 250 is logged as misplaced but still gives row 3, since the
  // division drops the rest.
  touchindex = y / kCellHeight;
}

void MiniGame36HelperZero::Onclick(int column) {
  platform::GObject* tapped = charList ? charList->GetChildAt(column) : nullptr;
  if (!tapped || listWidth <= 0 || isGameOver) return;
  // With 6 rows, a column width of 80 and the tapped column at x 160, the column is 2, so row 3
  // becomes index 3 + 6 x 2 = 15.
  touchindex += rowCnt * static_cast<int>(tapped->X() / static_cast<float>(listWidth));
  auto it = requestCorrect.find(touchindex);
  if (it == requestCorrect.end()) {
    --chance;  // a right cell, or one already corrected
    return;
  }
  --remain;
  if (touchindex >= 0 && touchindex < static_cast<int>(blockList.size())) {
    platform::GTextField* field = blockList[touchindex];
    if (widget) {
      if (auto circle = platform::UIPackage::CreateObject(detail_mg36::kPackage, "circle")) {
        const platform::Vector2 at = widget::GTweenerTool::GlobalToLocal(widget, detail_mg36::Origin(field));
        circle->SetXY(at.x - 30, at.y - 30);
        // The plain pointer is taken before the move, because circle is empty once the widget owns
        // the object.
        platform::GObject* raw = circle.get();
        widget->AddChild(std::move(circle));
        widget->SetChildIndex(raw, widget->NumChildren() - 2);  // just below the topmost child
      }
    }
    field->SetText(it->second);
  }
  // Erasing makes a second tap on the same cell cost a chance. It comes last because the corrected
  // text set above is read through this iterator.
  requestCorrect.erase(it);
}

// ---- type 1: the poem completion ----

MiniGame36HelperOne::~MiniGame36HelperOne() {
  // The drag area may already be gone when the helper dies, so the weak pointer is checked before
  // touch is used. Fewer than three listeners means InitComponent never hooked them.
  if (!touch || listeners_.size() < 3 || touchAlive_.expired()) return;
  touch->OnTouchBegin().Remove(listeners_[0]);
  touch->OnTouchMove().Remove(listeners_[1]);
  touch->OnTouchEnd().Remove(listeners_[2]);
}

// Only stores its arguments; the controls are filled in InitComponent, which has to follow.
void MiniGame36HelperOne::Init(platform::GTextField* title, platform::GTextField* poetText, platform::GList* titleList,
                               platform::GList* lines, platform::GList* tiles, std::vector<std::string> panel,
                               std::vector<std::string> connect, std::string textIn, int imageSet, std::vector<int> blanks,
                               platform::GObject* area) {
  poemtitle = title;
  poet = poetText;
  oracletitle = titleList;
  poemlist = lines;
  blocklist = tiles;
  initOracle = std::move(panel);
  resOracle = std::move(connect);
  initText = std::move(textIn);
  poemId = imageSet;
  inputBlankIndex = std::move(blanks);
  touch = area;
}

// Builds the slot list first, then the tiles, then the icons, since slots are addressed by number
// from there on. The panel texts, the blanks and the tiles' target numbers all use that one
// numbering.
void MiniGame36HelperOne::InitComponent() {
  using detail_mg36::Part;
  if (touch) {
    touchAlive_ = touch->weak_from_this();
    listeners_ = {touch->OnTouchBegin().Add([this](platform::EventContext&) { TouchBegin(); }),
                  touch->OnTouchMove().Add([this](platform::EventContext&) { TouchMove(); }),
                  touch->OnTouchEnd().Add([this](platform::EventContext&) { TouchEnd(); })};
  }
  if (poemlist) {
    for (int i = 0; i < poemlist->NumChildren(); ++i) {
      platform::GObject* line = poemlist->GetChildAt(i);
      if (auto* field = Part<platform::GTextField>(line, "poem")) cnPoem.push_back(field);
      if (auto* slots = Part<platform::GList>(line, "Oraclepoem")) {
        for (int k = 0; k < slots->NumChildren(); ++k) {
          if (auto* icon = Part<platform::GLoader>(slots->GetChildAt(k), "icon")) oracleItem.push_back(icon);
        }
      }
    }
  }
  // Field 0 is the title, fields 1 and 2 form the poet line, and from field 3 on each field fills
  // one poem line. Fields beyond the lines on screen are ignored.
  const std::vector<std::string> fields = detail_mg36::Split(initText, ',');
  if (poemtitle && !fields.empty()) poemtitle->SetText(fields[0]);
  if (poet && fields.size() > 2) poet->SetText("——" + fields[1] + " " + fields[2]);
  for (std::size_t k = 3; k < fields.size(); ++k) {
    if (k - 3 < cnPoem.size()) cnPoem[k - 3]->SetText(fields[k]);
  }
  if (oracletitle) {
    const int chars = fields.empty() ? 0 : detail_mg36::CharCount(fields[0]);
    while (oracletitle->NumChildren() < chars) {
      auto blank = platform::UIPackage::CreateObject(detail_mg36::kPackage, "blank1");
      // Without this break a blank that can't be created would keep the loop running for ever, as
      // the child count would never grow.
      if (!blank) break;
      if (auto* com = blank->AsCom()) {
        if (platform::Controller* state = com->GetController("state2"); state && state->PageCount() > 1)
          state->SetSelectedIndex(1);
      }
      oracletitle->AddChild(std::move(blank));
    }
    std::vector<platform::GLoader*> title;
    for (int i = 0; i < oracletitle->NumChildren(); ++i) {
      if (auto* icon = Part<platform::GLoader>(oracletitle->GetChildAt(i), "icon")) title.push_back(icon);
    }
    // The line slots were collected first, so the title's go in front. With a title of three
    // characters, slots 0 to 2 are the title and slot 3 is the first of the first line.
    oracleItem.insert(oracleItem.begin(), title.begin(), title.end());
  }
  if (blocklist) {
    for (int i = 0; i < blocklist->NumChildren(); ++i) {
      if (auto* icon = Part<platform::GLoader>(blocklist->GetChildAt(i), "icon")) blockItem.push_back(icon);
    }
  }
  for (std::size_t i = 0; i < resOracle.size(); ++i) indexToOracleDic[static_cast<int>(i)] = resOracle[i];
  for (std::size_t i = 0; i < initOracle.size(); ++i) {
    // An empty panel text marks a blank to be filled. isEmpty follows the panel's length, which
    // can differ from the number of slots, so TouchEnd checks both bounds.
    isEmpty.push_back(initOracle[i].empty());
    if (!initOracle[i].empty() && i < oracleItem.size()) SetIcon(oracleItem[i], initOracle[i]);
  }
  blankIndex.assign(blockItem.size(), 0);
  blockCanTouch.assign(blockItem.size(), false);
  for (std::size_t k = 0; k < blockItem.size() && k < inputBlankIndex.size(); ++k) {
    // The same number names the slot the tile belongs to and the entry of resOracle that gives its
    // picture. Tiles beyond the row's blanks stay untouchable.
    blankIndex[k] = inputBlankIndex[k];
    blockCanTouch[k] = true;
    auto key = indexToOracleDic.find(blankIndex[k]);
    SetIcon(blockItem[k], key == indexToOracleDic.end() ? std::string() : key->second);
  }
}

void MiniGame36HelperOne::SetIcon(platform::GLoader* loader, const std::string& key) const {
  if (!loader) return;
  auto pkg = platform::UIPackage::GetByName(detail_mg36::kPackage);
  const auto name = [&](int set) { return "img_" + std::to_string(set) + "_" + key; };
  int set = poemId;
  // If the item is missing, set 1 falls back to 2 and the other sets to 1: with poemId 3 and no
  // "img_3_x", the loader gets "img_1_x". The fallback item itself is not checked.
  if (!pkg || !pkg->GetItem(name(poemId))) set = poemId == 1 ? 2 : 1;
  loader->SetUrl("ui://MiniGame36/" + name(set));
}

// Picks the first free tile under the finger and remembers its place for a failed drop.
// touchblockIndex stays -1 while no tile is held, and the move and end handlers rely on that.
void MiniGame36HelperOne::TouchBegin() {
  if (isGameOver) return;
  const auto [x, y] = platform::Stage::Inst().TouchPosition(0);
  for (std::size_t k = 0; k < blockItem.size(); ++k) {
    if (!blockCanTouch[k] || !detail_mg36::InParentRect(blockItem[k], {x, y})) continue;
    touchblockIndex = static_cast<int>(k);
    initPos = {blockItem[k]->X(), blockItem[k]->Y()};
    return;
  }
}

void MiniGame36HelperOne::TouchMove() {
  if (touchblockIndex < 0) return;
  platform::GLoader* tile = blockItem[touchblockIndex];
  const auto [x, y] = platform::Stage::Inst().TouchPosition(0);
  // Half the tile's size is taken off in screen space so that its centre follows the finger: for a
  // 100 x 100 tile and a finger at (300, 400) the corner goes to (250, 350), then into the
  // parent's coordinates.
  const platform::Vector2 local =
      widget::GTweenerTool::GlobalToLocal(tile->Parent(), {x - tile->Width() / 2, y - tile->Height() / 2});
  tile->SetXY(local.x, local.y);
}

void MiniGame36HelperOne::TouchEnd() {
  if (touchblockIndex < 0) return;
  const int k = touchblockIndex;
  // Cleared before the exits below, so whichever one is taken, no tile stays held.
  touchblockIndex = -1;
  platform::GLoader* tile = blockItem[k];
  if (isGameOver) {
    tile->SetXY(initPos.x, initPos.y);  // the level ended while the tile was held
    return;
  }
  const platform::Vector2 o = detail_mg36::Origin(tile);
  // The drop is judged by the tile's centre, not by the finger.
  const platform::Vector2 centre{o.x + tile->Width() / 2, o.y + tile->Height() / 2};
  for (std::size_t i = 0; i < isEmpty.size() && i < oracleItem.size(); ++i) {
    if (!isEmpty[i] || !detail_mg36::InParentRect(oracleItem[i], centre)) continue;
    // Goes on instead of failing at once, because another slot's rectangle may hold the same point
    // and be the right one.
    if (static_cast<int>(i) != blankIndex[k]) continue;  // a tile fits its own slot only
    oracleItem[i]->SetUrl(tile->Url());
    isEmpty[i] = false;
    tile->SetVisible(false);
    blockCanTouch[k] = false;
    --remain;
    return;
  }
  // Reached by a release that hit no matching blank, which includes picking a tile up and letting
  // it go in place.
  --chance;
  tile->SetXY(initPos.x, initPos.y);
}

// ---- the dialog ----

MiniGame36Dialog::MiniGame36Dialog() = default;
MiniGame36Dialog::~MiniGame36Dialog() { helper.reset(); }

// Gives true however the load went; a row that can't be found is dealt with in Assign.
platform::Task<bool> MiniGame36Dialog::WaitReady() {
  if (!config::MiniGame36LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame36LevelTable>();
  co_return true;
}

void MiniGame36Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("charList", charList, "GList");
  f.Control("levelLabel", levelLabel, "GTextField");
  f.Control("remain", remain, "GTextField");
  f.Control("chance", chance, "GTextField");
  f.Control("countdown", countdown, "GTextField");
  f.Control("touch", touch, "GObject");
  f.Control("widget", widget, "GComponent");
  f.Control("poemtitle", poemtitle, "GTextField");
  f.Control("poet", poet, "GTextField");
  f.Control("oracletitle", oracletitle, "GList");
  f.Control("poemlist", poemlist, "GList");
  f.Control("blocklist", blocklist, "GList");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame36Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  // The helper sets the tile icons itself, so the renderer has nothing to do.
  if (blocklist) blocklist->SetItemRenderer([](int, platform::GObject*) {});
  if (widget) levelController = widget->GetController("levelcontroller");
}

void MiniGame36Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level, levelLabel);
  // Dropping the old helper first removes its listeners; otherwise a second Assign would leave
  // taps reaching two sets of rules.
  helper.reset();
  isGameOver = false;
  const config::MiniGame36Level* row = config::MiniGame36LevelTable::Instance().Get(curLevel());
  if (!row) {
    core::Log::Error("[MiniGame36] no MiniGame36Level row " + std::to_string(curLevel()));
    // Marks the level as over so that OnUpdate neither counts down nor reports a loss for a level
    // that never started.
    isGameOver = true;
    return;
  }
  gameType = row->LevelType;
  chancedata = row->Tolerance;
  time = static_cast<float>(row->Time);
  remaindata = row->MistakeNum;
  if (levelController && gameType >= 0 && gameType < levelController->PageCount()) levelController->SetSelectedIndex(gameType);
  if (gameType == 1) {
    auto one = std::make_unique<MiniGame36HelperOne>();
    one->Init(poemtitle, poet, oracletitle, poemlist, blocklist, row->InitPanel, row->TextConnect, row->InitText, row->PoemId,
              row->BlankText, touch);
    helper = std::move(one);
  } else if (gameType == 0) {
    auto zero = std::make_unique<MiniGame36HelperZero>();
    zero->Init(charList, row->InitText, row->CorText);
    helper = std::move(zero);
  } else {
    core::Log::Warn("Unknown game type");
  }
  // For an unknown type there are no rules to run, but the clock was set above, so the level still
  // ends as a loss when time runs out.
  if (!helper) return;
  helper->widget = widget;
  // Both counters start at 0 in the helper, which CheckResult would take as a win, so they must be
  // set before the first update.
  helper->remain = row->MistakeNum;
  helper->chance = row->Tolerance;
  helper->InitComponent();
}

// Below 600 seconds the minutes have one digit and get a leading zero: 125 gives 02:05 and 600
// gives 10:00. From 100 minutes on the text simply grows longer.
std::string MiniGame36Dialog::CountdownText(int s) {
  const int minutes = s / 60, seconds = s % 60;
  return "倒计时:" + std::string(s < 600 ? "0" : "") + std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") +
         std::to_string(seconds);
}

void MiniGame36Dialog::TimeUpdate() {
  time -= platform::Time::DeltaTime();
  if (time <= 0) {
    SetGameResult(false);
    return;
  }
  // The cast drops the fraction, so 00:00 already shows during the last second before the loss.
  if (countdown) countdown->SetText(CountdownText(static_cast<int>(time)));
}

// Writes the labels before passing the result on, so the final counts are on screen when the level
// ends.
void MiniGame36Dialog::UpdateBaseData() {
  if (!helper) return;
  remaindata = helper->remain;
  chancedata = helper->chance;
  if (chance) chance->SetText("剩余错误次数:[color=#f74646]" + std::to_string(chancedata) + "[/color]");
  if (remain) remain->SetText("还有[color=#f74646]" + std::to_string(remaindata) + "[/color]个错别字");
  if (helper->isGameOver) SetGameResult(helper->gameResult);
}

void MiniGame36Dialog::OnUpdate() {
  MiniGameTemplateDialog::OnUpdate();
  if (isGameOver || IsClosed()) return;
  TimeUpdate();
  // The clock goes first: if it runs out in this frame, the level is lost and a last find made
  // since the previous frame no longer counts.
  if (isGameOver) return;
  if (helper) helper->update();
  UpdateBaseData();
}

// Both endings meet here, the clock's and the helper's. The flag on the helper also stops a tile
// still being held from counting when it is released.
void MiniGame36Dialog::SetGameResult(bool isWin) {
  if (isGameOver) return;  // the level ends once
  isGameOver = true;
  if (helper) helper->isGameOver = true;  // nothing counted afterwards changes the result
  ResultAfter(isWin);
}

void MiniGame36Dialog::OnClose() {
  // Runs before the base class closes, because the helper's destructor still calls into the lists
  // to remove its listeners.
  helper.reset();
  MiniGameTemplateDialog::OnClose();
}

}  // namespace minigame
