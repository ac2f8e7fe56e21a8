// The detail of one part: PartDetail is the card (icon, name, score, description, base and
// advanced attributes, and the wear / put-off, source and jump buttons); PartDetailDialog shows
// one card, or the worn part beside a new one when the player looks at a part for a filled slot.
// The dialog opens without arguments; the caller then gives it its subject.
//
//   auto d = co_await ui::UIHelper::OpenDialog<camp::PartDetailDialog>();
//   if (d) d->Assign(&part, campId, wearDo, nullptr);     // or d->OnlyShow(row) from an item tip
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "camp/parts/PartCells.h"
#include "net/messages/accessory.pb.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace config {
class Accessory;
}

namespace camp {

class PartDetail : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Common/Unit_CoachPartTips";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PartDetail"; }
  const char* TypeName() const override { return "PartDetail"; }

  void Assign(const pbproto::AccessoryInfo& info, std::int32_t campId, PartBtnState state, std::function<void()> wearDo,
              std::function<void()> putOffDo);
  // A bare row: state See, as an unworn part; no part instance is kept.
  void AssignByCfg(const config::Accessory& cfg);
  void Refresh(std::int32_t accessoryID, PartBtnState state, bool isWear);

  // Wear (unworn) or put off (worn) the part, then close the detail dialog.
  void OnExchange();
  void OnFrom();
  void OnGo();

  std::int32_t _campID = 0;
  // A copy: the part node's records move with every push.
  std::optional<pbproto::AccessoryInfo> _info;
  std::function<void()> _wearDo;
  std::function<void()> _putOffDo;
  // The row shown (also for a bare row), the one the source and jump buttons act on.
  std::int32_t _shownId = 0;

  PartItemComp* _item = nullptr;
  platform::GTextField* _itemName = nullptr;
  platform::GTextField* _itemScore = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GList* _baseAttrLst = nullptr;
  platform::GList* _advanceAttrLst = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _rank = nullptr;
  platform::Controller* _hasAdv = nullptr;
  platform::Controller* _wear = nullptr;
  platform::GButton* _exchangeBtn = nullptr;
  platform::GButton* _change = nullptr;
  platform::GButton* _go = nullptr;
  platform::GButton* _from = nullptr;
};

// Fills a list with one PartAttr row per attribute, in the given order.
void FillPartAttrList(platform::GList* list, const std::vector<std::pair<double, double>>& attrs);

class PartDetailDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PartDetailDialog"; }
  platform::Task<bool> WaitReady() override;
  void OnClickMask() override { Close(); }

  void Assign(const pbproto::AccessoryInfo* curChhoseInfo, std::int32_t campID, std::function<void()> wearDo,
              std::function<void()> putOffDo);
  void OnlyShow(const pbproto::AccessoryInfo* curChhoseInfo);
  void OnlyShow(const config::Accessory* cfg);

  PartDetail* _curchoosePart = nullptr;
  PartDetail* _contrast = nullptr;
  platform::Controller* _type = nullptr;
};

}  // namespace camp
