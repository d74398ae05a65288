// A library that opens, but is not the framework core.
extern "C" void NotTheServer() {}
