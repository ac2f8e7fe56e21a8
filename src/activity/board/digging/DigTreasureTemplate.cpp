/*
 * Draws the digging board from the shared DigTreasureData node and turns taps into dig requests,
 * by hand or in an automatic loop. No method here marks a cell as dug: a request goes out through
 * ActivityTemplateHelper, and OnUpdate redraws once the node is dirty. _treasureInfos points into
 * that node. In the loop NextAutoDig starts AutoDigOpera, which waits for the reward and hands the
 * next NextAutoDig to ItemShowData as an action; FinishAutoDig or closing the page ends it. The
 * coroutines hold the page weakly, and OnClose cancels the delays that use the _life token.
 */
#include "activity/board/digging/DigTreasureTemplate.h"

#include <algorithm>
#include <utility>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/EntryRuleParts.h"
#include "activity/board/digging/DigTreasureData.h"
#include "activity/board/digging/DigTreasureDialogs.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivityTreasureItemTable.h"
#include "config/ActivityTreasureTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/NodeIns.h"
#include "core/ServerNumber.h"
#include "data/params/ActivityBoard.h"
#include "item/BuyHelper.h"
#include "item/ItemShowData.h"
#include "item/ItemUIHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GRect.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace activity {

namespace detail_DigTreasureTemplate {

// A control that was not bound is null and simply gets no handler.
void OnDigTap(platform::GObject* o, std::function<void()> f) {
  if (o) o->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
}

bool DigListHas(const std::vector<std::int32_t>& ids, std::int32_t id) { return std::ranges::find(ids, id) != ids.end(); }

// The floor's cells: its side squared. A side outside 0 to kMaxSide (a board no screen lays out)
// is refused, logged, as a board of no cells, so the square neither overflows nor bounds a loop of
// billions of cells.
constexpr std::int32_t kMaxSide = 100;
// A side of 5 gives 25 cells, and 100, the largest accepted, gives 10000. A missing floor counts
// as 0 cells, so callers may pass Floor() unchecked.
std::int32_t Cells(const config::ActivityTreasure* floor) {
  if (!floor) return 0;
  const auto side = core::ServerNumber::To<std::int32_t>(floor->GridNum, "dig board side", 0, kMaxSide);
  return side ? *side * *side : 0;
}

}  // namespace detail_DigTreasureTemplate

namespace dig_tpl = detail_DigTreasureTemplate;

// ---- DigTreasureItem ----

void DigTreasureItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<DigTreasureItem>(); });
}

void DigTreasureItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void DigTreasureItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_isTreasure", _isTreasure);
  f.Control("_item", _item, "GLoader");
}

