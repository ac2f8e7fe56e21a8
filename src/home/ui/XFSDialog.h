// The list of the servers of a cross-server group (the arena, the championship, the mining contest
// and season activities match players of several servers): one row per server number, ascending,
// each with a detail button that opens the server detail dialog of that merged server.
//
//   ui::UIHelper::ShowServerDialog(&arena.ServerList, arena.regionInfos).Forget();   // opens "XFSDialog"
#pragma once

#include <string>
#include <vector>

#include "net/messages/player.pb.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace home {

class XFSDialog : public ui::UIDialog, public ui::IXFSDialog {
 public:
  std::string BindClassName() const override { return "XFSDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // Sorts the caller's array in place and shows it.
  void Assgin(std::vector<int>& serverList, const std::vector<pbproto::RegionInfo>& infoList);
  // The interface's form: the list as given, sorted.
  void Assgin(const std::vector<int>& serverList, const std::vector<pbproto::RegionInfo>& infoList) override;
  void RenderRow(int index, platform::GObject* row);
  // The region info of a merged server; null when the list has none.
  const pbproto::RegionInfo* FindInfo(int mergeId) const;

  platform::GList* _list = nullptr;
  std::vector<int> _serverList;
  std::vector<pbproto::RegionInfo> infoList;
};

}  // namespace home
