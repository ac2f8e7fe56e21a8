// The skill screen of one companion: its skills (and the next one, locked, with the intimacy it
// needs), the selected skill's bonuses before and after its last level-up, the companion's summed
// skill bonus, single level-ups paid in knowledge or in the high-upgrade item, and the automatic
// run that raises skills one request per skill push until a target level or a knowledge budget is
// reached. BeautySkillUnlockingDialog shows a skill just unlocked and opens the skill screen.
//
//   skillScreen->Assign(12);
//   skillScreen->StartAutoUpgrade(0, 10, 5000, false, true);    // from the settings screen
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "companion/beauty/BeautyScreens.h"
#include "net/messages/beauty.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
}
namespace widget {
class MoneyResWidget;
class UnitConsumeAsset;
}  // namespace widget

namespace companion {

class UnitBeautySkillItem;

class BeautySkillDialog : public ui::UIDialog, public IBeautyCompanionView {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeautySkillDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  // A running automatic run stops first.
  void Close() override;
  void OnClose() override;

  void Assign(std::int32_t beautyId) override;
  void StartAutoUpgrade(std::int32_t startIndex, std::int32_t upToLevel, std::int64_t useKnowlegdeCount, bool isUseItem,
                        bool isUpAllSkills);
  void StopAutoUpgrade();
  // One step of the run; with needDelay after 100 ms.
  void TryUpgradeOnce(bool needDelay);
  void RenderSkill(int index, platform::GObject* item);
  void OnClickSkill(int index, UnitBeautySkillItem* cell, bool hadRedDot);
  void RefreshDetails();
  void OnClickUpgrade(bool high);
  void OnClickOneClick();

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::Controller* _showBottom = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _btnUpgrade = nullptr;
  platform::GButton* _btnOneClick = nullptr;
  platform::GButton* _btnHighUpgrade = nullptr;
  platform::GButton* _btnStop = nullptr;
  platform::GObject* _click = nullptr;
  platform::GTextField* _curLevel = nullptr;
  platform::GTextField* _oldLevel = nullptr;
  platform::GTextField* _beautyName = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _upgradeAsset;
  std::shared_ptr<widget::UnitConsumeAsset> _highUpgradeAsset;
  platform::GList* _propList = nullptr;
  platform::GList* _oldPropList = nullptr;
  platform::GList* _propShowList = nullptr;
  platform::GList* _skillList = nullptr;

  std::int32_t beautyId = 0;
  std::int32_t lastLevel = -1;
  std::int32_t curSelectedIndex = -1;
  bool showFirstSkill = true;
  bool showCurPropVfx = false;
  bool showOldPropVfx = false;
  bool showCurSkillUpVfx = false;
  bool isReqRedPointShow = false;
  UnitBeautySkillItem* lastSelectedItem = nullptr;
  std::optional<pbproto::BeautySkill> curSelectedSkill;
  std::vector<pbproto::AttributeInfo> additionInfos;
  // Copies of the beauty's skills as last drawn: a skill push replaces the node's list, and the
  // automatic upgrade reads the list after a wait.
  std::vector<pbproto::BeautySkill> curSkillList;
  bool isAutoUpgrade = false;
  std::int32_t autoStartIndex = 0;
  std::int32_t autoUpToLevel = 0;
  std::int64_t autoUseKnowledgeCount = 0;
  bool autoIsUseItem = false;
  bool autoIsUpAllSkills = false;
  std::int64_t totalKnowledgeUsed = 0;
  std::int32_t totalHighItemUsed = 0;

 private:
  // Sends the step for the skill at the position when it qualifies; false when it does not.
  bool TryStep(std::size_t index);
  void SendSkillUp(std::int32_t skillId, bool high);
  void SelectSkill(int index);
};

class BeautySkillUnlockingDialog : public ui::UIDialog, public IBeautySkillUnlockingView {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeautySkillUnlockingDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(std::int32_t beautyID, const pbproto::BeautySkill& skill) override;

  platform::GList* _proList = nullptr;
  platform::GButton* _btnGo = nullptr;
  platform::GButton* _btnSure = nullptr;
  UnitBeautySkillItem* _skill = nullptr;
  pbproto::BeautySkill beautySkill;
  std::int32_t beautyId = 0;
};

}  // namespace companion
