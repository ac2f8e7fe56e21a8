// The servers merged into one: the main server's name and one row per range of merged
// server numbers. The own profile and other players' profiles open it from a tips button.
//
//   social::PlayerServerDetailDialog::Open(*net::LoginHelper::GetRegionInfo()).Forget();
#pragma once

#include <vector>

#include "net/messages/player.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace social {

class PlayerServerDetailDialog : public ui::UIDialog {
 public:
  // Opens the dialog (row name "PlayerServerDetailDialog") and fills it with the record.
  static platform::Task<void> Open(pbproto::RegionInfo regionInfo);

  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PlayerServerDetailDialog"; }

  void Assign(const pbproto::RegionInfo& regionInfo);
  void OnRenderItem(int index, platform::GObject* row);

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _mainServer = nullptr;
  platform::GList* _list = nullptr;
  std::vector<pbproto::RegionIdRange> containServerList;
};

}  // namespace social
