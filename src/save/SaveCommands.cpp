/*
 * Carries out two console commands that inspect a save and leave it as it is. Each passes the text
 * through SaveReader and prints the resulting record with SaveWriter, so the output is the text
 * rebuilt from the record, not an echo of the input. The record goes to one stream and the
 * findings to the other, which keeps the printed text usable on its own. Unreadable texts and bad
 * values turn the result to 1, while range warnings do not touch it.
 */
#include "save/SaveCommands.h"

#include "platform/storage/FileRead.h"
#include "platform/storage/PreferencesStore.h"
#include "save/SaveRanges.h"
#include "save/SaveReader.h"
#include "save/SaveStore.h"
#include "save/SaveWriter.h"

#include <iostream>

namespace {

// Valid but out of range: stored unchanged, played clamped. A warning, so not a failure by itself.
void warnOutOfRange(const std::string& shownName, const Game::PlayerSave& record, std::ostream& err) {
    for (const Game::SaveWarning& warning : Game::SaveRanges::check(record)) {
        err << shownName << ": warning: field " << warning.field << ": " << warning.value
            << " is outside what the game writes (" << warning.expected << ")\n";
    }
}

} // namespace

int runSaveShow(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
    const platform::StoredValue stored = platform::PreferencesStore::peek(dataDir, SaveStore::kKey);
    const std::string shownName = stored.file.string();
    int status = 0;
    // Starts as a default record with no problems. If the store cannot be opened or holds no save,
    // nothing replaces it, and the write at the end prints those defaults.
    Game::SaveReadResult read;
    if (!stored.error.empty()) {
        err << shownName << ": cannot be opened (" << stored.error
            << "); at its next start the game will move it aside and start from a new save\n";
        status = 1;
    } else if (!stored.value) {
        err << "No save is stored in " << dataDir.string()
            << "; at its next start the game will create a new one\n";
    } else {
        read = Game::SaveReader::read(*stored.value);
        if (!read.readable) {
            err << shownName << ":" << read.errorLine << ": " << read.error
                << "; at its next start the game will keep this text aside and start from a new save\n";
            status = 1;
        }
        for (const Game::SaveProblem& problem : read.problems) {
            err << shownName << ":" << problem.line << ": field " << problem.field << ": bad value \""
                << problem.value
                << "\"; at its next start the game will keep a copy of this text and load the rest, with "
                   "this field at its default\n";
            status = 1;
        }
        // An unreadable text leaves only defaults here, so checking their ranges would say nothing
        // about what was stored.
        if (read.readable) {
            warnOutOfRange(shownName, read.record, err);
        }
    }
    out << Game::SaveWriter::write(read.record);
    out.flush();
    return status;
}

int runSaveCheck(const std::string& file, std::istream& stdinStream, std::ostream& out, std::ostream& err) {
    std::string text;
    std::string shownName = file;
    // One byte past the reader's limit is enough for it to refuse the text as too large.
    const std::size_t limit = Game::SaveReader::kMaxTextBytes;
    if (file == "-") {
        shownName = "<stdin>";
        char buffer[16384];
        // The loop ends once the text is longer than the limit, not when it reaches it: 4096 full
        // chunks of 16384 bytes make exactly 67108864, and one more read tells a text of that size
        // from a longer one. A short last read puts the stream in a failed state, so the test is
        // on gcount(), which still counts its bytes.
        while (text.size() <= limit && stdinStream.read(buffer, sizeof buffer).gcount() > 0) {
            text.append(buffer, static_cast<std::size_t>(stdinStream.gcount()));
        }
    } else {
        platform::FileRead read = platform::readRegularFile(file, limit, platform::FileOrigin::Named);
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
    // Written before the verdict, so an unreadable text still prints a record, the default one.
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
    warnOutOfRange(shownName, read.record, err);
    return read.problems.empty() ? 0 : 1;
}
