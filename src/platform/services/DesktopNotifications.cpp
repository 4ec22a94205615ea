/*
 * Channels and scheduled notifications live in two lists in memory, and the constructor fills them
 * from a JSON file. Each change to them rewrites the whole file, so a schedule survives a restart.
 * Nothing fires by itself: ShowDue has to be called with the current time, and it takes the due
 * entries out of the list and passes them to the display. The methods take no lock, so calls must
 * not overlap.
 */
#include "platform/services/DesktopNotifications.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/FileInput.h"
#include "platform/JsonInput.h"
#include "platform/engine/Log.h"
#include "platform/render/RichText.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kFileVersion = 1;
constexpr JsonLimits kFileLimits{1u << 20, 8, 1000};

// Plain text of bounded length: tags out, control characters (but line breaks) out.
std::string PlainBounded(std::string_view text) {
  // Tags and control characters go first, so the limit applies to what is kept. Tabs go too; bytes
  // from 0x80 up stay, which keeps UTF-8 sequences whole.
  std::string plain = PlainTextOf(text);
  std::erase_if(plain, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\n') || u == 0x7F;
  });
  if (plain.size() > DesktopNotifications::kLongestText) {
    // If a two-byte character starts at kLongestText - 1, the byte at the cut is its second one
    // (10xxxxxx), so the cut moves back by one and the character is dropped whole.
    std::size_t cut = DesktopNotifications::kLongestText;
    // Not inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(plain[cut]) & 0xC0) == 0x80) --cut;
    plain.resize(cut);
  }
  return plain;
}

// The limit counts bytes. It serves ids and icon names, which are not cleaned as the shown texts
// are.
std::string Bounded(std::string text, std::size_t most = 200) {
  if (text.size() > most) text.resize(most);
  return text;
}

Json ChannelJson(const NotificationChannel& c) {
  return Json{{"Id", c.Id},
              {"Name", c.Name},
              {"Description", c.Description},
              {"Importance", c.Importance},
              {"CanShowBadge", c.CanShowBadge},
              {"EnableLights", c.EnableLights},
              {"EnableVibration", c.EnableVibration},
              {"CanBypassDnd", c.CanBypassDnd}};
}

// A missing member or one of the wrong type throws, and Load then rejects the whole file. The
// names must match those ChannelJson writes.
NotificationChannel ChannelFrom(const Json& j) {
  NotificationChannel c;
  c.Id = j.at("Id").get<std::string>();
  c.Name = j.at("Name").get<std::string>();
  c.Description = j.at("Description").get<std::string>();
  c.Importance = j.at("Importance").get<int>();
  c.CanShowBadge = j.at("CanShowBadge").get<bool>();
  c.EnableLights = j.at("EnableLights").get<bool>();
  c.EnableVibration = j.at("EnableVibration").get<bool>();
  c.CanBypassDnd = j.at("CanBypassDnd").get<bool>();
  return c;
}

Json ScheduledJson(const ScheduledNotification& s) {
  const DeviceNotification& n = s.Notification;
  return Json{{"Id", s.Id},
              {"ChannelId", s.ChannelId},
              {"Title", n.Title},
              {"Text", n.Text},
              {"SmallIcon", n.SmallIcon},
              {"LargeIcon", n.LargeIcon},
              {"FireTime", n.FireTime.ToIsoString()}};
}

ScheduledNotification ScheduledFrom(const Json& j) {
  ScheduledNotification s;
  s.Id = j.at("Id").get<std::int32_t>();
  s.ChannelId = j.at("ChannelId").get<std::string>();
  DeviceNotification& n = s.Notification;
  // Cleaned again on reading, so texts from the file keep the same limits as those given to
  // SendNotification.
  n.Title = PlainBounded(j.at("Title").get<std::string>());
  n.Text = PlainBounded(j.at("Text").get<std::string>());
  n.SmallIcon = j.at("SmallIcon").get<std::string>();
  n.LargeIcon = j.at("LargeIcon").get<std::string>();
  if (!DateTime::TryParseIso(j.at("FireTime").get<std::string>(), n.FireTime)) {
    throw std::runtime_error("a FireTime is not a date");
  }
  return s;
}

