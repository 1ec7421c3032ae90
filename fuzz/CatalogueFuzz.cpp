// libFuzzer target: any bytes read as a language's catalogue must neither crash nor hang: a file the
// reader takes gives entries with their strings, a plural rule that picks a form within its forms
// for every count, and lookups that answer for every entry it kept.

#include "platform/text/Catalogue.h"
#include "platform/text/PoFile.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<platform::PoFile> file = platform::PoFile::parse(text);
    if (!file) {
        return 0;
    }
    const std::optional<platform::Catalogue> catalogue = platform::Catalogue::fromFile(*file);
    if (!catalogue) {
        return 0;
    }
    const platform::PluralRule& rule = catalogue->pluralRule();
    const std::uint64_t counts[] = {0, 1, 2, 5, 11, 21, 101, std::numeric_limits<std::uint64_t>::max()};
    for (const std::uint64_t n : counts) {
        const int form = rule.formFor(n);
        if (form < 0 || form >= rule.forms()) {
            std::abort();
        }
    }
    for (const platform::PoEntry& entry : file->entries) {
        if (entry.strings.empty()) {
            std::abort();
        }
        catalogue->find(entry.context, entry.id);
        catalogue->findCounted(entry.context, entry.id, 3);
    }
    return 0;
}
