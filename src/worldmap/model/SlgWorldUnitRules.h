// The world-map rules of the unit views (pbproto::SlgUnitRules): the player and
// his group from the world-map model, rows of the current world-map version and
// of the skin table, SystemTip texts, the server clock and the client
// parameters. Installed once at start-up.
//
//   worldmap::SlgWorldUnitRules::Install();
#pragma once

#include "net/messages/SlgUnitRules.h"

namespace worldmap {

class SlgWorldUnitRules final : public pbproto::SlgUnitRules {
 public:
  // Installs the process's rules.
  static void Install();

  const pbproto::SlgUnitParameters& Parameters() const override;
  std::string GetSelfPlayerUid() const override;
  std::string GetOwnGroupUid() const override;
  std::int32_t PreviewCampSkinId() const override;
  std::int32_t GetAssembleMonsterDailyChallengeRemindTimesByTag(std::int32_t tag) const override;
  std::string GetCastleFullName(std::int32_t castleId) const override;
  std::shared_ptr<const pbproto::SlgUnitRow> FindResourceUnit(std::int32_t id) const override;
  std::shared_ptr<const pbproto::SlgUnitRow> FindMonsterUnit(std::int32_t id) const override;
  std::shared_ptr<const pbproto::SlgSkinRow> FindSkin(std::int32_t id) const override;
  std::optional<std::string> FindTip(std::string_view key) const override;
  std::int64_t UnixTimeSeconds() const override;

 private:
  mutable pbproto::SlgUnitParameters _parameters;
};

}  // namespace worldmap
