#include "net/ProtoHelper.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/HashHelper.h"
#include "net/messages/MessageRegistry.h"
#include "net/messages/PktType.h"
#include "net/messages/player.pb.h"

namespace {

// Stand-ins for classes that are no wire messages but have ids by the same rule.
struct NetConnectResult {
  static constexpr std::string_view TypeName() { return "NetConnectResult"; }
};
struct NetDisconnect {
  static constexpr std::string_view TypeName() { return "NetDisconnect"; }
};
// A name whose hash has 0 in its low 16 bits.
struct MsgfyR {
  static constexpr std::string_view TypeName() { return "MsgfyR"; }
};
struct ProtoHelperOnce {
  static constexpr std::string_view TypeName() { return "ProtoHelperOnce"; }
};

TEST(ProtoHelperTest, WorkedMessageIds) {
  const std::pair<const char*, std::uint16_t> ids[] = {
      {"SignInRequest", 19797},
      {"SignInNotify", 9187},
      {"BattleStartRequest", 7039},
      {"GameLoginRequest", 25042},
      {"NetConnectResult", 19656},
      {"NetDisconnect", 2899},
      {"AccessoryRequest", 63153},
      // Ids computed over the class names exactly as spelled (the missing "l",
      // the trailing 1), and of classes that never travel to or from the client.
      {"SlgCentraCastleLordPopupNotify", 34851},
      {"SlgCentralCastleRewardNotify1", 42320},
      {"SlgWarningListRequest", 6633},
      {"SlgWarningNotify", 59997},
      {"StudentLearningRequest", 49084},
      {"StudentNotify", 50576},
      {"TempleSweepRequest", 9118},
      {"TrainingRequest", 51265},
      {"TravelRequest", 2733},
      {"TrialNotify", 57917},
      {"PlayerValueSetRequest", 9875},
      {"ActivationCodeRequest", 61480},
      {"WallRequest", 59651},
      {"SlgStageQuestInfoNotify", 15987},
      {"SaveAQiuNotifySendWith", 41996},
      {"SaveAQiuNotifySendOnlineWith", 29375},
      {"SaveAQiuBattleEndNotify", 61871},
  };
  const auto& schema = pbproto::MessageRegistry::Schema();
  for (const auto& [name, id] : ids) {
    EXPECT_EQ(core::HashHelper::GetHash16(name), id) << name;
    // The two local events are no wire messages; every other name is a class of the schema.
    const bool localEvent = std::string_view(name) == "NetConnectResult" || std::string_view(name) == "NetDisconnect";
    const pbproto::MessageDescriptor* d = schema.FindByName(name);
    ASSERT_EQ(d == nullptr, localEvent) << name;
    if (!localEvent) {
      EXPECT_EQ(d->id, id) << name;
    }
  }
  // Classes whose names end otherwise are listed by name too.
  EXPECT_EQ(static_cast<int>(pbproto::PktType::SLG_CENTRAL_CASTLE_REWARD_NOTIFY1), 42320);
  EXPECT_EQ(static_cast<int>(pbproto::PktType::SAVE_AQIU_NOTIFY_SEND_WITH), 41996);
  EXPECT_EQ(static_cast<int>(pbproto::PktType::SAVE_AQIU_NOTIFY_SEND_ONLINE_WITH), 29375);
  EXPECT_EQ(static_cast<int>(pbproto::PktType::SAVE_AQIU_BATTLE_END_NOTIFY), 61871);

  EXPECT_EQ(net::ProtoHelper::GetPacketType<pbproto::GameLoginRequest>(), 25042);
  EXPECT_EQ(net::ProtoHelper::GetPacketType<NetConnectResult>(), 19656);
  EXPECT_EQ(net::ProtoHelper::GetPacketType<NetDisconnect>(), 2899);
  EXPECT_EQ(static_cast<int>(pbproto::PktType::GAME_LOGIN_REQUEST), 25042);
  EXPECT_EQ(static_cast<int>(pbproto::PktType::BATTLE_START_REQUEST), 7039);
  EXPECT_EQ(static_cast<int>(pbproto::PktType::PLAYER_INFO_CHANGE_REQUEST),
            core::HashHelper::GetHash16("PlayerInfoChangeRequest"));
}

TEST(ProtoHelperTest, IdsByRuntimeClassAndTheCache) {
  const pbproto::GameLoginNotify notify;
  const pbproto::Message& asBase = notify;
  EXPECT_EQ(net::ProtoHelper::GetPacketType(&asBase), core::HashHelper::GetHash16("GameLoginNotify"));
  EXPECT_EQ(net::ProtoHelper::GetPacketType(nullptr), 0);

  // A class without a valid id gives 0 every time and is never cached.
  const std::size_t before = net::ProtoHelper::CacheSize();
  EXPECT_EQ(net::ProtoHelper::GetPacketType<MsgfyR>(), 0);
  EXPECT_EQ(net::ProtoHelper::GetPacketType<MsgfyR>(), 0);
  EXPECT_EQ(net::ProtoHelper::CacheSize(), before);

  // A class's id is computed once, then taken from the cache.
  EXPECT_EQ(net::ProtoHelper::GetPacketType<ProtoHelperOnce>(), core::HashHelper::GetHash16("ProtoHelperOnce"));
  EXPECT_EQ(net::ProtoHelper::CacheSize(), before + 1);
  EXPECT_EQ(net::ProtoHelper::GetPacketType<ProtoHelperOnce>(), core::HashHelper::GetHash16("ProtoHelperOnce"));
  EXPECT_EQ(net::ProtoHelper::CacheSize(), before + 1);
}

bool ProtoHelperTravels(const pbproto::MessageDescriptor* d) {
  return d->role == pbproto::MessageRole::kRequest || d->role == pbproto::MessageRole::kNotify;
}

TEST(ProtoHelperTest, EveryClassHasAnIdAndOnlyTheKnownPairsShareOne) {
  // The six pairs of the protocol whose names give one id; none joins two
  // classes that travel alone.
  const std::pair<const char*, const char*> knownPairs[] = {
      {"PlayerValueNotify", "ActivityDaySignInInfo"},
      {"ToEatEquipInfo", "SaveAQiuEliteMonsterCast"},
      {"RegionRedPacketDrawPlayer", "TeamAdvStaminaRestoreCast"},
      {"PlayerBriefShowInfo", "TeamAdvExploreCast"},
      {"ReportEnemyKill", "SaveAQiuSwitchRequest"},
      {"MailAttachmentInfo", "CampCoachRequest"},
  };
  const std::uint16_t pairIds[] = {3875, 7593, 20078, 22400, 32740, 52756};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(core::HashHelper::GetHash16(knownPairs[i].first), pairIds[i]);
    EXPECT_EQ(core::HashHelper::GetHash16(knownPairs[i].second), pairIds[i]);
  }

