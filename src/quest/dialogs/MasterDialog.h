// The master screen: one account-wide master at a time (its grade now and after the upgrade, the
// tracked value, the requirement while it is not met, the attribute changes of the next grade and
// the upgrade button), with three tabs for the hero-level, equipment and artifact masters. The
// camp screen opens `SlbMasterDialog`, which shows the camp master with its own cell resources.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<quest::MasterDialog>("MasterDialog");
//   dialog->Assign(pbproto::MasterType::MasterEquip);   // selects tab 2
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "hero/ui/HeroScreenCells.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace hero {
class MasterData;
class MasterModel;
}  // namespace hero
namespace platform {
class Controller;
}

namespace quest {

// One attribute row of the master screen.
class OnMasterItemRenderer : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "OnMasterItemRenderer"; }
  void Assign(const player::AttrCell& attr, bool showUpgradeVFX);

  platform::GTextField* _txtTitle = nullptr;
  platform::GTextField* _txtBeforeValue = nullptr;
  platform::GTextField* _txtAfterValue = nullptr;
  platform::GLoader3D* _vfxLevelUp = nullptr;
  // How often the level-up effect was played on this row.
  int vfxPlays = 0;
};

// The hero, equipment and artifact screens open it by its row and assign the master type
// through hero::IIdAssignDialog.
class MasterDialog : public ui::UIDialog, public hero::IIdAssignDialog {
 public:
  MasterDialog();
  std::string BindClassName() const override { return "MasterDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  // The cell resource of the attribute list (the index is not read).
  virtual std::string OnItemProvider(int index);

  void Assign(pbproto::MasterType type);
  void Assign(std::int32_t type) override { Assign(static_cast<pbproto::MasterType>(type)); }
  void ShowMaster(pbproto::MasterType type);
  void Refresh();
  void RefreshTabRedDots();
  void OnUpgrade();
  // The rows of the grade step (type, from) to (type, to) whose new value is above 0.
  static std::vector<player::AttrCell> AttrRows(pbproto::MasterType type, std::int32_t from, std::int32_t to);

  platform::GComponent* _widget = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _lock = nullptr;
  platform::GButton* _btnClose = nullptr;
  platform::GButton* _btnUpgrade = nullptr;
  platform::GTextField* _txtCondition = nullptr;
  platform::GTextField* _txtLevel = nullptr;
  platform::GTextField* _txtBeforeGrade = nullptr;
  platform::GTextField* _txtAfterGrade = nullptr;
  platform::GList* _listAttr = nullptr;
  std::array<platform::Controller*, 3> _redDotTabs{};
  platform::Controller* _redDotUpgrade = nullptr;
  std::array<pbproto::MasterType, 3> _page2Type;
  hero::MasterData* _masterData = nullptr;
  hero::MasterModel* _model = nullptr;
  std::vector<player::AttrCell> _attrs;
  bool _showUpgradeVFX = false;

 private:
  void SetGrade(platform::GTextField* field, std::int32_t grade);
  bool pageFromCode_ = false;
};

class SlbMasterDialog : public MasterDialog {
 public:
  std::string BindClassName() const override { return "SlbMasterDialog"; }
  std::string OnItemProvider(int index) override;
};

}  // namespace quest
