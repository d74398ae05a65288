#pragma once

enum { PARTIAL_WAKE_LOCK = 1 };

extern "C" {

// Both answer 0, or -1 on failure. A lock is not counted: one release ends it.
int acquire_wake_lock(int kind, const char* name);
int release_wake_lock(const char* name);
}
