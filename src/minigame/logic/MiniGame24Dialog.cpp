/*
 * Builds a pen of pigs from a level row and turns taps into runs, with the rules kept in pigsty
 * and the motion in tweens. Assign creates the pen, and DrawBoard places tiles and pigs and marks
 * each pig on the pigsty map. A tap goes from Tap through onClick to Push, which settles the
 * outcome at once, starts the run and sets tweenTime. OnUpdate counts that time down and only then
 * shows the win or loss. Pig::RegisterItems has to run before DrawBoard, which skips an item that
 * was not built as a Pig.
 */
#include "minigame/logic/MiniGame24Dialog.h"

#include <algorithm>
#include <stdexcept>

#include "config/MiniGame24LevelTable.h"
#include "config/MiniGame24PigTable.h"
#include "config/MiniGameAwardTable.h"
#include "config/SystemTipTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace minigame {

const std::vector<std::string>& Pig::ItemUrls() {
  static const std::vector<std::string> urls = {"ui://MiniGame24/unit_pig_up_1",    "ui://MiniGame24/unit_pig_up_2",
                                                "ui://MiniGame24/unit_pig_dow_1",   "ui://MiniGame24/unit_pig_dow_2",
                                                "ui://MiniGame24/unit_pig_left_1",  "ui://MiniGame24/unit_pig_left_2",
                                                "ui://MiniGame24/unit_pig_right_1", "ui://MiniGame24/unit_pig_right_2"};
  return urls;
}

void Pig::RegisterItems() {
  for (const std::string& url : ItemUrls())
    platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<Pig>(); });
}

void Pig::ConstructFromResource() {
  OnClick().Add([this](platform::EventContext&) { Tap(); });
}

void Pig::Assign(int pigId, int headRow, int headCol, int pigLength, PigDirection direction) {
  PigID = pigId;
  row = headRow;
  col = headCol;
  length = pigLength;
  dir = direction;
  isMove = false;
}

void Pig::Tap() {
  // Move sets isMove and only Assign clears it, so a pig ignores taps even after its run has
  // ended.
  if (isMove || !onClick) return;
  onClick(this);
}

double Pig::Move(float distance) {
  const auto [dr, dc] = Pigsty::GetDirectionDelta(dir);
  // One millisecond per pixel: 748 pixels take 0.748 seconds. Rows run along y and columns along
  // x, hence dr on Y and dc on X.
  const double duration = distance * 0.001;
  const platform::Vector2 from{X(), Y()};
  const platform::Vector2 to{X() + dc * distance, Y() + dr * distance};
  isMove = true;
  tween_ = platform::GTween::To(from, to, duration);
  tween_->OnUpdate([this](platform::Vector2 v) { SetXY(v.x, v.y); });
  return duration;
}

void Pig::StopMove() {
  // The tween's callback holds a bare this, so the tween has to be killed before the pig is
  // destroyed.
  if (tween_) tween_->Kill(false);
  tween_.reset();
}

platform::Task<bool> MiniGame24Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame24PigTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame24PigTable>();
  if (!config::MiniGame24LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame24LevelTable>();
  co_return true;
}

void MiniGame24Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("floorRoot", floorRoot, "GComponent");
  f.Control("resRoot", resRoot, "GComponent");
  f.Control("level", level, "GTextField");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame24Dialog::Assign(std::int32_t gameId, std::int32_t levelIndex) {
  miniGameLevel = levelIndex;
  miniGameId = gameId;
  // The runs are stopped while pigs_ still points at live pigs, before DrawBoard removes them from
  // the board.
  StopPigs();
  // Cleared before the row is read, so that a missing row or a bad map leaves no pen: Push then
  // returns at once and IsPassLevel answers false.
  pigsty.reset();
  pigCfgNum = 0;
  tweenTime = 0;
  isGameOver = false;
  isFailed = false;
  const config::MiniGame24Level* row = config::MiniGame24LevelTable::Instance().Get(levelIndex + 1);
  if (!row) {
    core::Log::Error("[MiniGame24] no MiniGame24Level row " + std::to_string(levelIndex + 1) + ": the pen stays empty");
    return;
  }
  pigsty.emplace(ROW_COUNT, PER_ROW_COUNT, PADDING, row->Map);  // throws on a bad map
  pigCfgNum = static_cast<int>(row->Pos.size() / 3);
  DrawBoard(row->Map, row->Pos);
  if (level) level->SetText(config::SystemTipTable::Instance().Get("LevelNameDesc", std::vector<int>{miniGameLevel + 1}));
  if (_resultPanel) _resultPanel->SetVisible(false);
}

