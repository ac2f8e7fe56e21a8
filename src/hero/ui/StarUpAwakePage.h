// The awakening page of the star tab (shown once a hero has the top star) and its result.
// StarUpAwakePage shows the hero now and after the next awakening level, the attribute gains,
// the level-cap bonus before and after, the item cost and one cell per material card (the
// same-hero card pre-filled with the weakest free copies), and sends HeroAwakeRequest; its info
// button toggles the level-cap tips, which close on the next tap anywhere. RoleComprehendDialog
// shows the step taken and refreshes the page through its callback when it closes.
//
//   page->Refresh(hero);       // the host, when it shows the page for another hero
//   page->OpenResult();        // the host, when the hero push lands
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "hero/data/StarRiseHelper.h"
#include "hero/ui/StarRisePage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class HeroAwake;
}
namespace widget {
class ButtonWithRedDot;
}

namespace hero {

class UnitRole;

// The level-cap bonus an awakening row gives the hero (by the hero row's AwakeType); 0 without
// the row or a matching pair.
std::int32_t AwakeUpLevel(const config::HeroAwake* row, const HeroWrapInfo& hero);
// The package's text with its "{value}" (or "{value=...}") slot filled; a text without the slot
// gives the number alone.
std::string WithValueVar(const std::string& text, std::int32_t value);

class StarUpAwakePage : public StarRisePage {
 public:
  StarUpAwakePage() = default;
  ~StarUpAwakePage() override;
  StarUpAwakePage(const StarUpAwakePage&) = delete;
  StarUpAwakePage& operator=(const StarUpAwakePage&) = delete;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "StarUpAwakePage"; }
  void InitComponent() override;
  void Dispose() override;

  void Refresh(const HeroWrapInfo& wrapInfo);
  // Opens the result when the hero's record shows a higher awakening level than the page's copy.
  void OpenResult();
  void OnUpClicked();
  void ClickInfo();
  void OnClickedMask();
  void CountCardList();
  std::int32_t GetUpLevel(const config::HeroAwake* row) const;
  void SetDesc();
  std::string ListItemProvider(int index) const;
  void OnRenderAttrLine(int index, platform::GObject* row);
  void OnRenderAttrUpLine(int index, platform::GObject* row);

  platform::Controller* _tips = nullptr;
  UnitRole* _role1 = nullptr;
  UnitRole* _role2 = nullptr;
  platform::GButton* _showinfo = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _awake1 = nullptr;
  platform::GTextField* _awake2 = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _desc1 = nullptr;
  platform::GObject* _info = nullptr;

  bool _isMaxAwake = false;
  std::int32_t nextAwake = 0;
  const config::HeroAwake* _heroAwakeCfg = nullptr;
  int _visibleFrame = -1;

 private:
  int stageClickId_ = 0;
  std::string _descText, _desc1Text;
};

class RoleComprehendDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RoleComprehendDialog"; }
  void InitComponent() override;
  void OnClickMask() override { DoClose(); }
  // Runs the callback once, then closes.
  void DoClose();

  void Assgin(const HeroWrapInfo& wrapInfo, const HeroWrapInfo& newWrapInfo, std::function<void()> callback);
  void OnRenderAttrUpLine(int index, platform::GObject* row);
  std::int32_t GetUpLevel(const config::HeroAwake* row) const;

  std::int32_t awake1 = 0, awake2 = 0;
  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  UnitRole* _role1 = nullptr;
  UnitRole* _role2 = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _desc1 = nullptr;
  platform::GList* _list = nullptr;
  HeroWrapInfo _heroWrapInfo;
  std::vector<player::AttrCell> _attrDatas;
  std::function<void()> _callback;
  std::string _descText, _desc1Text;
};

}  // namespace hero
