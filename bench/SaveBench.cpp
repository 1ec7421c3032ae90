// The preferences store and the save text, each beside the simplest code doing the same work:
//   PrefsSet: a 1.7 KB set and its flush to disk, against a bare durable write of the same bytes
//             (write, fsync, rename, fsync of the directory).
//   Save:     serialising a full record, against building and saving the same document with pugixml.
// PrefsSetMainThread is what a set costs the game's thread (the writer thread does the disk work);
// it has no twin.

#include "platform/storage/PreferencesStore.h"
#include "save/SaveFields.h"
#include "save/SaveStore.h"
#include "save/SaveWriter.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <type_traits>
#include <unistd.h>
#include <variant>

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
        store.flush();
    }
}

void BarePrefsSet(benchmark::State& state) {
    BenchDir dir("bare");
    const std::string value = Game::SaveWriter::write(fullRecord());
    const std::string temp = (dir.path() / "save.pref.tmp").string();
    const std::string target = (dir.path() / "save.pref").string();
    const int directory = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        benchmark::DoNotOptimize(::write(fd, value.data(), value.size()));
        ::fsync(fd);
        ::close(fd);
        ::rename(temp.c_str(), target.c_str());
        ::fsync(directory);
    }
    ::close(directory);
}

void MainThreadPrefsSet(benchmark::State& state) {
    BenchDir dir("queue");
    platform::PreferencesStore store(dir.path());
    const std::string value = Game::SaveWriter::write(fullRecord());
    for (auto _ : state) {
        store.setString("save", value);
    }
    store.flush();
}

void OursSave(benchmark::State& state) {
    const Game::PlayerSave record = fullRecord();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveStore::Serialize(record));
    }
}

// The same elements in the same order, each value formatted by pugixml, saved indented to a string.
void BareSave(benchmark::State& state) {
    const Game::PlayerSave record = fullRecord();
    for (auto _ : state) {
        pugi::xml_document document;
        pugi::xml_node declaration = document.append_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = "utf-16";
        pugi::xml_node root = document.append_child("PlayerSave");
        root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
        root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
        for (const Game::SaveField& field : Game::saveFields()) {
            const std::string name(field.name);
            pugi::xml_node element = root.append_child(name.c_str());
            std::visit(
                [&](auto member) {
                    const auto& value = record.*member;
                    using Value = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<Value, Game::Color>) {
                        element.append_child("r").text().set(value.r);
                        element.append_child("g").text().set(value.g);
                        element.append_child("b").text().set(value.b);
                        element.append_child("a").text().set(value.a);
                    } else if constexpr (std::is_same_v<Value, Game::NullableString>) {
                        element.text().set(value.str().c_str());
                    } else {
                        element.text().set(value);
                    }
                },
                field.member);
        }
        std::ostringstream text;
        document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
        benchmark::DoNotOptimize(text.str());
    }
}

BENCHMARK(OursPrefsSet)->Name("Ours/PrefsSet")->UseRealTime();
BENCHMARK(BarePrefsSet)->Name("Bare/PrefsSet")->UseRealTime();
BENCHMARK(MainThreadPrefsSet)->Name("PrefsSetMainThread");
BENCHMARK(OursSave)->Name("Ours/Save");
BENCHMARK(BareSave)->Name("Bare/Save");

} // namespace