// id is the find's row id, or -1 for a cell not dug yet. Page 0 of _state is the undug cell and
// page 3 the find with its icon.
void DigTreasureItem::Assign(std::int32_t index, std::int32_t id) {
  _index = index;
  _id = id;
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(ActivityTemplateData::ActivitySeasonId);
  const config::ActivityTreasureItemTable* items = season ? season->ActivityTreasureItemTable() : nullptr;
  const config::ActivityTreasureItem* row = id >= 0 && items ? items->Get(id) : nullptr;
  if (!row || row->Award.size() < 2) {
    platform::uitk::SelectPage(_state, 0);
    return;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  const DigTreasureData* data = agent ? &agent->Get<DigTreasureData>() : nullptr;
  // Page 1 marks the find that is the chosen treasure. Page 0 is written for other finds too,
  // because a reused cell may still carry the mark.
  platform::uitk::SelectPage(_isTreasure, data && id == data->SelectId ? 1 : 0);
  platform::uitk::SelectPage(_state, 3);
  // Award holds the item id and then the count: "5002,1" is one piece of item 5002.
  if (_item) item::ItemUIHelper::SetGLoaderInfo(_item, item::ItemWrapInfo(row->Award[0], row->Award[1]), true, true);
}

// Reads the answer back from the page Assign selected, so it is only as fresh as the last render.
bool DigTreasureItem::IsItemCanDig() const { return _state && _state->SelectedIndex() == 0; }

// ---- DigTreasureTemplate ----

void DigTreasureTemplate::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Controller("_page", _page);
  f.Controller("_state", _state);
  f.Control("_icon", _icon, "GLoader");
  f.Control("_iconNum", _iconNum, "GTextField");
  f.Control("_content", _content, "GTextField");
  f.Control("_item", _item, "GLoader");
  f.Control("_btnTreasure", _btnTreasure, "GButton");
  f.Control("_btnGet", _btnGet, "GButton");
  f.Control("_btnInfo", _btnInfo, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_serverbtn", _serverbtn, "GButton");
  f.Control("_autoDigBtn", _autoDigBtn, "GButton");
  f.Control("_lock", _lock);
  f.Control("_digItem", _digItem, "GLoader3D");
  UIDialog::DescribeFields(f);
}

// The season's tables have to be in before OnOpen, which looks up the floor row at once. The
// result is true whatever the load brought; a row still missing is handled by InitAutoDigVal.
platform::Task<bool> DigTreasureTemplate::WaitReady() {
  co_await detail_entries::LoadSeasonNests(ActivityTemplateData::ActivitySeasonId);
  co_return true;
}

void DigTreasureTemplate::InitComponent() {
  UIDialog::InitComponent();
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderItem(index, cell); });
    _list->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null for another type instead of throwing, so an event
      // without an int index is ignored.
      const int* index = std::any_cast<int>(&ctx.data);
      if (index && *index >= 0) ClickDigItem(*index).Forget();
    });
  }
  dig_tpl::OnDigTap(_btnTreasure, [this] { ClickChoose(); });
  dig_tpl::OnDigTap(_item, [this] { ClickChoose(); });
  dig_tpl::OnDigTap(_btnGet, [this] { ClickNext(); });
  dig_tpl::OnDigTap(_btnInfo, [this] { ClickInfo(); });
  dig_tpl::OnDigTap(_helpBtn, [this] { ClickInfo2(); });
  dig_tpl::OnDigTap(_autoDigBtn, [this] { ClickAutoDigBtn(); });
  // StartAutoDig shows _lock and FinishAutoDig hides it; a tap on it meanwhile only tells the
  // player to stop auto-dig first.
  dig_tpl::OnDigTap(_lock, [] { ui::UIHelper::ShowTipWithKey("StopAutoDigFirst"); });
  dig_tpl::OnDigTap(_serverbtn, [this] { OnClickServerList(); });
  if (_digItem) _digItem->SetVisible(false);
}

void DigTreasureTemplate::OnOpen() {
  UIDialog::OnOpen();
  // OnClose cancels the previous source for good, so an opening needs a new one or its first delay
  // would end at once.
  _life = std::make_unique<platform::CancellationTokenSource>();
  _justOpened = true;
  // True means there is no floor row, and then nothing is drawn.
  if (!InitAutoDigVal()) Show();
}

void DigTreasureTemplate::OnShow() {
  UIDialog::OnShow();
  if (std::exchange(_justOpened, false)) return;  // OnOpen has just filled the page
  DigTreasureData* data = Data();
  // OnUpdate does nothing while the page is hidden, so the pointer and the whole page are brought
  // up to the node here.
  _treasureInfos = data ? &data->TreasureInfos : nullptr;
  if (Floor()) Show();
}

void DigTreasureTemplate::OnClose() {
  // Cleared before the wait is released: the step that resumes then finds auto-dig off and does
  // not call FinishAutoDig on a closing page.
  _autoDig = false;
  if (DigTreasureData* data = Data()) data->DigTreasureOnAutoDig = false;
  // A step still waiting for its reward push gives up with the page.
  ReleaseAutoDigWait();
  // Ends the effect delays, the reward time-out and ShowNotify's frame loop, all of which wait on
  // this token.
  if (_life) _life->Cancel();
  if (_digHide) _digHide->Kill();
  _digHide.reset();
  UIDialog::OnClose();
}

DigTreasureData* DigTreasureTemplate::Data() const {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<DigTreasureData>() : nullptr;
}

const config::ActivitySeason* DigTreasureTemplate::Season() const {
  return ActivityTemplateHelper::GetSeasonConfig(ActivityTemplateData::ActivitySeasonId);
}

// Looked up on every call, since the floor number moves with the node and the table may be
// reloaded. Do not keep the pointer across a co_await. Null when the season, table, node or row is
// missing.
const config::ActivityTreasure* DigTreasureTemplate::Floor() const {
  const config::ActivitySeason* season = Season();
  const config::ActivityTreasureTable* floors = season ? season->ActivityTreasureTable() : nullptr;
  const DigTreasureData* data = Data();
  return floors && data ? floors->Get(data->TreasureFloor) : nullptr;
}

const config::ActivityTreasureItem* DigTreasureTemplate::TreasureItem(std::int32_t id) const {
  const config::ActivitySeason* season = Season();
  const config::ActivityTreasureItemTable* items = season ? season->ActivityTreasureItemTable() : nullptr;
  return items ? items->Get(id) : nullptr;
}

