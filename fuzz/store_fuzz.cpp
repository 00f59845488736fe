// Fuzzes the user-default store's file reader: any bytes must either be
// refused or give values that the writer writes back to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/services/StoreFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<engine::StoreValues> values = engine::parseStoreFile(text);
    if (!values) return 0;
    std::optional<engine::StoreValues> again = engine::parseStoreFile(engine::formatStoreFile(*values));
    if (!again || *again != *values) std::abort();
    return 0;
}
