// The damage statistics dialog: how much damage each hero and each wall skill
// dealt in a battle, highest first, with its share of the total and a bar scaled
// to the top hero (the MVP, whose row is marked). DamagePanel holds the list and
// RoleDamage is one row; both are package items of their own.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<BattleStatDialog>();
//   if (dialog) dialog->Assign(battle::HeroHelper::GetGameOverDamage(world));
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/result/GameOverDamageData.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GList;
class GObject;
class GProgressBar;
class GTextField;
}  // namespace platform

namespace battle {

// One row: a hero (style page 0) or a wall skill (style page 1), its damage, share and bar.
class RoleDamage : public platform::GComponent, public ui::IBindable {
 public:
  static void RegisterAll();
  void ConstructFromResource() override;
  const char* TypeName() const override { return "RoleDamage"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RoleDamage"; }
  void Assgin(const GameOverDamageData& hero, double curValue, double maxValue, double sumDamage);

  platform::GComponent* role = nullptr;
  platform::GComponent* item = nullptr;
  platform::GTextField* heroname = nullptr;
  platform::GTextField* num = nullptr;
  platform::GProgressBar* exp = nullptr;
  platform::GTextField* force = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _style = nullptr;
};

// The list of rows, sorted by damage.
class DamagePanel : public platform::GComponent, public ui::IBindable {
 public:
  static void RegisterAll();
  void ConstructFromResource() override;
  const char* TypeName() const override { return "DamagePanel"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DamagePanel"; }
  void Assgin(const std::vector<GameOverDamageEntry>& heroDamage, const GameOverDamageEntry& mvp);
  void OnRenderItem(int index, platform::GObject* cell);

  platform::GList* list = nullptr;
  std::vector<GameOverDamageEntry> _heroDamage;
  std::vector<GameOverDamageEntry> _sortIndex;
  GameOverDamageEntry _mvpUid;
  double sumDamage = 0;
};

class BattleStatDialog : public ui::UIDialog {
 public:
  // The panel and row cells for their package items.
  static void RegisterAll();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BattleStatDialog"; }
  platform::Task<bool> WaitReady() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::vector<GameOverDamageEntry>& overDamage);
  // The top hero (the first of equal ones); the first entry when no hero dealt damage.
  static GameOverDamageEntry FindMvp(const std::vector<GameOverDamageEntry>& overDamage);

  DamagePanel* _widget = nullptr;
  std::vector<GameOverDamageEntry> _overDamage;
};

}  // namespace battle
