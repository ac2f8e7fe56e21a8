// The equipment detail of a viewed hero (another player's): the piece's attributes, quality,
// name, type and power, its enchantment words with whether each works for the wearer's race,
// and its awakening attributes. The equipment rules come through HeroCollectionServices.
//
//   auto detail = co_await ui::UIHelper::OpenDialog<hero::EquipOtherDetailDialog>();
//   if (detail) detail->Assign(equip, heroRace);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/equip.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"

namespace config {
class EquipWord;
}

namespace hero {

class EquipOtherDetailDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "EquipOtherDetailDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(const pbproto::EquipInfo& info, std::int32_t heroRace);
  // A word works for the race: an attribute addition of any race (6) or of that race.
  static bool IsWordActive(const config::EquipWord& word, std::int32_t race);

  platform::GComponent* _widget = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _rank = nullptr;
  platform::GComponent* _item = nullptr;
  platform::GTextField* _itemName = nullptr;
  platform::GTextField* _equipType = nullptr;
  platform::GTextField* _itemScore = nullptr;
  platform::GTextField* _stageLevel = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _list2 = nullptr;
  platform::Controller* _activeEffect = nullptr;
  platform::Controller* _race = nullptr;
  platform::Controller* _awakening = nullptr;
  platform::GLoader* _effectRace = nullptr;
  platform::GComponent* _races = nullptr;
  platform::GList* _list_race = nullptr;

  // The ids of the piece's words that have a row, made on each assignment; the word list looks each
  // row up when it draws it, so a reload of the word table is read afresh.
  std::vector<std::int32_t> _wordIds;
  std::int32_t _heroRace = 0;
  std::vector<player::AttrCell> _attrs;
  std::vector<pbproto::EquipAwakeAttrInfo> equipAwakeAttrs;
};

}  // namespace hero