// RareID lists the floor's grand treasures, and one dug find among them is enough: with RareID 101
// and 103, the dug ids 201 and 103 give true. It need not be the chosen one.
bool DigTreasureTemplate::GreatTreasureDug() const {
  const config::ActivityTreasure* floor = Floor();
  if (!floor || !_treasureInfos) return false;
  return std::ranges::any_of(*_treasureInfos,
                             [&](const pbproto::TreasureInfo& info) { return dig_tpl::DigListHas(floor->RareID, info.ID); });
}

std::int32_t DigTreasureTemplate::DugCount() const {
  return _treasureInfos ? static_cast<std::int32_t>(_treasureInfos->size()) : 0;
}

// The last call does more than draw: on first seeing a dug grand treasure, RefreshBtnGet also ends
// auto-dig.
void DigTreasureTemplate::Show() {
  RefreshAutoState();
  RefreshState();
  RefreshList();
  RefreshCostItem();
  RefreshContent();
  RefreshItem();
  RefreshBtnGet();
}

// Returns true when there is no floor to show. _isGreatFirstTime means that a dug grand treasure
// has yet to stop auto-dig; a page opened after that find starts with it false, so the old find
// does not count as news.
bool DigTreasureTemplate::InitAutoDigVal() {
  _isGreatFirstTime = true;
  DigTreasureData* data = Data();
  _treasureInfos = data ? &data->TreasureInfos : nullptr;
  if (data) data->DigTreasureOnAutoDig = false;
  if (!Floor()) {
    platform::Debug::LogWarning("[DigTreasure] no floor row for season " +
                                std::to_string(ActivityTemplateData::ActivitySeasonId) + ", floor " +
                                std::to_string(data ? data->TreasureFloor : 0));
    return true;
  }
  if (GreatTreasureDug()) _isGreatFirstTime = false;
  return false;
}

void DigTreasureTemplate::RenderItem(int index, platform::GObject* cell) {
  auto* item = dynamic_cast<DigTreasureItem*>(cell);
  if (!item) return;
  std::int32_t id = -1;
  if (_treasureInfos) {
    // Finds are matched by their Index, the cell's position, not by their order in the list: a
    // single entry with Index 7 and ID 201 gives cell 7 the id 201 and every other cell -1.
    auto it = std::ranges::find_if(*_treasureInfos, [&](const pbproto::TreasureInfo& info) { return info.Index == index; });
    if (it != _treasureInfos->end()) id = it->ID;
  }
  item->Assign(index, id);
}

void DigTreasureTemplate::RefreshAutoState() {
  const DigTreasureData* data = Data();
  const bool offered = data && data->TreasureFloor >= config::ClientParameterTable::AutoDigTreasureUnlockLevel;
  if (_autoDigBtn) _autoDigBtn->SetVisible(offered);
  // A step already in its effect delay sees the cleared flag afterwards and sends no dig.
  if (!offered) _autoDig = false;
}

void DigTreasureTemplate::RefreshState() {
  const DigTreasureData* data = Data();
  // Page 1 stands for no chosen treasure: SelectId 0 selects it, SelectId 101 selects page 0.
  platform::uitk::SelectPage(_state, !data || data->SelectId < 1 ? 1 : 0);
}

void DigTreasureTemplate::RefreshList() {
  const config::ActivityTreasure* floor = Floor();
  if (!floor) {
    if (_list) _list->SetNumItems(0);
    return;
  }
  // A size without a layout page keeps the layout shown.
  platform::uitk::SelectPage(_page, floor->GridNum - 3);
  // The page above counts from a side of 3: GridNum 3 is page 0 with 9 cells, GridNum 5 is page 2
  // with 25.
  const std::int32_t cells = dig_tpl::Cells(floor);
  if (_list) {
    _list->SetNumItems(cells);
    _list->RefreshVirtualList();
  }
}

// Cost holds the item id and then the amount of one dig. With either missing, or no item row, the
// icon and number stay as they were.
void DigTreasureTemplate::RefreshCostItem() {
  const config::ActivityTreasure* floor = Floor();
  if (!floor || floor->Cost.size() < 2) return;
  const config::Item* row =
      config::ItemTable::Instance().IsLoaded() ? config::ItemTable::Instance().Get(floor->Cost[0]) : nullptr;
  if (!row) return;
  if (_icon) _icon->SetUrl(row->Icon);
  if (_iconNum) _iconNum->SetText(std::to_string(floor->Cost[1]));
}

