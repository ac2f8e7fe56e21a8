// The totem collection's album, opened from the draw page: a handbook of every totem with its draw
// odds and score, the suits with the player's progress per totem, and the suit rewards, where one
// claim takes every claimable suit of the season. A tap on a reward's suit picture opens a small
// tip with that suit's progress; the next tap anywhere closes it.
//
//   ui::UIHelper::OpenDialog<activity::ActivityCollectionAwardDialog>("ActivityCollectionAwardDialog", std::any(actParam));
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ActivitySeason;
class ActivityTotem;
class ActivityTotemCollection;
class ActivityTotemTable;
}  // namespace config
namespace widget {
class ButtonWithRedDot;
class IdNumItemList;
}  // namespace widget

namespace activity {

class CollectionHandbookItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1008_Collection/Unit_Handbook";
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CollectionHandbookItem"; }
  const char* TypeName() const override { return "CollectionHandbookItem"; }
  // The probability shown as a whole percentage ("P0").
  void Assign(const config::ActivityTotem& info, double probability);

  platform::GLoader* _icon = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _probability = nullptr;
  platform::GTextField* _num = nullptr;
};

class CollectionSuitItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1008_Collection/Unit_Suit";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CollectionSuitItem"; }
  const char* TypeName() const override { return "CollectionSuitItem"; }
  // Progress of each totem of the suit measured from `Index` completions; `suitDesc` formatted
  // with Index.
  void Assign(const config::ActivityTotemCollection* info, std::int32_t Index, const std::string& suitDesc);
  void RenderCell(int index, platform::GObject* cell);
  // The suit's row as the open album's season holds it now; null when gone.
  const config::ActivityTotemCollection* Info() const;

  platform::GTextField* _title = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GList* _list = nullptr;
  // The suit shown (0 for none): its row and its totems' rows are looked up when a cell is drawn,
  // so a reload of the season's tables is read afresh.
  std::int32_t _suitId = 0;
  std::int32_t ShowIndex = 0;
};

class CollectionSuitRewardItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1008_Collection/Unit_SuitReward";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CollectionSuitRewardItem"; }
  const char* TypeName() const override { return "CollectionSuitRewardItem"; }
  void Assign(const config::ActivityTotemCollection* info, std::int32_t index, const std::string& suitDesc,
              const std::map<std::int32_t, std::int32_t>* rewardSuitData);
  // Claims every claimable suit of the open album's season.
  void OnClickGet();
  void OnClickGo();
  void OnClickTip();
  // The suit's row as the open album's season holds it now; null when gone.
  const config::ActivityTotemCollection* Info() const;

  platform::GTextField* _title = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GList* _listControl = nullptr;
  std::shared_ptr<widget::IdNumItemList> _list;
  platform::GProgressBar* _bar = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _get = nullptr;
  platform::GButton* _go = nullptr;
  platform::GButton* _award = nullptr;
  // The suit shown (0 for none), looked up on a tap: a suit a reload took away opens no tip.
  std::int32_t _suitId = 0;
  const std::map<std::int32_t, std::int32_t>* _rewardSuitData = nullptr;
  std::int32_t showIndex = 0;
};

class ActivityCollectionAwardDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "ActivityCollectionAwardDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  // Selects tab `typeId` and refreshes it.
  void Assgin(int typeId);
  void OnTypeChanged();
  void ShowHandbook();
  void ShowSuits();
  void ShowRewards();
  // The completion count shown for a suit: its claimable count when above 0, else its claimed one.
  std::int32_t ShownCount(std::int32_t suitId) const;
  // The open album, or null.
  static std::shared_ptr<ActivityCollectionAwardDialog> Open();
  // The album's season row as the season table holds it now (null when gone): looked up on each
  // use, as are the rows of its nested tables, so a reload is read at the next draw or tap.
  const config::ActivitySeason* Season() const;

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::Controller* _type = nullptr;
  platform::GList* _handbook = nullptr;
  platform::GList* _suit = nullptr;
  platform::GList* _award = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _reward;
  std::int32_t _seasonId = 0;
  std::map<std::int32_t, std::int64_t> drawWeight;
  std::map<std::int32_t, std::int32_t> rewardSuitData;
  std::int32_t _Weight = 0;
  // The handbook's totem ids in display order (highest first), made on each showing of the tab.
  std::vector<std::int32_t> _handbookIds;
};

class ActivityCollectionSuitTipDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "ActivityCollectionSuitTipDialog"; }
  void OnOpen() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }
  void Assign(const config::ActivityTotemCollection* info, std::int32_t index);

  CollectionSuitItem* _item = nullptr;

 private:
  int _stageListener = -1;
};

}  // namespace activity
