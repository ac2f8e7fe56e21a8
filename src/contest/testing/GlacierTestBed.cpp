/*
 * Runs the glacier node on top of the home test bed, with a scripted server and a small event
 * table. Construction fixes the time, installs the event lookup and fills the table before the
 * node is created; LogIn and then LoadSeason bring in the server's data. Requests are checked by
 * decoding the frames the server received. The lookup and the table are global and are cleared on
 * destruction.
 */
#include "contest/testing/GlacierTestBed.h"

#include <stdexcept>

#include "config/GlacierEventTable.h"
#include "contest/glacier/GlacierHelper.h"
#include "devserver/GameScript.h"
#include "net/PacketHelper.h"
#include "net/ServerTime.h"
#include "net/messages/Codec.h"
#include "net/messages/GlacierCellInfoExt.h"
#include "player/testing/PlayerTestBed.h"

namespace contest {

namespace detail_GlacierTestBed {

constexpr std::int64_t kGlacierBedNow = 1798509000;

const config::GlacierEvent* GlacierBedEvent(std::int32_t id) { return config::GlacierEventTable::Instance().Get(id); }

}  // namespace detail_GlacierTestBed

GlacierTestBed::GlacierTestBed() {
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/server/glacier.json", &error);
  if (!script) throw std::runtime_error("glacier script: " + error);
  home_.Game().AddScript(*script);
  // Also stores the time in now_, which LogIn applies again.
  SetNow(detail_GlacierTestBed::kGlacierBedNow);
  pbproto::SetGlacierEventLookup(&detail_GlacierTestBed::GlacierBedEvent);
  LoadDefaultEvents();
  // Made before the login so that its handlers see the first pushes.
  Glacier();
}

GlacierTestBed::~GlacierTestBed() {
  // The lookup goes before the table is unloaded, so no event is looked up in an emptied table.
  pbproto::SetGlacierEventLookup(nullptr);
  config::GlacierEventTable::Instance().Unload();
}

GlacierData& GlacierTestBed::Glacier() { return Agent().Get<GlacierData>(); }

// After a successful login both clocks return to the last time set and the recorded tips are
// emptied, so a test sees just its own. A failed login leaves both as they are.
bool GlacierTestBed::LogIn() {
  if (!home_.LogInToHome()) return false;
  SetNow(now_);
  Tips().clear();
  return true;
}

bool GlacierTestBed::LoadSeason() {
  // Counted before the request, so earlier ones don't satisfy the wait: with 2 already sent, it
  // waits for 3. The second wait needs the node to show season 3, the one this bed expects.
  const std::size_t before = SentCells().size();
  GlacierHelper::RequestGlacierData();
  return WaitCells(before + 1) && home_.StepUntil([this] { return Glacier().SeasonInfo.Season == 3; });
}

void GlacierTestBed::PushState(std::int32_t index, std::int32_t state, const std::vector<std::int32_t>& finished) {
  std::string list;
  // The separator is added from the second entry on: {4, 7} gives "4, 7", and an empty vector
  // gives [].
  for (std::int32_t f : finished) list += (list.empty() ? "" : ", ") + std::to_string(f);
  Push("GlacierStateNotify",
       "{\"index\": " + std::to_string(index) + ", \"state\": " + std::to_string(state) + ", \"finishedCells\": [" + list + "]}");
}

// Decodes the received frames anew on each call. Frames with an invalid packet or an undecodable
// body are left out, so the size can be below the number of frames.
std::vector<pbproto::SelectCellRequest> GlacierTestBed::SentCells() const {
  std::vector<pbproto::SelectCellRequest> out;
  for (const devserver::ReceivedFrame* frame : const_cast<home::HomeTestBed&>(home_).Game().ReceivedOf("SelectCellRequest")) {
    const net::Packet packet =
        net::PacketHelper::Decode(std::make_shared<const net::ByteBuffer>(frame->bytes.begin(), frame->bytes.end()));
    pbproto::SelectCellRequest msg;
    if (packet.IsValid() && pbproto::Decode(packet.Body(), msg)) out.push_back(std::move(msg));
  }
  return out;
}

// n is a total, not a number of new requests; callers add to an earlier count.
bool GlacierTestBed::WaitCells(std::size_t n) {
  return home_.StepUntil([&] { return SentCells().size() >= n; });
}

void GlacierTestBed::SetNow(std::int64_t seconds) {
  now_ = seconds;
  const std::int64_t ns = seconds * 1000000000LL;
  home_.Game().SetClock([ns] { return ns; });
  Agent().Get<net::ServerTime>().SetServerTime(ns);
}

// Steps three frames before looking, so pending work can finish. A dialog that isn't found counts
// as closed, as does one in a state other than Visible.
bool GlacierTestBed::Closed(std::string_view name) {
  home_.StepFrames(3);
  auto dialog = home_.Dialog<ui::UIDialog>(name);
  return !dialog || dialog->state != ui::State::Visible;
}

void GlacierTestBed::LoadEvents(std::string_view rows) {
  player::LoadCsvText(
      config::GlacierEventTable::Instance(),
      "ID,Type,Param1,Award,ParamList,Icon,@Name,@ConfirmTitle,@ConfirmDesc,@Title,@Desc,ShowAward,@btnTitle\n\n\n\n" +
          std::string(rows));
}

void GlacierTestBed::LoadDefaultEvents() {
  // The quotes keep "1001,20" in the single Award cell; unquoted, its comma would shift the later
  // columns. Row 101 alone has no confirm texts, and 103 alone sets ShowAward to 1.
  LoadEvents(
      "101,1,7,\"1001,20\",,ui://Glacier/ev_battle,Fight,,,,,0,\n"
      "102,2,0,,,ui://Glacier/ev_buff,Buffs,Pick?,Choose a buff,Buff,Gained,0,Go\n"
      "103,2,0,,,ui://Glacier/ev_buff1,Buff,Take?,One buff,Buff,Gained,1,Go\n"
      "104,4,0,,,ui://Glacier/ev_hp,Frost,Enter?,Lose health,Frost,Hurt,0,Go\n"
      "105,5,0,,,ui://Glacier/ev_rand,Chance,Try?,A choice,Chance,Pick one,0,Go\n"
      "106,6,0,,,ui://Glacier/ev_gift,Gift,Open?,A gift,Gift,Got,0,Go\n");
}

}  // namespace contest
