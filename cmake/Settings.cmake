# Settings that a product gives its build.

set(KIV_LOG_ENABLE_PASSWORD "" CACHE STRING
    "Opens the debug log on user builds. Matches nothing unless it has exactly 29 characters.")
set(KIV_GAIN_CORRECTION_MODULES "" CACHE STRING
    "Comma-separated codes of the sensor modules whose sensitivity needs correction.")

set(KIV_SETTING_DEFINITIONS
    "KIV_LOG_ENABLE_PASSWORD=\"${KIV_LOG_ENABLE_PASSWORD}\""
    "KIV_GAIN_CORRECTION_MODULES=\"${KIV_GAIN_CORRECTION_MODULES}\"")
