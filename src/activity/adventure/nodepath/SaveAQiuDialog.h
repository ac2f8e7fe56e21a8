// The node-path adventure's season page: the path view (rows of steps farthest first, node
// slots, lines between reachable nodes, the avatar that walks to a tapped node before the enter
// request), the boss distance and the quick advance, the side buttons (boss rewards, stronghold
// harvest, war preparation), the daily window's pages and the story shown once per season. It
// opens a node's event screen once the server has moved the player onto it, through the war
// preparation handlers first, and shows the buff result of a chosen buff.
//
//   ui::UIHelper::OpenDialog<activity::SaveAQiuDialog>("SaveAQiuDialog", std::any(activity::ActParam(season)));
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/TemplateDialog.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/StepItem.h"
#include "config/ActivityAQiuNode.h"
#include "core/ObjectPool.h"
#include "net/messages/saveaqiu.pb.h"
#include "platform/uitk/GLineShape.h"

namespace config {
class ActivitySeason;
}

namespace platform {
class GButton;
class GComponent;
class GLineShape;
class GList;
class GLoader3D;
class GTweener;
}  // namespace platform

namespace widget {
class ButtonWithRedDot;
class TimeFieldCountDown;
}  // namespace widget

namespace social {
class ChatShowWarp;
class UnitHead;
}  // namespace social

namespace activity {

// What the buff result screen takes once it is open: the hero, its force before and after.
class ISaveAQiuGetBuff {
 public:
  virtual void Assign(const pbproto::SaveAQiuHeroInfo& hero, std::int64_t oldForce, std::int64_t newForce) = 0;

 protected:
  ~ISaveAQiuGetBuff() = default;
};

// The boss stage popup: one row per boss stage (passed, current with its time left, coming)
// and five distance rows of the season's texts for the current stage.
class SaveAquyBossInfo : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "SaveAquyBossInfo"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(const config::ActivitySeason* table);
  // The text of stage row i (0-based) and of distance row i.
  std::string StageText(int index) const;
  std::string DistText(int index) const;
  // Advances the current stage's time left.
  void Tick();

  platform::GList* _distList = nullptr;
  platform::GList* _timeList = nullptr;
  std::int32_t _seasonId = 0;
  SaveAQiuData* _data = nullptr;
};

// The panel of the player nearest to the boss: name, head, distance and the boss's name; the
// head opens the player's profile, the button the stage popup.
class SaveAQiuBossInfoItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "SaveAQiuBossInfoItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assgin(SaveAquyBossInfo* popup, const config::ActivitySeason* table);

  social::UnitHead* _head = nullptr;
  platform::GTextField* _bossDist = nullptr;
  platform::GTextField* _playerName = nullptr;
  platform::GButton* _bossInfoBtn = nullptr;
  SaveAquyBossInfo* _BossInfo = nullptr;
  SaveAQiuData* _data = nullptr;
  std::int32_t _seasonId = 0;
};

class SaveAQiuDialog : public TemplateDialog {
 public:
  // The node whose event waits to be opened: the tapped slot's node and row, copied, since the
  // slot itself shows another node after the next refresh.
  struct OpenStepNode {
    pbproto::NodeInfo info;
    config::ActivityAQiuNode table;
  };

  SaveAQiuDialog();
  std::string BindClassName() const override { return "SaveAQiuDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;
  void ReOpen(const Args& args) override;
  void OnUpdate() override;
  void OnClickMask() override;
  // Stops the avatar's walk: its tween moves the page's avatar and sends the enter request.
  void OnClose() override;

  // ---- main screen ----
  void SetState();
  // True when the story started.
  bool PlayStory();
  void OnClickSide(std::int32_t index);
  void RefreshSideRedDot();
  void OpenEvent();
  void CheckPrepareForTheWar(std::int32_t prepareId);
  void UpdateGetBuff();
  void RefreshPlayerModel();
  void LightningFast();
  void RefreshBoss();
  // The activity countdown by the page row's ShowTimeParam; its end closes the page.
  void RefreshTimeTxt();
  // The pop-up gift pack: shown while a node-path gift runs, counting down to its expiry.
  void UpdateTimeGift();
  void OnClickGift();
  // The lobby chat ticker: shown when chat is unlocked and the player keeps the ticker mode.
  void RefreshChat();

  // ---- path view ----
  void Refresh();
  void RefreshNode();
  void RenderItem(int index, platform::GObject* row);
  void OnTapNode(StepInfoItem* slot);
  void MoveABo(StepInfoItem* slot);
  void CallSerEvent(StepInfoItem* slot);
  void RendererPlayer();
  void RendererLine();
  void DrawLine(const StepInfoItem& a, const StepInfoItem& b);
  // The positions i of list2 whose value is in list1 or is 0, ascending; empty when either is
  // absent.
  static std::vector<std::int32_t> HasCommonValuesOptimized(const std::vector<std::int32_t>* list1,
                                                            const std::vector<std::int32_t>* list2);
  // The season row of the page as the season table holds it now; none when gone.
  const config::ActivitySeason* SeasonRow();
  StepItem* Row(int index) const;
  // The row of `step` in ShowNode; −1 when none.
  int RowOfStep(std::int32_t step) const;

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  platform::GComponent* _line = nullptr;
  platform::GButton* _rule = nullptr;
  std::shared_ptr<SetpPlayerItem> _player;
  platform::GButton* _LightningFast = nullptr;
  platform::GComponent* _btnList = nullptr;
  std::vector<std::shared_ptr<widget::ButtonWithRedDot>> _rightBtns;
  platform::Controller* _distance = nullptr;
  platform::Controller* _GiftPack = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _giftTime;
  platform::GComponent* _gift = nullptr;
  platform::Transition* _cloud = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GTextField* _timeTitle = nullptr;
  platform::Controller* _state = nullptr;
  platform::GLoader3D* _story = nullptr;
  std::shared_ptr<social::ChatShowWarp> _chatItem;
  std::shared_ptr<SaveAquyBossInfo> _BossInfo;
  std::shared_ptr<SaveAQiuBossInfoItem> _bossInfo;

  core::ObjectPool<std::shared_ptr<platform::GLineShape>> linePool;
  std::int32_t Distance = 0;
  std::vector<std::int32_t> Dist;
  std::vector<std::int32_t> ShowNode;
  SaveAQiuData* _data = nullptr;
  std::vector<std::shared_ptr<platform::GLineShape>> Lines;
  std::optional<OpenStepNode> OpenStep;
  static constexpr std::int32_t StartStep = 0;
  ActParam _actParam;
  bool inPlayTime = false;
  bool isMoving = false;
  std::shared_ptr<platform::GTweener> gTweener;

 private:
  // The avatar placement and the lines wait for the frame after a refresh.
  bool _renderNextFrame = false;
  bool _shown = false;
  double _storyUntil = 0;
};

}  // namespace activity
