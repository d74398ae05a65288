# Settings that a product gives its build.

set(KIV_LOG_ENABLE_PASSWORD "" CACHE STRING
    "Opens the debug log on user builds. Matches nothing unless it has exactly 29 characters.")
set(KIV_GAIN_CORRECTION_MODULES "" CACHE STRING
    "Comma-separated codes of the sensor modules whose sensitivity needs correction.")

set(KIV_PLATFORM_LIBRARIES "" CACHE STRING
    "The phone's own libraries. When given, only the adapter is built, and no stand-in or test.")
set(KIV_PLATFORM_INCLUDE_DIRS "" CACHE STRING "Where the headers of those libraries lie.")

set(KIV_SETTING_DEFINITIONS
    "KIV_LOG_ENABLE_PASSWORD=\"${KIV_LOG_ENABLE_PASSWORD}\""
    "KIV_GAIN_CORRECTION_MODULES=\"${KIV_GAIN_CORRECTION_MODULES}\"")
