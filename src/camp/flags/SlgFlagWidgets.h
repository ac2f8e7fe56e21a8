// The small views the camp flag screens share: the five-star row (SlgFlagStarComp with its
// stars UnitFlagStarItem), the skill icon and skill line (SlgFlagSkillIcon, SlgFlagSkillItem),
// one attribute line (UnitFlagAttrItem), the attribute block of a star row (SlgFlagAttrComp)
// and the popup listing every star of a flag (SlgFlagStarPopup, SLGFlagStarPopupItem); and the
// step cost of a flag (SlgFlagStepCost): what its next step (activation or star) costs, whether
// the player can pay it, and what the step button does.
//
//   camp::RegisterFlagWidgets();                      // the cell classes for their package items
//   _starComp->Assign(flag.Star, 1, 0);
//   FlagStep step = SlgFlagStepCost::Compute(flag, row, {_starMax, _costIcon, _costLabel});
//   SlgFlagStepCost::Run(step, [] { /* activate */ }, [] { /* star up */ });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/campflag.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIObjectWrap.h"
#include "widget/PopupWindow.h"

namespace config {
class CampFlagStar;
}
namespace platform {
class Controller;
class GLoader3D;
}  // namespace platform

namespace camp {

// Sets the text of a field that may be missing.
inline void SetFlagText(platform::GTextField* field, std::string text) {
  if (field) field->SetText(std::move(text));
}

// Registers the flag cells for the package items that hold them.
void RegisterFlagWidgets();

// One star of a star row: its controller "state" shows the star's style.
class UnitFlagStarItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override { f.Controller("state", state); }
  std::string BindClassName() const override { return "UnitFlagStarItem"; }
  // A negative style, or one past the controller's pages, leaves the star as it was.
  void SetStarStyle(std::int32_t style);

  platform::Controller* state = nullptr;
};

// Five stars, the first `star` of them in the active style.
class SlgFlagStarComp : public ui::UIObjectWrap<platform::GList> {
 public:
  std::string BindClassName() const override { return "SlgFlagStarComp"; }
  void InitComponent() override;
  void Assign(std::int32_t star, std::int32_t activeStyle, std::int32_t unActiveStyle);
  void StarRender(int index, platform::GObject* item);

  std::int32_t _star = 0;
  std::int32_t _activeStyle = 0;
  std::int32_t _unActiveStyle = 0;
};

// A world-map skill's icon.
class SlgFlagSkillIcon : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override { f.Control("_icon", _icon, "GLoader"); }
  std::string BindClassName() const override { return "SlgFlagSkillIcon"; }
  // The component's icon is the icon of `_icon`.
  void SetIcon(std::string icon);
  // The SlgBuff row's icon; empty without a row.
  void Show(std::int32_t skillId);

  platform::GLoader* _icon = nullptr;
};

// A skill with its icon, name and description.
class SlgFlagSkillItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgFlagSkillItem"; }
  void Assign(std::int32_t skillId);

  platform::GTextField* _title = nullptr;
  platform::GTextField* _description = nullptr;
  SlgFlagSkillIcon* _skillIcon = nullptr;
};

// One attribute with one value ("+" value) or two (current and next).
class UnitFlagAttrItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitFlagAttrItem"; }
  void Assign(std::int32_t attrId, double value);
  void AssignTwoValue(std::int32_t attrId, double cur, double next);
  // The attribute's name and value text: a mixed attribute by its AdditionAttrType row, any
  // other id as a hero attribute type.
  static std::string AttrName(std::int32_t attrId);
  static std::string AttrValue(std::int32_t attrId, double value);

  platform::GTextField* _title = nullptr;
  platform::GTextField* _cur = nullptr;
  platform::GTextField* _next = nullptr;
};

// The attributes of one star row, each as a mixed attribute.
class SlgFlagAttrComp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgFlagAttrComp"; }
  void InitComponent() override;
  // None shows an empty block.
  void Assign(const config::CampFlagStar* config);
  void RenderAttr(int index, platform::GObject* item);

  platform::GList* _heroAttrList = nullptr;
  platform::Controller* _activeState = nullptr;
  // The shown star row's flag and star (flag 0 for none); the row is looked up when a line is
  // drawn, so a reload of the star table is read afresh.
  std::int32_t _flagId = 0;
  std::int32_t _star = 0;
  // That row as the table holds it now; none when gone.
  const config::CampFlagStar* Config() const;
};

// One star of the star popup: the stars and that star's skill description.
class SLGFlagStarPopupItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SLGFlagStarPopupItem"; }
  void Assign(const config::CampFlagStar& config);

  std::shared_ptr<SlgFlagStarComp> _starComp;
  platform::GTextField* _desc = nullptr;
};

// Every star of one flag with its skill; hides itself on a tap outside it.
class SlgFlagStarPopup : public widget::PopupWindow, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override { f.Control("_list", _list, "GList"); }
  std::string BindClassName() const override { return "SlgFlagStarPopup"; }
  void Assign(std::int32_t flagId);
  void ItemRender(int index, platform::GObject* item);

  platform::GList* _list = nullptr;
  // The flag whose stars are listed; its star rows are looked up when a line is drawn, so a
  // reload of the star table is read afresh.
  std::int32_t _flagId = 0;

 private:
  // The flag's star rows as the table holds them now; empty when none.
  std::vector<const config::CampFlagStar*> Stars() const;
};

// The controls a step cost fills.
struct FlagStepControls {
  platform::Controller* starMax = nullptr;
  platform::GLoader* costIcon = nullptr;
  platform::GTextField* costLabel = nullptr;
};

// The priced next step of a flag: its step row (none at the highest star), whether the
// flag is active, the cost item and count, and what the player can pay.
struct FlagStep {
  const config::CampFlagStar* row = nullptr;
  pbproto::CampFlagInfo flag;
  std::int32_t costItem = 0;
  std::int64_t need = 0;
  bool isEnough = false;
  std::int32_t flagUniversalItemCount = 0;
};

class SlgFlagStepCost {
 public:
  // Prices the step row `row` of `flag` and shows it in the controls. A row with fewer
  // than two NeedItems numbers costs nothing (the camp's flag checks take it so).
  static FlagStep Compute(const pbproto::CampFlagInfo& flag, const config::CampFlagStar* row, const FlagStepControls& view);
  // The step button: the item source of a cost not covered; the activation of an inactive
  // flag; the star-up, at once or after confirming the universal items it uses.
  static void Run(const FlagStep& step, const std::function<void()>& activate, std::function<void()> starUp);
};

// The star-up screen opens from the push that raised the star, not as the request leaves
// (a refused request would otherwise show as a success). A screen that sends a star-up
// expects it here; the screens that follow the flag pushes check it when the flags change.
class FlagStarUpWatch {
 public:
  // The screens that send a star-up.
  enum class Asker : std::int32_t { InfoScreen, PlantingPage };
  // The flag as it was when its star-up was sent, and the screen that sent it.
  static void Expect(const pbproto::CampFlagInfo& flag, Asker asker);
  // In the frame of a flag push: opens the star-up screen for the expected flag once its
  // star rose, and forgets it.
  static void Check();
  static void Clear();
  // A screen's close forgets only the star-up it sent itself: the flag's screen closes after
  // the planting page it opened has shown, and must not forget that page's star-up.
  static void Clear(Asker asker);
  static bool Pending();
};

}  // namespace camp
