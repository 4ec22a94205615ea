/*
 * Keeps notifications in memory: ids rise with each schedule call, cancelling logs the id and
 * drops its entry, and setup empties the scheduled list but leaves the id count and the cancelled
 * log alone.
 */
#include <algorithm>

#include "progression/research/ILocalNotifications.h"

namespace Progression {

void RecordingLocalNotifications::Setup() {
  ++setups;
  scheduled.clear();
}

std::int32_t RecordingLocalNotifications::ScheduleNotification(std::string_view researchName,
                                                               float showTimeSeconds) {
  const std::int32_t id = nextId_++;
  scheduled.push_back({id, std::string(researchName), showTimeSeconds});
  return id;
}

void RecordingLocalNotifications::CancelNotification(std::int32_t id) {
  cancelled.push_back(id);
  std::erase_if(scheduled, [id](const Scheduled& s) { return s.id == id; });
}

}  // namespace Progression
