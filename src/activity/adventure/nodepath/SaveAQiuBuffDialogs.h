// The buff node's screens: the choice of the hero that gets the offered buff (the candidates
// the server listed, by Index) and, once the server has applied it, the result with the hero's
// force before and after. The choice remembers the hero and its force in SaveAQiuHelper so that
// the main screen can open the result on the hero push.
//
//   ui::UIHelper::OpenDialog<activity::SaveAQiuChooseBuffDialog>("SaveAQiuChooseBuffDialog", std::any(actParam));
//   auto r = co_await ui::UIHelper::OpenDialog<activity::SaveAQiuGetBuffDialog>("SaveAQiuGetBuffDialog", std::any(actParam));
//   r->Assgin(hero, oldForce, newForce);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/adventure/nodepath/SaveAQiuDialog.h"
#include "net/messages/saveaqiu.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ActivitySeason;
class ActivityAQiuBuff;
}  // namespace config
namespace hero {
class UnitRole;
}
namespace platform {
class Controller;
class GList;
}  // namespace platform

namespace activity {

// One candidate of the buff choice.
class SaveAQiuBuffHero : public platform::GButton, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1023_SaveAQiu/Unit_BuffHero";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SaveAQiuBuffHero"; }
  const char* TypeName() const override { return "SaveAQiuBuffHero"; }

  // Nothing for a candidate whose hero was not reported.
  void Assign(const pbproto::AQiuBuffSelectInfo& info, const config::ActivitySeason* table);

  hero::UnitRole* _role = nullptr;
  platform::GTextField* _force = nullptr;
};

class SaveAQiuChooseBuffDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SaveAQiuChooseBuffDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;
  void OnClickMask() override { Close(); }

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _btnConfirm = nullptr;
  platform::GTextField* _name3 = nullptr;
  // The candidates: SaveAQiuData's list, sorted in place by Index; null before the screen shows.
  std::vector<pbproto::AQiuBuffSelectInfo>* heroList = nullptr;
  // The season's row as the season table holds it now, looked up on each use so a reload between
  // the drawing and a render or a tap reads the new load's nested tables.
  const config::ActivitySeason* Table() const;
  std::int32_t BuffId = 0;
  ActParam _actParam;

 private:
  void RenderCell(int index, platform::GObject* item);
  void OnConfirm();
};

class SaveAQiuGetBuffDialog : public ui::UIDialog, public ISaveAQiuGetBuff {
 public:
  std::string BindClassName() const override { return "SaveAQiuGetBuffDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assgin(const pbproto::SaveAQiuHeroInfo& hero, std::int64_t oldForce, std::int64_t newForce);
  // What the main screen calls once it has opened this screen.
  void Assign(const pbproto::SaveAQiuHeroInfo& hero, std::int64_t oldForce, std::int64_t newForce) override {
    Assgin(hero, oldForce, newForce);
  }

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  hero::UnitRole* _role = nullptr;
  platform::Controller* _state = nullptr;
  std::int64_t _oldForce = 0;
  std::int64_t _newForce = 0;
  std::int32_t buffId = 0;
  // The buff row of buffId as the season's buff table holds it now; none when gone.
  const config::ActivityAQiuBuff* BuffCfg() const;
  ActParam _actParam;

 private:
  void RenderRow(int index, platform::GObject* item);
};

}  // namespace activity
