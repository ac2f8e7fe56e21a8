// Three screens reached from the glacier board: GlacierInfoDialog shows what the expedition
// carries into its battles (health, collected buffs, skill-card count, each line-up hero's skills
// with the expedition's extra levels); GlacierMopUpDialog offers the sweep of a cleared expedition
// with the farm awards (the glacier card's bonus included); GlacierVIPBuyDialog hosts the glacier
// month card. Each opens with no argument.
//
//   ui::UIHelper::OpenDialog<contest::GlacierMopUpDialog>(contest::GlacierMopUpDialog::DialogName).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ItemEntity.h"
#include "contest/glacier/GlacierData.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GList;
}  // namespace platform
namespace commerce {
class MonthCardItem;
}

namespace contest {

class GlacierSkillIcon;

// A progress bar with the text "num": value / maximum of the expedition's health.
class GlacierHealthBar : public platform::GProgressBar {
 public:
  static void Register(const std::string& url);
  void Assign(const GlacierBattleInfo& info);
};

class GlacierInfoBuffItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GlacierInfoBuffItem"; }
  void Assign(std::int32_t buffId);

  GlacierSkillIcon* _icon = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
};

class GlacierInfoBuffPanel : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GlacierInfoBuffPanel"; }
  void Assign(const GlacierBattleInfo& info);

  platform::GTextField* _count = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _state = nullptr;
  std::vector<std::int32_t> buffIds;
};

class GlacierInfoSkillItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GlacierInfoSkillItem"; }
  // state: the description state (0 the short text, else the long one).
  void Assign(const GlacierBattleInfo::SkillInfo& info, std::int32_t state);

  GlacierSkillIcon* _icon = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::Controller* _tag = nullptr;
  platform::Controller* _skilltag = nullptr;
};

class GlacierInfoSkillPanel : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GlacierInfoSkillPanel"; }
  void Assign(GlacierBattleInfo& info);
  // A position outside the hero list becomes 0.
  void Select(std::int32_t position);
  void RefreshSkills();

  platform::GList* _heroList = nullptr;
  platform::GList* _skillList = nullptr;
  platform::Controller* _ctrlEmpty = nullptr;
  platform::Controller* _ctrlState = nullptr;
  GlacierBattleInfo* battleInfo = nullptr;
  std::vector<std::shared_ptr<pbproto::HeroInfo>> heroes;
  std::vector<GlacierBattleInfo::SkillInfo> skills;
  std::int32_t selected = 0;
  std::int32_t descState = 0;
};

class GlacierInfoDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "GlacierInfoDialog";
  std::string BindClassName() const override { return "GlacierInfoDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override { Refresh(); }
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Refresh();

  platform::GButton* _btnClose = nullptr;
  GlacierHealthBar* _hpBar = nullptr;
  platform::GTextField* _txtHp = nullptr;
  GlacierInfoBuffPanel* _buffPanel = nullptr;
  GlacierInfoSkillPanel* _skillPanel = nullptr;
};

class GlacierMopUpDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "GlacierMopUpDialog";
  std::string BindClassName() const override { return "GlacierMopUpDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnShow() override;
  void OnClickMask() override { Close(); }
  void OnSweep();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GObject* _goText = nullptr;
  platform::Controller* _showGlacierTips = nullptr;
  std::vector<config::ItemEntity> awards;
  // Set by the sweep, cleared on opening: one sweep per opening.
  bool sweepSent = false;
};

class GlacierVIPBuyDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "GlacierVIPBuyDialog";
  std::string BindClassName() const override { return "GlacierVIPBuyDialog"; }
  platform::Task<bool> WaitReady() override;
  void OnOpen() override { Refresh(); }
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Refresh();

  std::shared_ptr<commerce::MonthCardItem> card;
};

}  // namespace contest
