/*
 * Turns a replayed event into a typed payload in two steps. The event type selects a descriptor
 * from a fixed table, and that descriptor creates the message that Data is decoded into. The order
 * of the table is the mapping itself, so an entry must stay at its type value minus one. Each way
 * out sets a status, and the payload is handed over only on success.
 */
#include "net/messages/CombatEventPayload.h"

#include <span>

#include "net/messages/combat.pb.h"

namespace pbproto {

namespace detail_CombatEventPayload {

// By type value, 1 to 22.
constinit const MessageDescriptor* const kPayloadClasses[] = {
    &CombatEventCastSkillData::kDescriptor,
    &CombatEventSkillCooldownData::kDescriptor,
    &CombatEventCastSkillBeginData::kDescriptor,
    &CombatEventCastSkillFinishData::kDescriptor,
    &CombatEventCreateBulletData::kDescriptor,
    &CombatEventCreateSwingBulletData::kDescriptor,
    &CombatEventCreateLinkBulletData::kDescriptor,
    &CombatEventCreateBuffData::kDescriptor,
    &CombatEventCreateLinkBuffData::kDescriptor,
    &CombatEventCreateNpcData::kDescriptor,
    &CombatEventMoveData::kDescriptor,
    &CombatEventDestroyData::kDescriptor,
    &CombatEventBulletHitData::kDescriptor,
    &CombatEventBuffHitData::kDescriptor,
    &CombatEventBulletFinishData::kDescriptor,
    &CombatEventDoActionData::kDescriptor,
    &CombatEventBuffCountData::kDescriptor,
    &CombatEventBuffValueData::kDescriptor,
    &CombatEventCastLongerSkillData::kDescriptor,
    &CombatEventUpdateHealthData::kDescriptor,
    &CombatEventWallUpdateEnergyData::kDescriptor,
    &CombatEventBuffWorkData::kDescriptor,
};

}  // namespace detail_CombatEventPayload

const MessageDescriptor* CombatEventPayloadClass(CombatEventType type) {
  const auto& classes = detail_CombatEventPayload::kPayloadClasses;
  const auto value = static_cast<std::int64_t>(type);
  // Checked in 64 bits before indexing: type 11 gives entry 10, the move payload, while 0, -1 and
  // 23 give null.
  if (value < 1 || value > static_cast<std::int64_t>(std::size(classes))) return nullptr;
  return classes[value - 1];
}

CombatEventPayload DecodeCombatEventPayload(const CombatEvent& event) {
  CombatEventPayload result;
  // Asks for presence, not length, so empty Data goes on to be decoded.
  if (!event.ShouldSerializeData()) {
    result.status = CombatEventPayloadStatus::kNoData;
    return result;
  }
  const MessageDescriptor* cls = CombatEventPayloadClass(event.Type);
  if (!cls) {
    result.status = CombatEventPayloadStatus::kUnknownType;
    return result;
  }
  const std::string& data = event.Data();
  auto payload = cls->create();
  result.decode = Decode(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()), *payload);
  if (!result.decode) {
    result.status = CombatEventPayloadStatus::kBadData;
    return result;
  }
  result.status = CombatEventPayloadStatus::kOk;
  // Moved only now, so a message left half read by a failed decode dies with the local pointer.
  result.payload = std::move(payload);
  return result;
}

}  // namespace pbproto
