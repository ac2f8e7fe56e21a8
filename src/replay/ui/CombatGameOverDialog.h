// The result dialogs after a replayed fight. The arena's and the mining contest's show
// both players side by side, who won, the viewing player's reward and a statistics
// button; the babel tower's ranks the player's heroes of all rounds, shows the five
// best with the best one marked, flies the rewards into the bag and the currency bar,
// and offers the next floor, the way back, or a guide after a defeat. They open by
// their row names and are told what to show through the providers' views.
//
//   auto d = co_await replay::OpenCombatView("BabelTowerGameOverDialog");
//   if (auto* tower = dynamic_cast<replay::IBabelTowerGameOverView*>(d.get())) tower->Assign(infos, records, 0);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/ICombatFighter.h"
#include "net/messages/combat.pb.h"
#include "net/messages/item.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "replay/CombatProviders.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class Transition;
}  // namespace platform

namespace battle {
class RoleCard;
}

namespace widget {
class MoneyResWidget;
}

namespace replay {

// What the result dialogs take from features built elsewhere. Empty: nothing is shown.
struct GameOverServices {
  // ArenaData.TakeRewards() / LodeData.TakeRewards(): the mode's stored rewards, handed out once.
  std::function<std::vector<pbproto::ItemShowInfo>()> takeArenaRewards;
  std::function<std::vector<pbproto::ItemShowInfo>()> takeLodeRewards;
  // ArenaViewHelper / LodeViewHelper.OnScoreValueRender: the player's score into the plate.
  std::function<void(const pbproto::CombatRecordPlayerInfo&, platform::GComponent& view)> arenaScoreRender;
  std::function<void(const pbproto::CombatRecordPlayerInfo&, platform::GComponent& view)> lodeScoreRender;
  // UnitHead.Assign(decoration, 1, 0) on the plate's head widget.
  std::function<void(platform::GObject& head, const std::string& decoration)> assignHead;
  static GameOverServices& Get();
  static void Reset() { Get() = GameOverServices{}; }
};

// One player's plate ("ui://GameOver/Unit_PvpGameOverPlayer", "…Player2").
class UnitPvpGameOverPlayer : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://GameOver/Unit_PvpGameOverPlayer";
  static constexpr const char* Url2 = "ui://GameOver/Unit_PvpGameOverPlayer2";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitPvpGameOverPlayer"; }

  void Assign(std::int32_t type, bool win, const pbproto::CombatRecordPlayerInfo& playerInfo);
  void SetPlayerInfo(const pbproto::CombatRecordPlayerInfo& playerInfo);
  // The style page named after the combat type's value name (Arena, Mining, ...).
  void SetStyle(std::int32_t type);
  void SetStyle(const std::string& pageName);

  platform::GObject* head = nullptr;
  platform::GTextField* name = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* style = nullptr;
};

// The viewing player's reward ("ui://GameOver/Unit_PvpGameOverReward").
class UnitPvpGameOverReward : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://GameOver/Unit_PvpGameOverReward";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitPvpGameOverReward"; }

  void Assign(const std::string& titleText, std::int32_t itemId, std::int64_t count);
  void Assign(const std::string& titleText, const std::string& iconUrl, const std::string& count);

  platform::GTextField* title = nullptr;
  platform::GLoader* icon = nullptr;
  platform::GTextField* num = nullptr;
};

class PvpCombatGameOverDialog : public ui::UIDialog, public IPvpResultView {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) override;

  platform::GButton* _btnStat = nullptr;
  UnitPvpGameOverPlayer* _leftPlayer = nullptr;
  UnitPvpGameOverPlayer* _rightPlayer = nullptr;
  UnitPvpGameOverReward* _unitReward = nullptr;
  // Page 0: the viewing player won; 1: lost.
  platform::Controller* _state = nullptr;
  pbproto::CombatFrameInfo _info;
  pbproto::CombatRecordInfo _recordInfo;

 protected:
  virtual void OnRenderPlayer(UnitPvpGameOverPlayer* view, const pbproto::CombatRecordPlayerInfo* playerInfo);
  virtual void OnRenderReward(UnitPvpGameOverReward* view, const pbproto::CombatRecordInfo& recordInfo) = 0;
  // The first of the rewards on the view under `title`; hidden without one.
  static void ShowFirstReward(UnitPvpGameOverReward* view, const std::string& title,
                              const std::vector<pbproto::ItemShowInfo>& rewards);

 private:
  static platform::Task<> OpenStat(std::weak_ptr<ui::UIDialog> weak);
};

