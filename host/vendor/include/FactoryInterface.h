// The entries of lib_factory_interface.so, which collects the results of factory tests.
#pragma once

extern "C" {

// Takes a record of 4188 bytes. 0 means sent.
int send_fmd_data(const void* record);
int HalGetDeviceInfo(int kind, char* text, int size);
}
