// The dialogs of part composing: PartItemChooseDialog offers the unworn twins of a part as a
// material (one at a time) and hands the choice to its caller; PartInheritResultDialog shows one
// compose before and after, a preview of the next level, or the list of several results.
// PartComposeResult opens the result once the server's push has made the change: a compose
// the server refuses shows nothing.
//
//   auto d = co_await ui::UIHelper::OpenDialog<camp::PartItemChooseDialog>();
//   if (d) d->Assign(rowId, chosen, &current, [](std::vector<pbproto::AccessoryInfo> picked) { ... });
//   camp::PartComposeResult::OpenWhenConsumed({"b", "c"}, [](camp::PartInheritResultDialog& r) { r.ChooseOneResult(11, 12); });
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "camp/parts/PartCells.h"
#include "net/messages/accessory.pb.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace camp {

class PartItemChooseDialog : public ui::UIDialog {
 public:
  using Callback = std::function<void(std::vector<pbproto::AccessoryInfo>)>;
  static constexpr std::size_t _maxChooseNum = 1;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PartItemChooseDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // `hasChooseInfos`: the materials already set; `curChooseInfo` the one this choice replaces.
  void Assign(std::int32_t itemId, const std::vector<pbproto::AccessoryInfo>& hasChooseInfos,
              const std::optional<pbproto::AccessoryInfo>& curChooseInfo, Callback callback);
  void RenderItem(int index, platform::GObject* cell);
  void OnConfirm();

  std::int32_t _itemID = 0;
  std::vector<pbproto::AccessoryInfo> _excludeLst;
  std::vector<pbproto::AccessoryInfo> _clickChooseInfos;
  std::string _chooseUid;
  Callback _callback;
  // The offered parts, copied when the list is filled.
  std::vector<pbproto::AccessoryInfo> _offered;

  platform::GList* _list = nullptr;
  platform::GButton* _btnStrong = nullptr;
  platform::Controller* _state = nullptr;
};

class PartInheritResultDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PartInheritResultDialog"; }
  platform::Task<bool> WaitReady() override;
  void OnClickMask() override { Close(); }

  void ChooseOneResult(std::int32_t beforeID, std::int32_t afterID);
  void ChooseOnePreView(std::int32_t beforeID, std::int32_t afterID);
  void ChooseOne(std::int32_t beforeID, std::int32_t afterID);
  void ChooseMore(const std::vector<std::int32_t>& itemIds);

  PartItemComp* _itemBefore = nullptr;
  PartItemComp* _itemAfter = nullptr;
  platform::GList* _itemlist = nullptr;
  platform::GList* _baseList = nullptr;
  platform::GList* _advList = nullptr;
  platform::Controller* _type = nullptr;
  platform::Controller* _page = nullptr;
  // The dialog's own copy: the caller may empty its list right after ChooseMore.
  std::vector<std::int32_t> _moreIds;
};

class PartComposeResult {
 public:
  // How long a compose waits for the server's push before it is taken as refused.
  static constexpr double kWaitSeconds = 10.0;
  // Opens PartInheritResultDialog and fills it once the part node no longer holds any of the
  // consumed uids (the push of a successful compose deletes them). When they are still there
  // after kWaitSeconds, or the node has no agent, nothing opens (logged).
  static void OpenWhenConsumed(std::vector<std::string> consumed, std::function<void(PartInheritResultDialog&)> fill);
};

}  // namespace camp