// The turn shown starts at 1, so a RefreshTime of 0 reads as turn 1. The value is widened to 64
// bits before the 1 is added, so the largest 32-bit count does not overflow.
void DigTreasureTemplate::RefreshContent() {
  const DigTreasureData* data = Data();
  if (_content)
    _content->SetText(player::UITextHelper::GetStr("TemplateTurn", static_cast<std::int64_t>(data ? data->RefreshTime : 0) + 1));
}

void DigTreasureTemplate::RefreshItem() {
  const DigTreasureData* data = Data();
  // Without a pick the loader keeps its old icon; RefreshState has already selected the page for
  // that case.
  if (!data || data->SelectId < 1 || !_item) return;
  const config::ActivityTreasureItem* row = TreasureItem(data->SelectId);
  if (!row || row->Award.size() < 2) return;
  // The tap opens the choice, not the item's tip.
  item::ItemUIHelper::SetGLoaderInfo(_item, item::ItemWrapInfo(row->Award[0], row->Award[1]), true, false);
}

void DigTreasureTemplate::RefreshBtnGet() {
  // Hidden first and shown again only if a grand treasure is among the finds, so a new floor
  // starts without the button.
  if (_btnGet) _btnGet->SetVisible(false);
  const config::ActivityTreasure* floor = Floor();
  if (!floor || !_treasureInfos) return;
  for (const pbproto::TreasureInfo& info : *_treasureInfos) {
    if (!dig_tpl::DigListHas(floor->RareID, info.ID)) continue;
    if (_btnGet) _btnGet->SetVisible(true);
    // Show runs on many updates while the find stays in the list; the flag lets it stop auto-dig
    // once instead of on each of them.
    if (_isGreatFirstTime) {
      _isGreatFirstTime = false;
      FinishAutoDig(false);
    }
    return;
  }
}

void DigTreasureTemplate::OnUpdate() {
  UIDialog::OnUpdate();
  // Hidden, the page rebuilds from the node's state when shown again.
  if (state != ui::State::Visible) return;
  DigTreasureData* data = Data();
  if (!data || !data->IsDirty()) return;
  _treasureInfos = &data->TreasureInfos;
  // CurrentOpenInfo is searched rather than the whole list of finds, so a chosen treasure dug
  // earlier does not raise the message again.
  const bool chosenDug =
      data->SelectId >= 1 &&
      std::ranges::any_of(data->CurrentOpenInfo, [&](const pbproto::TreasureInfo& info) { return info.ID == data->SelectId; });
  // Only the cells are redrawn now. The rest of the page waits for the Show at the end of
  // ShowNotify, after the reward dialog is done.
  if (chosenDug) {
    RefreshList();
    ShowNotify().Forget();
    return;
  }
  Show();
}

platform::Task<> DigTreasureTemplate::ShowNotify() {
  // The wait can outlast the page, so the coroutine keeps a weak pointer and locks it again
  // whenever it needs the page.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  platform::CancellationToken life;
  if (_life) life = _life->Token();
  // The message follows the dig's reward dialog: while it is on top, while it is still being
  // opened, and while the reward push that came before the board push still waits for the frame's
  // late step to open it (item::ItemShowPresenter).
  // Auto-dig's gathered rewards open a frame after its end, so they are waited for too.
  auto rewardShowing = [weak] {
    ui::UIDialogManager& manager = ui::UIDialogManager::Instance();
    auto page = std::dynamic_pointer_cast<DigTreasureTemplate>(weak.lock());
    const item::ItemShowData* shown = core::NodeIns<item::ItemShowData>::node.Get();
    const bool rewardToOpen =
        shown && std::ranges::any_of(shown->Openings, [](const item::ItemShowOpening& o) {
          return o.kind == item::ItemShowOpening::Kind::Rewards || o.kind == item::ItemShowOpening::Kind::AutoDigResult;
        });
    // Any one of these holds the message back. The last covers a reward dialog that is registered
    // as opening but does not exist yet, when the top dialog's name cannot show it.
    return (page && page->_autoDigResultPending) || rewardToOpen || ui::UIHelper::GetActiveTopDialogName() == "GetRewardDialog" ||
           (manager.IsOpeningOrOpend("GetRewardDialog") && !manager.GetDialog("GetRewardDialog"));
  };
  // Asked again every frame; closing the page cancels the delay and drops the message.
  while (rewardShowing()) {
    try {
      co_await platform::DelayFrames(1, life);
    } catch (const platform::OperationCanceledError&) {
      co_return;
    }
  }
  auto self = std::dynamic_pointer_cast<DigTreasureTemplate>(weak.lock());
  // The floor and the dug count are read after the wait, so they describe the board as it is when
  // the message appears.
  if (!self || self->state == ui::State::Close) co_return;
  const config::ActivityTreasure* floor = self->Floor();
  if (!floor) co_return;
  const std::int32_t cells = dig_tpl::Cells(floor);
  // Runs later, from the message's button, when the page may be gone. The flags are reset only if
  // it still exists, but the request for the next floor goes out either way.
  auto next = [weak] {
    if (auto page = std::dynamic_pointer_cast<DigTreasureTemplate>(weak.lock())) page->InitAutoDigVal();
    ActivityTemplateHelper::DigTreasureNext();
  };
  const std::string title = player::UITextHelper::GetStr("CommonTip");
  // With cells left, such as 12 dug of 25, the player may decline and dig on, so a second, empty
  // handler is passed. On a fully dug floor only the way onward is offered.
  if (self->DugCount() < cells) {
    ui::UIHelper::ShowMsgDialog(title, player::UITextHelper::GetStr("DigSuccess"), next, [] {}).Forget();
  } else {
    ui::UIHelper::ShowMsgDialog(title, player::UITextHelper::GetStr("DigFinally"), next).Forget();
  }
  self->Show();
}

