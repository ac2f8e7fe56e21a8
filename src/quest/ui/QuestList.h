// Two list widgets of quest cells (CommonQuestItem): `QuestList` shows every quest record of a
// show type (the clan rename dialog's), virtual; `QuestListByIds` a caller's set of records (the
// skin quest dialog's). Both show their records again when the quest node changed this frame.
//
//   auto quests = ui::UIObjectWrap<platform::GList>::Create<quest::QuestList>(list);
//   quests->Assign(config::QuestShowType::ClanRename);
#pragma once

#include <vector>

#include "config/QuestShowType.h"
#include "net/messages/quest.pb.h"
#include "platform/uitk/GList.h"
#include "ui/UIObjectWrap.h"

namespace quest {

class QuestListBase : public ui::UIObjectWrap<platform::GList> {
 public:
  // The height the virtual list gives each cell.
  static constexpr float kCellHeight = 100;
  void Update() override;
  std::vector<pbproto::QuestInfo> _infos;

 protected:
  void ShowList();
  void Render(int index, platform::GObject* cell);
  virtual void Requery() {}
};

class QuestList : public QuestListBase {
 public:
  void InitComponent() override;
  std::string BindClassName() const override { return "QuestList"; }
  void Assign(config::QuestShowType showType);

  config::QuestShowType _type = config::QuestShowType::None;

 protected:
  void Requery() override;
};

class QuestListByIds : public QuestListBase {
 public:
  void InitComponent() override;
  std::string BindClassName() const override { return "QuestListByIds"; }
  void Assign(std::vector<pbproto::QuestInfo> list);
};

}  // namespace quest
