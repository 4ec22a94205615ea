// The save of a well-advanced game (8 research slots, 40 cards, 20 tiers of
// statistics): the JSON text alone, a whole save (stamp, JSON, encryption, write
// with fsync and rename), and a load (read, decrypt, parse). The key is derived once
// before timing, as in play. Beside them the same with 100,000 members more: a
// reader that looked members up one by one would take seconds to minutes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "core/Ports.h"
#include "core/json/JsonSerializationFunctions.h"
#include "core/save/SaveGameController.h"
#include "platform/storage/EncryptedSaveStore.h"
#include "platform/storage/SaveStoreSettings.h"

namespace {

using Core::JsonSerializationFunctions;
using Core::SaveGameController;

// A signed-in backend that accepts every upload at once.
class AcceptingCloud : public Core::ICloudSaveService {
 public:
  bool IsSignedIn() const override { return true; }
  void SaveFileToCloudNoWait(const std::string&) override {}
  void SaveDeletedSaveBackup(const std::string&,
                             std::function<void(Core::CloudBackupResult)> done) override {
    done({true, ""});
  }
};

std::shared_ptr<SaveGameController::SaveFileModel> AdvancedGame() {
  auto record = std::make_shared<SaveGameController::SaveFileModel>();
  record->Gems = 12345.5;
  record->Credits = 9.87654321e42;
  for (int tier = 0; tier < 20; ++tier) {
    auto stats = std::make_shared<Core::StatsModel>();
    stats->TotalTimePlayed = 1234.567f * static_cast<float>(tier);
    record->TierStats_Fixed[tier] = stats;
  }
  record->Research->ResearchLineItemProgress.resize(8);
  for (auto& slot : record->Research->ResearchLineItemProgress) {
    slot = std::make_shared<Core::ResearchLineItemProgressPrefab>();
    slot->TimeRemaining = 3599.9f;
  }
  for (int id = 1; id <= 40; ++id) {
    auto card = std::make_shared<Core::ManagerModel>();
    card->Id = id;
    card->ManagerName = "Manager " + std::to_string(id);
    (id % 4 ? record->Manager->UnassignedCards : record->Manager->AssignedCards).push_back(card);
  }
  return record;
}

// A save as a damaged or crafted file may hold it: the advanced game with 100,000
// members its reader does not know (a file of about 1 MB), or with 100,000 tiers of
// statistics.
enum class Bulk { None, UnknownMembers, TierStatistics };
constexpr int kBulkMembers = 100'000;

class SaveFolder {
 public:
  explicit SaveFolder(Bulk bulk = Bulk::None) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ovrelux-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    Platform::Storage::SaveStoreSettings settings;
    settings.folder = path_;
    settings.fileName = "QuorvaneStandardSaveFile.qv";
    settings.password = std::string(66, 'b');
    SaveGameController::Setup(settings);
    Core::Ports ports = Core::Ports::Current();
    ports.cloudSave = std::make_shared<AcceptingCloud>();
    Core::Ports::Install(std::move(ports));
    SaveGameController::savedGame = AdvancedGame();
    if (bulk == Bulk::TierStatistics) {
      for (int tier = 0; tier < kBulkMembers; ++tier) {
        SaveGameController::savedGame->TierStats_Fixed[tier] = std::make_shared<Core::StatsModel>();
      }
    }
    SaveGameController::SaveGame();  // derives the key and makes the file
    if (bulk == Bulk::UnknownMembers) {
      std::string entry = JsonSerializationFunctions::Serialize(*SaveGameController::savedGame);
      entry.pop_back();
      for (int i = 0; i < kBulkMembers; ++i) entry += ",\"m" + std::to_string(i) + "\":1";
      entry += '}';
      Platform::Storage::EncryptedSaveStore store(settings);
      store.Save(SaveGameController::saveFileName, entry);
    }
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

void SaveGames(benchmark::State& state, Bulk bulk) {
  SaveFolder folder(bulk);
  for (auto _ : state) SaveGameController::SaveGame();
}

void LoadLocalGames(benchmark::State& state, Bulk bulk) {
  SaveFolder folder(bulk);
  for (auto _ : state) {
    SaveGameController::LoadLocalGame();
    benchmark::DoNotOptimize(SaveGameController::savedGame);
  }
}

void BM_SaveGame(benchmark::State& state) { SaveGames(state, Bulk::None); }
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_LoadLocalGame(benchmark::State& state) { LoadLocalGames(state, Bulk::None); }
BENCHMARK(BM_LoadLocalGame)->Unit(benchmark::kMicrosecond);

void BM_LoadLocalGameWithManyUnknownMembers(benchmark::State& state) {
  LoadLocalGames(state, Bulk::UnknownMembers);
}
BENCHMARK(BM_LoadLocalGameWithManyUnknownMembers)->Unit(benchmark::kMillisecond);

void BM_LoadLocalGameWithManyTiers(benchmark::State& state) {
  LoadLocalGames(state, Bulk::TierStatistics);
}
BENCHMARK(BM_LoadLocalGameWithManyTiers)->Unit(benchmark::kMillisecond);

void BM_SaveGameWithManyTiers(benchmark::State& state) { SaveGames(state, Bulk::TierStatistics); }
BENCHMARK(BM_SaveGameWithManyTiers)->Unit(benchmark::kMillisecond);

}  // namespace
