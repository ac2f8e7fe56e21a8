// The treasure pot's two read-only lists, opened from its board: the chance of each outcome
// computed from the season's pot rows (the item pots one by one, the multiplier pots grouped by
// multiplier) and the player's settled boards, newest first, each with its time in the server's
// zone, its total multiplier and its rewards.
//
//   ui::UIHelper::OpenDialog<activity::TreasureBowlProbabilityFormulaDialog>("TreasureBowlProbabilityFormulaDialog")
//       .Then([table](auto d) { if (d) d->Assign(table); });
//   ui::UIHelper::OpenDialog<activity::TreasureBowlRecordDialog>("TreasureBowlRecordDialog").Forget();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/draws/TreasureBowlData.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"

namespace platform {
class Controller;
}

namespace activity {

// The item cell of the pot's lists.
inline constexpr const char* kTreasureBowlItemUrl = "ui://Activity1029_TreasureBowl/Unit_Item";

// One group of the chance list: its page (0 item pots, 1 multiplier pots), its share of the whole
// and one cell per outcome.
class TreasureBowlProbabilityItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1029_TreasureBowl/Unit_ProbabilityGroup";
  // The outcome cell's children.
  static constexpr const char* kStateController = "state";
  static constexpr const char* kItemChild = "item";
  static constexpr const char* kTimesChild = "times";
  static constexpr const char* kProbabilityChild = "probability";

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TreasureBowlProbabilityItem"; }
  const char* TypeName() const override { return "TreasureBowlProbabilityItem"; }

  // allRate: the sum of every pot row's weight (0 shows every share as 0 %).
  void Assign(std::int32_t allRate, std::vector<TreasureBowlProbabilityInfo> infos, std::int32_t index);
  // weight / allRate in the percent form ("40.00%"); nothing to share shows 0 %.
  static std::string Share(std::int64_t weight, std::int64_t allRate);

  platform::Controller* _state = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GList* _itemList = nullptr;
  float totalRate = 0;
  std::vector<TreasureBowlProbabilityInfo> datas;

 private:
  void RenderCell(int index, platform::GObject* cell);
};

class TreasureBowlProbabilityFormulaDialog : public ui::UIDialog {
 public:
  // The list's groups: the item pots and the multiplier pots.
  static constexpr int kGroups = 2;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TreasureBowlProbabilityFormulaDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // Keeps the board's pot rows and lists their two groups.
  void Assign(const config::ActivityTreasurePotTable* table);

  platform::GList* _list = nullptr;
  platform::GButton* _close = nullptr;
  const config::ActivityTreasurePotTable* treasureTable = nullptr;
};

// One settled board.
class TreasureBowlRecordItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1029_TreasureBowl/Unit_Record";
  static constexpr const char* kDateFormat =
      "M\xE6\x9C\x88"
      "d\xE6\x97\xA5";  // "M月d日"
  static constexpr const char* kTimeFormat = "HH:mm:ss";

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TreasureBowlRecordItem"; }
  const char* TypeName() const override { return "TreasureBowlRecordItem"; }

  void Assign(const pbproto::TreasurePotHistoryInfo& record);

  platform::GTextField* _time = nullptr;
  platform::GTextField* _timeHour = nullptr;
  platform::GTextField* _rate = nullptr;
  platform::GList* _itemList = nullptr;
  std::vector<pbproto::ItemShowInfo> items;

 private:
  void RenderItem(int index, platform::GObject* cell);
};

class TreasureBowlRecordDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TreasureBowlRecordDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  // One row per settled board of the node's history.
  void Assign();

  platform::GList* _list = nullptr;
  platform::GButton* _btnClose = nullptr;
};

// The two lists' dialog types under their row names, and their rows' and item cells' classes.
std::vector<ui::DialogType> TreasureBowlListTypes();
void RegisterTreasureBowlListComponents();

}  // namespace activity