void DigTreasureTemplate::ClickChoose() {
  // Once a grand treasure of the floor is dug, the pick can no longer be changed from this page.
  if (!Floor() || GreatTreasureDug()) return;
  ui::UIHelper::OpenDialog<DigTreasureChooseTemplate>("DigTreasureChooseTemplate").Forget();
}

void DigTreasureTemplate::ClickNext() {
  ActivityTemplateHelper::DigTreasureNext();
  _isGreatFirstTime = true;
}

void DigTreasureTemplate::ClickInfo() { ui::UIHelper::OpenDialog<DigTreasureRewardDialog>("DigTreasureRewardDialog").Forget(); }

void DigTreasureTemplate::ClickInfo2() { ui::UIHelper::ShowHelp(*this); }

void DigTreasureTemplate::OnClickServerList() {
  if (const config::ActivitySeason* season = Season()) ActivityTemplateHelper::GetServerList(season->ActivityID);
}

void DigTreasureTemplate::PlayDigEffect(int cell) {
  ++_digPlays;
  if (!_digItem || !_list) return;
  platform::GObject* item = _list->GetChildAt(cell);
  if (!item) return;
  // The effect is placed in Content's coordinates, so the cell's rectangle is converted out of the
  // list's first.
  const platform::Rect r = platform::TransformRect(*item, {0, 0, item->Width(), item->Height()}, Content.get());
  const std::vector<std::int32_t>& offset = config::ClientParameterTable::DigXY;
  const float dx = !offset.empty() ? static_cast<float>(offset[0]) : 0.f;
  const float dy = offset.size() > 1 ? static_cast<float>(offset[1]) : 0.f;
  _digItem->SetVisible(false);
  // Centre of the cell plus the configured offset: a cell at 100,40 of size 80 by 80 with DigXY
  // 0,-10 puts the effect at 140,70.
  _digItem->SetXY(r.x + r.width / 2 + dx, r.y + r.height / 2 + dy);
  _digItem->SetVisible(true);
  // Without this, the timer of an earlier dig would hide the new effect too soon.
  if (_digHide) _digHide->Kill();
  platform::GLoader3D* effect = _digItem;
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  // effect is a raw pointer to one of the page's controls, so it is used only while the page can
  // be locked and is not closed.
  _digHide = platform::GTween::DelayedCall(config::ClientParameterTable::DigPlayTime, [weak, effect] {
    if (auto page = weak.lock(); page && page->state != ui::State::Close) effect->SetVisible(false);
  });
}

