// The stronghold's hero change screen: the heroes reported for the node-path adventure with
// their adventure power, their free fights left and the stamina their next fight costs, by race
// tab; the player picks the hero to send against the monster, or changes the rule by which the
// stronghold picks one itself (kept on the server as a player value; the screen closes once the
// change comes back). SaveAQiuHero is one hero's cell.
//
//   auto d = co_await ui::UIHelper::OpenDialog<activity::ChangeHeroesDialog>("ChangeHeroesDialog", std::any(actParam));
//   d->Assgin([](const pbproto::SaveAQiuHeroInfo* picked) { Refresh(picked); }, current);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "net/messages/saveaqiu.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ActivitySeason;
}
namespace hero {
class UnitRole;
}
namespace platform {
class Controller;
class GComboBox;
class GList;
}  // namespace platform

namespace activity {

class SaveAQiuHero : public platform::GButton, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1023_SaveAQiu/Unit_HeroDetails2";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SaveAQiuHero"; }
  const char* TypeName() const override { return "SaveAQiuHero"; }

  // `selectHero` is the stronghold's current hero (marked), or null.
  void Assign(const pbproto::SaveAQiuHeroInfo& info, const config::ActivitySeason* table,
              const pbproto::SaveAQiuHeroInfo* selectHero);

  hero::UnitRole* _role = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _force = nullptr;
  platform::GTextField* _txtCostNum = nullptr;
  platform::GTextField* _psNum = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _needPs = nullptr;
};

class ChangeHeroesDialog : public ui::UIDialog {
 public:
  // Takes the picked hero, or null after the rule changed.
  using ChooseFn = std::function<void(const pbproto::SaveAQiuHeroInfo*)>;

  std::string BindClassName() const override { return "ChangeHeroesDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  // Keeps the callback and the stronghold's hero (copied; null for none), selects the first race
  // tab and refreshes.
  void Assgin(ChooseFn choose, const pbproto::SaveAQiuHeroInfo* selectHero);
  void Refresh();
  std::int32_t SeasonID() const;

  ActParam _actParam;
  // The season's row as the season table holds it now, looked up on each use so a reload between
  // the drawing and a tap or the next render reads the new load's nested tables.
  const config::ActivitySeason* Table() const;
  std::vector<pbproto::SaveAQiuHeroInfo> ShowHeroList;
  std::int32_t curType = 0;
  std::optional<pbproto::SaveAQiuHeroInfo> selectHero;
  ChooseFn choose;
  bool WaitPlayValueDirty = false;

  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _tabList = nullptr;
  platform::GButton* _refreshBtn = nullptr;
  platform::GButton* _add = nullptr;
  platform::GTextField* _psNum = nullptr;
  platform::GComboBox* _combox = nullptr;

 private:
  void BuildList();
  void ShowStamina();
  // The currency of the first paid fight, 0 when no cost row covers it.
  std::int32_t StaminaItem() const;
  void OnConfirm();
  void OnRuleChanged();
};

}  // namespace activity
