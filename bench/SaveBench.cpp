// The preferences store and the save holder, each beside its bare baseline:
//   PrefsSet: a 1.7 KB set on the calling thread, against a bare write and rename of the same bytes.
//   Save:     Save() of a full record (serialise + set), against the set of the same text alone.

#include "platform/storage/PreferencesStore.h"
#include "save/SaveStore.h"
#include "save/SaveWriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

// A scratch data directory removed again after the benchmark.
class BenchDir {
public:
    explicit BenchDir(const char* label)
        : path_(std::filesystem::temp_directory_path() /
                (std::string("skyfling-bench-") + label + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~BenchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

Game::PlayerSave fullRecord() {
    Game::PlayerSave record;
    record.highScore = 1234567;
    record.money = 98765432;
    record.xp = 52137720.0f;
    record.currentColor = {0.9765f, 0.572f, 1.0f, 1.0f};
    record.juiceUpgrade = record.slowmoUpgrade = record.comboUpgrade = record.speedUpgrade = 9;
    record.missileUpgrade = record.missileBounceUpgrade = record.splitUpgrade = record.autoUpgrade = 9;
    record.explosionUpgrade = 7;
    record.currentShape = "triangle";
    record.kills = 123456;
    record.distanceTravelled = 7654321;
    record.totalScore = 87654321;
    return record;
}

void OursPrefsSet(benchmark::State& state) {
    BenchDir dir("prefs");
    platform::PreferencesStore store(dir.path());
    const std::string value = Game::SaveWriter::write(fullRecord());
    for (auto _ : state) {
        store.setString("save", value);
    }
    store.flush();
}

void BarePrefsSet(benchmark::State& state) {
    BenchDir dir("bare");
    const std::string value = Game::SaveWriter::write(fullRecord());
    const std::string temp = (dir.path() / "save.pref.tmp").string();
    const std::string target = (dir.path() / "save.pref").string();
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        benchmark::DoNotOptimize(::write(fd, value.data(), value.size()));
        ::close(fd);
        ::rename(temp.c_str(), target.c_str());
    }
}

void OursSave(benchmark::State& state) {
    BenchDir dir("save");
    platform::PreferencesStore store(dir.path());
    SaveStore save(store);
    save.state = fullRecord();
    for (auto _ : state) {
        save.Save();
    }
    store.flush();
}

void BareSave(benchmark::State& state) {
    BenchDir dir("saveset");
    platform::PreferencesStore store(dir.path());
    const std::string value = SaveStore::Serialize(fullRecord());
    for (auto _ : state) {
        store.setString(SaveStore::kKey, value);
    }
    store.flush();
}

BENCHMARK(OursPrefsSet)->Name("Ours/PrefsSet");
BENCHMARK(BarePrefsSet)->Name("Bare/PrefsSet");
BENCHMARK(OursSave)->Name("Ours/Save");
BENCHMARK(BareSave)->Name("Bare/Save");

} // namespace
