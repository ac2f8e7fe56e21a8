// The quest cell: one quest's first reward, name, progress bar and text, one extra reward as an
// item cell, and a state page (0 go, 1 claim, 2 claimed, 3 locked) with a go button (the
// quest's jump, then the quest dialog closes) and a claim button (every complete quest of the
// row's type in one request). `QuestItem` serves the quest dialog's tabs and the seven-day
// screens, `CommonQuestItem` the chapter quests and the quest list widgets (with a chapter
// claim button), `FriendQuest` the friend-invite quests (claims by the row's group). The
// toolkit builds them for the package items they are registered for.
//
//   quest::QuestItem::Register("ui://Quest/QuestItem");
//   cell->Assign(1001, 0, pbproto::QuestSubType::QuestSubGameClubMain);
#pragma once

#include <cstdint>
#include <string>

#include "net/messages/enums.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
}

namespace quest {

class QuestItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);

  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "QuestItem"; }

  void Assign(std::int32_t id, std::int32_t param, pbproto::QuestSubType subType);
  // Attaches the go and claim handlers once.
  void Init();
  void Show();

  platform::GTextField* _num = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _barNum = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::Controller* _state = nullptr;
  platform::GComponent* _item = nullptr;
  platform::GButton* _goBtn = nullptr;
  platform::GButton* _getBtn = nullptr;
  platform::GList* _list = nullptr;
  std::int32_t _id = 0;
  std::int32_t _param = 0;
  pbproto::QuestSubType _subType = pbproto::QuestSubType::QuestSubGameClubMain;

 protected:
  // Whether the whole reward list shows for this quest type.
  virtual bool ShowsRewardList(pbproto::QuestType type) const;
  // The index of the extra reward's pair in the award list; -1 hides the extra reward.
  virtual int ExtraRewardAt(std::size_t awardSize) const;
  virtual void OnTitle(const struct QuestRowView& row) {}
  virtual void OnGetClick();
  void OnGoClick();

 private:
  void ShowReward();
  void ShowExtraReward();
  bool handlersAttached_ = false;
};

// What a subclass reads of the quest row in its title step.
struct QuestRowView {
  pbproto::QuestType type{};
  std::int32_t sysJump = 0;
};

class CommonQuestItem : public QuestItem {
 public:
  static void Register(const std::string& url);
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CommonQuestItem"; }

  platform::GButton* _chapterGetBtn = nullptr;

 protected:
  bool ShowsRewardList(pbproto::QuestType) const override { return true; }
  int ExtraRewardAt(std::size_t awardSize) const override { return awardSize > 3 ? 2 : -1; }
  void OnChapterGetClick();

 private:
  bool chapterAttached_ = false;
  friend class QuestItem;
};

class FriendQuest : public QuestItem {
 public:
  static void Register(const std::string& url);
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "FriendQuest"; }

  platform::Controller* _hadBtn = nullptr;

 protected:
  bool ShowsRewardList(pbproto::QuestType) const override { return true; }
  int ExtraRewardAt(std::size_t awardSize) const override { return awardSize > 3 ? 2 : -1; }
  void OnTitle(const QuestRowView& row) override;
  void OnGetClick() override;
};

}  // namespace quest
