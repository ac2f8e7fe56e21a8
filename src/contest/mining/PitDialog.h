// The pits of one mine slot (PitDialog: the mine's name, the dominant clan, the clan's mark, the
// first three pits in fixed cells and the others in a list; PitList, PitItem) and the player's
// mining teams (LodeTeamDialog: one LodeTeamItem per line-up of the season's group, with the pit
// it holds, its output and its recall, edit and renewal buttons; LodeTeamInfoItem rows).
//
//   dialog->Assgin(3, 1);   // mine 3, slot 1; LodeHelper::ShowPit opens it inside the play window
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/Mining.h"
#include "contest/mining/MiningSlot.h"
#include "net/messages/hero.pb.h"
#include "net/messages/mining.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GTextField;
}  // namespace platform
namespace widget {
class TimeFieldCountDown;
}
namespace clan {
class ClanFlag;
}
namespace social {
class UnitHead;
}

namespace contest {

class PitItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Lode/PitItem";
  static void Register(const std::string& url = ComponentUrl);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PitItem"; }
  const char* TypeName() const override { return "PitItem"; }
  // Nothing happens without a Mining row for the mine.
  void Assgin(const pbproto::MiningPlayerInfo& info, std::int32_t Id, std::int32_t SlotId);

  platform::GTextField* title = nullptr;
  platform::GTextField* name = nullptr;
  platform::GTextField* num = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> time;
  social::UnitHead* role = nullptr;
  platform::GLoader* icon = nullptr;
  platform::Controller* me = nullptr;
  platform::Controller* tribe = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* protect = nullptr;
};

class PitList : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Lode/PitList";
  static constexpr std::int32_t TopCount = 3;
  static void Register(const std::string& url = ComponentUrl);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PitList"; }
  const char* TypeName() const override { return "PitList"; }
  void Assign(const MiningSlot& data);
  // Runs the cells' protection countdowns (once per frame, from the pit screen).
  void StepCountdowns();

  std::array<PitItem*, 3> pits{};
  platform::GList* list = nullptr;
  std::int32_t Id = 0;
  bool isInit = false;
  MiningSlot Data;
  // Where the first assignment scrolled: -1 none, 0..2 a fixed cell, else a list item + 3.
  std::int32_t scrolledTo = -1;
};

class PitDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "PitDialog";
  std::string BindClassName() const override { return "PitDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assgin(std::int32_t id, std::int32_t index);
  void Refresh();
  void ClickMark();

  platform::Controller* state = nullptr;
  platform::Controller* markstate = nullptr;
  std::shared_ptr<clan::ClanFlag> flag;
  platform::GTextField* name = nullptr;
  platform::GTextField* title = nullptr;
  PitList* list = nullptr;
  platform::GButton* backBtn = nullptr;
  platform::GButton* Mark = nullptr;
  std::optional<MiningSlot> data;
  const config::Mining* cfg = nullptr;
  std::int32_t Id = 0;
  std::int32_t SlotId = 0;
};

class LodeTeamInfoItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Lode/LodeTeamInfoItem";
  static void Register(const std::string& url = ComponentUrl);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "LodeTeamInfoItem"; }
  const char* TypeName() const override { return "LodeTeamInfoItem"; }
  void Assgin(const pbproto::MiningPlayerInfo& info, std::int32_t Id, std::int32_t miningIndex, std::int32_t Index);
  void SetTimestamp();
  // Row 2 runs its countdown; row 3 counts the accrued output up once per server second.
  void Step();

  platform::Controller* state = nullptr;
  platform::GTextField* title = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> desc;
  std::int32_t index = 0;
  std::optional<pbproto::MiningPlayerInfo> Info;
  std::int32_t id = 0;
  std::int32_t slot = 0;
  std::int64_t nextMinute = 0;
};

class LodeTeamItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Lode/LodeTeamItem";
  static void Register(const std::string& url = ComponentUrl);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "LodeTeamItem"; }
  const char* TypeName() const override { return "LodeTeamItem"; }
  void Assign(std::int32_t index);
  void SetPage(std::int32_t index);
  void Recall();
  void EditLineUp();
  void Renew();
  // The renewal with `num` items.
  void SendRenew(std::int32_t num);

  platform::Controller* state = nullptr;
  platform::Controller* redDot = nullptr;
  platform::Controller* page = nullptr;
  platform::Controller* protect = nullptr;
  platform::GList* bglist = nullptr;
  platform::GList* rolelist = nullptr;
  platform::GList* infolist = nullptr;
  platform::GButton* callbackBtn = nullptr;
  platform::GButton* callbackBtn3 = nullptr;
  platform::GButton* groupbtn = nullptr;
  platform::GButton* groupbtn3 = nullptr;
  platform::GButton* renewal = nullptr;
  platform::GObject* goformation = nullptr;
  platform::GTextField* fight = nullptr;
  platform::GTextField* desc1 = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> time;
  std::optional<pbproto::MiningPlayerInfo> miningPlayerInfo;
  std::int32_t MiningId = 0;
  std::int32_t MiningIndex = 0;
  std::int32_t curTeam = 0;
  pbproto::PlanDefine type = pbproto::PlanDefine::PlanDefineMining;
  std::vector<pbproto::HeroInfo> heroList;
  std::int64_t Force = 0;

 private:
  platform::Task<> RenewalItems();
};

class LodeTeamDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "LodeTeamDialog";
  std::string BindClassName() const override { return "LodeTeamDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Show();

  platform::Controller* season = nullptr;
  platform::GButton* backBtn = nullptr;
  platform::GList* list = nullptr;
  std::vector<pbproto::PlanDefine> groupList;
};

}  // namespace contest
