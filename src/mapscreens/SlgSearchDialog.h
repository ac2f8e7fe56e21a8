// The unit search: the player picks a kind of world-map unit (a SlgUnitSearch row) and a level and
// asks the server for one; the answer moves the map to the unit found. Monster levels are capped by
// the season stage's maximum (higher with the season card) and, except for snow monsters, by the
// monsters already beaten. The last kind and each kind's last level stay on the device; searches
// are at least SlgSearchInterval seconds apart for the whole process.
//
//   ui::UIHelper::OpenDialog<mapscreens::SlgSearchDialog>("SlgSearchDialog").Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mapscreens/SlgAssembleCoachItem.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class SlgUnitSearch;
}
namespace platform {
class Controller;
class GSlider;
}  // namespace platform
namespace player {
class AdditionData;
}
namespace worldmap {
class SlgData;
}

namespace mapscreens {

class SlgSearchItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgSearchItem"; }
  void Assign(const config::SlgUnitSearch& config);

  platform::GTextField* _name = nullptr;
  platform::GLoader* _unitIcon = nullptr;
};

class SlgSearchDialog : public ui::UIDialog {
 public:
  static constexpr const char* SelectedIndexKey = "SlgSearchSelectedIndex";
  static constexpr const char* SelectedLevelKey = "SlgSearchSelectedLevel_";

  SlgSearchDialog();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgSearchDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  // A tap on a list entry; nothing when it is the kind shown.
  void OnClickKind(int index);
  void SetLevel(std::int32_t level);
  void OnClickSearch();
  int SelectedIndex() const { return selectedIndex_; }

  // The search kinds' ids in table order and the id of the kind shown; the rows are looked up on
  // each use, so a reload of the version's search table between the drawing and a tap is read
  // afresh.
  std::vector<std::int32_t> _kindIds;
  std::int32_t _currentId = 0;
  // The shown kind's row as the version's table holds it now; none when none is shown or a reload
  // took it away.
  const config::SlgUnitSearch* Current() const;
  std::int32_t _level = 1;
  std::int32_t _maxLevel = 1;
  std::int32_t _maxClgLevel = 1;
  std::int32_t _searchGap = 5;
  static inline std::int64_t _lastSearchTime = 0;
  player::AdditionData* _additionData = nullptr;
  worldmap::SlgData* _slgData = nullptr;

  platform::GList* _list = nullptr;
  platform::GSlider* _slider = nullptr;
  platform::GButton* _btnMinus = nullptr;
  platform::GButton* _btnAdd = nullptr;
  platform::GButton* _btnSearch = nullptr;
  platform::GButton* _btnResource = nullptr;
  platform::GTextField* _txtLevel = nullptr;
  platform::GTextField* _txtMaxLevel = nullptr;
  platform::GTextField* _txtLimit = nullptr;
  platform::GTextField* _powerDesc = nullptr;
  platform::Controller* _hasTimes = nullptr;
  platform::Controller* _hasPower = nullptr;
  platform::Controller* _c2 = nullptr;
  platform::Controller* _c3 = nullptr;
  platform::Controller* _seasonCardTips = nullptr;
  platform::GButton* _seasonCard = nullptr;
  platform::GObject* _widget = nullptr;

 private:
  bool HasSeasonCard() const;
  bool IsCapped() const;
  void ShowKind(int index);
  void SetupKind();
  std::int32_t StoredLevel() const;
  std::map<platform::GObject*, std::shared_ptr<SlgSearchItem>> items_;
  // The power text's package pattern, put back after the text was emptied.
  std::string powerPattern_;
  int selectedIndex_ = -1;
};

}  // namespace mapscreens