// write may take only part of the text: if 600 of 1000 bytes are taken, the next call starts at
// byte 600 and asks for the other 400. A call interrupted by a signal is repeated, and a result of
// 0 counts as failure so the loop cannot spin.
bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

DesktopNotifications::DesktopNotifications(fs::path file,
                                           std::shared_ptr<INotificationDisplay> display)
    : file_(std::move(file)), display_(std::move(display)) {
  Load();
}

void DesktopNotifications::Load() {
  const FileInput input = FileInput::Read(file_, kFileLimits.maxBytes);
  // No file yet is a normal first start: the lists stay empty and nothing is logged.
  if (input.outcome == FileInput::Outcome::Missing) return;
  std::string problem = input.Ok() ? std::string() : input.reason;
  if (problem.empty()) {
    try {
      const Json root = ParseJsonInput(input.bytes, kFileLimits);
      if (root.at("Version").get<int>() != kFileVersion)
        throw std::runtime_error("unknown version");
      // Everything is read into locals and moved into the members only at the end, so an exception
      // halfway leaves the members as they were.
      std::vector<NotificationChannel> channels;
      for (const Json& c : root.at("Channels")) channels.push_back(ChannelFrom(c));
      std::vector<ScheduledNotification> scheduled;
      for (const Json& s : root.at("Scheduled")) scheduled.push_back(ScheduledFrom(s));
      const auto next = root.at("NextId").get<std::int32_t>();
      if (next < 1) throw std::runtime_error("NextId is not positive");
      // A file with more entries than allowed is not an error; the first ones are kept.
      channels.resize(std::min(channels.size(), kMostChannels));
      scheduled.resize(std::min(scheduled.size(), kMostScheduled));
      channels_ = std::move(channels);
      scheduled_ = std::move(scheduled);
      nextId_ = next;
      return;
    } catch (const std::exception& error) {
      problem = error.what();
    }
  }
  fs::path aside = file_;
  aside += ".unreadable";
  std::error_code ignored;
  // Moving the file away keeps its contents, which the next Store would otherwise replace. If the
  // rename fails, the game goes on all the same.
  fs::rename(file_, aside, ignored);
  Debug::LogWarning("The notifications file \"" + file_.string() + "\" cannot be read (" + problem +
                    "); it was set aside and the game starts "
                    "without scheduled notifications.");
}

// A failure to write is logged and not reported to the caller, and the lists in memory keep the
// change.
void DesktopNotifications::Store() const {
  Json channels = Json::array();
  for (const auto& c : channels_) channels.push_back(ChannelJson(c));
  Json scheduled = Json::array();
  for (const auto& s : scheduled_) scheduled.push_back(ScheduledJson(s));
  const Json root{{"Version", kFileVersion},
                  {"NextId", nextId_},
                  {"Channels", std::move(channels)},
                  {"Scheduled", std::move(scheduled)}};
  const std::string text = root.dump(1) + "\n";
  // Written beside the file and renamed over it: a stop halfway leaves the old one.
  fs::path temporary = file_;
  temporary += ".tmp";
  // Made afresh, so that nothing found at its name (a named pipe) is written through.
  ::unlink(temporary.c_str());
  // O_EXCL makes the open fail if something has taken the name again since the unlink, and mode
  // 0600 leaves the file to its owner alone.
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  bool ok = fd >= 0;
  const int openError = errno;
  if (ok) {
    // Flushed to disk before the rename, so that after a crash the final name does not stand for
    // contents that were never written.
    ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // close stands first in the condition so that it runs even when the write failed.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), file_.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
  }
  if (!ok) {
    Debug::LogWarning("The notifications file \"" + file_.string() +
                      "\" cannot be written: " + std::strerror(fd >= 0 ? errno : openError) + ".");
  }
}

