/*
 * Opens a dialog that names a merged server and lists its number ranges, one row each. Open waits
 * for the dialog and hands the record to Assign, which keeps a copy of the ranges and sets the row
 * count; the list then calls OnRenderItem, which reads that copy by index.
 */
#include "social/profile/PlayerServerDetailDialog.h"

#include "player/UITextHelper.h"
#include "social/profile/AccountDialogs.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"

namespace social {

// The record is taken by value because the coroutine still needs it after the wait, when a
// caller's own object may be gone. Without a dialog nothing is filled.
platform::Task<void> PlayerServerDetailDialog::Open(pbproto::RegionInfo regionInfo) {
  auto dialog = co_await ui::UIHelper::OpenDialog<PlayerServerDetailDialog>("PlayerServerDetailDialog");
  if (dialog) dialog->Assign(regionInfo);
}

platform::Task<void> PlayerHelper::OpenPlayerServerDetialDialog(pbproto::RegionInfo regionInfo) {
  co_await PlayerServerDetailDialog::Open(std::move(regionInfo));
}

void PlayerServerDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_mainServer", _mainServer, "GTextField");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void PlayerServerDetailDialog::InitComponent() {
  // The name and the list lie inside the widget part, so they are bound in a pass of their own
  // that starts from it.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* row) { OnRenderItem(index, row); });
}

void PlayerServerDetailDialog::Assign(const pbproto::RegionInfo& regionInfo) {
  if (_mainServer) _mainServer->SetText(player::UITextHelper::GetStr("ServerName", regionInfo.mergeID));
  // The ranges are stored before the row count is set, since rows are drawn from this copy and an
  // index beyond it is skipped.
  containServerList = regionInfo.range;
  if (_list) _list->SetNumItems(static_cast<int>(containServerList.size()));
}

void PlayerServerDetailDialog::OnRenderItem(int index, platform::GObject* row) {
  auto* com = row ? row->AsCom() : nullptr;
  if (!com || index < 0 || static_cast<std::size_t>(index) >= containServerList.size()) return;
  const pbproto::RegionIdRange& range = containServerList[static_cast<std::size_t>(index)];
  if (auto* text = dynamic_cast<platform::GTextField*>(com->GetChild("containServer"))) {
    // Only the end goes through the "ServerName" text: with "S{0}", the range 1 to 5 reads "1-S5".
    text->SetText(std::to_string(range.startRegionId) + "-" + player::UITextHelper::GetStr("ServerName", range.endRegionId));
  }
}

}  // namespace social
