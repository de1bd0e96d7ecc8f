// libFuzzer on the engine (FuzzOne.h). Built with the preset fuzz (clang, AddressSanitizer,
// UndefinedBehaviorSanitizer).
#include "FuzzOne.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzOne(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
