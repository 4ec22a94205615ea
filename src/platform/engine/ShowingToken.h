#pragma once

#include <cstdint>
#include <memory>

namespace Platform {

// Lets work that completes later (a backend answer, a wait) find out whether the
// panel that started it still exists and is still in the same showing. A pooled
// panel calls Next() when it is shown and when it is hidden; a completion holds a
// Ticket taken when it began and touches the panel only while the ticket is current.
// A destroyed panel's tickets are never current again.
class ShowingToken {
 public:
  class Ticket {
   public:
    Ticket() = default;
    bool Current() const {
      const auto showing = showing_.lock();
      return showing != nullptr && *showing == value_;
    }

   private:
    friend class ShowingToken;
    Ticket(std::weak_ptr<const std::uint64_t> showing, std::uint64_t value)
        : showing_(std::move(showing)), value_(value) {}
    std::weak_ptr<const std::uint64_t> showing_;
    std::uint64_t value_ = 0;
  };

  void Next() { ++*current_; }
  Ticket Take() const { return Ticket(current_, *current_); }

 private:
  std::shared_ptr<std::uint64_t> current_ = std::make_shared<std::uint64_t>(0);
};

}  // namespace Platform
