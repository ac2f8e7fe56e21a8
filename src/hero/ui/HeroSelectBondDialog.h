// The partner choice of the bond screen: the owned heroes above the fake-star line that pass the
// caller's filter, by race tab, the current partner and the special partner kind first. It edits
// the caller's uid list in place; OnFinish is raised once on OK, and closing without OK empties
// the list and raises nothing.
//
//   auto pick = co_await ui::UIHelper::OpenDialog<hero::HeroSelectBondDialog>();
//   pick->Assign(1, uids, specialHeroId, [](const hero::HeroWrapInfo& h) { return h.ID() != 101; });
//   pick->OnFinish.push_back([uids] { Use(*uids); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace hero {

class HeroSelectBondDialog : public ui::UIDialog {
 public:
  using Filter = std::function<bool(const HeroWrapInfo&)>;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroSelectBondDialog"; }
  void InitComponent() override;
  void OnClickMask() override { CloseWithoutChoice(); }

  void Assign(std::int32_t needNum, std::shared_ptr<std::vector<std::string>> selectUIDs, std::int32_t specialHeroId,
              Filter func);
  void Refresh();
  void UpdateCounters();
  void OnClickCell(int index);
  // OK: raises OnFinish, drops its subscribers, closes.
  void Confirm();
  // Back, cancel and the mask: the caller's list is emptied, nothing is raised.
  void CloseWithoutChoice();

  std::vector<std::function<void()>> OnFinish;

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _btnHelp = nullptr;
  platform::GList* _list = nullptr;
  platform::GComponent* _tabList = nullptr;
  platform::Controller* _enough = nullptr;
  platform::GTextField* _num = nullptr;

  std::int32_t _page = 0;
  std::int32_t _needNum = -1;
  std::int32_t specialHeroId = 0;
  std::shared_ptr<std::vector<std::string>> _selectUIDs = std::make_shared<std::vector<std::string>>();
  std::vector<HeroWrapInfo> _wrapInfos;
  Filter _wrapInfoFunc;

 private:
  void RenderCell(int index, platform::GObject* item);
  bool IsChosen(const std::string& uid) const;
};

}  // namespace hero
