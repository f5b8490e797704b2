// Feeds bytes as a competition file through the reader (the same bytes serve as
// the café file and the deal file), checking that no input makes it crash or
// read or write outside its tables.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "data/Data.h"
#include "platform/files.h"
#include "fuzz_host.h"
#include "platform/host.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {

struct Miljö {
    Fuzzvärd värd;
    fs::path mapp;
    Miljö() {
        mapp = fs::temp_directory_path() / ("ombrasko-fuzz-" + std::to_string(std::random_device{}()));
        fs::create_directories(mapp / "tvl");
        fs::create_directories(mapp / "ombrasko" / "cafe");
        platform::sätt_enhet('C', mapp);
        platform::sätt_nätverksrot(mapp / "network");
        platform::sätt_host(&värd);
        // unknown_function.txt is written in the working folder.
        fs::current_path(mapp);
    }
    ~Miljö() {
        std::error_code ec;
        fs::current_path(mapp.parent_path(), ec);
        fs::remove_all(mapp, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Miljö miljö;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    platform::skriv_allt("C:\\tvl\\f.obt", bytes);
    platform::skriv_allt("C:\\tvl\\f.bri", bytes);
    platform::skriv_allt("C:\\ombrasko\\cafe\\f.txt", bytes);
    std::error_code ec;
    fs::remove(miljö.mapp / "unknown_function.txt", ec);

    // One data module for the whole run, reloaded for every input as the
    // program reloads it on every change of the competition.
    static Data d = [] {
        Data x;
        x.Programidentitet = 1;
        x.Mode = "0";
        x.Grund_Mapp = "C:\\ombrasko";
        x.Show_Mapp = "C:\\ombrasko\\show";
        x.Text_Mapp = "C:\\ombrasko\\txt\\";
        x.Medlemsregister.skapa(20);
        return x;
    }();
    d.Felräknare = 0;
    d.tävlingsfil.Tvl_Mapp = "C:\\tvl";
    try {
        d.Töm_före_läsning();
        d.Tävlingsnamn = "f";
        d.Hämta_tävling();
    } catch (const Avslutat&) {
        // Five thousand error reports end the program; that is an answer too.
    }
    return 0;
}