platform::Task<> DigTreasureTemplate::ClickDigItem(int cell) {
  // A tap during another dig's effect is dropped, not queued.
  if (_lockClickDig) co_return;
  DigTreasureData* data = Data();
  if (!data || !_treasureInfos) co_return;
  // A cell that already has a find takes no second dig.
  if (std::ranges::any_of(*_treasureInfos, [&](const pbproto::TreasureInfo& info) { return info.Index == cell; })) co_return;
  const config::ActivityTreasure* floor = Floor();
  if (!floor || floor->Cost.size() < 2) co_return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return;
  const std::int64_t owned = item::BuyHelper::GetMoneyNum(*agent, floor->Cost[0]);
  // The shortage is caught before the effect plays: owning 3 when a dig costs 5 opens the item's
  // source dialog and sends nothing.
  if (owned < floor->Cost[1]) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, floor->Cost[0], floor->Cost[1]).Forget();
    co_return;
  }
  // With a treasure chosen, the request follows the effect; with none it goes out at once, without
  // effect or lock.
  if (data->SelectId >= 1) {
    _lockClickDig = true;
    PlayDigEffect(cell);
    std::weak_ptr<ui::UIDialog> weak = weak_from_this();
    const int ms = static_cast<int>(config::ClientParameterTable::DigPlayTime * 1000);
    // A named token: a temporary of a conditional inside a co_await is destroyed twice by GCC 12.
    platform::CancellationToken life;
    if (_life) life = _life->Token();
    try {
      co_await platform::Delay(ms / 1000.0, life);
    } catch (const platform::OperationCanceledError&) {
      co_return;  // the page closed during the effect: the dig is not sent
    }
    // The code below writes a member, which is allowed only while the page still exists.
    if (weak.expired()) co_return;
  }
  ActivityTemplateHelper::DigTreasureIndex(cell);
  _lockClickDig = false;
}

// ---- Auto-dig ----

void DigTreasureTemplate::ClickAutoDigBtn() {
  // This check can itself open the item source dialog, when the player cannot pay for a dig.
  if (CheckAutoDigFinish()) return;
  if (_autoDig) {
    FinishAutoDig(false);
  } else if (CheckCostEnough()) {
    StartAutoDig();
  }
  // StartAutoDig may have ended auto-dig before returning, so the node gets the flag as it stands
  // now.
  if (DigTreasureData* data = Data()) data->DigTreasureOnAutoDig = _autoDig;
}

// False has two forms: silent when the floor or agent is missing, and with the source dialog
// opened when the item runs short. A Cost of fewer than two entries counts as free.
bool DigTreasureTemplate::CheckCostEnough() {
  const config::ActivityTreasure* floor = Floor();
  if (!floor) return false;
  if (floor->Cost.size() < 2) return true;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return false;
  if (item::BuyHelper::GetMoneyNum(*agent, floor->Cost[0]) >= floor->Cost[1]) return true;
  item::SystemJumpHelper::OpenItemSourceDialog(*agent, floor->Cost[0], floor->Cost[1]).Forget();
  return false;
}

bool DigTreasureTemplate::CheckAutoDigFinish() {
  if (!CheckCostEnough()) return true;
  if (_isGreatFirstTime && _btnGet && _btnGet->Visible()) {
    // Using up the flag makes this stop happen once; the next check goes on to the cells still
    // undug.
    _isGreatFirstTime = false;
    return true;
  }
  return CheckEveryDigOver();
}

bool DigTreasureTemplate::CheckEveryDigOver() {
  if (!Season()) return true;
  const config::ActivityTreasure* floor = Floor();
  const std::int32_t cells = dig_tpl::Cells(floor);
  // One find is kept per dug cell, so a side of 3 is finished at 9 finds.
  return DugCount() == cells;
}

void DigTreasureTemplate::PlayDiging(bool on) {
  if (!_autoDigBtn) return;
  platform::Transition* diging = _autoDigBtn->GetTransition("diging");
  if (on) {
    // Loops for as long as auto-dig runs.
    std::weak_ptr<ui::UIDialog> weak = weak_from_this();
    // A transition of no length ends inside Play: replaying it from its own end would never return.
    if (diging && diging->Duration() > 0) {
      diging->Play([weak] {
        auto page = std::dynamic_pointer_cast<DigTreasureTemplate>(weak.lock());
        if (page && page->_autoDig && page->state != ui::State::Close) page->PlayDiging(true);
      });
    }
    platform::uitk::SelectPage(_autoDigBtn->GetController("state"), 1);
  } else {
    // FinishAutoDig clears _autoDig before it calls here, so even if stopping ran the end
    // callback, no further round would start.
    if (diging) diging->Stop(false);
    platform::uitk::SelectPage(_autoDigBtn->GetController("state"), 0);
  }
}