void DesktopNotifications::RegisterNotificationChannel(NotificationChannel channel) {
  channel.Id = Bounded(std::move(channel.Id));
  channel.Name = PlainBounded(channel.Name);
  channel.Description = PlainBounded(channel.Description);
  const auto same = std::find_if(channels_.begin(), channels_.end(),
                                 [&](const NotificationChannel& c) { return c.Id == channel.Id; });
  // Registering an id again replaces its channel in place, even when the list is full, so doing it
  // at every start does not make the list grow.
  if (same != channels_.end()) {
    *same = std::move(channel);
  } else if (channels_.size() < kMostChannels) {
    channels_.push_back(std::move(channel));
  } else {
    Debug::LogWarning("Too many notification channels; \"" + channel.Id + "\" is not registered.");
    return;
  }
  Store();
}

std::int32_t DesktopNotifications::SendNotification(DeviceNotification notification,
                                                    const std::string& channelId) {
  notification.Title = PlainBounded(notification.Title);
  notification.Text = PlainBounded(notification.Text);
  notification.SmallIcon = Bounded(std::move(notification.SmallIcon));
  notification.LargeIcon = Bounded(std::move(notification.LargeIcon));
  const bool known = std::any_of(channels_.begin(), channels_.end(),
                                 [&](const NotificationChannel& c) { return c.Id == channelId; });
  // An unknown channel only causes a warning; the notification is scheduled all the same.
  if (!known) Debug::LogWarning("A notification was sent on the unregistered channel " + channelId);
  // Room is made before the new entry is added, so the newcomer is never the one dropped. Among
  // equal fire times the one sent first goes.
  if (scheduled_.size() >= kMostScheduled) {
    const auto earliest =
        std::min_element(scheduled_.begin(), scheduled_.end(), [](const auto& a, const auto& b) {
          return a.Notification.FireTime.Ticks < b.Notification.FireTime.Ticks;
        });
    Debug::LogWarning("Too many scheduled notifications; the earliest (id " +
                      std::to_string(earliest->Id) + ") is dropped.");
    scheduled_.erase(earliest);
  }
  const std::int32_t id = nextId_;
  // Ids run from 1 to INT32_MAX and then start at 1 again: after 2147483647 comes 1, where adding
  // one would overflow.
  nextId_ = nextId_ == INT32_MAX ? 1 : nextId_ + 1;
  scheduled_.push_back({id, Bounded(channelId), std::move(notification)});
  Debug::Log("Notification " + std::to_string(id) + " \"" + scheduled_.back().Notification.Title +
             "\" scheduled for " + scheduled_.back().Notification.FireTime.ToIsoString());
  Store();
  return id;
}

// An id that is unknown, already shown or already cancelled changes nothing, and the file is not
// rewritten.
void DesktopNotifications::CancelNotification(std::int32_t id) {
  const auto removed =
      std::erase_if(scheduled_, [id](const ScheduledNotification& s) { return s.Id == id; });
  if (removed > 0) Store();
}

void DesktopNotifications::CancelAllScheduledNotifications() {
  if (scheduled_.empty()) return;
  scheduled_.clear();
  Store();
}

// With now at 100 ticks and fire times 100, 90, 100 and 101, the first three are taken out, shown
// in the order 90, 100, 100, and 3 is returned; 101 stays. Entries that fell due while the game
// was not running come out at the first call.
int DesktopNotifications::ShowDue(DateTime now) {
  std::vector<ScheduledNotification> due;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    if (it->Notification.FireTime.Ticks <= now.Ticks) {
      due.push_back(std::move(*it));
      it = scheduled_.erase(it);
    } else {
      ++it;
    }
  }
  if (due.empty()) return 0;
  // Stored before anything is shown, so if the game stops in between, a notification may be lost
  // but is not shown again at the next start.
  Store();
  // Stable, so notifications with the same fire time appear in the order they were sent.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return a.Notification.FireTime.Ticks < b.Notification.FireTime.Ticks;
  });
  for (const auto& s : due) {
    Debug::Log("Notification " + std::to_string(s.Id) + ": " + s.Notification.Title + " - " +
               s.Notification.Text);
    // Without a display the notification is only logged, yet it still counts in the result.
    if (display_) display_->Show(s.Notification.Title, s.Notification.Text);
  }
  return static_cast<int>(due.size());
}

}  // namespace Platform
