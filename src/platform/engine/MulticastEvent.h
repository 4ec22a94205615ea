#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

using SubscriptionId = std::uint64_t;

namespace Detail {

// What a Subscription needs from its event: removal by id. Held weakly, so a
// subscription that outlives its event (static destruction at exit) does nothing.
class SubscriberList {
 public:
  virtual ~SubscriberList() = default;
  virtual bool Remove(SubscriptionId id) = 0;
};

inline SubscriptionId NextSubscriptionId() {
  static SubscriptionId last = 0;
  return ++last;
}

}  // namespace Detail

// Owns one subscription and removes it when destroyed or reset. Move-only.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<Detail::SubscriberList> list, SubscriptionId id)
      : list_(std::move(list)), id_(id) {}
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept
      : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      list_ = std::move(other.list_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  // Unsubscribes now (no effect when already gone).
  void Reset() {
    if (id_ == 0) return;
    if (auto list = list_.lock()) list->Remove(id_);
    list_.reset();
    id_ = 0;
  }
  // Gives up ownership: the handler stays subscribed until the id is removed
  // from the event by hand.
  SubscriptionId Release() {
    list_.reset();
    return std::exchange(id_, 0);
  }
  SubscriptionId Id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  std::weak_ptr<Detail::SubscriberList> list_;
  SubscriptionId id_ = 0;
};

// An ordered list of handlers called at once, in subscription order, by Raise.
//
// Changing the list while it is being raised is safe:
// - a handler removed during a raise is not called later in that raise (a handler
//   that removes itself finishes its current call normally);
// - a handler added during a raise is first called by the next raise;
// - a handler may raise the same event again (nested raises see the list as it is
//   at their start).
// A handler's callable stays alive until every raise that may call it has ended,
// even after it was removed. Main thread only.
template <class... Args>
class MulticastEvent {
 public:
  using Handler = std::function<void(Args...)>;

  constexpr MulticastEvent() noexcept = default;
  MulticastEvent(const MulticastEvent&) = delete;
  MulticastEvent& operator=(const MulticastEvent&) = delete;
  ~MulticastEvent() { Clear(); }

  Subscription Subscribe(Handler handler) {
    if (!handler) return {};
    auto& list = List();
    auto entry = std::make_shared<Entry>();
    entry->id = Detail::NextSubscriptionId();
    entry->handler = std::move(handler);
    auto next = std::make_shared<Entries>(*list.entries);
    next->push_back(entry);
    list.entries = std::move(next);
    return Subscription(list_, entry->id);
  }
  Subscription operator+=(Handler handler) { return Subscribe(std::move(handler)); }

  // Removes a subscription; unknown or already removed ids do nothing.
  bool Unsubscribe(SubscriptionId id) { return list_ && list_->Remove(id); }
  void Unsubscribe(Subscription& subscription) { subscription.Reset(); }
  void operator-=(Subscription& subscription) { subscription.Reset(); }
  void operator-=(SubscriptionId id) { Unsubscribe(id); }

  void Raise(Args... args) const {
    if (!list_) return;
    // Holding the current list keeps its entries alive for the whole raise.
    const std::shared_ptr<const Entries> snapshot = list_->entries;
    for (const auto& entry : *snapshot) {
      if (entry->active) entry->handler(args...);
    }
  }
  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

  // Drops every subscription; a raise in progress calls no further handler.
  void Clear() {
    if (!list_) return;
    for (const auto& entry : *list_->entries) entry->active = false;
    list_->entries = std::make_shared<const Entries>();
  }

  std::size_t Count() const { return list_ ? list_->entries->size() : 0; }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    SubscriptionId id = 0;
    Handler handler;
    bool active = true;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  class Subscribers final : public Detail::SubscriberList {
   public:
    std::shared_ptr<const Entries> entries = std::make_shared<const Entries>();

    bool Remove(SubscriptionId id) override {
      auto it = std::find_if(entries->begin(), entries->end(),
                             [id](const auto& entry) { return entry->id == id; });
      if (it == entries->end()) return false;
      (*it)->active = false;
      auto next = std::make_shared<Entries>();
      next->reserve(entries->size() - 1);
      for (const auto& entry : *entries) {
        if (entry->id != id) next->push_back(entry);
      }
      entries = std::move(next);
      return true;
    }
  };

  Subscribers& List() {
    if (!list_) list_ = std::make_shared<Subscribers>();
    return *list_;
  }

  std::shared_ptr<Subscribers> list_;
};

}  // namespace Platform
