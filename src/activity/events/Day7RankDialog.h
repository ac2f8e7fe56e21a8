// The seven-day rank events of one group on one screen, a tab per running event: the ranking
// with the top three as figures on a podium and the player's own row, the event's quests, the
// rank rewards, the target passes and the gifts. Day7RankDialog shows group 1, CitRankDialog
// group 2. The screen requests the ranking when it opens, on a change of event and on coming back
// from the relic information screen, and redraws in the frame one of its nodes changes.
//
//   ui::UIHelper::OpenDialog<activity::Day7RankDialog>("Day7RankDialog").Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/RankAward.h"
#include "net/messages/activity.pb.h"
#include "net/messages/quest.pb.h"
#include "net/messages/rank.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class Activity;
class SevenRankGift;
}  // namespace config
namespace platform {
class Controller;
class GList;
class GLoader3D;
}  // namespace platform
namespace social {
class UnitHead;
}
namespace widget {
class ButtonWithRedDot;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

// The texts a figure and a row share: the server text and the five value texts of an entry.
struct Day7RankTexts {
  static std::string ServerText(const pbproto::RankInfo& info);
  // The text whose key is the rank type's name, formatted with the value as its ranking shows it.
  static std::string ValueText(pbproto::RankType rankType, std::int64_t value);
};

// A podium figure of place 1 to 3: name, server, value texts and the player's figure model.
class Day7RankCamp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Day7RankCamp"; }
  void InitComponent() override;
  // Null info: the empty place.
  void Assign(const pbproto::RankInfo* info, int index, std::int32_t activityId);

  platform::GComponent* _crown = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _isEmpty = nullptr;
  platform::Controller* _type = nullptr;
  platform::GLoader3D* _modelLoader = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _serviceName = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GTextField* _text2 = nullptr;
  platform::GTextField* _text3 = nullptr;
  platform::GTextField* _text4 = nullptr;
  platform::GObject* _infoBtn = nullptr;
  std::string _heroSpine;
  std::optional<pbproto::RankInfo> _info;
  pbproto::RankType _rankType{};
  std::int32_t ActivityId = 0;

 private:
  void LoadFigure(const pbproto::RankInfo& info);
};

// A row of the ranking, and the player's own row with its claim button.
class Day7RankItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Day7RankItem"; }
  const char* TypeName() const override { return "Day7RankItem"; }

  // Null info leaves the row as it was.
  void Assign(const pbproto::RankInfo* info, std::int32_t activityId, std::int32_t rankMax);
  void SetState(int n);

  platform::GTextField* _rankNum = nullptr;
  platform::GTextField* _tribeName = nullptr;
  platform::GTextField* _serviceName = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GTextField* _text2 = nullptr;
  platform::GTextField* _text3 = nullptr;
  platform::GTextField* _text4 = nullptr;
  platform::GButton* _getBtn = nullptr;
  social::UnitHead* _player = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _rank = nullptr;
  platform::Controller* _type = nullptr;
  std::optional<pbproto::RankInfo> _info;
  std::int32_t ActiviityId = 0;
  pbproto::RankType _rankType{};
  std::int32_t _RankMax = 0;
};

class Day7RankDialog : public ui::UIDialog {
 public:
  static constexpr int kPageRank = 0;
  static constexpr int kPageQuest = 1;
  static constexpr int kPageAward = 2;
  static constexpr int kPageTarget = 3;
  static constexpr int kPageGift = 4;
  static constexpr int kPageCompanion = 9;

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Day7RankDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  virtual std::int32_t _GroupId() const { return 1; }

  // The running events of the group, ascending by ID; closes the dialog when none is left.
  bool RefreshData();
  void Show();
  void ClickTab(int index);
  void SetCurActivityData(const pbproto::ActivityInfo& info);
  // Enter event: the ranking page and the ranking request.
  void Open();

  platform::Controller* _page = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _empty = nullptr;
  platform::GList* tabList = nullptr;
  platform::GList* tabList2 = nullptr;
  platform::GList* ranklist = nullptr;
  platform::GList* awardlist = nullptr;
  platform::GList* tasklist = nullptr;
  platform::GList* targetList = nullptr;
  platform::GList* giftList = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> time;
  platform::GButton* backBtn = nullptr;
  platform::GButton* rule = nullptr;
  std::shared_ptr<Day7RankCamp> _playerInfos[3];
  Day7RankItem* self = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _taskbtn;
  std::shared_ptr<widget::ButtonWithRedDot> _awardbtn;
  std::shared_ptr<widget::ButtonWithRedDot> _targetbtn;
  std::shared_ptr<widget::ButtonWithRedDot> _giftbtn;
  platform::GTextField* _beautyName = nullptr;
  platform::GTextField* _beauty = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _ranktitle = nullptr;
  platform::GComponent* _widget = nullptr;

  std::vector<config::RankAward> _awardlist;
  std::vector<pbproto::RankInfo> _list;
  std::shared_ptr<const pbproto::RankInfo> _myInfo;
  pbproto::RankType _rankType{};
  std::vector<pbproto::ActivityInfo> _activityInfo;
  std::optional<pbproto::ActivityInfo> _activityData;
  std::vector<pbproto::QuestInfo> _questList;
  std::vector<std::int32_t> _taskIds;
  // The target passes' gift ids per draw limit and the gift page's ids in display order; the lists
  // look each row up when they draw it, so a reload of the gift table is read afresh.
  std::map<std::int32_t, std::vector<std::int32_t>> TargetDic;
  std::vector<std::int32_t> targetKeyList;
  int CurTagetIndex = -1;
  std::vector<std::int32_t> GiftList;
  std::int32_t _RankMax = 0;
  bool SetIn = true;

 private:
  const config::Activity* CurRow() const;
  std::vector<const config::RankAward*> RewardRows() const;
  void ShowRank();
  void ShowQuest();
  void ShowAward();
  void ShowTarget();
  void ShowGift();
  void ShowEndTime();
  void ShowPageButtons();
  void ShowCompanion();
  void TabStep();
  void RenderTab(int index, platform::GObject* cell);
  void RenderTarget(int index, platform::GObject* cell);
  void RenderGift(int index, platform::GObject* cell);
  int _shownTab = 0;
};

class CitRankDialog : public Day7RankDialog {
 public:
  std::string BindClassName() const override { return "CitRankDialog"; }
  std::int32_t _GroupId() const override { return 2; }
};

}  // namespace activity
