// libFuzzer target: any bytes given to the save reader must neither crash nor break the round trip. A
// readable text's record, written again and read back, must give the same text.

#include "save/SaveReader.h"
#include "save/SaveWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Game::SaveReadResult read = Game::SaveReader::read(text);
    const std::string written = Game::SaveWriter::write(read.record);
    const Game::SaveReadResult again = Game::SaveReader::read(written);
    if (!again.readable || !again.problems.empty() || Game::SaveWriter::write(again.record) != written) {
        std::abort();
    }
    return 0;
}
