#include "save/SaveCommands.h"

#include "platform/storage/FileRead.h"
#include "platform/storage/PreferencesStore.h"
#include "save/SaveRanges.h"
#include "save/SaveReader.h"
#include "save/SaveStore.h"
#include "save/SaveWriter.h"

#include <iostream>

int runSaveShow(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
    platform::PreferencesStore store(dataDir);
    if (!store.usable()) {
        err << "skyfling: cannot use the data directory " << dataDir.string() << "\n";
        return 1;
    }
    SaveStore save(store);
    save.Load();
    if (!store.flush()) {
        err << "skyfling: the save could not be written in " << dataDir.string() << "\n";
        return 1;
    }
    out << store.getString(SaveStore::kKey);
    out.flush();
    return 0;
}

int runSaveCheck(const std::string& file, std::istream& stdinStream, std::ostream& out, std::ostream& err) {
    std::string text;
    std::string shownName = file;
    // One byte past the reader's limit is enough for it to refuse the text as too large.
    const std::size_t limit = Game::SaveReader::kMaxTextBytes;
    if (file == "-") {
        shownName = "<stdin>";
        char buffer[16384];
        while (text.size() <= limit && stdinStream.read(buffer, sizeof buffer).gcount() > 0) {
            text.append(buffer, static_cast<std::size_t>(stdinStream.gcount()));
        }
    } else {
        platform::FileRead read = platform::readRegularFile(file, limit);
        if (read.status == platform::FileRead::Status::TooLarge) {
            err << "skyfling: " << file << " is " << read.reason << ": not a save text\n";
            return 1;
        }
        if (!read.ok()) {
            err << "skyfling: cannot read " << file << ": " << read.reason << "\n";
            return 1;
        }
        text = std::move(read.contents);
    }
    const Game::SaveReadResult read = Game::SaveReader::read(text);
    out << Game::SaveWriter::write(read.record);
    out.flush();
    if (!read.readable) {
        err << shownName << ":" << read.errorLine << ": " << read.error
            << "; the game would keep this text aside and start from a new save\n";
        return 1;
    }
    for (const Game::SaveProblem& problem : read.problems) {
        err << shownName << ":" << problem.line << ": field " << problem.field << ": bad value \""
            << problem.value << "\"; the game would keep its default\n";
    }
    // Valid but out of range: stored unchanged, played clamped. A warning, so not a failure by itself.
    for (const Game::SaveWarning& warning : Game::SaveRanges::check(read.record)) {
        err << shownName << ": warning: field " << warning.field << ": " << warning.value
            << " is outside what the game writes (" << warning.expected
            << "); it is kept, and played within that\n";
    }
    return read.problems.empty() ? 0 : 1;
}