class ArenaGameOverDialog final : public PvpCombatGameOverDialog {
 public:
  std::string BindClassName() const override { return "ArenaGameOverDialog"; }

 protected:
  void OnRenderPlayer(UnitPvpGameOverPlayer* view, const pbproto::CombatRecordPlayerInfo* playerInfo) override;
  void OnRenderReward(UnitPvpGameOverReward* view, const pbproto::CombatRecordInfo& recordInfo) override;
};

class LodeGameOverDialog final : public PvpCombatGameOverDialog {
 public:
  std::string BindClassName() const override { return "LodeGameOverDialog"; }

 protected:
  void OnRenderPlayer(UnitPvpGameOverPlayer* view, const pbproto::CombatRecordPlayerInfo* playerInfo) override;
  void OnRenderReward(UnitPvpGameOverReward* view, const pbproto::CombatRecordInfo& recordInfo) override;
};

class BabelTowerGameOverDialog final : public ui::UIDialog, public IBabelTowerGameOverView {
 public:
  using CloseCallback = std::function<void(std::int32_t jumpId)>;
  std::string BindClassName() const override { return "BabelTowerGameOverDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override;
  void OnOpen() override;
  void OnClose() override;

  void Assign(const std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>& infos,
              const std::vector<std::shared_ptr<const pbproto::CombatRecordInfo>>& records, std::int32_t stateId) override;
  void SetCloseCallback(CloseCallback onClose) override { _onClose = std::move(onClose); }

  void OnClickOk();
  void OnClickBack();
  void OnItemClick(int index);
  void OnClickStat();
  double GetScore(const pbproto::ICombatFighter& fighter) const;

  std::shared_ptr<widget::MoneyResWidget> _money;
  std::vector<pbproto::ItemShowInfo> _itemDatas;
  platform::GList* _list = nullptr;
  platform::GList* faillist = nullptr;
  platform::Controller* showBag = nullptr;
  platform::GObject* _bagBtn = nullptr;
  platform::Transition* _shakeBag = nullptr;
  std::vector<battle::RoleCard*> _roleCards;
  // Page 0: won, the next floor can be fought; 1: lost; 2: won, no further fight now.
  platform::Controller* _state = nullptr;
  platform::GButton* _btnStat = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>> _info;
  std::vector<std::shared_ptr<const pbproto::CombatRecordInfo>> _recordInfo;
  CloseCallback _onClose;
  bool _doMoneyAni = false;
  std::int32_t jumpId = 67;
  double _totalDamage = 0, _totalDamageReceived = 0, _totalHealing = 0;
  std::vector<const pbproto::ICombatFighter*> _fighters;

 private:
  void OnRenderDamageRank();
  void OnRenderReward();
  void OnRenderItem(int index, platform::GObject* cell);
  // Shows the bag and flies the rewards there; then `callback`, or else the close.
  void CollectAndClose(std::function<void()> callback);
  // True from the first collecting press on: the rewards are collected once, and a later button,
  // guide entry or mask tap changes neither the jump nor the close callback (nor opens statistics).
  bool _collecting = false;
  static platform::Task<> FlyItems(std::weak_ptr<ui::UIDialog> weak, float interval, float flyTime,
                                   std::function<void()> onFinish);
  static platform::Task<> FlyMoneys(std::weak_ptr<ui::UIDialog> weak, float delay, float flyTime, platform::Vector2 xy,
                                    platform::Vector2 size, std::int32_t moneyID);
};

// Binds the plates', the reward's and the hero cards' package items to their classes.
void RegisterCombatGameOverItems();

}  // namespace replay
