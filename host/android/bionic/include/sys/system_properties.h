// The sizes that the C library of the phone gives a system property. Android's own cutils/properties.h takes
// its sizes from here; the rest of this header the adapter does not use.
#pragma once

#define PROP_NAME_MAX 32
#define PROP_VALUE_MAX 92
