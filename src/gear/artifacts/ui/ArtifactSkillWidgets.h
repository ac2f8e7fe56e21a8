// The small building blocks of the artifact screens: the skill icon many screens reuse
// (ArtifactSkillIcon), one skill entry of the skill choice (ArtifactSkill), the cell of one
// skill slot with its lock style and red dot (ArtifactSkillSelet), the skill tip popup
// (HeroArtifactSkillTip), one star of a ten-star row (ArtifactStar), the text beside a star
// (ArtifactStarDesc) and the hero head of an artifact (ArtifactRole). Each binds its fields by
// control name when the toolkit builds it; a control the package lacks stays empty and is
// skipped. Slot i of an artifact opens at star i × 10 + 10.
//
//   cell->Show(skillId, info.Star, 30, heroUid, 2);   // slot 2: style, page, red dot
//   star->SetStar(21, 10);                              // colour tier 2
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "widget/PopupWindow.h"

namespace platform {
class TimerHandle;
}

namespace gear {

class ArtifactSkillIcon : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "ArtifactSkillIcon"; }
  std::string BindClassName() const override { return "ArtifactSkillIcon"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Control("_icon", _icon, "GLoader"); }
  // The Skill row's Icon; an id without a row clears the icon.
  void Show(std::int32_t SkillId);
  // An icon of the caller's own (wall skills, boss skill tips).
  void SetIcon(const std::string& icon);
  platform::GLoader* _icon = nullptr;
};

class ArtifactSkill : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "ArtifactSkill"; }
  std::string BindClassName() const override { return "ArtifactSkill"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // Without a Skill row the entry stays as it was.
  void Show(std::int32_t SkillId, bool isChoose);
  platform::Controller* _activeEffect = nullptr;
  platform::GTextField* _skillName = nullptr;
  platform::GTextField* _skillDesc = nullptr;
  ArtifactSkillIcon* _skillIcon = nullptr;
};

class ArtifactSkillSelet : public platform::GButton, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "ArtifactSkillSelet"; }
  std::string BindClassName() const override { return "ArtifactSkillSelet"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // style: 1 open and empty, 2 locked and empty, 3 chosen, 4 chosen below the threshold;
  // page: the page style of needStar − 1; redDot (only with a hero uid): 1 normal, 2 advanced.
  // A chosen skill stores index + 1 as the slots seen ("HeroArtifactStarBase" + uid, permanent).
  void Show(std::int32_t SkillId, std::int32_t curStar, std::int32_t needStar, const std::string& heroUId, std::int32_t index);
  platform::GTextField* _name1 = nullptr;
  platform::GTextField* _name2 = nullptr;
  platform::GTextField* _name3 = nullptr;
  platform::Controller* _style = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _redDot = nullptr;
  ArtifactSkillIcon* _icon = nullptr;
};

class HeroArtifactSkillTip : public widget::PopupWindow, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "HeroArtifactSkillTip"; }
  std::string BindClassName() const override { return "HeroArtifactSkillTip"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // Name and description of the Skill row (empty without one) and its icon.
  void Assign(std::int32_t SkillId);
  ArtifactSkillIcon* _skillIcon = nullptr;
  platform::GTextField* _skillName = nullptr;
  platform::GTextField* _skillDesc = nullptr;
};

class ArtifactStar : public platform::GComponent, public ui::IBindable {
 public:
  ~ArtifactStar() override;
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "ArtifactStar"; }
  std::string BindClassName() const override { return "ArtifactStar"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // state: 0 unlit, 1 the next to light, 2 lit; showEffect plays the light effect for 2 s.
  void Show(std::int32_t style, bool showEffect);
  // The colour tier (star − 1) / Preline (0 → StarQualityPreLineCount); a tier outside the
  // style pages changes nothing.
  void SetStar(std::int32_t star, std::int32_t Preline);
  void SetPage(std::int32_t index);
  void Dispose() override;
  platform::Controller* _state = nullptr;
  platform::Controller* _style = nullptr;
  platform::Controller* _page = nullptr;
  platform::GLoader3D* _statup = nullptr;
};

class ArtifactStarDesc : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "ArtifactStarDesc"; }
  std::string BindClassName() const override { return "ArtifactStarDesc"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Control("_name", _name, "GTextField"); }
  void SetText(const std::string& text);
  platform::GTextField* _name = nullptr;
};

class ArtifactRole : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "ArtifactRole"; }
  std::string BindClassName() const override { return "ArtifactRole"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Control("_head", _head, "GLoader"); }
  // The Hero row's Icon.
  void Show(std::int32_t heroId);
  platform::GLoader* _head = nullptr;
};

// Makes these the classes built for their addresses in the "Artifact" package.
void RegisterArtifactSkillWidgets();

}  // namespace gear
