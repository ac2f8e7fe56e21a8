/*
 * Fills the result cell and carries a finished dish from its show to its settlement.
 * CuisineMaxShowDialog::Assign stores the dish and starts ShowFinishSpine; the end of the
 * animation, or a failure to play it, leads to FinishAnimationCompleted, then
 * OpenSettlementDialog, then the caller's callback. An early close skips the settlement and runs
 * only the callback. The _finished flag lets just one of these endings count. The settlement and
 * the result list read CuisineHelper::Data() when they refresh, so a later change of that data
 * shows only after another Refresh.
 */
#include "activity/board/cooking/CuisineResultDialogs.h"

#include <algorithm>
#include <any>

#include "activity/ActBaseSysFunc.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/board/cooking/CuisineData.h"
#include "config/ActivityDish.h"
#include "config/ActivitySeason.h"
#include "config/SystemUnlockID.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/ModelRes.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "unlock/SysFuncHelper.h"

namespace activity {

namespace detail_CuisineResultDialogs {

using ui::SetText;

}  // namespace detail_CuisineResultDialogs

namespace rd = detail_CuisineResultDialogs;

// ---- CuisineResultItem ----

void CuisineResultItem::Register(const std::string& url) {
  // The factory makes items of this url CuisineResultItem objects; the list renderers reach their
  // cells by a dynamic_cast to that class and skip an item of another type.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<CuisineResultItem>(); });
}

void CuisineResultItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_levelTex", _levelTex, "GTextField");
  f.Control("_numTex", _numTex, "GTextField");
  f.Control("_num2Tex", _num2Tex, "GTextField");
  f.Controller("_level", _level);
  f.Controller("_score", _score);
  f.Controller("_state", _state);
  f.Controller("_isMe", _isMe);
  f.Controller("_color", _color);
}

// A null row returns before anything is written, so the cell keeps what it showed. A score of -1
// selects _score page 0, yet "-1" is still written to both texts; 0 already counts as a score and
// selects page 1. _state is left alone here, unlike in the side dish overload.
void CuisineResultItem::Assign(const config::ActivityDish* info, std::int32_t score) {
  if (!info) return;
  if (_icon) _icon->SetUrl(info->Icon);
  rd::SetText(_numTex, std::to_string(score));
  rd::SetText(_num2Tex, std::to_string(score));
  // Page 0 marks a dish and page 1 a side dish. It has to be set each time because one cell can be
  // assigned first as the one and then as the other.
  platform::uitk::SelectPage(_level, 0);
  platform::uitk::SelectPage(_score, score >= 0 ? 1 : 0);
}

// Needs both the side dish and the season row. With either missing, only the pages go back to 0,
// while the icon and the texts keep their last values.
void CuisineResultItem::Assign(const pbproto::SideDishInfo* info, const config::ActivitySeason* table) {
  if (info && table) {
    // A level without an icon, or with an empty one, leaves the icon loader as it is; the score
    // and level are still written.
    if (std::optional<std::string> icon = CuisineHelper::GetSideDishIcon(table, info->Level); icon && !icon->empty() && _icon) {
      _icon->SetUrl(*icon);
    }
    rd::SetText(_numTex, std::to_string(info->Score));
    rd::SetText(_levelTex, std::to_string(info->Level));
    platform::uitk::SelectPage(_level, 1);
    platform::uitk::SelectPage(_score, 1);
  } else {
    platform::uitk::SelectPage(_level, 0);
    platform::uitk::SelectPage(_score, 0);
  }
  // Clears any selection on both paths, so a caller that wants this cell selected must call
  // SetSelect after Assign.
  platform::uitk::SelectPage(_state, 0);
}

// The value is the page index of _state itself. A negative value means no change, not a
// deselection; 0 deselects.
void CuisineResultItem::SetSelect(std::int32_t select) {
  if (select >= 0) platform::uitk::SelectPage(_state, select);
}

void CuisineResultItem::SetIsMe(bool isMe) { platform::uitk::SelectPage(_isMe, isMe ? 1 : 0); }

// ---- CuisineSettlementDialog ----

void CuisineSettlementDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_score", _score, "GTextField");
  f.Control("_score2", _score2, "GTextField");
  f.Control("_total", _total, "GTextField");
  f.Control("_icon", _icon, "GLoader");
  f.Control("_go", _go, "GButton");
  f.Control("_close", _close, "GButton");
  UIDialog::DescribeFields(f);
}

void CuisineSettlementDialog::InitComponent() {
  UIDialog::InitComponent();
  // Looks the same fields up again with _widget as the root, for those that sit inside the nested
  // component. The click handlers come after it, since _close and _go may be bound only by this
  // pass.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_go) _go->OnClick().Add([this](platform::EventContext&) { OnClickGoToGame(); });
}

