/*
 * Turns the model's two mark maps into one ordered list of rows and sends the player's changes
 * back. SetData copies matching marks from SlgMarkData into showInfo, ShowData sets the row count,
 * and the item renderer hands each entry to the MarkListItem kept for that row. Row buttons send
 * requests without touching showInfo; the list changes once the model turns dirty and OnUpdate
 * rebuilds it. WaitReady has to finish before rows are drawn, because they look up tag icons
 * synchronously.
 */
#include "mapscreens/SlgMarkListDialog.h"

#include <algorithm>
#include <any>
#include <utility>

#include "camp/buildings/CampScreenControls.h"
#include "config/ClanPermissionTable.h"
#include "config/SlgMarkTag.h"
#include "config/SlgMarkTagTable.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "data/TableHelper.h"
#include "mapscreens/ListRows.h"
#include "mapscreens/SlgMarkDialog.h"
#include "mapscreens/UnitShareTip.h"
#include "net/messages/enums.pb.h"
#include "net/messages/slgmark.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/RichText.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgMarkData.h"
#include "worldmap/world/SlgWorldHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {

namespace detail_SlgMarkListDialog {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// A null button is skipped, so a layout may omit one. Callers capture a raw this, so the button
// must not outlive its owner.
void Tapped(platform::GObject* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

pbproto::MarkType KindOf(std::int32_t rowType) {
  return rowType == 1 ? pbproto::MarkType::MarkTypPerson : pbproto::MarkType::MarkTypeClan;
}

// The call takes a pointer to mutable data, so callers pass a local of their own. Without an agent
// nothing is sent.
void Edit(pbproto::MarkActionType action, std::int32_t tileIndex, worldmap::MarkData& data) {
  if (core::GameAgentBase* agent = Agent()) worldmap::SlgMarkData::EditSlgMarkCallSer(*agent, action, tileIndex, &data);
}

// Both arguments are taken by value because the row may show another mark by the time the dialog
// has opened. The last argument to Assign is zero-based: row type 1 becomes 0 and 2 becomes 1.
platform::Task<void> OpenEditor(std::int32_t tileIndex, std::int32_t rowType) {
  auto editor = co_await ui::UIHelper::OpenDialog<SlgMarkDialog>("SlgMarkDialog");
  if (!editor) co_return;
  editor->Assign(
      worldmap::TilePosHelper::IndexToTile(tileIndex),
      [tileIndex](const worldmap::MarkData& edited) {
        worldmap::MarkData copy = edited;
        Edit(pbproto::MarkActionType::MarkActionEdit, tileIndex, copy);
      },
      rowType - 1);
}

}  // namespace detail_SlgMarkListDialog

namespace marklist = detail_SlgMarkListDialog;

// ---- MarkListItem ----

void MarkListItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_permission", _permission);
  f.Controller("_candel", _candel);
  f.Controller("_time", _time);
  f.Control("_markIcon", _markIcon, "GButton");
  f.Control("_title", _title, "GTextField");
  f.Control("_pos", _pos, "GTextField");
  f.Wrap("_endTime", _endTime);
  f.Control("_shareTip", _shareTip);
  f.Control("_go", _go, "GButton");
  f.Control("_top", _top, "GButton");
  f.Control("_edit", _edit, "GButton");
  f.Control("_del", _del, "GButton");
  f.Control("_share", _share, "GButton");
}

void MarkListItem::InitComponent() {
  if (_endTime) _endTime->SetBaseFormat("");
  // The pattern is saved before Assgin first overwrites the field; read later, the text would hold
  // a formatted position and no placeholder.
  if (_pos) posPattern_ = _pos->Text().empty() ? "{pos}" : _pos->Text();
  marklist::Tapped(_go, [this] { OnClickGo(); });
  marklist::Tapped(_top, [this] { OnClickTop(); });
  marklist::Tapped(_edit, [this] { OnClickEdit(); });
  marklist::Tapped(_del, [this] { OnClickDel(); });
  marklist::Tapped(_share, [this] { OnClickShare(); });
}

// _data is stored before the null check, so the buttons follow the new entry even when it has no
// info; the visuals then stay as they were.
void MarkListItem::Assgin(const MarkListData& data, std::function<void()> refresh) {
  _data = data;
  if (!data.info) return;
  const pbproto::SlgMarkInfo& mark = *data.info;
  // A player's text: a field that renders markup gets it escaped.
  platform::SetPlainText(_title, mark.Desc);
  if (_pos) {
    std::string text = posPattern_;
    // Just the first placeholder is replaced, 5 being the length of "{pos}". A pattern without it
    // is shown unchanged.
    if (const std::size_t at = text.find("{pos}"); at != std::string::npos) {
      text.replace(at, 5, worldmap::SlgViewHelper::FormatPos(data.TileIndex));
    }
    _pos->SetText(text);
  }
  if (_endTime) {
    _endTime->SetEndTime(static_cast<std::int64_t>(mark.MarkTime()), std::move(refresh));
    _endTime->Refresh(true);
  }
  platform::uitk::SelectPage(_time, mark.MarkTime() == 0 ? 1 : 0);
  if (_markIcon && mark.Tag >= 0) {
    if (const config::SlgMarkTag* tag = config::SlgMarkTagTable::Instance().Get(data.type, mark.Tag))
      _markIcon->SetIcon(tag->Icon);
  }
  // The || binds before the ?:, so a personal mark gets page 0 without a permission check, and a
  // shared one gets page 1 when permission is missing.
  const int page = data.type == 1 || SlgMarkRules::HavePermission() ? 0 : 1;
  platform::uitk::SelectPage(_permission, page);
  platform::uitk::SelectPage(_candel, page);
  // Rows are reused, so a tip opened for the previous mark has to be hidden.
  if (_shareTip) _shareTip->SetVisible(false);
}

