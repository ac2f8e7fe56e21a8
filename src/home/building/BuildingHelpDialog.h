// The help requests the player can answer, on two tabs: research help (Tech) and camp help
// (Camp, from the clan). One button answers all of both kinds. Opened with a HelpTabType
// argument (none: Tech); reopening keeps the tab shown.
//
//   ui::UIHelper::OpenDialog<home::BuildingHelpDialog>("BuildingHelpDialog", home::HelpTabType::Camp).Forget();
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/help.pb.h"
#include "net/messages/talent.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GProgressBar;
}  // namespace platform
namespace social {
class UnitHead;
}

namespace home {

enum class HelpTabType : std::int32_t { Tech = 0, Camp = 1 };

// A request row of "ui://Slb_Research/Unit_HelpCamp": page 0 of `_slg` a research request,
// page 1 a camp request.
class HelpListItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Research/Unit_HelpCamp";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HelpListItem"; }

  void AssignTech(const pbproto::TechHelpInfo& info);
  void AssignCamp(const pbproto::HelpInfo& info);

  platform::GTextField* _name = nullptr;
  platform::GTextField* _type = nullptr;
  platform::GTextField* _text = nullptr;
  social::UnitHead* _player = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GTextField* _barNum = nullptr;
  platform::Controller* _slg = nullptr;
  platform::Controller* _state = nullptr;
};

// A research help request as the building screens show it ("ui://Slb_Building/Unit_HelpCamp"):
// the name, head, help kind and request text of the help screen's research row.
class BuildingHelpItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Building/Unit_HelpCamp";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BuildingHelpItem"; }

  // Ignored without a request.
  void Assign(const pbproto::TechHelpInfo* info);

  platform::GTextField* _name = nullptr;
  platform::GTextField* _type = nullptr;
  platform::GTextField* _text = nullptr;
  social::UnitHead* _player = nullptr;
  // A copy: the research node replaces its request list with every push.
  std::optional<pbproto::TechHelpInfo> _info;
};

class BuildingHelpDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "BuildingHelpDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnCreate(const Args& args) override;
  void OnOpen() override;
  void ReOpen(const Args& args) override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(HelpTabType type);
  // Answers every research and camp request, whichever tab is shown.
  void ClickHelp();
  void JumpJoinClan();

  HelpTabType _currentTab = HelpTabType::Tech;
  std::vector<pbproto::TechHelpInfo> _techList;
  std::vector<pbproto::HelpInfo> _campHelpList;

  platform::GTextField* _numHelped = nullptr;
  platform::GTextField* _numHelp = nullptr;
  platform::GTextField* _time = nullptr;
  platform::GTextField* _numFriend = nullptr;
  platform::GTextField* _numTotal = nullptr;
  platform::GTextField* _numTalent = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _joinBtn = nullptr;
  platform::Controller* _tip = nullptr;
  platform::Controller* _empty = nullptr;
  platform::GObject* _mask = nullptr;
  platform::GComponent* _btnList = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GButton* _techBtn = nullptr;
  platform::GButton* _slgBtn = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _clan = nullptr;
  platform::GTextField* _trainingTimes = nullptr;
  platform::GTextField* _treatTimes = nullptr;
  platform::GButton* _helpBtn = nullptr;

 private:
  void ShowTabButtons();
  void FillTechCounters();
  void FillCampCounters();
};

}  // namespace home