// The values are stored even when Refresh finds no finished dish to show, so a later Refresh can
// draw them without another Assign.
void CuisineSettlementDialog::Assign(const config::ActivityDish* dishInfo, std::int32_t score, std::int32_t seasonId,
                                     std::int32_t subId) {
  _dishInfo = dishInfo;
  _scoreValue = score;
  _seasonId = seasonId;
  _subId = subId;
  Refresh();
}

// FinishDish only decides whether anything is drawn: the name, text and icon come from _dishInfo,
// and the points from FinishAddScore and _scoreValue. With 30 points added and a dish score of 77,
// _score and _total show 30 and _score2 shows 77. On an early return the old content stays.
void CuisineSettlementDialog::Refresh() {
  const CuisineData* data = CuisineHelper::Data();
  if (!data || !data->FinishDish || !_dishInfo) return;
  if (_icon) _icon->SetUrl(_dishInfo->Icon);
  rd::SetText(_name, _dishInfo->Name);
  rd::SetText(_desc, _dishInfo->Desc);
  rd::SetText(_score, std::to_string(data->FinishAddScore));
  rd::SetText(_score2, std::to_string(_scoreValue));
  rd::SetText(_total, std::to_string(data->FinishAddScore));
}

void CuisineSettlementDialog::OnClickGoToGame() {
  // The handler stays in scope through the call because entry is a plain pointer into it. When no
  // entry of the expected type is found, the click just closes the dialog.
  unlock::SysFuncHelper::Handler handler =
      unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::TemplateCuisineMatch, _seasonId);
  if (auto* entry = dynamic_cast<ActBaseSysFunc*>(handler.get())) entry->OnClicked(std::any(entry->actParam));
  Close();
}

// ---- CuisineMaxShowDialog ----

void CuisineMaxShowDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_maxshow", _maxshow, "GLoader3D");
  UIDialog::DescribeFields(f);
}

void CuisineMaxShowDialog::OnUpdate() {
  UIDialog::OnUpdate();
  // Stops driving the skeleton once the show has ended, since the loader may be disposed while the
  // dialog is closing.
  if (_finished || !_maxshow || _maxshow->IsDisposed()) return;
  // Advancing the animation here is what lets the track reach its end and fire OnComplete, on
  // which the way to the settlement depends.
  if (platform::SkeletonAnimation* animation = _maxshow->Animation())
    animation->Update(static_cast<float>(platform::Time::DeltaTime()));
}

void CuisineMaxShowDialog::Assign(const config::ActivityDish* info, std::int32_t score, std::int32_t seasonId, std::int32_t subId,
                                  std::function<void()> callback) {
  // All fields are set before the show starts: with no resource to load, ShowFinishSpine can reach
  // the settlement without ever suspending, and it reads them then.
  _dishInfo = info;
  _score = score;
  _seasonId = seasonId;
  _subId = subId;
  _callback = std::move(callback);
  ShowFinishSpine(info ? info->FinishAnimation : std::string()).Forget();
}

// The name is taken by value so that the coroutine owns its copy across the load; a reference
// could outlive the caller's string.
platform::Task<> CuisineMaxShowDialog::ShowFinishSpine(std::string anim) {
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  const std::optional<ui::ModelRes> res = ui::ModelResSource::ParseRes(kShowRes);
  bool playing = false;
  if (res && !res->res.empty() && _maxshow) {
    platform::Task<> load = ui::UIHelper::LoadSpineModel(_maxshow, kShowRes, 1);
    co_await std::move(load);
    // The dialog may have been destroyed during the load. Holding self from here on keeps the
    // members used below alive.
    auto self = std::dynamic_pointer_cast<CuisineMaxShowDialog>(weak.lock());
    if (!self) co_return;
    // The loader is checked again after the wait, because it may have been disposed or its load
    // may have failed meanwhile.
    platform::SkeletonAnimation* animation =
        _maxshow && !_maxshow->IsDisposed() && _maxshow->State() == platform::GLoader3D::LoadState::Loaded ? _maxshow->Animation()
                                                                                                           : nullptr;
    if (animation && animation->state().SetAnimation(0, anim, false)) {
      // At a scale of 2, an animation authored to last 3 s is over after 1.5 s.
      animation->state().timeScale = kTimeScale;
      // The closure holds the dialog weakly, since a shared pointer stored in the animation could
      // keep the dialog alive through its own loader. The name test ignores the completion of
      // another animation.
      animation->state().OnComplete = [weak, anim](platform::TrackEntry& entry) {
        if (entry.Name() != anim) return;
        if (auto show = std::dynamic_pointer_cast<CuisineMaxShowDialog>(weak.lock())) show->FinishAnimationCompleted();
      };
      playing = true;
    } else if (_maxshow) {
      _maxshow->Clear();
    }
  }
  if (!playing) {
    // Without the show the board's finish would never end: go on to the settlement at once.
    platform::Debug::LogWarning("[Cuisine] dish show " + anim + " could not play; opening the settlement");
    // Does nothing when the dialog was already closed during the load, because OnClose has set
    // _finished by then.
    if (auto self = std::dynamic_pointer_cast<CuisineMaxShowDialog>(weak.lock())) self->FinishAnimationCompleted();
  }
}

