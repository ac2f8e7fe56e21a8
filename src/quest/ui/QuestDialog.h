// The player's quest screen: daily, weekly and achievement tabs. The daily and weekly tabs show
// their liveness bar (`QuestTop` with its chests `QuestTopItem`) above the period's quests; the
// achievement tab the achievement level bar (`AchievementTopBar`) above one row per achievement
// line. Rows are `QuestItem` cells. The screen keeps nothing of its own: it redraws the selected
// tab whenever the quest node or the player counters change. Opened by its row "QuestDialog".
//
//   ui::UIHelper::OpenDialog<quest::QuestDialog>("QuestDialog");
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/quest.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "quest/model/QuestHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class Quest;
}
namespace platform {
class Controller;
}
namespace widget {
class ButtonWithRedDot;
}

namespace quest {

enum class SignQuestType : std::int32_t { Daily = 0, Weekly = 1 };

// One liveness chest.
class QuestTopItem : public platform::GButton, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "QuestTopItem"; }

  void Assign(const config::Quest* quest);
  // The reward pairs shown for the player's season (item 28 or 99 dropped).
  std::vector<std::int32_t> ShownAward() const;
  // The chest's quest row, looked up on each use: the rewards drawn and a tap after a reload read
  // the new load's row, and a quest the reload took away shows nothing new and takes no tap.
  const config::Quest* Row() const;

  platform::GList* _list = nullptr;
  platform::GTextField* _num = nullptr;
  std::int32_t _questId = 0;
  platform::Controller* _button = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _show = nullptr;
  platform::GObject* _btnShow = nullptr;

 private:
  void RenderReward(int index, platform::GObject* cell);
  void OnTap();
};

class QuestTop : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  std::string BindClassName() const override { return "QuestTop"; }
  void Assign(UIQuestType type);
  void Show();

  platform::GTextField* _numText = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::Controller* _state = nullptr;
  platform::GList* _list = nullptr;
  UIQuestType _type = UIQuestType::None;
  std::vector<std::int32_t> _data;
};

class SignQuestPanel : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  std::string BindClassName() const override { return "SignQuestPanel"; }
  void Assign(SignQuestType type);
  void Show();

  std::shared_ptr<QuestTop> _bar;
  platform::GList* _list = nullptr;
  SignQuestType _questType = SignQuestType::Daily;
  std::vector<pbproto::QuestInfo> _questList;
};

class AchievementTopBar : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "AchievementTopBar"; }

  void Assign(std::int32_t id);
  // The level one claim tap asks for: the highest level the points reach.
  std::int32_t ClaimLevel() const;

  platform::Controller* _state = nullptr;
  platform::Controller* _bubble = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _pointNum = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GButton* _getBtn = nullptr;
  platform::GButton* _showBtn = nullptr;
  platform::GList* _list = nullptr;
  std::int32_t _id = 0;
  bool _bubbleShow = false;

 private:
  void Show();
  std::vector<std::int32_t> drop_;
  bool attached_ = false;
};

class AchievementPanel : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  std::string BindClassName() const override { return "AchievementPanel"; }
  void Show();

  platform::GList* _list = nullptr;
  AchievementTopBar* _bar = nullptr;
  std::vector<pbproto::QuestInfo> _infos;
};

class QuestDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "QuestDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override { Show(); }
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Show();

  std::shared_ptr<SignQuestPanel> _daily;
  std::shared_ptr<SignQuestPanel> _weekly;
  std::shared_ptr<AchievementPanel> _achievement;
  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _dailyBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _weeklyBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _achievementBtn;
  platform::Controller* _state = nullptr;
  platform::GComponent* _widget = nullptr;
};

// The quest cells' and bars' package items (QuestItem, QuestTopItem, AchievementTopBar).
void RegisterQuestScreenCells(const std::string& questItemUrl, const std::string& chestUrl, const std::string& achievementBarUrl);

}  // namespace quest
