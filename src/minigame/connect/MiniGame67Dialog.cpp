/*
 * Runs one play of the puzzle at a time. Assign starts a level: earlier play is torn down, the
 * renderer and flow manager are built, the shared rule object is subscribed to and given the
 * marker positions. Touches then feed the renderer, and finished strokes go to the rules for
 * validation; the rules call back to start the flow and to announce the result. The rule object is
 * shared and outlives the screen, so TearDown has to detach whatever points back here.
 */
#include "minigame/connect/MiniGame67Dialog.h"

#include <algorithm>

#include "config/ItemTable.h"
#include "config/MiniGameTable.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "ui/UIControlBinding.h"

namespace minigame {

using platform::Vector2;

namespace detail_mg67d {
// The screen's two subscriptions to the shared rule object: they call nothing once their
// screen has dropped them, and they can be found again for removal.
struct CompleteSub {
  std::weak_ptr<int> alive;
  MiniGame67Dialog* self;
  void operator()(bool success) const {
    if (!alive.expired()) self->OnGameComplete(success);
  }
};
struct FlowStartSub {
  std::weak_ptr<int> alive;
  MiniGame67Dialog* self;
  void operator()() const {
    if (!alive.expired()) self->OnFlowAnimationStart();
  }
};
// Removes the handlers of type Sub whose token is gone. target<Sub>() gives null for a handler of
// another type, so other listeners stay in the list.
template <class Sub, class List>
void DropExpired(List& list) {
  std::erase_if(list, [](const auto& h) {
    const Sub* sub = h.template target<Sub>();
    return sub && sub->alive.expired();
  });
}
}  // namespace detail_mg67d

MiniGame67Dialog::~MiniGame67Dialog() { TearDown(); }

// Tables already loaded are skipped, so a later opening need not wait for them.
platform::Task<bool> MiniGame67Dialog::WaitReady() {
  if (!config::MiniGameTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameTable>();
  if (!config::ItemTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::ItemTable>();
  co_return true;
}

void MiniGame67Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_gameArea", _gameArea, "GComponent");
  f.Control("_level", _level, "GTextField");
  f.Control("_junction1", _junction1, "GGraph");
  f.Control("_junction2", _junction2, "GGraph");
  f.Control("_junction3", _junction3, "GGraph");
  f.Control("_junction4", _junction4, "GGraph");
  f.Control("_source", _source, "GGraph");
  f.Control("_target1", _target1, "GGraph");
  f.Control("_target2", _target2, "GGraph");
  f.Control("_target3", _target3, "GGraph");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame67Dialog::InitComponent() {
  // The framework's back button stands at the top level of the screen's component: one the
  // screen's binding found inside the game's widget is the game's own.
  platform::GButton*& frameworkBack = MiniGameTemplateDialog::_btnBack;
  if (frameworkBack && _widget && _widget->IsAncestorOf(frameworkBack)) frameworkBack = nullptr;
  MiniGameTemplateDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_widget) {
    std::vector<platform::GObject*> controls;
    ui::UIControlBinding::GetAllControls(*_widget, controls);
    for (platform::GObject* control : controls) {
      if (control->Name() != "btnBack") continue;
      // This is the screen's own _btnBack, which hides the base member of the same name. A control
      // called btnBack that is not a button gives null here, and the search goes on.
      _btnBack = dynamic_cast<platform::GButton*>(control);
      if (_btnBack) break;
    }
  }
  gameLogic = &MiniGame67Logic::Instance();
  SetupButtonEvents();
}

void MiniGame67Dialog::SetupButtonEvents() {
  // No report of its own: the screen closes.
  if (_btnBack) _btnBack->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void MiniGame67Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  miniGameLevel = level;
  miniGameId = gameId;
  StartGame(level);
}

void MiniGame67Dialog::InitGameSystems() {
  // A second Assign on the same screen would otherwise leave two sets of touch listeners and
  // subscriptions, and a stroke would be handled twice.
  TearDown();
  gameLogic = &MiniGame67Logic::Instance();
  if (_gameArea) {
    lineRenderer = std::make_unique<MiniGame67LineRenderer>(_gameArea);
    flowAnimationManager = std::make_unique<MiniGame67FlowAnimationManager>(_gameArea, lineRenderer.get(), gameLogic);
    // The callback holds a bare pointer to the renderer, so TearDown clears it before the renderer
    // is destroyed.
    gameLogic->SetLineRenderer([renderer = lineRenderer.get()] { return renderer->GetAllDrawnPaths(); });
  }
  // TearDown dropped the old token; this new one keeps the two handlers below alive for as long as
  // the screen holds it.
  subscription_ = std::make_shared<int>(0);
  gameLogic->OnGameComplete.push_back(detail_mg67d::CompleteSub{subscription_, this});
  gameLogic->OnFlowAnimationStart.push_back(detail_mg67d::FlowStartSub{subscription_, this});
}

// InitGameSystems has to come first: its TearDown clears the connection points and removes the
// touch listeners that the later steps set up. level counts from 0, so level 0 is shown as number
// 1.
void MiniGame67Dialog::StartGame(std::int32_t level) {
  InitGameSystems();
  gameLogic->InitLevel();
  if (_level) _level->SetText(core::CompositeFormat::Format("第 {0} 关", level + 1));
  LoadConnectionPointsFromUI();
  SetupInputEvents();
  isInitialized = true;
}

void MiniGame67Dialog::LoadConnectionPointsFromUI() {
  connectionGraphs.clear();
  connectionPoints.clear();
  if (!_gameArea) {
    core::Log::Error("游戏区域组件未绑定，无法加载连接口");
    return;
  }
  // The order here fixes the connection ids. With every marker bound, the source is 0, the
  // junction points are 1 to 4 and the targets 5 to 7. An id is used up only by a bound marker, so
  // the ids have no gaps.
  const std::pair<platform::GGraph*, const char*> markers[] = {
      {_source, "源点(_source)组件未绑定"},
      {_junction1, "中间节点连接口1(_junction1)组件未绑定"},
      {_junction2, "中间节点连接口2(_junction2)组件未绑定"},
      {_junction3, "中间节点连接口3(_junction3)组件未绑定"},
      {_junction4, "中间节点连接口4(_junction4)组件未绑定"},
      {_target1, "终点1(_target1)组件未绑定"},
      {_target2, "终点2(_target2)组件未绑定"},
      {_target3, "终点3(_target3)组件未绑定"},
  };
  int id = 0;
  for (const auto& [marker, error] : markers) {
    if (!marker) {
      core::Log::Error(error);
      continue;
    }
    connectionPoints[id++] = MiniGame67Helper::GetGraphLocalPosition(marker);
    connectionGraphs.push_back(marker);
  }
  gameLogic->SetConnectionPoints(connectionPoints);
}

void MiniGame67Dialog::SetupInputEvents() {
  if (!_gameArea) {
    core::Log::Error("游戏区域组件未绑定，无法设置输入事件");
    return;
  }
  // The listener ids are kept so that TearDown can remove exactly these three; 0 stands for no
  // listener.
  beginId_ = _gameArea->OnTouchBegin().Add([this](platform::EventContext&) { OnTouchBegin(); });
  moveId_ = _gameArea->OnTouchMove().Add([this](platform::EventContext&) { OnTouchMove(); });
  endId_ = _gameArea->OnTouchEnd().Add([this](platform::EventContext&) { OnTouchEnd(); });
  _gameArea->SetTouchable(true);
}

Vector2 MiniGame67Dialog::TouchInGameArea() const {
  const auto [x, y] = platform::Stage::Inst().TouchPosition(0);
  Vector2 local(x, y);
  // Takes off the offset of the game area and of each parent above it. An area at (20, 100) in a
  // parent at (0, 50) turns stage point (120, 1150) into (100, 1000). Only positions are counted,
  // so this relies on no scaling or rotation along the way.
  for (const platform::GObject* o = _gameArea; o; o = o->Parent()) local -= Vector2(o->X(), o->Y());
  return local;
}

// The edges belong to the area: with the configured bounds (886, 900) is inside and (300, 899) is
// not.
bool MiniGame67Dialog::IsPositionInDrawingArea(Vector2 p) const {
  if (!config.enableDrawingAreaRestriction) return true;
  return p.x >= config.drawingAreaLeft && p.x <= config.drawingAreaRight && p.y >= config.drawingAreaTop &&
         p.y <= config.drawingAreaBottom;
}

// Moves a point outside to the nearest point of the area: (1000, 500) becomes (886, 900).
// std::clamp needs each lower bound to be no greater than its upper one.
Vector2 MiniGame67Dialog::ClampPositionToDrawingArea(Vector2 p) const {
  if (!config.enableDrawingAreaRestriction) return p;
  return {std::clamp(p.x, config.drawingAreaLeft, config.drawingAreaRight),
          std::clamp(p.y, config.drawingAreaTop, config.drawingAreaBottom)};
}

void MiniGame67Dialog::OnTouchBegin() {
  // Only a running flow bars a new stroke; the other game states let it start.
  if (!gameLogic || !lineRenderer || gameLogic->currentState == Game67State::FlowAnimating) return;
  const Vector2 position = TouchInGameArea();
  if (!IsPositionInDrawingArea(position)) {
    core::Log::Info(core::CompositeFormat::Format("触摸位置 {0} 不在绘制区域内，忽略此次触摸", position.ToString()));
    return;
  }
  isDragging = true;
  lineRenderer->StartPreviewLine(position);
}

void MiniGame67Dialog::OnTouchMove() {
  if (!isDragging || !lineRenderer) return;
  lineRenderer->UpdatePreviewLineWithMagneticSnap(ClampPositionToDrawingArea(TouchInGameArea()), connectionPoints, -1);
}

// Repeats the work of OnTouchMove every frame during a drag, so the preview follows the finger
// even when no move event arrives.
void MiniGame67Dialog::OnUpdate() {
  MiniGameTemplateDialog::OnUpdate();
  if (!isDragging || !lineRenderer || !_gameArea) return;
  lineRenderer->UpdatePreviewLineWithMagneticSnap(ClampPositionToDrawingArea(TouchInGameArea()), connectionPoints, -1);
}

void MiniGame67Dialog::OnTouchEnd() {
  if (!isDragging || !lineRenderer) return;
  // Captured in place of the screen, so the validator depends on the rule object alone.
  MiniGame67Logic* logic = gameLogic;
  lineRenderer->FinishLineWithConnectionDetection(
      ClampPositionToDrawingArea(TouchInGameArea()),
      [logic](Vector2 a, Vector2 b, int from, int to) { return logic->ValidateLineConnection(a, b, from, to); },
      connectionPoints);
  isDragging = false;
}

// There is no flow manager when the game area was not bound. The rules are then told at once that
// the flow has finished, so that the play does not wait for an animation that cannot run.
void MiniGame67Dialog::OnFlowAnimationStart() {
  if (flowAnimationManager) {
    flowAnimationManager->StartFlowAnimation();
    return;
  }
  core::Log::Error("FlowAnimationManager未初始化，回退到游戏逻辑完成");
  if (gameLogic) gameLogic->OnFlowAnimationFinished();
}

void MiniGame67Dialog::OnGameComplete(bool success) { ShowResultPanel(success); }

void MiniGame67Dialog::ShowResultPanel(bool isWin) {
  if (!_resultPanel) {
    core::Log::Error("结果面板组件未绑定");
    return;
  }
  _resultPanel->Show(isWin);
  // The report counts levels from 1: miniGameLevel 0 is sent as 1. A negative level sends nothing,
  // as -1 gives 0, which fails the test.
  if (isWin && miniGameLevel + 1 > 0) {
    MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, miniGameAward(), miniGameLevel + 1);
  }
}

// May run repeatedly, from a new start, Close, OnClose and the destructor: pointers are tested,
// and listener ids and owners are cleared, so a further run finds nothing left to undo.
void MiniGame67Dialog::TearDown() {
  isInitialized = false;
  isDragging = false;
  // Has to come before DropExpired, which recognises this screen's handlers by their expired
  // token.
  subscription_.reset();
  if (gameLogic) {
    detail_mg67d::DropExpired<detail_mg67d::CompleteSub>(gameLogic->OnGameComplete);
    detail_mg67d::DropExpired<detail_mg67d::FlowStartSub>(gameLogic->OnFlowAnimationStart);
  }
  if (_gameArea) {
    if (beginId_) _gameArea->OnTouchBegin().Remove(beginId_);
    if (moveId_) _gameArea->OnTouchMove().Remove(moveId_);
    if (endId_) _gameArea->OnTouchEnd().Remove(endId_);
  }
  beginId_ = moveId_ = endId_ = 0;
  connectionGraphs.clear();
  connectionPoints.clear();
  if (flowAnimationManager) {
    // The flow is stopped and its effects cleared while the renderer still exists, because the
    // manager was given a pointer to it. For the same reason the manager is destroyed first below.
    flowAnimationManager->StopFlowAnimation();
    flowAnimationManager->ClearFlowEffects();
  }
  if (lineRenderer) lineRenderer->Dispose();
  if (gameLogic) gameLogic->SetLineRenderer(nullptr);
  flowAnimationManager.reset();
  lineRenderer.reset();
}

void MiniGame67Dialog::Close() {
  MiniGameTemplateDialog::Close();
  TearDown();
}

// Whichever of Close and OnClose comes first does the work; the other's TearDown changes nothing
// more.
void MiniGame67Dialog::OnClose() {
  TearDown();
  MiniGameTemplateDialog::OnClose();
}

}  // namespace minigame
