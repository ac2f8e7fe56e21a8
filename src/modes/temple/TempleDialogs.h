// The temple level screen's small dialogs: the sweep of a temple's passed level
// with what it can drop (TempleMopUpDialog), the chance of each drop quality at
// the current and the next drop stage (TempleProbabilityDialog with its
// TempleProbabilityItem rows) and the temple privilege card's offer
// (TemplePrivilegeDialog).
//
//   auto sweep = co_await ui::UIHelper::OpenDialog<modes::TempleMopUpDialog>();
//   if (sweep) sweep->Assign(pbproto::HeroRaceType::HeroRaceWater);
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace pbproto {
enum class HeroRaceType : std::int32_t;
}
namespace platform {
class Controller;
class GList;
}  // namespace platform

namespace modes {

class TempleMopUpDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "TempleMopUpDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Assign(pbproto::HeroRaceType type);
  void Sweep();

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _btnStart = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _btnPrivilege = nullptr;
  platform::GButton* _btnProbability = nullptr;
  platform::Controller* _tips = nullptr;
  platform::Controller* _privilege = nullptr;
  platform::GTextField* _sweepLabel = nullptr;
  pbproto::HeroRaceType _templeType{};
  std::vector<std::int32_t> _drops;
};

class TempleProbabilityItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TempleProbabilityItem"; }
  // state: 0 locked, 1 open, 2 open at the top stage; index: the quality.
  void Assign(pbproto::HeroRaceType type, int state, int index, double value1, double value2);
  void SetUnlockProgress(double value, double max);

  platform::Controller* _quality = nullptr;
  platform::Controller* _quality2 = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _value1 = nullptr;
  platform::GTextField* _value2 = nullptr;
  platform::GTextField* _tip = nullptr;
  platform::GProgressBar* _bar = nullptr;
};

class TempleProbabilityDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "TempleProbabilityDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(pbproto::HeroRaceType type);
  void RefreshData();
  void RefreshView();

  platform::GComponent* _widget = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GComponent* _tabList = nullptr;
  platform::GList* _list = nullptr;
  platform::GTextField* _nextLabel = nullptr;
  pbproto::HeroRaceType _curTempleType{};
  // The temple's level (0 before a pass) and the level of the next drop stage's first row (0 when
  // none); the list looks both rows up when it draws them, so a reload of the level table is read
  // afresh.
  std::int32_t _level = 0;
  std::int32_t _nextLevel = 0;
  bool _isMaxDrop = false;
  std::array<pbproto::HeroRaceType, 5> _qualityMap{};
};

class TemplePrivilegeDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "TemplePrivilegeDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Refresh();

  platform::GComponent* _widget = nullptr;
};

}  // namespace modes
