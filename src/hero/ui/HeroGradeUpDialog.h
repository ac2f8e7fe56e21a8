// The grade-up confirmation: the hero before and after (name with the next grade), the grade,
// level-cap and attribute changes, the skills the next grade unlocks and the cost button. The
// button sends HeroRequest(HeroReqGradeUp) and closes; a shortfall opens the item source of the
// first short item. HeroMsgDialog is the two-hero confirmation box of the hero altar.
//
//   hero::OpenHeroGradeUpDialog(uid);                       // opens and fills it
//   auto box = co_await ui::UIHelper::OpenDialog<hero::HeroMsgDialog>();
//   box->Setup("", text, onOk, {});
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/UpgradePage.h"
#include "platform/tasks/Task.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"

namespace config {
class Skill;
}
namespace platform {
class Controller;
class GButton;
class GList;
class GRichTextField;
class GTextField;
}  // namespace platform
namespace widget {
class BtnHeroItemUpLevel;
}

namespace hero {

class HeroGradeUpDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroGradeUpDialog"; }
  void OnClickMask() override { Close(); }
  void OnUpdate() override;

  void SetInfo(const std::string& uid);
  void Refresh();
  void OnUpClicked();

  platform::GButton* _backBtn = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GObject* _role1 = nullptr;
  platform::GObject* _role2 = nullptr;
  platform::Controller* _hasNewSkill = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _skills = nullptr;
  widget::BtnHeroItemUpLevel* _upBtn = nullptr;

  std::vector<player::AttrCell> _attrDatas;
  // The ids of the skills the next grade unlocks, made on each refresh; the skill cells look their
  // rows up by id, so a reload of the skill table is read afresh.
  std::vector<std::int32_t> _skillIds;
  HeroNeedItems needItems;
  bool isMaxGradeLevel = false;
  bool canGradeUp = false;
  std::string _heroUID;

 private:
  void RenderAttr(int index, platform::GObject* cell);
  void RenderSkill(int index, platform::GObject* cell);
};

class HeroMsgDialog : public ui::UIDialog, public IHeroMsgBox {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroMsgDialog"; }
  void OnOpen() override;

  void Setup(const std::string& title, const std::string& content, std::function<void()> onOkAction,
             std::function<void()> cancelAction) override;
  platform::GObject* Role1() const override { return _role1; }
  platform::GObject* Role2() const override { return _role2; }

  std::function<void()> onOkClick;
  std::function<void()> onCancelClick;
  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GObject* _role1 = nullptr;
  platform::GObject* _role2 = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _text = nullptr;
};

}  // namespace hero
