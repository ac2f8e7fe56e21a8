// The cells and dialogs of later subsystems (growth, equipment, jewelry, pets, bonds) as the hero
// list, detail, level, equipment and break screens use them. A cell is the component class its
// feature registers for its package item (platform::UIObjectFactory) and implements the view
// below; a dialog is opened by its UITemplate row name and given its arguments through the
// view it implements. A control that is not such a cell is left as the package drew it; a
// dialog without a row logs the framework's error and opens nothing.
//
//   if (auto* role = hero::CellOf<hero::IUnitRole>(row->GetChild("roleItem"))) role->SetInfo(wrapper);
//   hero::OpenDialogAs<hero::IEquipDetailDialog>("EquipDetailDialog", [&](auto& d) { d.Assign(uid, false); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "hero/data/HeroWrapInfo.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"
#include "ui/UIHelper.h"

namespace pbproto {
class ArtifactInfo;
class EquipInfo;
class GemstoneInfo;
class IHeroInfo;
class JewelryInfo;
}  // namespace pbproto

namespace hero {

// The hero cell (UnitRole).
class IUnitRole {
 public:
  virtual ~IUnitRole() = default;
  virtual void SetInfo(const HeroWrapInfo& hero) = 0;
  virtual void SetHasName(bool value) = 0;
  // Replaces the name plate's text.
  virtual void SetNameText(const std::string& text) = 0;
  virtual void SetRedPoint(bool value) = 0;
  virtual void SetGemCanUpgrade(bool value) = 0;
};

// The equipment slot of the equipment page (UnitEquipSlot with its UnitEquip cell).
class IUnitEquipSlot {
 public:
  virtual ~IUnitEquipSlot() = default;
  virtual void SetSlotType(std::int32_t equipType) = 0;
  virtual void SetHasEquip(bool value) = 0;
  // The slot's equipment cell shows the piece for the hero, without a count.
  virtual void ShowEquip(const std::string& equipUid, const std::string& heroUid) = 0;
  virtual void SetRedPoint(bool value) = 0;
};

// The equipment cell (UnitEquip) and the gemstone cell (UnitGemStone) of the equipment library.
class IUnitEquip {
 public:
  virtual ~IUnitEquip() = default;
  // Shows the equipment record of that uid; the count only with `showNum`.
  virtual void ShowEquip(const std::string& equipUid, bool showNum) = 0;
};
class IUnitGemStone {
 public:
  virtual ~IUnitGemStone() = default;
  // Shows the gemstone record of that uid; its owner and count only when asked.
  virtual void ShowGem(const std::string& stoneUid, bool showOwner, bool showNum) = 0;
};

// The cells of another player's pieces as the hero info screen shows them: the records came with
// that player's profile, so each cell draws the record it is given instead of looking a uid up in
// the player's own bags.
class IUnitOtherEquip {  // UnitEquip (and its slot)
 public:
  virtual ~IUnitOtherEquip() = default;
  // The piece on that hero: words matched against the hero's race, no count, no altar mark.
  virtual void ShowOtherEquip(const pbproto::EquipInfo& equip, const HeroWrapInfo& hero) = 0;
};
class IUnitOtherGem {  // UnitGemStone
 public:
  virtual ~IUnitOtherGem() = default;
  // The gem without its owner.
  virtual void ShowOtherGem(const pbproto::GemstoneInfo& gem) = 0;
};
class IUnitJewelry {  // UnitJewelry
 public:
  virtual ~IUnitJewelry() = default;
  // The jewelry item of that id seen from outside (no piece uid); an id without an item row shows
  // the empty cell.
  virtual void ShowJewelry(std::int32_t itemId) = 0;
  // The tap of the cell's picture, which takes the tap before the cell (none: the picture does
  // nothing).
  virtual void SetTapAction(std::function<void()> action) = 0;
};

// Small display cells of the detail and grade-up screens.
class IUnitStarQuality {
 public:
  virtual ~IUnitStarQuality() = default;
  virtual void SetStar(std::int32_t star, std::int32_t preLine, std::int32_t spcStar, std::int32_t subStar,
                       std::int32_t awake) = 0;
};
class IUnitQualityLabel {
 public:
  virtual ~IUnitQualityLabel() = default;
  virtual void SetStar(std::int32_t star, bool isRare) = 0;
};
class IHeroStats2 {
 public:
  virtual ~IHeroStats2() = default;
  virtual void Assign(const HeroWrapInfo& hero, bool preview) = 0;
};
class IUnitSkill {
 public:
  virtual ~IUnitSkill() = default;
  virtual void Assign(std::int32_t skillId, std::int32_t level, const std::string& heroUid) = 0;
  virtual void ShowAsUnlock() = 0;
};
// HeroSkinLoader: the hero's model in a skin and style (SkinStyle), scene None.
class IHeroSkinLoader {
 public:
  virtual ~IHeroSkinLoader() = default;
  virtual void Assign(std::int32_t skinId, std::int32_t style, std::int32_t heroId, std::int32_t useScene) = 0;
  virtual void Clear() = 0;
};
// JewelrySlot of the detail screen.
class IJewelrySlot {
 public:
  virtual ~IJewelrySlot() = default;
  virtual void Assign(const std::string& jewelryUid, std::int32_t itemId, std::int32_t slot) = 0;
  virtual void IsLock(bool value) = 0;
  virtual void CheckRedPoint(const HeroWrapInfo& hero) = 0;
};
// The level-cap explanation (Unit_LevelTips).
class IUnitLevelTips {
 public:
  virtual ~IUnitLevelTips() = default;
  virtual void Refresh() = 0;
};

// Dialog views.
class IHeroAssginDialog {  // RoleUpGradeResultDialog.Assgin(wrapper), StarReturnDialog.Assign(wrapper, page)
 public:
  virtual ~IHeroAssginDialog() = default;
  virtual void Assgin(const HeroWrapInfo& hero, std::int32_t page) = 0;
};
class IUidAssignDialog {  // SkinDialog: Assign(hero uid)
 public:
  virtual ~IUidAssignDialog() = default;
  virtual void Assign(const std::string& uid) = 0;
};
class IIdAssignDialog {  // SkinPreviewDialog.Assign(skinId), MasterDialog.Assign(type)
 public:
  virtual ~IIdAssignDialog() = default;
  virtual void Assign(std::int32_t id) = 0;
};
class IEquipDetailDialog {
 public:
  virtual ~IEquipDetailDialog() = default;
  virtual void Assign(const std::string& equipUid, bool altar) = 0;
  // Shows the dialog as a bubble (bubbleType 1) beside no press position. Default: a plain dialog.
  virtual void SetBubble(std::int32_t bubbleType) {}
};
class IGemAltarDialog {  // GemAltarDialog.Assign(gemstone, slotChooseIndex, withOutHeroDesc)
 public:
  virtual ~IGemAltarDialog() = default;
  virtual void Assign(const std::string& stoneUid, std::int32_t slotChooseIndex, bool withOutHeroDesc) = 0;
  // A gem record that need not be one of the player's own (a gem of another player's hero).
  virtual void AssignRecord(const pbproto::GemstoneInfo& gem, std::int32_t slotChooseIndex, bool withOutHeroDesc) = 0;
};
class IArtifactDetailView {  // ArtifactDetailDialog.Assign(artifact record, hero)
 public:
  virtual ~IArtifactDetailView() = default;
  // An artifact record that need not be one of the player's own, for the hero that carries it.
  virtual void Assign(const pbproto::ArtifactInfo& info, const pbproto::IHeroInfo& hero) = 0;
};
class IHeroSlotDialog {  // EquipExchangeDialog(hero uid, type), JewelryExchangeDialog(hero uid, slot)
 public:
  virtual ~IHeroSlotDialog() = default;
  virtual void Assign(const std::string& heroUid, std::int32_t slot) = 0;
};
class IJewelryDetailTip {
 public:
  virtual ~IJewelryDetailTip() = default;
  virtual void Assign(std::int32_t itemId, const std::string& jewelryUid) = 0;
  // A jewel record that need not be one of the player's own (a jewel of another player's hero).
  virtual void AssignFromDetail(const pbproto::JewelryInfo& info) = 0;
};

// StarReturnDialog.ReqHeroUID: the hero whose reset the star-return dialog previews.
std::string& StarReturnReqHeroUID();

// The cell view behind a control, or null.
template <class View>
View* CellOf(platform::GObject* obj) {
  return dynamic_cast<View*>(obj);
}

// Opens the dialog of a UITemplate row by name (OpenDialogByName(name) of HeroCollectionDialogs.h)
// and, once it is open, hands it to `assign`.
platform::Task<> OpenDialogByName(std::string name, std::function<void(ui::UIDialog&)> assign);
// Logs a dialog that does not implement the view its opener passes arguments through.
// OpenDialogAs hands the dialog to `assign` when it implements View (one that does not is
// logged and left as opened).
void LogNotAView(const std::string& name);

template <class View>
void OpenDialogAs(const std::string& name, std::function<void(View&)> assign) {
  OpenDialogByName(name, [name, assign = std::move(assign)](ui::UIDialog& dialog) {
    if (!assign) return;
    if (auto* view = dynamic_cast<View*>(&dialog)) {
      assign(*view);
    } else {
      LogNotAView(name);
    }
  }).Forget();
}

}  // namespace hero
