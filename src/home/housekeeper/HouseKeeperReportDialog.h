// The report of the housekeeper's world-map march-team missions: one paragraph per report
// record in one rich text; closing it drops the records, so a report is shown once.
//
//   ui::UIHelper::OpenDialog<home::HouseKeeperReportDialog>("HouseKeeperReportDialog").Forget();
#pragma once

#include <cstdint>
#include <string>

#include "net/messages/housekeeper.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace home {

class HouseKeeperReportDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "HouseKeeperReportDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void OnClose() override;

  void Refresh();
  // The name of the monster a report's mission fights.
  static std::string MonsterName(pbproto::HousekeeperMissionType type);

  platform::GTextField* _desc = nullptr;
};

}  // namespace home
