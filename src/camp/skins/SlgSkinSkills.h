// The skin-skill screen: the skills of every town and march-team skin in three tabs (town passive,
// march-team passive, march-team active), each with whether the player has it and what it is doing;
// a passive skill is selected onto the town or a march team, an active one cast with morale.
// The morale, its cap and the countdown to the next recovery sit beside. SlgChooseSkillItem is one
// skill. Opened by its row name from data.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "camp/skins/SlgCustomization.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class SlgSkinStar;
}
namespace platform {
class Controller;
class GButton;
class GList;
class GProgressBar;
class GTextField;
class GTweener;
}  // namespace platform
namespace widget {
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget

namespace camp {

class SlgCustomSkillIcon;

class SlgChooseSkillItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://SlbSkin/Unit_ChooseSkill";
  ~SlgChooseSkillItem() override;
  void ConstructFromResource() override;
  const char* TypeName() const override { return "SlgChooseSkillItem"; }
  std::string BindClassName() const override { return "SlgChooseSkillItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Dispose() override;

  void Assign(const config::SlgSkinStar* slgSkinStar, std::int32_t slgSkillid, pbproto::SlgSkinUnitID wantSlgSkinUnitID,
              int state);
  void Activate();
  void NoGet();

  platform::Controller* _state = nullptr;
  platform::Controller* _type = nullptr;
  platform::Controller* _isWear = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GList* _desc = nullptr;
  platform::GTextField* _from = nullptr;
  platform::GButton* _activate = nullptr;
  platform::GButton* _noget = nullptr;
  platform::GTextField* _wear = nullptr;
  SlgCustomSkillIcon* _skill = nullptr;
  platform::GComponent* _cost = nullptr;
  platform::GTextField* _cdText = nullptr;
  platform::GTextField* _limittimeText = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _cd;
  std::shared_ptr<widget::TimeFieldCountDown> _limittime;
  platform::GProgressBar* _cdBar = nullptr;
  platform::GProgressBar* _limittimeBar = nullptr;
  std::vector<std::string> _descLst;
  std::shared_ptr<platform::GTweener> _gTweenerCd;
  std::shared_ptr<platform::GTweener> _gTweenerLimit;
  // The item of the skin the skill comes with (the "no get" tap's source), kept as a number: a
  // reload of the skin table frees its rows while the cell is shown.
  std::int32_t _skinItemId = 0;
  std::int32_t _skillId = 0;
  pbproto::SlgSkinUnitID _slgSkinUnitID = pbproto::SlgSkinUnitID::SlgSkinUnitIDCity;
  int _stateId = 0;

 private:
  void StopTweens();
};

class SlgBuildingSkinSkillDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SlgBuildingSkinSkillDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  void TabRender(int index, platform::GObject* item);
  void OnClickTab(int index);
  void OnClickCoach(int index);
  void Render(int index, platform::GObject* item);
  int StateOf(std::int32_t skillId) const;
  void SetMorale();

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _wallList = nullptr;
  platform::GList* _tab = nullptr;
  platform::GList* _coachLst = nullptr;
  platform::GComponent* _morale = nullptr;
  platform::Controller* _recover = nullptr;
  platform::GTextField* _pstimeText = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _pstime;
  // 0 until a tab sets it.
  pbproto::SlgSkinUnitID _slgSkinUnitID = static_cast<pbproto::SlgSkinUnitID>(0);
  bool _isInCoachActiveState = false;
  // Each listed skill's skin star row, by the row's skin id and star: the row is looked up when
  // the skill's cell is drawn, so a reload of the skin stars is read afresh.
  std::map<std::int32_t, SkinStarKey> _skinStars;
  std::vector<pbproto::SlgSkinUnitID> _slgCoachUnitIDs{pbproto::SlgSkinUnitID::SlgSkinUnitIDCoach1,
                                                       pbproto::SlgSkinUnitID::SlgSkinUnitIDCoach2,
                                                       pbproto::SlgSkinUnitID::SlgSkinUnitIDCoach3};
  std::vector<std::int32_t> _cityPassiveSkinSkills;
  std::vector<std::int32_t> _coachPassiveSkinSkills;
  std::vector<std::int32_t> _coachActiveSkinSkills;
  std::vector<std::int32_t> _curChooseSkinSkills;
  int _selectCoachTabBtnIdx = 0;
};

// Builds the skill cell for its package item ("ui://SlbSkin/Unit_ChooseSkill").
void RegisterSlgSkinSkills();

}  // namespace camp