namespace detail_mg24 {

// dx and dy shift the image in pixels from the cell's centre, and the pivot names the spot of the
// image that lands there. FenceHL and FenceHT share img_6: pivot y 1 puts its lower edge on that
// point, 0 its upper edge.
struct TileArt {
  std::string image;
  float dx, dy, pivotX, pivotY;
};

std::optional<TileArt> ArtOf(int tile) {
  switch (static_cast<TileType>(tile)) {
    case TileType::FenceHL:
      return TileArt{"img_6", 0, 0, 0.5f, 1};
    case TileType::FenceHT:
      return TileArt{"img_6", 0, 0, 0.5f, 0};
    case TileType::FenceVL:
      return TileArt{"img_5", -12, -24, 1, 0.5f};
    case TileType::FenceVR:
      return TileArt{"img_5", 12, -24, 0, 0.5f};
    case TileType::CornerLT:
      return TileArt{"img_" + std::to_string(tile + 1), -78, -88, 0, 0};
    case TileType::CornerRT:
      return TileArt{"img_" + std::to_string(tile + 1), 78, -88, 1, 0};
    case TileType::CornerLD:
      return TileArt{"img_" + std::to_string(tile + 1), -78, 88, 0, 1};
    case TileType::CornerRD:
      return TileArt{"img_" + std::to_string(tile + 1), 78, 88, 1, 1};
    default:
      return std::nullopt;
  }
}

void Place(platform::GComponent* root, const std::string& image, float x, float y, float pivotX, float pivotY) {
  if (!root) return;
  std::shared_ptr<platform::GObject> obj = platform::UIPackage::CreateObject("MiniGame24", image);
  if (!obj) return;
  obj->SetPivot(pivotX, pivotY, true);
  obj->SetXY(x, y);
  root->AddChild(obj);
}

}  // namespace detail_mg24

