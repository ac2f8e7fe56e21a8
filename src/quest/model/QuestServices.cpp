/*
 * Holds one process-wide set of service slots, created on first use.
 */
#include "quest/model/QuestServices.h"

namespace quest {

QuestServices& QuestServices::Get() {
  static QuestServices services;
  return services;
}

}  // namespace quest
