// The digit-slot lottery's history: the player's own draws, newest first, each with its time,
// its stake times its rate, and its payout. The list is fetched once per draw (the node keeps it
// until the next draw) and refreshed when it arrives.
//
//   ui::UIHelper::OpenDialog<activity::FlipDigitLotteryHistoryDialog>("FlipDigitLotteryHistoryDialog", std::any(wrap)).Forget();
#pragma once

#include <string>
#include <vector>

#include "activity/draws/FlipDigitLotteryData.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace activity {

class FlipDigitLotteryHistoryItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1010_FlipDigitLottery/Unit_FlipDigitLotteryHistory";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "FlipDigitLotteryHistoryItem"; }
  const char* TypeName() const override { return "FlipDigitLotteryHistoryItem"; }

  void Assign(const FlipDigitLotteryActivityWrap& wrap, const pbproto::ActivityDiamondDoublingHistoryItem& history);

  platform::GTextField* _time = nullptr;
  platform::GTextField* _cost = nullptr;
  platform::GTextField* _reward = nullptr;
};

class FlipDigitLotteryHistoryDialog : public ui::UIDialog {
 public:
  void OnCreate(const Args& args) override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "FlipDigitLotteryHistoryDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  void Refresh();

  platform::GList* _list = nullptr;
  platform::GButton* _btnClose = nullptr;
  FlipDigitLotteryActivityWrap _wrap;
  FlipDigitLotteryData* _data = nullptr;
  FlipDigitLotteryHistoryList _historyList;

 private:
  int _subscription = 0;
};

}  // namespace activity