void MiniGame24Dialog::DrawBoard(const std::vector<std::int32_t>& levelMap, const std::vector<std::int32_t>& pos) {
  using detail_mg24::Place;
  if (floorRoot) floorRoot->RemoveChildren(true);
  if (resRoot) resRoot->RemoveChildren(true);
  pigs_.clear();
  constexpr int kLeft = -336, kTop = -432;
  core::Log::Info("初始位置--->>" + std::to_string(kLeft) + "-" + std::to_string(kTop));
  tilePos.clear();
  // Each entry is a cell's centre, row by row: cell 42 is column 2, row 5, at x -336 + 192 = -144
  // and y -432 + 480 = 48.
  for (int i = 0; i < ROW_COUNT * PER_ROW_COUNT; ++i)
    tilePos.emplace_back(kLeft + TileSize * (i % PER_ROW_COUNT), kTop + TileSize * (i / PER_ROW_COUNT));
  for (std::size_t i = 0; i < levelMap.size() && i < tilePos.size(); ++i) {
    if (levelMap[i] == static_cast<int>(TileType::Floor))
      Place(floorRoot, "img_Base", static_cast<float>(tilePos[i].first), static_cast<float>(tilePos[i].second), 0.5f, 0.5f);
  }
  for (std::size_t i = 0; i < levelMap.size() && i < tilePos.size(); ++i) {
    if (const auto art = detail_mg24::ArtOf(levelMap[i]))
      Place(resRoot, art->image, static_cast<float>(tilePos[i].first) + art->dx, static_cast<float>(tilePos[i].second) + art->dy,
            art->pivotX, art->pivotY);
  }
  for (std::size_t k = 0; k + 2 < pos.size(); k += 3) {
    const int pigId = pos[k];
    const int cell = pos[k + 1];
    const int n = pos[k + 2];
    // The pen's cells hold tile types and pig ids alike: an id of 1 or less would read as a floor
    // or a door, which other pigs run through.
    if (pigId <= static_cast<int>(TileType::Door)) {
      core::Log::Error("[MiniGame24] pig " + std::to_string(pigId) + " at cell " + std::to_string(cell) +
                       ": a pig id must be above 1 (its cells would read as floor or a door), skipped");
      continue;
    }
    const config::MiniGame24Pig* cfg = config::MiniGame24PigTable::Instance().Get(pigId);
    if (!cfg || cell < 0 || cell >= static_cast<int>(tilePos.size())) {
      core::Log::Error("[MiniGame24] pig " + std::to_string(pigId) + " at cell " + std::to_string(cell) +
                       ": no pig row or no such cell, skipped");
      continue;
    }
    // The pen has a border of PADDING cells on each side, so cell 8, level row 1 and column 0,
    // becomes pen row 4 and column 3.
    int headRow = cell / PER_ROW_COUNT + PADDING;
    int headCol = cell % PER_ROW_COUNT + PADDING;
    float x = static_cast<float>(tilePos[static_cast<std::size_t>(cell)].first);
    float y = static_cast<float>(tilePos[static_cast<std::size_t>(cell)].second);
    const auto dir = static_cast<PigDirection>(cfg->Direction);
    // n moves the pig back against its facing by whole cells, on the map and on screen alike, and
    // 48 puts the item half a tile forward of the centre. Facing up from cell 8, n 0 gives y -336
    // - 48 = -384; n 1 turns head row 4 into 5 and y into -288.
    switch (dir) {
      case PigDirection::Up:
        headRow += n;
        y += TileSize * n - 48;
        break;
      case PigDirection::Down:
        headRow -= n;
        y += 48 - TileSize * n;
        break;
      case PigDirection::Left:
        headCol += n;
        x += TileSize * n - 48;
        break;
      case PigDirection::Right:
        headCol -= n;
        x += 48 - TileSize * n;
        break;
      default:
        throw std::out_of_range("dir: " + std::to_string(cfg->Direction) + " is no pig direction");
    }
    auto pig = std::dynamic_pointer_cast<Pig>(platform::UIPackage::CreateObjectFromURL("ui://MiniGame24/" + cfg->Source));
    if (!pig) {
      core::Log::Error("[MiniGame24] pig item " + cfg->Source + " is missing, skipped");
      continue;
    }
    pig->Assign(pigId, headRow, headCol, cfg->Size, dir);
    pig->SetXY(x, y);
    pig->SetPushMethod([this](Pig* p) { Push(p); });
    if (resRoot) resRoot->AddChild(pig);
    pigsty->MarkPigOnMap(*pig, headRow, headCol, dir, pigId);
    pigs_.push_back(pig.get());
  }
  if (!resRoot) return;
  core::Log::Info("Sorting children by Y");
  // Objects lower on the screen end up later in the child list, and at equal y the stable sort
  // keeps the order of adding. The copy is needed because SetChildIndex reorders the list itself;
  // filling positions upwards leaves those already set alone.
  std::vector<platform::GObject*> children;
  for (int i = 0; i < resRoot->NumChildren(); ++i) children.push_back(resRoot->GetChildAt(i));
  std::stable_sort(children.begin(), children.end(),
                   [](const platform::GObject* a, const platform::GObject* b) { return a->Y() < b->Y(); });
  for (int i = 0; i < static_cast<int>(children.size()); ++i) resRoot->SetChildIndex(children[static_cast<std::size_t>(i)], i);
}

void MiniGame24Dialog::Push(Pig* pig) {
  if (!pig || !pigsty || tweenTime > 0 || IsClosed()) return;
  int step = 0;
  if (!pigsty->Push(*pig, step)) isFailed = true;
  // Eight cells give 748 pixels and one gives 76; no cells would give -20, so the lower bound lets
  // a blocked pig still move 48.
  const float distance = std::max(static_cast<float>(TileSize * step - 20), 48.0f);
  // The added frame time holds the verdict back until the tween's own duration is over.
  tweenTime = pig->Move(distance) + platform::Time::DeltaTime();
}

void MiniGame24Dialog::OnUpdate() {
  if (tweenTime > 0) {
    tweenTime -= platform::Time::DeltaTime();
    return;
  }
  if (isGameOver || IsClosed()) return;
  // The loss is tested before the win, and both branches set isGameOver first, so the result is
  // shown and a pass reported once. The report counts levels from 1: index 1 is sent as 2.
  if (isFailed) {
    isGameOver = true;
    ShowLose();
  } else if (IsPassLevel()) {
    isGameOver = true;
    if (_resultPanel) _resultPanel->Show(true);
    MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, miniGameAward(), miniGameLevel + 1);
  }
}

void MiniGame24Dialog::StopPigs() {
  for (Pig* pig : pigs_) pig->StopMove();
}

void MiniGame24Dialog::Close() {
  // Runs are stopped before the base class closes the dialog, so no tween goes on moving a pig
  // during the close.
  StopPigs();
  MiniGameTemplateDialog::Close();
}

}  // namespace minigame
