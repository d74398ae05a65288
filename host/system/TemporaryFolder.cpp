/*
 * Picks the folder from the environment, lets mkdtemp create a new folder in it, and ends the
 * program with the reason when that fails.
 */
#include "host/system/TemporaryFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Host {

std::filesystem::path MakeTemporaryFolder(std::string_view prefix)
{
    const char* variable = nullptr;
    const char* folder = "/tmp";
    // The first variable that is set wins, even if its value is empty: with TMPDIR empty and
    // TMP=/x, TMP is not tried and ENOENT is reported.
    for (const char* name : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        if (const char* value = std::getenv(name); value != nullptr) {
            variable = name;
            folder = value;
            break;
        }
    }
    // An empty name is no folder, and would make one in the working directory.
    int reason = ENOENT;
    if (*folder != '\0') {
        std::error_code error;
        std::string made = std::filesystem::absolute(folder, error) / (std::string(prefix) + "XXXXXX");
        // mkdtemp replaces the six X's in place, so afterwards the string holds the final name.
        if (!error && mkdtemp(made.data()) != nullptr) {
            return made;
        }
        reason = error ? error.value() : errno;
    }
    const std::string where = variable != nullptr ? std::string(variable) + "=" + folder : folder;
    std::fprintf(stderr, "%s: %s\n", where.c_str(), std::strerror(reason));
    std::exit(1);
}

}  // namespace Host
