// A new folder in the temporary folder that the environment names, for the phone's files and the test
// runner's.
#pragma once

#include <filesystem>
#include <string_view>

namespace Host {

// Makes a folder whose name is the prefix and six more characters, in the folder that TMPDIR names, or TMP,
// TEMP or TEMPDIR, as std::filesystem::temp_directory_path() looks them up, or else in /tmp. The path is
// absolute. Where no folder can be made there, the program ends with status 1 after one line that says why,
// such as "TMPDIR=/no/such: No such file or directory": a user who sets TMPDIR means it, so there is no
// other folder to fall back to.
std::filesystem::path MakeTemporaryFolder(std::string_view prefix);

}  // namespace Host