  const auto& schema = pbproto::MessageRegistry::Schema();
  std::map<std::uint16_t, std::vector<std::string>> byId;
  for (const pbproto::MessageDescriptor* d : schema.Messages()) {
    EXPECT_NE(d->id, 0) << d->name;
    // The generator's id is the one the client computes.
    EXPECT_EQ(net::ProtoHelper::GetPacketType(d->create().get()), d->id) << d->name;
    byId[d->id].push_back(d->name);
  }
  std::size_t expectedShared = 0;
  for (const auto& [a, b] : knownPairs) expectedShared += schema.FindByName(a) && schema.FindByName(b);
  std::size_t shared = 0;
  for (const auto& [id, names] : byId) {
    if (names.size() < 2) continue;
    ++shared;
    ASSERT_EQ(names.size(), 2u) << id;
    bool known = false;
    for (const auto& [a, b] : knownPairs) known |= (names[0] == a && names[1] == b) || (names[0] == b && names[1] == a);
    EXPECT_TRUE(known) << names[0] << " and " << names[1] << " share id " << id;
    int travelling = 0;
    for (const auto* d : schema.FindById(id)) travelling += ProtoHelperTravels(d);
    EXPECT_LE(travelling, 1) << id;
  }
  EXPECT_EQ(shared, expectedShared);

  // The local network events travel through the same dispatcher: no class
  // that travels may take their ids.
  for (const char* local : {"NetConnectResult", "NetDisconnect"}) {
    for (const pbproto::MessageDescriptor* d : schema.FindById(core::HashHelper::GetHash16(local))) {
      EXPECT_FALSE(ProtoHelperTravels(d)) << d->name << " takes the id of " << local;
    }
  }
}

}  // namespace
