// Feeds bytes as path texts from outside (a setting, a file's content) through
// the mapping to native paths: whatever the text, a drive path stays inside the
// drive's folder and a network path inside the network root, and a name that
// passes as a bare file name lands directly in the folder it is joined to.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_host.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {

bool inuti(const fs::path& p, const fs::path& rot) {
    const fs::path rel = p.lexically_normal().lexically_relative(rot.lexically_normal());
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzvärd värd;
    static Fuzzmapp mapp("paths");
    static const bool installerad = (platform::sätt_host(&värd), true);
    (void)installerad;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The first byte chooses the kind of text: a drive path, a network path, or
    // a name joined into a folder.
    switch (data[0] % 3) {
        case 0:
            if (!inuti(platform::native_path("C:" + text), mapp.mapp)) __builtin_trap();
            break;
        case 1:
            if (!inuti(platform::native_path("\\\\" + text), mapp.mapp / "network")) __builtin_trap();
            break;
        default:
            if (platform::är_rent_filnamn(text) &&
                platform::native_path("C:\\ombrasko\\show\\" + text).parent_path() != mapp.mapp / "ombrasko" / "show")
                __builtin_trap();
            break;
    }
    (void)platform::windows_path(platform::native_path("C:" + text));
    return 0;
}