// Closed before the show ended (a close-all, a jump): the board's finish still ends, so cuts are
// taken again.
void CuisineMaxShowDialog::OnClose() {
  UIDialog::OnClose();
  // After a regular end the callback belongs to OpenSettlementDialog, so it must not run here as
  // well.
  if (_finished) return;
  _finished = true;
  // Moved into a local first, so the call does not depend on the member while the dialog is going
  // away.
  if (std::function<void()> callback = std::move(_callback)) callback();
}

void CuisineMaxShowDialog::FinishAnimationCompleted() {
  if (_finished) return;
  // Must be set before Close: otherwise OnClose would take this for an early close, use up the
  // callback and run it before the settlement is open.
  _finished = true;
  Close();
  OpenSettlementDialog().Forget();
}

platform::Task<> CuisineMaxShowDialog::OpenSettlementDialog() {
  // Everything the settlement needs is taken before the await: this dialog is closing.
  const config::ActivityDish* dish = _dishInfo;
  const std::int32_t seasonId = _seasonId;
  const std::int32_t subId = _subId;
  const std::int32_t score = _score;
  std::function<void()> callback = _callback;
  auto open = ui::UIHelper::OpenDialog<CuisineSettlementDialog>("CuisineSettlementDialog");
  // From here on only locals are used, since this dialog may be gone when the settlement has
  // opened.
  std::shared_ptr<CuisineSettlementDialog> settlement = co_await std::move(open);
  if (settlement) {
    settlement->_dishInfo = dish;
    settlement->_seasonId = seasonId;
    settlement->_subId = subId;
    settlement->_scoreValue = score;
    settlement->Refresh();
  }
  // Runs even when the settlement could not be opened, so the caller waiting for the end of the
  // show is not left hanging.
  if (callback) callback();
}

// ---- CuisineResultDialog ----

void CuisineResultDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_resultList", _resultList, "GList");
  f.Control("_score", _score, "GTextField");
  f.Controller("_total", _total);
  UIDialog::DescribeFields(f);
}

void CuisineResultDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_resultList) {
    // The row is read from _showSideDishInfo at render time, and the pointer passed to the cell is
    // good only for that call, as Refresh rebuilds the vector.
    _resultList->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* cell = dynamic_cast<CuisineResultItem*>(item);
      if (cell && index >= 0 && index < static_cast<int>(_showSideDishInfo.size())) {
        cell->Assign(&_showSideDishInfo[static_cast<std::size_t>(index)], ActivityTemplateHelper::GetSeasonConfig(_seasonId));
      }
    });
  }
  _showSideDishInfo.clear();
  platform::uitk::SelectPage(_total, 1);
}

void CuisineResultDialog::Assign(std::int32_t seasonId) {
  // Set before Refresh, because the renderer takes the icons from this season's row.
  _seasonId = seasonId;
  Refresh();
}

// Copies both boards from the data, or takes them as empty when there is none, which leaves the
// list with no items.
void CuisineResultDialog::Refresh() {
  const CuisineData* data = CuisineHelper::Data();
  _oldSideDishInfo = data ? data->oldSideDishInfo : std::vector<pbproto::SideDishInfo>{};
  _sideDishInfo = data ? data->sideDishInfo : std::vector<pbproto::SideDishInfo>{};
  _showSideDishInfo.clear();
  // Compares values, not counts: if the old board held one side dish of level 1 and score 10 and
  // the new one holds two, neither is listed. The order of the new board is kept.
  for (const pbproto::SideDishInfo& now : _sideDishInfo) {
    const bool held =
        std::ranges::any_of(_oldSideDishInfo, [&](const auto& old) { return old.Level == now.Level && old.Score == now.Score; });
    if (!held) _showSideDishInfo.push_back(now);
  }
  // Comes last, since the renderer looks the rows up in the vector filled above.
  if (_resultList) _resultList->SetNumItems(static_cast<int>(_showSideDishInfo.size()));
}

}  // namespace activity
