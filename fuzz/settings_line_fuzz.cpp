// The settings file's line reader on any text: True, False, a number or nothing, never an
// exception or a recursion as deep as the line is long ("-max_len" sets how long).
#include <cstdint>
#include <string>

#include "shell/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)settings::ReadLine(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
