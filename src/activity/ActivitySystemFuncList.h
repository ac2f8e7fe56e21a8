// The function buttons of one layout group of a season over a toolkit list: the season's entry
// rows of the group (not those hidden in tabs, nor ShowOnlyInDuration rows once play has ended),
// in LayoutSort order (equal sorts keep table order), each bound to its entry handler and shown
// as a button unless the handler hides it. A row with LinkActivityId opens that activity's
// running season. Used by the tab bar and by play pages for their own button groups.
//
//   auto list = ui::UIObjectWrap<platform::GList>::Create<activity::ActivitySystemFuncList>(glist);
//   list->Setup(15, seasonId, subId, nullptr);
//   list->Refresh();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GList.h"
#include "ui/UIObjectWrap.h"
#include "unlock/DefaultSysFunc.h"

namespace config {
class ActivitySystemUnlock;
}

namespace widget {
class SysFuncActButton;
}

namespace activity {

class ActivitySystemFuncList : public ui::UIObjectWrap<platform::GList> {
 public:
  std::string BindClassName() const override { return "ActivitySystemFuncList"; }

  // Stores the group, season and sub id and the rebuild callback; nothing is built until Refresh.
  void Setup(std::int32_t groupID, std::int32_t seasonID, std::int32_t subID,
             std::function<void(ActivitySystemFuncList&)> onRefresh);
  // Rebuilds rows, handlers and buttons; without the season row or its entry table nothing changes.
  void Refresh();
  void OnRenderItem(int index, platform::GObject* button);
  // A handler of the group changed its unlock state this frame.
  bool IsDirty() const;
  // Rebuilds when IsDirty.
  void Update() override;

  int Count() const { return static_cast<int>(_finals.size()); }
  const std::vector<std::shared_ptr<unlock::DefaultSysFunc>>& FinaList() const { return _finals; }
  // The shown buttons' entry rows as the season's entry table holds them now, one per button in
  // button order; a row a reload took away is null.
  std::vector<const config::ActivitySystemUnlock*> CfgList() const;
  // The entry row of the button at `index` as the table holds it now; none when gone.
  const config::ActivitySystemUnlock* Row(std::size_t index) const;
  std::int32_t GroupID() const { return _groupID; }
  // The season a row's button opens: LinkActivityId's running season, else the list's.
  std::int32_t RowSeason(const config::ActivitySystemUnlock& row) const;

  std::function<void(ActivitySystemFuncList&)> OnRefresh;

 private:
  std::int32_t _groupID = 0;
  std::int32_t _seasonID = 0;
  std::int32_t _subID = 0;
  std::vector<std::shared_ptr<unlock::DefaultSysFunc>> _data;
  std::vector<std::shared_ptr<unlock::DefaultSysFunc>> _finals;
  // What tells a shown button's entry row apart in the season's entry table: its name, sub id and
  // extra id. The row is looked up by these on each use, so a reload of the table is read afresh.
  struct EntryKey {
    std::string name;
    std::int32_t subID = 0;
    std::int32_t extraID = 0;
  };
  std::vector<EntryKey> _finalKeys;
  std::vector<std::shared_ptr<widget::SysFuncActButton>> _btns = std::vector<std::shared_ptr<widget::SysFuncActButton>>(5);
};

}  // namespace activity
