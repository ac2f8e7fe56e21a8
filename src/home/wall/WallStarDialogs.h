// The two star popups of a wall skin: the star-up (WallStarUpDialog: the current and next star
// compared row by row, WallStarUpItem, the skills of both stars, the step's cost and the
// request, confirmed first when the star row's extra item makes up the shortfall) and the star
// milestones that carry a buff text, marked when reached (WallStarActiveDialog,
// WallStarActiveItem). Both redraw only as described: the star-up on every wall push.
//
//   auto starUp = co_await ui::UIHelper::OpenDialog<home::WallStarUpDialog>("WallStarUpDialog");
//   starUp->Assign(wallId);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "home/wall/WallInfoDialogs.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace config {
class WallSkin;
class WallSkinStar;
}  // namespace config
namespace hero {
class UnitQualityLabel;
class UnitStarQuality;
}  // namespace hero
namespace platform {
class TimerHandle;
}
namespace widget {
class ButtonWithRedDot;
class IconLoader;
class UnitConsumeAsset;
}  // namespace widget

namespace home {

class SkillBtn;

// One comparison row: a star row (page 0, before and after as stars) or an attribute row (page 1).
class WallStarUpItem : public platform::GComponent, public ui::IBindable {
 public:
  // How long the change effect plays.
  static constexpr double EffectSeconds = 2.0;
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "WallStarUpItem"; }
  std::string BindClassName() const override { return "WallStarUpItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // With init, a row whose before value moved plays the change effect.
  void Assign(const StarUpData& data, bool init);
  void ShowEffect();

  platform::Controller* _page = nullptr;
  hero::UnitStarQuality* _stars = nullptr;
  hero::UnitStarQuality* _stars2 = nullptr;
  platform::GTextField* _attr = nullptr;
  platform::GTextField* _num1 = nullptr;
  platform::GTextField* _num3 = nullptr;
  platform::GLoader3D* _up = nullptr;
  std::int32_t oldStar = 0;
  int effectsPlayed = 0;

 private:
  std::shared_ptr<platform::TimerHandle> _hideUp;
};

class WallStarUpDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "WallStarUpDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t wallId);
  void Show();
  // The star-up: the main item's source when main and extra items fall short, the request
  // when the main items suffice, else a confirmation of the extra items used.
  void OnStarUp();
  // The row of the star after the wall skin's, looked up on each use; none past the last star.
  const config::WallSkinStar* NextStar() const;

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::IconLoader> _wallLoader;
  hero::UnitStarQuality* _stars = nullptr;
  hero::UnitQualityLabel* _rank = nullptr;
  platform::GTextField* _name = nullptr;
  platform::Controller* _isMax = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<SkillBtn> _skill;
  std::shared_ptr<SkillBtn> _skill2;
  platform::GTextField* _skillDesc = nullptr;
  platform::GTextField* _skillDesc2 = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _cost;
  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnGet;

  // The wall skin shown; its skin and star rows are looked up on each draw and tap, so a tap after
  // a reload pays the new load's cost, and does nothing when the reload took the row away.
  std::int32_t _wallId = 0;
  std::int32_t _curSkillId = 0;
  std::int32_t _nextSkillId = 0;
  std::vector<StarUpData> _attrDatas;
  bool _init = false;
};

// One star milestone: reached (page 1) or not, its stars and its buff text.
class WallStarActiveItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "WallStarActiveItem"; }
  std::string BindClassName() const override { return "WallStarActiveItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(const config::WallSkinStar* star, bool isActive);

  platform::Controller* _state = nullptr;
  hero::UnitStarQuality* _star = nullptr;
  platform::GTextField* _name2 = nullptr;
};

class WallStarActiveDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "WallStarActiveDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(std::int32_t wallId);

  platform::GList* _buffList = nullptr;
  std::int32_t _wallId = 0;
  std::int32_t _star = 0;
  // The stars of the skin's rows that carry a tip (star 0 aside), made on each assignment; the list
  // looks each star row up (wall, star) when it draws it, so a reload is read afresh.
  std::vector<std::int32_t> _wallStarList;
};

}  // namespace home
