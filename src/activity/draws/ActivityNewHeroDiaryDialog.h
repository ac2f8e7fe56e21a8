// The new-hero promotion's trial diary: one row per trial of the season's hero map table, in
// table order, with its name and rewards. The trial after the highest cleared one can be
// challenged (its icon opens the trial line-up), later ones are locked (their icon tells why),
// earlier ones show cleared. ActivityNewHeroDiaryDialog2 is the same page under a second layout.
//
//   ui::UIHelper::OpenDialog<activity::ActivityNewHeroDiaryDialog>("ActivityNewHeroDiaryDialog",
//   std::any(activity::ActParam(71))).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/TemplateDialog.h"
#include "ui/UIControlBinding.h"

namespace config {
class ActivityHeroMap;
class ActivitySeason;
}  // namespace config
namespace platform {
class GButton;
class GList;
class GLoader;
class GObject;
class GTextField;
class Controller;
}  // namespace platform
namespace widget {
class IdNumItemList;
}

namespace activity {

// The item cell of the new-hero pages' lists.
inline constexpr const char* kNewHeroItemUrl = "ui://ActivityNewHero/Unit_Item";

// One trial row of the diary.
class ActivityHeroLevelItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://ActivityNewHero/Unit_HeroLevel";
  // The child whose tap acts on the row.
  static constexpr const char* kIconChild = "icon";
  enum State : std::int32_t { Challengeable = 0, Locked = 1, Cleared = 2 };

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ActivityHeroLevelItem"; }
  const char* TypeName() const override { return "ActivityHeroLevelItem"; }

  // Shows the trial's name and rewards and its state against the highest cleared trial.
  void Assgin(const config::ActivityHeroMap& data, std::int32_t CurLevel);
  // Shows state page `index` when it is one of the controller's pages; otherwise nothing.
  void SetState(std::int32_t index);
  // The state Assgin gives a trial id against the highest cleared trial.
  static State StateOf(std::int32_t id, std::int32_t CurLevel);

  platform::GLoader* _icon = nullptr;
  platform::GLoader* _mask = nullptr;
  platform::GTextField* _title = nullptr;
  std::shared_ptr<widget::IdNumItemList> _list;
  platform::Controller* _state = nullptr;
  State state = Locked;
};

class ActivityNewHeroDiaryDialog : public TemplateDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ActivityNewHeroDiaryDialog"; }
  void InitComponent() override;
  void OnOpen() override;

  // Fills the rows from the page's season and the highest cleared trial of the current season.
  void Assgin();
  // Opens the trial line-up.
  static void GoGroup();

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GList* _tabList = nullptr;
  // The ids of the season's trial rows in file order, made on each fill; the list looks each row
  // up when it draws it, so a reload of the trial table is read at the next draw.
  std::vector<std::int32_t> _ids;
  std::int32_t CurLevel = 0;
  // The page's season row as the season table holds it now; null when gone.
  const config::ActivitySeason* Season() const;

 private:
  void RenderRow(int index, platform::GObject* row);
};

class ActivityNewHeroDiaryDialog2 : public ActivityNewHeroDiaryDialog {
 public:
  std::string BindClassName() const override { return "ActivityNewHeroDiaryDialog2"; }
};

// The diary pages under their row names, and the row's and item cell's classes at their addresses.
std::vector<ui::DialogType> NewHeroDiaryTypes();
void RegisterNewHeroDiaryComponents();

}  // namespace activity
