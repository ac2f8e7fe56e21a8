// The harvest screen's elite-monster page and its monster switch view. The page looks at one
// elite monster of the list the server keeps (SaveAQiuData.MonsterStepList) at a time: its head,
// its distance from the boss, the player who killed it, its sure and possible rewards, its
// damage ranking with the rank rewards, the player's own row, and the claim of the rewards that
// wait. SavaAQiuSwitchViewDialog lists the other monsters of the list; picking one asks the
// server for its detail, whose push redraws the page.
//
//   page->Assign(seasonId, extraId);   // from the harvest screen's refresh
//   page->CheckUpdate();               // each frame of the harvest screen
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "net/messages/saveaqiu.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GList;
}  // namespace platform
namespace social {
class UnitHead;
}
namespace widget {
class IdNumItemWrapList;
}

namespace activity {

class SaveAQiuHarvestAtStrongholdMonsterPage : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1023_SaveAQiu/Unit_EliteMonster";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SaveAQiuHarvestAtStrongholdMonsterPage"; }
  const char* TypeName() const override { return "SaveAQiuHarvestAtStrongholdMonsterPage"; }

  // The first call asks for the detail of the farthest monster met (the highest step).
  void Assign(std::int32_t seasonId, std::int32_t extraId);
  void Refresh();
  // Redraws when the list or the detail of a monster has been pushed this frame.
  void CheckUpdate();

  ActParam _actPararm;
  std::vector<pbproto::MonsterNodeAttackRankInfo> _rankData;
  bool _isRequseted = false;

  platform::GLoader* loaderIcon = nullptr;
  platform::GTextField* txtName = nullptr;
  platform::GTextField* txtPos = nullptr;
  platform::GButton* changeBtn = nullptr;
  platform::GButton* getBtn = nullptr;
  platform::GList* list = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* hasPlayer = nullptr;
  social::UnitHead* player = nullptr;
  platform::GTextField* playerName = nullptr;
  platform::GTextField* serviceName = nullptr;
  std::shared_ptr<widget::IdNumItemWrapList> list1;
  std::shared_ptr<widget::IdNumItemWrapList> list2;
  platform::GComponent* self = nullptr;

 private:
  std::int32_t SeasonId() const;
  void DrawRankRow(int index, platform::GComponent* row);
  void DrawOwnRowUnranked();
  // The shared head handler: the profile of ranking entry `index`.
  void OnClickHead(int index);
};

// A row of the switch view: one other monster of the list.
class SavaAQiuSwitchViewItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1023_SaveAQiu/Unit_Examine";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SavaAQiuSwitchViewItem"; }
  const char* TypeName() const override { return "SavaAQiuSwitchViewItem"; }

  void Assign(std::int32_t index, const ActParam& actParam);
  void OnClickSeek();

  platform::GLoader* loaderIcon = nullptr;
  platform::GTextField* txtName = nullptr;
  platform::GTextField* txtPos = nullptr;
  platform::GButton* seekBtn = nullptr;
  std::int32_t index = -1;
  ActParam _actParam;
};

class SavaAQiuSwitchViewDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SavaAQiuSwitchViewDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  ActParam _actParam;
  std::vector<std::int32_t> _showlist;
  platform::GButton* _backBtn = nullptr;
  platform::GLoader* _loaderIcon = nullptr;
  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtPos = nullptr;
  platform::GList* _list = nullptr;
};

}  // namespace activity
