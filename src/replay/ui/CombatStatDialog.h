// The statistics tables after a replayed fight: one row per hero of a side, then the side's
// wall, with damage dealt, damage received, healing (each a number, a bar and a percentage of
// the round's best fighter) and the controls applied; the side's most valuable fighter is
// marked. PvpCombatStatDialog switches between the own and the opponent's side and gives
// several rounds a tab each; BabelTowerCombatStatDialog has a page per round, always the
// attacking side. Both open by their row names.
//
//   auto d = co_await replay::OpenCombatView("PvpCombatStatDialog");
//   if (auto* stat = dynamic_cast<replay::PvpCombatStatDialog*>(d.get())) stat->Assign(info, record);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/ICombatFighter.h"
#include "net/messages/combat.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "replay/CombatProviders.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace replay {

// One statistic of a row ("ui://GameOver/Unit_num").
class CombatStatNumber : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://GameOver/Unit_num";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitNumber"; }
  // The value, and its share of `max` as a bar and a percentage.
  void Assign(double value, double max);

  platform::GTextField* value = nullptr;
  platform::GProgressBar* progress = nullptr;
  platform::GProgressBar* percent = nullptr;
};

// One fighter's row ("ui://GameOver/Unit_CombatStatItem").
class PvpCombatStatItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://GameOver/Unit_CombatStatItem";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PvpCombatStatItem"; }
  void Assign(const pbproto::ICombatFighter& fighter, double maxDamage, double maxDamageReceived, double maxHealing);
  void SetMvp(bool mvp);

  platform::GComponent* head = nullptr;
  platform::GComponent* wall = nullptr;
  platform::GTextField* name = nullptr;
  platform::GTextField* percentText = nullptr;
  platform::GTextField* force = nullptr;
  CombatStatNumber* damage = nullptr;
  CombatStatNumber* damageReceived = nullptr;
  CombatStatNumber* healing = nullptr;
  platform::GTextField* controlTime = nullptr;
  platform::Controller* mvp = nullptr;
  platform::Controller* style = nullptr;
  // The wall cell's skin row shown (its icon and rank), for the wall row.
  std::string wallIcon;
  std::int32_t wallRank = 0;
};

class CombatStatDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // Rebuilds the table for one round (none: empty) and side.
  void RefreshList(const pbproto::CombatFrameInfo* currInfo, std::int32_t camp);
  double GetScore(const pbproto::ICombatFighter& fighter) const;

  platform::GComponent* widget = nullptr;
  platform::GList* list = nullptr;
  std::vector<const pbproto::ICombatFighter*> _fighters;
  double _totalDamage = 0, _totalDamageReceived = 0, _totalHealing = 0;
  double _maxDamage = 0, _maxDamageReceived = 0, _maxHealing = 0;
  const pbproto::ICombatFighter* _mvp = nullptr;

 protected:
  template <class T>
  T* WidgetChild(std::string_view childName) const {
    return widget ? dynamic_cast<T*>(widget->GetChild(childName)) : nullptr;
  }
};

class PvpCombatStatDialog final : public CombatStatDialog, public IPvpResultView {
 public:
  std::string BindClassName() const override { return "PvpCombatStatDialog"; }
  void InitComponent() override;

  void Assign(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) override;
  void Assign(std::vector<pbproto::CombatFrameInfo> infos, std::vector<pbproto::CombatRecordInfo> records);
  void Refresh(const pbproto::CombatFrameInfo* info, const pbproto::CombatRecordInfo* record);
  void SetCamp(const pbproto::CombatRecordInfo* record);
  std::int32_t GetCampType() const;
  void SwitchGroup();

  platform::Controller* page = nullptr;
  platform::Controller* groupCtrl = nullptr;
  platform::GList* groupList = nullptr;
  std::vector<pbproto::CombatFrameInfo> _infos;
  std::vector<pbproto::CombatRecordInfo> _records;
  int _selectedGroup = 0;
  const pbproto::CombatFrameInfo* _currInfo = nullptr;
  std::int32_t _selfCamp = 1, _opponentCamp = 2;

 private:
  // The one round of the single-round form.
  pbproto::CombatFrameInfo _single;
};

class BabelTowerCombatStatDialog final : public CombatStatDialog {
 public:
  std::string BindClassName() const override { return "BabelTowerCombatStatDialog"; }
  void InitComponent() override;
  void Assign(std::vector<pbproto::CombatFrameInfo> infos);
  const pbproto::CombatFrameInfo* GetCurrInfo() const;

  platform::Controller* page = nullptr;
  std::vector<pbproto::CombatFrameInfo> _infos;
};

// Binds the rows' package items to their classes.
void RegisterCombatStatItems();

}  // namespace replay
