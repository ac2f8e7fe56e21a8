// The team adventure's event widgets: the event cell of the exploration screen (name, text,
// picture or model, HP bar, powers, attack cooldown, mark), one marked enemy of the handbook's
// help page, one heart of the player's lives, and the popup that explains a buff.
//
//   cell->Assign(actParam); cell->Refresh(true);           // on every event push
//   cell->PlayHit([this] { RefreshEvent(); });              // when a hit result arrives
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "activity/ActParam.h"
#include "activity/adventure/team/BambooSwordData.h"
#include "activity/adventure/team/BambooSwordDialogBase.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
}
namespace widget {
class ButtonWithRedDot;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

// Shows a model string in a skeletal loader: hidden without a resource; another resource than
// the one the loader holds is loaded with "idle" (`reshow`: the loader is hidden while it loads
// and shown again on page 1 of `iconType` once loaded); with `reshow` the resource it already
// holds loaded is shown again two frames later on page 1. `alive` is the asking cell's liveness
// flag: once it is false nothing is done to the loader any more (a reshow needs it).
void BambooSwordLoadModel(platform::GLoader3D* loader, const std::string& model, platform::Controller* iconType, bool reshow,
                          std::shared_ptr<bool> alive = nullptr);

class BambooSwordEventItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://BambooSword/EventItem";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BambooSwordEventItem"; }
  const char* TypeName() const override { return "BambooSwordEventItem"; }
  ~BambooSwordEventItem() override;

  void Assign(const ActParam& actParam) { _actParam = actParam; }
  // Redraws from the node's current event (the flag is not used).
  void Refresh(bool isNewEvent = false);
  void Update();
  // Animates the HP bar to the node's event HP, then runs `played` and redraws; ignored while
  // the bar is animating.
  void PlayHit(std::function<void()> played);
  bool IsMark() const;
  bool HpAnimating() const { return _animating; }

  platform::GLoader* loaderIcon = nullptr;
  platform::GLoader3D* gLoader3DPlayer = nullptr;
  platform::GTextField* txtBoxName = nullptr;
  platform::GTextField* txtBoxDesc = nullptr;
  platform::GButton* btnOpt = nullptr;
  platform::GProgressBar* hpBar = nullptr;
  platform::GTextField* txtHp = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> txtTime;
  platform::GTextField* force = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> btnMark;
  platform::GButton* btnSkip = nullptr;
  platform::GTextField* myForce = nullptr;
  platform::GLoader3D* markLoader = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* mark = nullptr;
  platform::Controller* cd = nullptr;
  platform::Controller* iconType = nullptr;

  BambooSwordEventWrapInfo _wrapInfo;
  ActParam _actParam;
  std::function<void()> _playCall;
  // Times the "attack" effect of the mark was started (a monster's mark turned on).
  int markEffects = 0;

 private:
  void FightView();
  void UpdateAttckTime();
  platform::Task<> AnimateHp(double from, double to);
  bool _animating = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class BamBooSwordEnemyItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://BambooSword/EnemyItem";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BamBooSwordEnemyItem"; }
  const char* TypeName() const override { return "BamBooSwordEnemyItem"; }

  void Assign(const pbproto::TeamAdvMarkInfo& markInfo, std::int32_t seasonID);
  void Refresh();
  // Steps the countdown; redraws once more than a second of real time has passed.
  void Update();

  platform::GTextField* txtName = nullptr;
  platform::GTextField* ownerName = nullptr;
  platform::GButton* btnHelp = nullptr;
  platform::GButton* btnGet = nullptr;
  platform::GTextField* scoreCount = nullptr;
  platform::GLoader* scoreItemIcon = nullptr;
  platform::GComponent* hpBar = nullptr;
  platform::GLoader* loaderIcon = nullptr;
  platform::GLoader3D* gLoader3DPlayer = nullptr;
  platform::GTextField* helpName = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> txtCd;
  platform::Controller* state = nullptr;
  platform::Controller* cd = nullptr;
  platform::Controller* iconType = nullptr;

  BambooSwordMarkWrapInfo _wrap;
  std::int32_t _seasonID = 0;
  float _preTime = 0;
};

// One heart of the player's lives: page 0 full, page 1 empty.
class BambooSwordAiXinItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://BambooSword/AiXinItem";
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override { f.Controller("stet", stet); }
  std::string BindClassName() const override { return "BambooSwordAiXinItem"; }
  const char* TypeName() const override { return "BambooSwordAiXinItem"; }
  platform::Controller* stet = nullptr;
};

// The name and current value of one of the player's buffs, beside the control tapped.
class BambooSwordBuffTipsDialog : public BambooSwordDialogBase {
 public:
  std::string BindClassName() const override { return "BambooSwordBuffTipsDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(std::int32_t buffId, platform::GObject* target, float distanceX, float distanceY);

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtDesc = nullptr;
};

}  // namespace activity
