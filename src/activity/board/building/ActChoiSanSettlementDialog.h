// The results of the building board's settled rounds that the player has not seen yet: per round
// its day and number, the daily and total rank and the round's and total points. Each round shows
// once per player (a permanent per-user mark per season, day and round), also after a new login;
// with nothing new to show the screen closes at once.
//
//   ui::UIHelper::OpenDialog<activity::ActChoiSanSettlementDialog>("ActChoiSanSettlementDialog", std::any(actParam));
#pragma once

#include <string>
#include <vector>

#include "activity/board/building/ChoiSanDauPopupDialog.h"
#include "net/messages/wealth.pb.h"

namespace platform {
class GButton;
class GComponent;
class GList;
class GObject;
}  // namespace platform

namespace activity {

class ActChoiSanSettlementDialog : public ChoiSanDauPopupDialog {
 public:
  std::string BindClassName() const override { return "ActChoiSanSettlementDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override { Assign(); }

  // Takes the rounds not shown yet (marking each shown) and lists them; none: closes.
  void Assign();
  void RenderListItem(int index, platform::GObject* row);

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _closeBtn = nullptr;
  std::vector<pbproto::WealthRoundInfo> ShowRound;
};

}  // namespace activity
