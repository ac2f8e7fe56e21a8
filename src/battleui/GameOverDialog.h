// The result screen of a client-simulated battle: won or lost, the awards the
// server granted (times the advert multiplier), the advert offer, the way out
// (the awards fly into the bag, then the exit callback) and the auto-challenge
// loop of chapters and the trial tower (it leaves by itself after
// BattleAutoNextDelay, claiming the card holders' advert reward first). It is
// opened by the battle dialog with the finished world, or after a skipped
// battle with only its type.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<battle::GameOverDialog>();
//   dialog->Assign(world, world.result > 0, [](bool isOk) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/WorldRef.h"
#include "net/messages/item.pb.h"
#include "platform/engine/Vector.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GComponent;
class GList;
class GLoader3D;
class GObject;
class Transition;
}  // namespace platform

namespace pbproto {
enum class BattleType : std::int32_t;
}
namespace widget {
class MoneyResWidget;
}

namespace battle {

class BattleWorld;

// What the result screens share: the end request must have been answered.
class GameOverBaseDialog : public ui::UIDialog {
 public:
  // False (and the kept end request sent again) while the server has not answered it.
  bool CheckHasResult();
};

class GameOverDialog : public GameOverBaseDialog {
 public:
  using ExitCallback = std::function<void(bool)>;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GameOverDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnClose() override;
  void OnUpdate() override;

  void Assign(BattleWorld* world, bool isWin, ExitCallback onExit);
  void Assign(pbproto::BattleType battleType, bool isWin, ExitCallback onExit);
  // The battle scene is going: the dialog keeps the battle's type and result only.
  void DropWorld(BattleWorld* world) {
    if (_world.Get() == world) _world = WorldRef();
  }
  // The battle shown; null without one or once it has gone.
  BattleWorld* World() const { return _world.Get(); }
  bool InterruptAutoBattle() const { return _interruptAutoBattle; }
  void SetInterruptAutoBattle(bool value);
  bool IsAutoBattleInterrupted() const;

  // The OK button; the shop link. `done` runs when the awards have flown (else the exit).
  virtual void ClickClose();
  void OnClickOK(std::function<void()> done = {});
  void JumpToShop();
  // The advert widget's reward: the award request and the effect replayed, while the dialog is
  // visible.
  void AdAward();
  // The advert widget's watch (a card holder gets the reward without an advert).
  void WatchAd();
  // The first main sections show no advert and no advert reminder.
  bool NoAdShowInSection() const;
  const std::vector<pbproto::ItemShowInfo>& ItemDatas() const { return _itemDatas; }
  // Advert rewards claimed for this battle, as last shown.
  std::int32_t AdCount() const { return _adCount; }
  // Its OK was taken (or the automatic next battle took it): the battle's way out is on its way.
  bool OkTaken() const { return _left; }

  // The result page (0 won, 1 lost), bound to the controller "state".
  platform::Controller* stateController = nullptr;
  platform::Controller* showBag = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::Transition* _shakeBag = nullptr;
  platform::GObject* _bagBtn = nullptr;
  platform::Controller* _adNum = nullptr;
  // The advert widget (the season library's AdComponent, reached through
  // BattleScreenServices::adWidget): its pages, its count against the allowance, its month-card link.
  platform::GComponent* _adComp = nullptr;
  // The effect replayed when the advert reward is claimed.
  platform::GLoader3D* _vfx = nullptr;
  platform::Controller* _automatic = nullptr;
  platform::GObject* _jumpShopBtn = nullptr;
  // The currency bar (DefaultMoneyList); money awards fly into it as coins.
  std::shared_ptr<widget::MoneyResWidget> _money;
  // True while a currency fly-in runs.
  bool _doMoneyAni = false;

 protected:
  void Begin(bool isWin, ExitCallback onExit);
  void SetResult(bool isWin);
  void Refresh(bool force);
  virtual void SetActiveTip();
  // The auto-challenge claims the card holders' advert reward before leaving.
  virtual bool AutoNextClaimsAdvert() const { return true; }
  bool IsAutoNext() const;
  bool HasAdReward() const;
  void OnRenderAwardList(int index, platform::GObject* cell);
  void OnAniEnd();
  static platform::Task<> TryAutoChapterNext(std::weak_ptr<ui::UIDialog> weak);
  // Where the award cells fly, in the award list's coordinates: the bag button's origin.
  virtual platform::Vector2 FlyTarget() const;
  static platform::Task<> FlyItems(std::weak_ptr<ui::UIDialog> weak, float interval, float flyTime);
  static platform::Task<> FlyMoneys(std::weak_ptr<ui::UIDialog> weak, float delay, float flyTime, platform::Vector2 xy,
                                    platform::Vector2 size, std::int32_t moneyID);

  WorldRef _world;
  pbproto::BattleType _battleType{};
  bool _isWin = false;
  bool _interruptAutoBattle = false;
  bool _left = false;
  std::int32_t _adCount = 0;
  ExitCallback OnExit;
  std::function<void()> _afterFly;
  std::vector<pbproto::ItemShowInfo> _itemDatas;
};

}  // namespace battle
