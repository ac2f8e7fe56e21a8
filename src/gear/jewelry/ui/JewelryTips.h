// The jewelry tips: JewelryDetailTip (a jewel of a hero, with lock, exchange, compose and
// re-roll buttons; it follows the jewel while open), JewelryBagDetailTip (the same for a bag
// jewel, with a decompose button, its exchange going to the hero page), JewelryPreviewDetailTip
// (a kind of jewelry: attributes and the skill pools it can roll), JewelryOneSkillTip (one skill
// row placed over the tapped control) and JewelrySkillTip (the skill catalogue by rank). Every
// tip closes when the mask outside it is tapped.
//
//   hero::OpenDialogAs<hero::IJewelryDetailTip>("JewelryDetailTip", [&](auto& d) { d.Assign(itemId, uid); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hero/ui/HeroScreenCells.h"
#include "net/messages/jewelry.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttriAdd.h"
#include "ui/UIDialog.h"

namespace config {
class Item;
class JewelryQuality;
}  // namespace config

namespace gear {

class UnitJewelry;
class JewelrySkillItem;
class JewelSkillName;
class JewelSkillIcon;

// The screens that take a jewel when opened (the re-roll screen): null when there is none.
class IJewelryInfoDialog {
 public:
  virtual ~IJewelryInfoDialog() = default;
  virtual void Assign(const pbproto::JewelryInfo* info) = 0;
};

// The jewelry screens' taps: `action` on a tap of `control` (none: nothing), and the item index a
// list's item tap carries (-1 when none).
void OnJewelryTap(platform::GObject* control, std::function<void()> action);
int TappedJewelryIndex(platform::EventContext& ctx);
// The child text field of that name of a row component, or null.
platform::GTextField* JewelryTextChild(platform::GObject* cell, std::string_view name);

// The player's unlocked bag jewels whose Item row `keep` accepts, by item id (the compose and
// decompose candidates).
std::vector<pbproto::JewelryInfo> FreeBagJewels(const std::function<bool(const config::Item&)>& keep);
// Candidate row `index` of `jewels`: the jewel's cell, marked when its uid is in `chosen`, its
// icon tap calling `tap` with the uid.
void DrawJewelryCandidate(const std::vector<pbproto::JewelryInfo>& jewels, const std::vector<std::string>& chosen, int index,
                          platform::GObject* obj, std::function<void(const std::string&)> tap);

// Row `row` of a SkillPools list (triples: pool id, second pool id, percent): the first pool's
// Desc, " + " and the second's when it has a row, and the percent; false when the triple is
// incomplete or its first pool has no row.
bool JewelryPoolText(const std::vector<std::int32_t>& pools, int row, std::string& text, std::int32_t& percent);

// Draws attribute row `index` of `rows` into a component with "attr" and "num" text children.
void DrawJewelryAttrRow(const std::vector<player::AttriAdd>& rows, int index, platform::GObject* cell);

// What the jewel tips share: the cell, name, rank, attribute rows and skill rows of a jewel.
class JewelryDetailTipBase : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  // Binds a second time inside `_widget`, then the list renderers.
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  platform::Task<bool> WaitReady() override;
  // While open, a jewelry push re-reads the jewel by uid and shows again.
  void OnUpdate() override;

  // The jewel of the player's own jewelry with that uid.
  void Assign(std::int32_t itemId, const std::string& jewelryUid);
  void Show();
  void OnLockClicked();
  void OnComposeClicked();
  void OnRemakeClicked();

  UnitJewelry* _item = nullptr;
  platform::GTextField* _itemName = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _skillList = nullptr;
  platform::GButton* _lockBtn = nullptr;
  platform::GButton* _exchangeBtn = nullptr;
  platform::GButton* _composeBtn = nullptr;
  platform::GButton* _remakeBtn = nullptr;
  platform::Controller* _rank = nullptr;
  platform::Controller* _compose = nullptr;
  platform::GComponent* _widget = nullptr;

  std::int32_t _itemId = 0;
  std::string _jewelryUid;
  const config::Item* _itemTable = nullptr;
  // The kind of `_itemId` as the table holds it now (looked up on each use, so a reload between
  // the drawing and a tap is read afresh); none when gone.
  const config::JewelryQuality* Jewelry() const;
  std::vector<player::AttriAdd> _attrList;
  // The jewel shown (a copy: a push replaces the node's records); null when none.
  std::shared_ptr<const pbproto::JewelryInfo> _info;

 protected:
  // The rows of `itemId` and its attribute rows (cleared first).
  void Load(std::int32_t itemId);
};

class JewelryDetailTip : public JewelryDetailTipBase, public hero::IJewelryDetailTip {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "JewelryDetailTip"; }
  void InitComponent() override;
  // hero::IJewelryDetailTip: a worn jewel of the player (`_state` page 0).
  void Assign(std::int32_t itemId, const std::string& jewelryUid) override;
  // A record handed in (another player's jewel, a cell's magnifier): `_state` page 1.
  void AssignFromDetail(const pbproto::JewelryInfo& info) override;
  void OnExchangeClicked();

  platform::Controller* _state = nullptr;
};

class JewelryBagDetailTip : public JewelryDetailTipBase {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "JewelryBagDetailTip"; }
  void InitComponent() override;
  void OnExchangeClicked();
  void OnDecomposeClicked();

  platform::GButton* _decomposeBtn = nullptr;
};

class JewelryPreviewDetailTip : public ui::UIDialog, public hero::IIdAssignDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "JewelryPreviewDetailTip"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  platform::Task<bool> WaitReady() override;
  // hero::IIdAssignDialog: the kind of that item id.
  void Assign(std::int32_t itemId) override;

  UnitJewelry* _item = nullptr;
  platform::GTextField* _itemName = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _skillList = nullptr;
  platform::GButton* _skillBtn = nullptr;
  platform::Controller* _rank = nullptr;
  platform::GComponent* _widget = nullptr;

  std::int32_t _itemId = 0;
  const config::Item* _itemTable = nullptr;
  // The kind of `_itemId` as the table holds it now, looked up on each draw; none when gone.
  const config::JewelryQuality* Jewelry() const;
  std::vector<player::AttriAdd> _attrList;

 private:
  void DrawPoolRow(int index, platform::GObject* row);
};

class JewelryOneSkillTip : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "JewelryOneSkillTip"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  // The skill row centred over `gObject` (when given), then shows `skillId`.
  void Assign(std::int32_t skillId, platform::GObject* gObject);

  platform::GObject* _back = nullptr;
  JewelrySkillItem* _skillItem = nullptr;
};

class JewelrySkillTip : public ui::UIDialog {
 public:
  JewelrySkillTip();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "JewelrySkillTip"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  platform::Task<bool> WaitReady() override;
  void OnOpen() override;
  void OnTabClicked(int index);
  void OnRowClicked(int index);
  void Refresh();

  platform::Controller* _state = nullptr;
  std::shared_ptr<JewelSkillName> _name;
  platform::GTextField* _desc = nullptr;
  std::shared_ptr<JewelSkillIcon> _item;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _tabList = nullptr;
  platform::GComponent* _widget = nullptr;

  std::int32_t _selectId = 0;
  std::int32_t _selectQuality = 0;
  std::int32_t _startIndex = 0;
  std::vector<std::int32_t> _skillList;
};

}  // namespace gear
