/*
 * Keeps one settings object, made on first use; Reset assigns into it, so references from Current
 * stay valid.
 */
#include "net/SessionSettings.h"

namespace net {

SessionSettings& SessionSettings::Current() {
  static SessionSettings settings;
  return settings;
}

void SessionSettings::Reset() { Current() = SessionSettings{}; }

}  // namespace net
