// The season quest pages: the quests of one show type of the season's quest table, claimable
// first, claimed last, each group by quest id, one TemplateQuestItem row per quest with its
// reward, progress, state and a go or claim button. QuestTemplate (show type 1) and
// Quest2Template (show type 2) are activity pages; QuestTipTemplate (show type 1) is a plain
// dialog with a back button. A page keeps its own copy of the list, rebuilt when the quest node
// changes; a claim from any row claims every complete quest of the row's show type.
//
//   ui::UIHelper::OpenDialog<QuestTemplate>("QuestTemplate", std::any(ActParam(11, 2)));
//   auto quests = QuestTemplateViewHelper::GetQuestListByType(1, seasonId, true, 0);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/TemplateDialog.h"
#include "net/messages/quest.pb.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class GList;
class GLoader;
class GProgressBar;
}  // namespace platform

namespace widget {
class IdNumItemList;
}

namespace activity {

class QuestTemplateViewHelper {
 public:
  // The player's quests of show type `type` in the season's quest table (of activity subId when
  // above 0), as copies the caller keeps; sorted by CompareQuestInfo when needSort. Empty
  // without the season row or its quest table.
  static std::vector<pbproto::QuestInfo> GetQuestListByType(std::int32_t type, std::int32_t seasonId, bool needSort,
                                                            std::int32_t subId);
  static std::vector<pbproto::QuestInfo> GetQuestListByTypeAndGroup(std::int32_t type, std::int32_t seasonId, bool needSort,
                                                                    std::int32_t subId, std::int32_t questSub,
                                                                    bool includePreQuest, bool showLess);
  // Complete first, claimed last, by QuestID within: -1, 0 or 1.
  static int CompareQuestInfo(const pbproto::QuestInfo& x, const pbproto::QuestInfo& y);
};

// One quest row, bound by control name.
class TemplateQuestItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TemplateQuestItem"; }
  const char* TypeName() const override { return "TemplateQuestItem"; }

  void Assign(std::int32_t id, std::int32_t seasonId);
  void ClickGet();
  void ClickGo();

  std::int32_t Id() const { return _id; }

  platform::GTextField* _num = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _barNum = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _goBtn = nullptr;
  platform::GButton* _getBtn = nullptr;
  std::shared_ptr<widget::IdNumItemList> _list;
  // The first reward's item cell (an item::IItemCell).
  platform::GObject* _item = nullptr;

 private:
  void ShowReward();
  void ShowItem();
  void ShowState();
  void ShowBar();

  std::int32_t _id = 0;
  std::int32_t _seasonId = -1;
  bool bound_ = false;
};

// The common steps of the quest pages over any dialog base.
template <class Base>
class QuestPageBase : public Base {
 public:
  explicit QuestPageBase(std::int32_t type) : _type(type) {}

  void OnCreate(const ui::UIDialog::Args& args) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void ReOpen(const ui::UIDialog::Args& args) override;
  void OnUpdate() override;
  void OnClose() override;

  virtual void Show() {
    SetList();
    ShowList();
  }
  void SetList();
  void ShowList();
  void OnRenderQuestList(int index, platform::GObject* item);
  void Reset() {
    _activityQuestId = -1;
    _seasonId = -1;
  }

  const std::vector<pbproto::QuestInfo>& QuestList() const { return _questList; }
  std::int32_t SeasonId() const { return _seasonId; }

  platform::GList* _list = nullptr;

 protected:
  std::vector<pbproto::QuestInfo> _questList;
  std::int32_t _type;
  std::int32_t _activityQuestId = -1;
  std::int32_t _seasonId = -1;
};

class QuestTemplate : public QuestPageBase<TemplateDialog> {
 public:
  QuestTemplate() : QuestPageBase(1) {}
  std::string BindClassName() const override { return "QuestTemplate"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Show() override;
  // An ActivityPawnShopQuest row of this page's sub id counts the background down to EndTime.
  void ShowTime();
  void OnClickMask() override;
};

class Quest2Template : public QuestPageBase<TemplateDialog> {
 public:
  Quest2Template() : QuestPageBase(2) {}
  std::string BindClassName() const override { return "Quest2Template"; }
  void DescribeFields(ui::BindFieldList& f) override;
};

class QuestTipTemplate : public QuestPageBase<ui::UIDialog> {
 public:
  QuestTipTemplate() : QuestPageBase(1) {}
  std::string BindClassName() const override { return "QuestTipTemplate"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  platform::GButton* _btnBack = nullptr;
};

}  // namespace activity
