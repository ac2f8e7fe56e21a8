// One artifact read-only: its cell, name with star (and awakening step once awakening is open
// and the star reaches ArtifactAwakeStarNeed), level, the attributes of its level and of its
// star, and one line per skill slot (10, 20, ... stars) with the skill chosen for it or the
// star that opens it. Shows one of the player's heroes by uid, or the record and hero of any
// player's hero panel; there is no update step, so it shows the state of its last Assign.
//
//   auto d = co_await ui::UIHelper::OpenDialog<gear::ArtifactDetailDialog>();
//   d->Assign(heroUid);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hero/ui/HeroScreenCells.h"
#include "net/messages/artifact.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"

namespace pbproto {
class IHeroInfo;
}

namespace gear {

class UnitEquip;

class ArtifactDetailDialog : public ui::UIDialog, public hero::IArtifactDetailView {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ArtifactDetailDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // Another player's hero: its artifact record and the hero (hero::IArtifactDetailView).
  void Assign(const pbproto::ArtifactInfo& info, const pbproto::IHeroInfo& hero) override;
  // One of the player's heroes; a hero without a record shows its level-0 artifact.
  void Assign(const std::string& HeroUId);
  void Refresh();

  platform::GComponent* widget = nullptr;
  UnitEquip* item = nullptr;
  platform::GList* lvlist = nullptr;
  platform::GList* starlist = nullptr;
  platform::GList* skilllist = nullptr;
  platform::Controller* activeEffect = nullptr;
  platform::GTextField* itemName = nullptr;
  platform::GTextField* level = nullptr;

  std::int32_t _heroId = 0;
  std::string _heroUid;
  // A copy: a push replaces the node's records.
  std::optional<pbproto::ArtifactInfo> _equipInfo;
  std::vector<player::AttrCell> _attrDataslv;
  std::vector<player::AttrCell> _attrDatasStar;
};

}  // namespace gear
