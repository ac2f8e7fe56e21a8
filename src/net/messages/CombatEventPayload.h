// The payload of a replayed fight's event: CombatEvent.Data holds the encoding
// of the message that CombatEvent.Type names (CombatEventCastSkill ->
// CombatEventCastSkillData, and so on for the 22 types). An event without
// Data, or of a type that names no payload, is skipped; present but empty Data
// is a payload with every field at its start value. Data that does not decode
// is reported so that the caller can log it and drop the event.
//
//   pbproto::CombatEventPayload p = pbproto::DecodeCombatEventPayload(event);
//   if (const auto* move = p.As<pbproto::CombatEventMoveData>()) MoveTo(move->Uid, move->X, move->Y, move->Time);
//   else if (p.status == pbproto::CombatEventPayloadStatus::kBadData) LogError(p.decode.Describe());
#pragma once

#include <cstdint>
#include <memory>

#include "net/messages/Codec.h"
#include "net/messages/Descriptor.h"
#include "net/messages/Message.h"

namespace pbproto {

class CombatEvent;
enum class CombatEventType : std::int32_t;

enum class CombatEventPayloadStatus : std::uint8_t {
  kOk,
  kNoData,       // Data absent: skipped
  kUnknownType,  // a type without payload class: skipped
  kBadData,      // Data does not decode as the payload class
};

struct CombatEventPayload {
  CombatEventPayloadStatus status = CombatEventPayloadStatus::kNoData;
  std::unique_ptr<Message> payload;  // set for kOk
  DecodeResult decode;               // the fault, for kBadData

  // The payload as class T, or null when it is absent or of another class.
  template <class T>
  const T* As() const {
    return payload && &payload->GetDescriptor() == &T::kDescriptor ? static_cast<const T*>(payload.get()) : nullptr;
  }
};

// The payload class of an event type, or null for a type that has none.
const MessageDescriptor* CombatEventPayloadClass(CombatEventType type);

CombatEventPayload DecodeCombatEventPayload(const CombatEvent& event);

}  // namespace pbproto
