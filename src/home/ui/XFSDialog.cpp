/*
 * Shows a sorted list of server numbers, with a detail button on each row. Assgin stores the
 * servers and region infos, then sets the row count; the list calls RenderRow for the rows it
 * needs, and a click looks up the region info through FindInfo.
 */
#include "home/ui/XFSDialog.h"

#include <algorithm>

#include "platform/uitk/GBasicControls.h"
#include "player/UITextHelper.h"
#include "social/profile/AccountDialogs.h"

namespace home {

void XFSDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void XFSDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* row) { RenderRow(index, row); });
}

void XFSDialog::Assgin(std::vector<int>& serverList, const std::vector<pbproto::RegionInfo>& infos) {
  std::sort(serverList.begin(), serverList.end());
  // The rows keep their own copy: the caller's array may go before the list is scrolled.
  _serverList = serverList;
  infoList = infos;
  // Comes last, since rendering reads _serverList. Duplicate numbers keep a row each.
  if (_list) _list->SetNumItems(static_cast<int>(_serverList.size()));
}

void XFSDialog::Assgin(const std::vector<int>& serverList, const std::vector<pbproto::RegionInfo>& infos) {
  // Sorting a copy leaves the caller's list untouched; the non-const overload does the rest.
  std::vector<int> sorted = serverList;
  Assgin(sorted, infos);
}

// Returns the first match, as a pointer into infoList that the next Assgin invalidates.
const pbproto::RegionInfo* XFSDialog::FindInfo(int mergeId) const {
  const auto it = std::find_if(infoList.begin(), infoList.end(),
                               [mergeId](const pbproto::RegionInfo& info) { return info.mergeID == mergeId; });
  return it == infoList.end() ? nullptr : &*it;
}

void XFSDialog::RenderRow(int index, platform::GObject* row) {
  platform::GComponent* com = row ? row->AsCom() : nullptr;
  if (!com || index < 0 || static_cast<std::size_t>(index) >= _serverList.size()) return;
  const int server = _serverList[static_cast<std::size_t>(index)];
  if (auto* name = dynamic_cast<platform::GTextField*>(com->GetChild("name"))) {
    name->SetText(player::UITextHelper::GetStr("ServerName", server));
  }
  platform::GObject* tips = com->GetChild("btnTips");
  if (!tips) return;
  // A reused row opens the server it shows now.
  tips->OnClick().Clear();
  // The number is captured by value and looked up on the click; without region info nothing opens.
  tips->OnClick().Add([this, server](platform::EventContext&) {
    if (const pbproto::RegionInfo* info = FindInfo(server)) social::PlayerHelper::OpenPlayerServerDetialDialog(*info).Forget();
  });
}

}  // namespace home