void DigTreasureTemplate::StartAutoDig() {
  if (DigTreasureData* data = Data()) data->DigTreasureOnAutoDig = true;
  if (_lock) _lock->SetVisible(true);
  // Set before the first step, because the animation's callback and AutoDigOpera both stop when
  // they find it false.
  _autoDig = true;
  const DigTreasureData* data = Data();
  // Without a pick auto-dig sends one dig and ends, so the looping animation is left out.
  if (data && data->SelectId >= 1) PlayDiging(true);
  NextAutoDig();
}

// Entry of the first step and of each later one. The finish is forced here, so the gathered
// rewards are shown even while a next-step action is active.
void DigTreasureTemplate::NextAutoDig() {
  if (CheckAutoDigFinish()) {
    FinishAutoDig(true);
    return;
  }
  AutoDigOpera(GetNextAutoId()).Forget();
}

// Picks at random among undug cells. On a side of 3 with cells 0 and 4 dug, the open list is 1, 2,
// 3, 5, 6, 7, 8, and a pick of 3 gives cell 5. -1 means no cell is left, which AutoDigOpera
// ignores.
std::int32_t DigTreasureTemplate::GetNextAutoId() const {
  const config::ActivityTreasure* floor = Floor();
  if (!floor) return -1;
  std::vector<std::int32_t> open;
  for (std::int32_t cell = 0, cells = dig_tpl::Cells(floor); cell < cells; ++cell) {
    const bool dug = _treasureInfos &&
                     std::ranges::any_of(*_treasureInfos, [&](const pbproto::TreasureInfo& info) { return info.Index == cell; });
    if (!dug) open.push_back(cell);
  }
  if (open.empty()) return -1;
  const auto pick = platform::Random::Range(0, static_cast<std::int32_t>(open.size()));
  const std::int32_t id = open[static_cast<std::size_t>(pick)];
  platform::Debug::Log("next id : " + std::to_string(id));
  return id;
}

platform::Task<> DigTreasureTemplate::AutoDigOpera(std::int32_t cell) {
  // Stopping and restarting auto-dig within one effect would otherwise run two steps at once.
  if (cell == -1 || _inAnim) co_return;
  DigTreasureData* data = Data();
  if (!data) co_return;
  if (data->SelectId < 1) {
    ActivityTemplateHelper::DigTreasureIndex(cell);
    FinishAutoDig(false);
    co_return;
  }
  platform::Debug::Log("Start DigTreasure");
  PlayDigEffect(cell);
  _inAnim = true;
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  platform::CancellationToken life;
  if (_life) life = _life->Token();
  const int ms = static_cast<int>(config::ClientParameterTable::DigPlayTime * 1000);
  try {
    co_await platform::Delay(ms / 1000.0, life);
  } catch (const platform::OperationCanceledError&) {
    co_return;  // the page closed during the effect
  }
  auto self = std::dynamic_pointer_cast<DigTreasureTemplate>(weak.lock());
  if (!self) co_return;
  if (!self->_autoDig) {
    // Switched off during the effect: this cell stays undug.
    self->ShowAutoDigResult();
    self->_inAnim = false;
    co_return;
  }
  // Copies of the source share one completion: the node's copy takes the reward, _stepWait lets
  // the page cancel it, and the time-out holds a third. They are in place before the request goes
  // out, so even an immediate answer finds the waiter.
  platform::CompletionSource<std::vector<pbproto::ItemShowInfo>> wait;
  if (DigTreasureData* node = self->Data()) node->ItemRewardTcs = wait;
  self->_stepWait = wait;
  ActivityTemplateHelper::DigTreasureIndex(cell);
  // The wait ends with the reward push, when auto-dig ends or the page closes, or after the
  // time-out; a step given up leaves the next steps free to run.
  [](platform::CompletionSource<std::vector<pbproto::ItemShowInfo>> source,
     platform::CancellationToken token) -> platform::Task<> {
    try {
      co_await platform::Delay(kAutoDigRewardTimeout, token);
    } catch (const platform::OperationCanceledError&) {
    }
    if (source.TrySetCanceled()) platform::Debug::LogWarning("[DigTreasure] an auto-dig step got no reward push in time");
  }(wait, life)
                                               .Forget();
  std::vector<pbproto::ItemShowInfo> rewards;
  bool rewarded = false;
  // Drops the strong reference, so waiting for the server does not keep a closed page alive.
  self.reset();
  try {
    rewards = co_await wait.GetTask();
    rewarded = true;
  } catch (const platform::OperationCanceledError&) {
  }
  self = std::dynamic_pointer_cast<DigTreasureTemplate>(weak.lock());
  if (!self) co_return;
  // After a time-out _autoDig is still on and auto-dig is ended here. If FinishAutoDig or OnClose
  // released the wait, the flag is already off and only _inAnim is left to clear.
  if (!rewarded) {
    self->_inAnim = false;
    if (self->_autoDig) self->FinishAutoDig(true);
    co_return;
  }
  const DigTreasureData* now = self->Data();
  const config::ActivityTreasureItem* chosen = now ? self->TreasureItem(now->SelectId) : nullptr;
  // The chosen treasure is recognised by both item and count: an Award of 5001,1 matches a reward
  // of one 5001, not of two.
  const bool found = chosen && chosen->Award.size() >= 2 && std::ranges::any_of(rewards, [&](const pbproto::ItemShowInfo& info) {
                       return info.ItemID == chosen->Award[0] && info.Num == chosen->Award[1];
                     });
  if (found) {
    self->FinishAutoDig(false);
  } else if (core::GameAgent* agent = core::GameAgent::Default()) {
    // The next dig is not started here but handed over as an action, which checks when it runs
    // that the page is still open.
    agent->Get<item::ItemShowData>().SetNextAutoDigAction([weak] {
      if (auto page = std::dynamic_pointer_cast<DigTreasureTemplate>(weak.lock()); page && page->state != ui::State::Close) {
        page->NextAutoDig();
      }
    });
  }
  // Until this point another step would be turned away by the _inAnim test at the top.
  self->_inAnim = false;
}

