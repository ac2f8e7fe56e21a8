#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clan/ClanHelper.h"
#include "clan/ClanRedPacketData.h"
#include "core/GameAgent.h"
#include "player/testing/PlayerTestBed.h"

namespace clan {
namespace {

class ClanRedPacketDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClanModule(module_);
    bed_.Agent().Get<ClanRedPacketData>();
    bed_.LogIn("t-ann");
  }

  std::vector<std::string> Uids() {
    std::vector<std::string> out;
    for (const auto& p : bed_.Agent().Get<ClanRedPacketData>().RedPackets) out.push_back(p.PacketUid);
    return out;
  }

  static std::string Packet(const std::string& uid, int id = 1) {
    return R"({"PacketUid": ")" + uid + R"(", "PacketID": )" + std::to_string(id) +
           R"(, "PlayerUid": "2001", "PlayerName": "Cid", "Decoration": "", "ExpireTime": 10})";
  }

  core::AgentModule module_{"ClanRedPacketDataTest"};
  player::PlayerTestBed bed_;
};

// The clan's packets as the server pushes them: a full list (isInit) replaces what was held, a
// later list replaces or adds by uid, and the uids in DelList go last, also a packet the same push
// lists.
TEST_F(ClanRedPacketDataTest, AFullListReplacesALaterOneMergesAndDeletionsComeLast) {
  bed_.Push("ClanRedPacketNotify", R"({"isInit": true, "infoList": [)" + Packet("a") + "," + Packet("b") + "]}");
  EXPECT_EQ(Uids(), (std::vector<std::string>{"a", "b"}));
  bed_.Push("ClanRedPacketNotify",
            R"({"isInit": false, "infoList": [)" + Packet("b", 2) + "," + Packet("c") + R"(], "DelList": ["a"]})");
  EXPECT_EQ(Uids(), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(bed_.Agent().Get<ClanRedPacketData>().RedPackets[0].PacketID, 2);
  bed_.Push("ClanRedPacketNotify", R"({"isInit": false, "infoList": [)" + Packet("d") + R"(], "DelList": ["d"]})");
  EXPECT_EQ(Uids(), (std::vector<std::string>{"b", "c"}));
  // Another login's list: the packets of the last one are gone.
  bed_.Push("ClanRedPacketNotify", R"({"isInit": true, "infoList": [)" + Packet("e") + "]}");
  EXPECT_EQ(Uids(), (std::vector<std::string>{"e"}));
}

}  // namespace
}  // namespace clan
