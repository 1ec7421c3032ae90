#include "save/SaveCommands.h"

#include "platform/storage/PreferencesStore.h"
#include "save/SaveReader.h"
#include "save/SaveStore.h"
#include "save/SaveWriter.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

int runSaveShow(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
    const platform::StoredValue stored = platform::PreferencesStore::peek(dataDir, SaveStore::kKey);
    const std::string shownName = stored.file.string();
    int status = 0;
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
    }
    out << Game::SaveWriter::write(read.record);
    out.flush();
    return status;
}

int runSaveCheck(const std::string& file, std::istream& stdinStream, std::ostream& out, std::ostream& err) {
    std::string text;
    std::string shownName = file;
    if (file == "-") {
        shownName = "<stdin>";
        text.assign(std::istreambuf_iterator<char>(stdinStream), std::istreambuf_iterator<char>());
    } else {
        std::ifstream input(file, std::ios::binary);
        if (!input) {
            err << "skyfling: cannot read " << file << "\n";
            return 1;
        }
        text.assign(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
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
    return read.problems.empty() ? 0 : 1;
}
