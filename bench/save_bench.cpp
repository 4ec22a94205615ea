// The save of a well-advanced game (8 research slots, 40 cards, 20 tiers of
// statistics): the JSON text alone, a whole save (stamp, JSON, encryption, write
// with fsync and rename), and a load (read, decrypt, parse). The key is derived once
// before timing, as in play.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "core/json/JsonSerializationFunctions.h"
#include "core/save/SaveGameController.h"
#include "platform/storage/SaveStoreSettings.h"

namespace {

using Assets::QuorvaneStudioBoilerPlate::Controllers::SaveGameController;
using Assets::QuorvaneStudioBoilerPlate::Scripts::GenericFunctions::JsonSerializationFunctions;
namespace Models = Assets::QuorvaneStudioBoilerPlate::Managers::Scripts::Models;

// A signed-in backend that accepts every upload at once.
class AcceptingCloud : public Assets::QuorvaneStudioBoilerPlate::Controllers::ICloudSaveService {
 public:
  bool IsSignedIn() const override { return true; }
  void SaveFileToCloudNoWait(const std::string&) override {}
  void SaveDeletedSaveBackup(
      const std::string&,
      std::function<void(Assets::QuorvaneStudioBoilerPlate::Controllers::CloudBackupResult)> done)
      override {
    done({true, ""});
  }
};

std::shared_ptr<SaveGameController::SaveFileModel> AdvancedGame() {
  auto record = std::make_shared<SaveGameController::SaveFileModel>();
  record->Gems = 12345.5;
  record->Credits = 9.87654321e42;
  for (int tier = 0; tier < 20; ++tier) {
    auto stats = std::make_shared<Assets::Scripts::Models::StatsModel>();
    stats->TotalTimePlayed = 1234.567f * static_cast<float>(tier);
    record->TierStats_Fixed[tier] = stats;
  }
  record->Research->ResearchLineItemProgress.resize(8);
  for (auto& slot : record->Research->ResearchLineItemProgress) {
    slot = std::make_shared<Assets::Scripts::Models::ResearchLineItemProgressPrefab>();
    slot->TimeRemaining = 3599.9f;
  }
  for (int id = 1; id <= 40; ++id) {
    auto card = std::make_shared<Models::ManagerModel>();
    card->Id = id;
    card->ManagerName = "Manager " + std::to_string(id);
    (id % 4 ? record->Manager->UnassignedCards : record->Manager->AssignedCards).push_back(card);
  }
  return record;
}

class SaveFolder {
 public:
  SaveFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ovrelux-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    Platform::Storage::SaveStoreSettings settings;
    settings.folder = path_;
    settings.fileName = "QuorvaneStandardSaveFile.qv";
    settings.password = std::string(66, 'b');
    SaveGameController::Setup(settings);
    SaveGameController::SetCloudSaveService(std::make_shared<AcceptingCloud>());
    SaveGameController::savedGame = AdvancedGame();
    SaveGameController::SaveGame();  // derives the key and makes the file
  }
  ~SaveFolder() {
    SaveGameController::ResetStatics();
    std::filesystem::remove_all(path_);
  }

 private:
  std::filesystem::path path_;
};

void BM_SaveRecordJson(benchmark::State& state) {
  const auto record = AdvancedGame();
  for (auto _ : state) benchmark::DoNotOptimize(JsonSerializationFunctions::Serialize(*record));
}
BENCHMARK(BM_SaveRecordJson);

void BM_SaveGame(benchmark::State& state) {
  SaveFolder folder;
  for (auto _ : state) SaveGameController::SaveGame();
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_LoadLocalGame(benchmark::State& state) {
  SaveFolder folder;
  for (auto _ : state) {
    SaveGameController::LoadLocalGame();
    benchmark::DoNotOptimize(SaveGameController::savedGame);
  }
}
BENCHMARK(BM_LoadLocalGame)->Unit(benchmark::kMicrosecond);

}  // namespace