void DigTreasureTemplate::ReleaseAutoDigWait() {
  // TrySetCanceled succeeds only on a source not yet completed, so the log line stands for a step
  // that was really waiting.
  if (_stepWait.TrySetCanceled()) platform::Debug::Log("[DigTreasure] the waiting auto-dig step was released");
}

void DigTreasureTemplate::FinishAutoDig(bool force) {
  if (DigTreasureData* data = Data()) data->DigTreasureOnAutoDig = false;
  if (_lock) _lock->SetVisible(false);
  _lockClickDig = false;
  _autoDig = false;
  PlayDiging(false);
  // The released step may resume inside this call, so _autoDig has to be false already or the step
  // would finish auto-dig a second time.
  ReleaseAutoDigWait();
  core::GameAgent* agent = core::GameAgent::Default();
  // An active action will still call NextAutoDig, which either finishes by force or starts a step
  // that finds _autoDig off; both show the result, so it is not shown here as well.
  const bool nextPending = agent && agent->Get<item::ItemShowData>().ActionActive();
  if (!nextPending || force) ShowAutoDigResult();
}

void DigTreasureTemplate::ShowAutoDigResult() {
  // Read once the current push has been handled: a step's rewards are added to the gathered list
  // only after its wait has been completed, so the dig that ends auto-dig is shown with the rest.
  _autoDigResultPending = true;
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  // The weak pointer is a parameter, not a capture: the closure is a temporary that is gone after
  // the first suspension, while parameters live in the coroutine's frame.
  [](std::weak_ptr<ui::UIDialog> weak) -> platform::Task<> {
    // Whichever way this ends, the next-floor question waits no longer for it (a dialog that
    // opened is then on top and waited for as such).
    struct Done {
      std::weak_ptr<ui::UIDialog> weak;
      ~Done() {
        if (auto page = std::dynamic_pointer_cast<DigTreasureTemplate>(weak.lock())) page->_autoDigResultPending = false;
      }
    } done{weak};
    // Takes no token, so rewards already gathered are shown even if the page closes in this frame.
    co_await platform::DelayFrames(1);
    core::GameAgent* agent = core::GameAgent::Default();
    const DigTreasureData* data = agent ? &agent->Get<DigTreasureData>() : nullptr;
    if (!data || data->GetAutoDigItemInfos().empty()) co_return;
    auto dialog = co_await ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("GetRewardDialog"), ui::UIDialog::Args{});
    auto* box = dynamic_cast<ui::IGetRewardDialog*>(dialog.get());
    // Fetched again because the agent may have changed while the dialog was opening.
    agent = core::GameAgent::Default();
    if (!box || !agent) co_return;
    // The gathered list is cleared only in the dialog's callback, so if the dialog does not open,
    // the rewards stay for the next result.
    box->Assign(agent->Get<DigTreasureData>().GetAutoDigItemInfos(), [] {
      if (core::GameAgent* a = core::GameAgent::Default()) a->Get<DigTreasureData>().ClearAutoDigItemInfo();
    });
  }(std::move(weak))
                                              .Forget();
}

}  // namespace activity