void MarkListItem::Update() {
  if (_endTime) _endTime->Update();
}

void MarkListItem::OnClickGo() {
  worldmap::SlgWorldHelper::MoveTo(_data.TileIndex).Forget();
  ui::UIHelper::CloseDialog("SlgMarkListDialog");
}

void MarkListItem::OnClickTop() {
  // Pinning only: a mark is unpinned in the editor.
  worldmap::MarkData data;
  data.IsTop = true;
  data.MarkType = marklist::KindOf(_data.type);
  marklist::Edit(pbproto::MarkActionType::MarkActionSetTop, _data.TileIndex, data);
}

void MarkListItem::OnClickEdit() { marklist::OpenEditor(_data.TileIndex, _data.type).Forget(); }

// Personal and shared marks live in separate maps keyed by tile, so the kind has to go along with
// the tile index.
void MarkListItem::OnClickDel() {
  worldmap::MarkData data;
  data.MarkType = marklist::KindOf(_data.type);
  marklist::Edit(pbproto::MarkActionType::MarkActionDel, _data.TileIndex, data);
}

void MarkListItem::OnClickShare() {
  if (!_shareTip) return;
  _shareTip->SetVisible(true);
  _shareTip->Assign({_data.TileIndex, player::UITextHelper::GetStr("MarkToShareMsg")});
}

// ---- SlgMarkListDialog ----

SlgMarkListDialog::SlgMarkListDialog() {
  if (core::GameAgentBase* agent = marklist::Agent()) _markData = &agent->Get<worldmap::SlgMarkData>();
}

void SlgMarkListDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_list", _list, "GList");
  f.Control("_tab", _tab, "GList");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgMarkListDialog::WaitReady() {
  platform::Task<bool> base = UIDialog::WaitReady();
  const bool ready = co_await std::move(base);
  if (!ready) co_return false;
  co_await data::TableHelper::LoadTable<config::SlgMarkTagTable, config::ClanPermissionTable>();
  co_return true;
}

void SlgMarkListDialog::InitComponent() {
  UIDialog::InitComponent();
  marklist::Tapped(_backBtn, [this] { Close(); });
  SlgMarkRules::LabelKindTab(_tab);
  if (_tab) {
    // The tab is stored before Refresh because SetData filters by selectedTab_. Event data that is
    // not an int keeps the current tab.
    _tab->OnClickItem().Add([this](platform::EventContext& ctx) {
      if (const int* index = std::any_cast<int>(&ctx.data)) SelectTab(*index);
      Refresh();
    });
  }
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* row) {
      if (!row || i < 0 || static_cast<std::size_t>(i) >= showInfo.size()) return;
      // A mark's countdown ending redraws the list after this frame's rows have stepped.
      camp::CellWrapper(rows_, row).Assgin(showInfo[static_cast<std::size_t>(i)], [this] { refreshPending_ = true; });
    });
  }
}

void SlgMarkListDialog::OnOpen() {
  if (_markData) _markData->ClearRedDot();
}

void SlgMarkListDialog::Assign() {
  SetData();
  ShowData();
  SelectTab(0);
}

// A negative index, as a list without a selection gives, falls back to tab 0. The rows stay
// unchanged until SetData and ShowData run.
void SlgMarkListDialog::SelectTab(int index) {
  selectedTab_ = std::max(index, 0);
  if (_tab) _tab->SetSelectedIndex(selectedTab_);
}

void SlgMarkListDialog::Refresh() {
  // Cleared first, so a request raised by a row while ShowData redraws survives until the next
  // OnUpdate.
  refreshPending_ = false;
  SetData();
  ShowData();
}

void SlgMarkListDialog::SetData() {
  type = selectedTab_;
  showInfo.clear();
  if (!_markData) return;
  auto take = [this](const std::shared_ptr<const pbproto::SlgMarkInfo>& mark, std::int32_t rowType) {
    MarkListData row{mark, rowType, mark->TileIndex, mark->TileIndex};
    // Front insertion reverses the pinned marks: scanning pinned A, plain B, then pinned C gives
    // C, A, B. Shared marks are scanned last, so their pinned ones come before the personal ones.
    if (mark->IsTop) {
      showInfo.insert(showInfo.begin(), std::move(row));
    } else {
      showInfo.push_back(std::move(row));
    }
  };
  // Tab 3, for example, takes personal marks with tag 1; tab 1 takes none here.
  for (const auto& [tile, mark] : _markData->MarkList) {
    if (mark && (type == 0 || (type >= 2 && mark->Tag == type - 2))) take(mark, 1);
  }
  if (type == 0 || type == 1) {
    const std::int64_t now = core::GameTime::UnixTimeSeconds();
    for (const auto& [tile, mark] : _markData->ClanMarkList) {
      // Ended shared marks, and those without an end time, are not listed.
      if (mark && now < static_cast<std::int64_t>(mark->MarkTime())) take(mark, 2);
    }
  }
}

void SlgMarkListDialog::ShowData() { ListRows::SetNumItems(_list, rows_, static_cast<int>(showInfo.size())); }

void SlgMarkListDialog::OnUpdate() {
  if (_markData && _markData->IsDirty(worldmap::SlgMarkData::SlgMarkDataDirty::Normal)) Refresh();
  // Rows step before the pending check because a countdown may end in this call. Refreshing from
  // inside its callback would redraw the rows while UpdateEach is still walking them.
  ListRows::UpdateEach(rows_);
  if (refreshPending_) Refresh();
}

}  // namespace mapscreens
