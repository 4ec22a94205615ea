#pragma once

namespace Core {

// The store-review offer that the shell asks for at each start of the main scene.
class IReviewPrompt {
 public:
  virtual ~IReviewPrompt() = default;
  // Offers the store review when the player's credits exceed the saved threshold.
  virtual void ShowPrestigeReview() = 0;
};

// Stands in until the review controller exists: it only counts the requests.
class RecordingReviewPrompt final : public IReviewPrompt {
 public:
  void ShowPrestigeReview() override { ++requests_; }
  int Requests() const { return requests_; }

 private:
  int requests_ = 0;
};

}  // namespace Core
