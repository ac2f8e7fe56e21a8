/*
 * Turns up to three artifact records into parallel lists of level, star and slots, and shows the
 * member's old and new values row by row. Assign fills the lists first, then picks the warning
 * page and sets the row count, after which RenderRow reads the lists by index. The row class
 * derives its own gain marks from the change text it is given. The widget registration at the end
 * also covers item classes of the other contract screens.
 */
#include "gear/artifacts/ui/ArtifContResultDialog.h"

#include <charconv>

#include "data/params/GearArtifacts.h"
#include "gear/artifacts/ui/AltarCellItem.h"
#include "gear/artifacts/ui/ArtifactContractDialog.h"
#include "gear/artifacts/ui/ArtifactContractFormationDialog.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"

namespace gear {

namespace detail_ArtifContResultDialog {
// A missing controller or a page it does not have is ignored, so the current page stays.
void Page(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
// Level, star and skill slots (star / 10); negatives count as 0, no record as zeros.
std::vector<std::int32_t> Values(const pbproto::ArtifactInfo* info) {
  if (!info) return {0, 0, 0};
  const std::int32_t level = std::max(0, info->Level);
  const std::int32_t star = std::max(0, info->Star);
  // Integer division drops the rest: star 27 gives 2 slots and star 35 gives 3. The order has to
  // match the labels in ContractResultAttributes.
  return {level, star, star / 10};
}
}  // namespace detail_ArtifContResultDialog

namespace acr = detail_ArtifContResultDialog;

void UnitInheritCampItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_attr", _attr, "GTextField");
  f.Control("_curProp", _curProp, "GTextField");
  f.Control("_nextProp", _nextProp, "GTextField");
  f.Control("_num2", _num2, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_color", _color);
}

void UnitInheritCampItem::Assign(const std::string& attr, const std::string& curProp, const std::string& nextProp,
                                 const std::string& changeValue) {
  if (_attr) _attr->SetText(attr);
  if (_curProp) _curProp->SetText(curProp);
  if (_nextProp) _nextProp->SetText(nextProp);
  if (_num2) _num2->SetText(changeValue);
  std::int64_t change = 0;
  // Text that is not a number leaves the change at 0, so "8" shows page 1 while "0", "-3" and an
  // empty text show page 0.
  std::from_chars(changeValue.data(), changeValue.data() + changeValue.size(), change);
  acr::Page(_state, change > 0 ? 1 : 0);
  acr::Page(_color, change > 0 ? 1 : 0);
}

void ArtifContResultDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_altar", _altar, "AltarCellItem");
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

void ArtifContResultDialog::InitComponent() {
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* o) { RenderRow(i, o); });
  if (_altar) _altar->SetType(1);
}

void ArtifContResultDialog::Assign(const std::optional<pbproto::ArtifactInfo>& oldFollowerInfo,
                                   const pbproto::ArtifactInfo& newFollowerInfo,
                                   const std::optional<pbproto::ArtifactInfo>& capInfo) {
  _oldInfo = oldFollowerInfo;
  _newInfo = newFollowerInfo;
  _capInfo = capInfo;
  if (_altar) _altar->Assign(_newInfo.HeroUid, nullptr);
  _arrtList = config::ClientParameterTable::ContractResultAttributes;
  _oldInfoList = acr::Values(_oldInfo ? &*_oldInfo : nullptr);
  _newInfoList = acr::Values(&_newInfo);
  _capInfoList = acr::Values(_capInfo ? &*_capInfo : nullptr);
  int page = 0;
  // The captain is compared with the member's old values, not the new ones. A captain with 9, 15,
  // 1 against an old member with 5, 20, 2 passes on level but fails on star, so page 1 is shown.
  for (std::size_t i = 0; i < _capInfoList.size() && i < _oldInfoList.size(); ++i) {
    if (_capInfoList[i] < _oldInfoList[i]) {
      page = 1;
      break;
    }
  }
  acr::Page(_state, page);
  // Three rows for the three values, however many labels are configured.
  if (_list) _list->SetNumItems(3);
}

void ArtifContResultDialog::RenderRow(int index, platform::GObject* obj) {
  auto* row = dynamic_cast<UnitInheritCampItem*>(obj);
  if (!row || index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  // With just two labels the third row returns here and is never filled.
  if (i >= _arrtList.size() || i >= _oldInfoList.size() || i >= _newInfoList.size()) return;
  row->Assign(_arrtList[i], std::to_string(_oldInfoList[i]), std::to_string(_newInfoList[i]),
              std::to_string(_newInfoList[i] - _oldInfoList[i]));
}

// Has to run before these items are built from the package, since RenderRow's cast fails on a
// plain component and the rows would stay blank.
void RegisterArtifactContractWidgets() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Artifact/UnitInheritCampItem",
                                                     [] { return std::make_shared<UnitInheritCampItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Artifact/ArtifContItem",
                                                     [] { return std::make_shared<ArtifContItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Artifact/ArtifactContractFormationItem",
                                                     [] { return std::make_shared<ArtifactContractFormationItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Artifact/ArtifactContractFormationItemHead",
                                                     [] { return std::make_shared<ArtifactContractFormationItemHead>(); });
}

}  // namespace gear
